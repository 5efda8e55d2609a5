/*
 * Reads and writes tagged values through byte buffers. On the reading side every value starts with
 * ReadByte, and Fill refills the buffer from the file when it is used up, so a value may lie
 * across two fills. On the writing side a value is put together whole, added to the buffer and
 * handed to the atomic file writer once the buffer reaches its size. The load and save streams put
 * a signature and version in front; Header must run before other values are read or written, since
 * nothing else handles that frame.
 */
#include "dictionary/engine/TvkStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/CodePage.h"
#include "platform/Exception.h"
#include "platform/Utf8.h"

namespace {

enum : unsigned char {
    vaNull = 0x00,
    vaList = 0x01,
    vaInt8 = 0x02,
    vaInt16 = 0x03,
    vaInt32 = 0x04,
    vaString = 0x06,
    vaFalse = 0x08,
    vaTrue = 0x09,
    vaLString = 0x0C,
    vaWString = 0x12,
    vaUTF8String = 0x14,
};

// Puts the lowest `bytes` bytes of the value, lowest first: 200 in two bytes is C8 00.
void PutUint(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

// --- TValueReader -------------------------------------------------------------

TValueReader::TValueReader(const std::string& fileName, std::size_t bufferSize)
    : FBuffer(bufferSize == 0 ? 1 : bufferSize, '\0') {
    // Never waits on a named pipe: it is refused below as no regular file.
    FHandle = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat st {};
    if (FHandle < 0 || fstat(FHandle, &st) != 0 || !S_ISREG(st.st_mode)) {
        // The destructor does not run for a constructor that throws, so the handle is closed here.
        if (FHandle >= 0) ::close(FHandle);
        throw TException("Cannot open file " + fileName);
    }
    FRemaining = static_cast<std::uint64_t>(st.st_size);
}

TValueReader::~TValueReader() {
    if (FHandle >= 0) ::close(FHandle);
}

// Ensures at least one unread byte in the buffer or throws, so callers may read at FPos right
// after it. Unread bytes are never overwritten, as it returns while some are left.
void TValueReader::Fill() {
    if (FPos < FEnd) return;
    FPos = FEnd = 0;
    while (true) {
        const ssize_t n = ::read(FHandle, FBuffer.data(), FBuffer.size());
        // A signal interrupted the read before any data came; this is no failure, so it tries
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw TException(kReadErrorMessage);
        FEnd = static_cast<std::size_t>(n);
        // The file may have grown since its size was taken; the limit keeps the unsigned count
        // from wrapping below zero.
        FRemaining -= std::min<std::uint64_t>(FRemaining, FEnd);
        return;
    }
}

unsigned char TValueReader::ReadByte() {
    Fill();
    return static_cast<unsigned char>(FBuffer[FPos++]);
}

unsigned char TValueReader::PeekByte() {
    Fill();
    return static_cast<unsigned char>(FBuffer[FPos]);
}

std::string TValueReader::ReadBytes(std::uint32_t count) {
    // A damaged length must not make us allocate what the file cannot hold.
    if (count > FRemaining + (FEnd - FPos)) throw TException(kReadErrorMessage);
    std::string out;
    out.reserve(count);
    while (out.size() < count) {
        Fill();
        // Takes what the buffer still has: with 3 bytes buffered and 10 wanted, it copies 3, then
        // refills for the other 7.
        const std::size_t take = std::min<std::size_t>(count - out.size(), FEnd - FPos);
        out.append(FBuffer, FPos, take);
        FPos += take;
    }
    return out;
}

std::uint32_t TValueReader::ReadUint(int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint32_t>(ReadByte()) << (8 * i);
    return value;
}

std::int32_t TValueReader::ReadInteger() {
    switch (ReadByte()) {
        case vaInt8:
            // The cast to the stored width restores the sign: byte FF is read as 255 and becomes
            // -1.
            return static_cast<std::int8_t>(ReadUint(1));
        case vaInt16:
            return static_cast<std::int16_t>(ReadUint(2));
        case vaInt32:
            return static_cast<std::int32_t>(ReadUint(4));
        default:
            throw TException(kInvalidValueMessage);
    }
}

bool TValueReader::ReadBoolean() {
    // The tag is itself the value, so no bytes follow it.
    return ReadByte() == vaTrue;
}

std::string TValueReader::ReadString() {
    switch (ReadByte()) {
        case vaString:
            return ReadBytes(ReadUint(1));
        case vaLString:
            return ReadBytes(ReadUint(4));
        case vaUTF8String:
            return Utf8ToWindows1251(ReadBytes(ReadUint(4)));
        case vaWString: {
            const std::uint32_t units = ReadUint(4);
            // Two bytes per unit must fit in 32 bits: 0x80000000 units would wrap to a length of
            // 0.
            if (units > 0x7FFFFFFFu) throw TException(kReadErrorMessage);
            return Utf8ToWindows1251(Utf16LeToUtf8(ReadBytes(units * 2)));
        }
        default:
            throw TException(kInvalidValueMessage);
    }
}

void TValueReader::ReadListBegin() {
    if (ReadByte() != vaList) throw TException(kInvalidValueMessage);
}

void TValueReader::ReadListEnd() {
    if (ReadByte() != vaNull) throw TException(kInvalidValueMessage);
}

// Looks without consuming, so a loop can test it before each item and ReadListEnd still finds the
// tag. At the end of the file it throws instead of answering.
bool TValueReader::EndOfList() {
    return PeekByte() == vaNull;
}

// --- TValueWriter -------------------------------------------------------------

TValueWriter::TValueWriter(TAtomicFileWriter& file, std::size_t bufferSize)
    : FFile(file), FBufferSize(bufferSize == 0 ? 1 : bufferSize) {
    FBuffer.reserve(FBufferSize);
}

// The buffer may grow past FBufferSize by one value, since a value is added whole before the size
// is checked.
void TValueWriter::Put(std::string_view bytes) {
    FBuffer.append(bytes);
    if (FBuffer.size() >= FBufferSize) FlushBuffer();
}

void TValueWriter::FlushBuffer() {
    FFile.Write(FBuffer);
    FBuffer.clear();
}

void TValueWriter::WriteInteger(std::int32_t value) {
    std::string out;
    // The narrowest signed type that holds the value is used: 127 is written as 02 7F, but 128
    // needs 03 80 00.
    if (value >= -128 && value <= 127) {
        out.push_back(static_cast<char>(vaInt8));
        PutUint(out, static_cast<std::uint32_t>(value), 1);
    } else if (value >= -32768 && value <= 32767) {
        out.push_back(static_cast<char>(vaInt16));
        PutUint(out, static_cast<std::uint32_t>(value), 2);
    } else {
        out.push_back(static_cast<char>(vaInt32));
        PutUint(out, static_cast<std::uint32_t>(value), 4);
    }
    Put(out);
}

void TValueWriter::WriteBoolean(bool value) {
    PutByte(value ? vaTrue : vaFalse);
}

void TValueWriter::WriteString(std::string_view value) {
    // Stays true for an empty string, which is therefore written as 06 00.
    bool ascii = true;
    for (const char c : value) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    std::string out;
    if (!ascii) {
        const std::string utf8 = Windows1251ToUtf8(value);
        out.push_back(static_cast<char>(vaUTF8String));
        // The length is that of the converted text, which is longer than `value`, as a Cyrillic
        // letter takes one byte in Windows-1251 and two in UTF-8.
        PutUint(out, static_cast<std::uint32_t>(utf8.size()), 4);
        out += utf8;
    } else if (value.size() < 256) {
        out.push_back(static_cast<char>(vaString));
        PutUint(out, static_cast<std::uint32_t>(value.size()), 1);
        out += value;
    } else {
        out.push_back(static_cast<char>(vaLString));
        PutUint(out, static_cast<std::uint32_t>(value.size()), 4);
        out += value;
    }
    Put(out);
}

void TValueWriter::WriteListBegin() {
    PutByte(vaList);
}
void TValueWriter::WriteListEnd() {
    PutByte(vaNull);
}

// --- Streams --------------------------------------------------------------------

TFileLoadStream::TFileLoadStream(const std::string& fileName, std::size_t bufferSize,
                                 std::int32_t maxVersion, std::string signature)
    : FReader(std::make_unique<TValueReader>(fileName, bufferSize)) {
    Signature = std::move(signature);
    MaxVersion = maxVersion;
}

void TFileLoadStream::Header() {
    // The signature is compared before the version is read, so a file of another kind is reported
    // as such and not as a wrong version.
    if (FReader->ReadString() != Signature) throw TException(kBadStructureMessage);
    Version = FReader->ReadInteger();
    if (Version > MaxVersion) throw TException(kBadVersionMessage);
}

// FFile is declared before FWriter and so is made first and destroyed last; the writer keeps a
// reference to it.
TFileSaveStream::TFileSaveStream(const std::string& fileName, std::size_t bufferSize,
                                 std::int32_t version, std::string signature)
    : FFile(fileName), FWriter(std::make_unique<TValueWriter>(FFile, bufferSize)) {
    Signature = std::move(signature);
    Version = version;
    MaxVersion = version;
}

void TFileSaveStream::Header() {
    FWriter->WriteString(Signature);
    FWriter->WriteInteger(Version);
}

// Only empties the value buffer into the file writer; the old file is replaced by Commit.
void TFileSaveStream::Flush() {
    FWriter->FlushBuffer();
}

void TFileSaveStream::Commit() {
    // Values still in the buffer would be missing from the new file if it were committed first.
    Flush();
    FFile.Commit();
}
