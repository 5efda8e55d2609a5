/*
 * Inflates gzip data held in memory with zlib, either whole or just the start. Gunzip goes member
 * by member, with a fresh zlib stream for each, and throws when one does not end properly.
 * GunzipStart reads the first member until it has enough or can get no further, and returns what
 * it got. IsGzip looks at the two leading bytes, and Gunzip uses it to tell a further member from
 * padding.
 */
#include "dictionary/import/Gzip.h"

#include <zlib.h>

#include <algorithm>

#include "dictionary/import/ForeignDictionary.h"

bool IsGzip(std::string_view bytes) {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1F &&
           static_cast<unsigned char>(bytes[1]) == 0x8B;
}

std::string Gunzip(std::string_view bytes, const std::string& fileName) {
    const TImportError damaged(fileName + ": сжатые данные повреждены или обрезаны");
    std::string out;
    std::size_t used = 0;
    char buffer[1 << 16];
    while (used < bytes.size()) {
        z_stream stream{};
        // Adding 16 makes zlib accept only the gzip wrapper and check the CRC and length at its
        // end.
        if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) throw damaged;
        std::size_t fed = used;  // input handed to zlib so far
        int status = Z_OK;
        // Z_BUF_ERROR means that zlib could make no progress, which is final only once all the
        // input has been fed.
        while (status == Z_OK || (status == Z_BUF_ERROR && fed < bytes.size())) {
            if (stream.avail_in == 0 && fed < bytes.size()) {
                // avail_in is a uInt, so input longer than 1 GiB is fed in parts.
                const std::size_t chunk = std::min<std::size_t>(bytes.size() - fed, 1u << 30);
                stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + fed));
                stream.avail_in = static_cast<uInt>(chunk);
                fed += chunk;
            }
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            status = inflate(&stream, Z_NO_FLUSH);
            out.append(buffer, sizeof buffer - stream.avail_out);
        }
        // avail_in is what zlib left unread: with 100 bytes fed from 0 and 40 left, the member
        // took 60, and the next one starts there.
        const std::size_t consumed = static_cast<std::size_t>(fed - used - stream.avail_in);
        inflateEnd(&stream);
        // Anything but the member's end (Z_BUF_ERROR with nothing left to
        // read: the data stop mid-stream) is damage.
        if (status != Z_STREAM_END) throw damaged;
        used += consumed;
        // What follows a member is another member, or padding of zeros.
        if (used < bytes.size() && !IsGzip(bytes.substr(used))) {
            if (bytes.substr(used).find_first_not_of('\0') == std::string_view::npos) break;
            throw damaged;
        }
    }
    return out;
}

std::string GunzipStart(std::string_view bytes, std::size_t limit) {
    std::string out;
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) return out;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(std::min<std::size_t>(bytes.size(), 1u << 30));
    char buffer[1 << 14];
    int status = Z_OK;
    while (status == Z_OK && out.size() < limit) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - stream.avail_out);
    }
    inflateEnd(&stream);
    // The loop adds a whole buffer at a time, so with a limit of 100 the first round may already
    // have given 16384 bytes.
    if (out.size() > limit) out.resize(limit);
    return out;
}
