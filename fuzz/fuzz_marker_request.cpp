// The request lines a peer sends to the dictionary's single-instance marker,
// in pieces of any size: the first byte of the input sets the size of the
// pieces, the rest is what the peer sends. The requests read must be the
// same however the bytes arrive; a peer is cut off only after a line longer
// than the limit; a message number read back from its own line is itself.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dictionary/ui/rules/MarkerRequest.h"
#include "fuzz/FuzzTarget.h"

namespace {

[[noreturn]] void Finding(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

std::vector<TMarkerRequest> ReadInPieces(std::string_view bytes, std::size_t piece, bool& cutOff) {
    TMarkerRequestReader reader;
    std::vector<TMarkerRequest> requests;
    for (std::size_t at = 0; at < bytes.size(); at += piece)
        for (const TMarkerRequest& request : reader.Take(bytes.substr(at, piece)))
            requests.push_back(request);
    cutOff = reader.CutOff();
    return requests;
}

bool Same(const std::vector<TMarkerRequest>& a, const std::vector<TMarkerRequest>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].Kind != b[i].Kind || a[i].Message != b[i].Message) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t piece = 1 + data[0] % 64;
    const std::string_view bytes = InputText(data + 1, size - 1);
    bool wholeCut = false;
    bool piecesCut = false;
    const auto whole = ReadInPieces(bytes, bytes.size() + 1, wholeCut);
    const auto pieces = ReadInPieces(bytes, piece, piecesCut);
    if (!Same(whole, pieces) || wholeCut != piecesCut) Finding("the pieces changed the requests");
    // Cut off exactly when some line, before the first cut, ran past the limit.
    bool longLine = false;
    std::size_t lines = 0;
    for (std::size_t start = 0; start < bytes.size() && !longLine;) {
        const std::size_t end = bytes.find('\n', start);
        const std::size_t length = (end == std::string_view::npos ? bytes.size() : end + 1) - start;
        if (length > kMaxMarkerRequestLine ||
            (end == std::string_view::npos && length >= kMaxMarkerRequestLine))
            longLine = true;
        else if (end != std::string_view::npos)
            ++lines;
        start += length;
    }
    if (longLine != wholeCut) Finding("cut off without a long line, or not cut off after one");
    if (whole.size() != lines) Finding("not one request per line");
    for (const TMarkerRequest& request : whole) {
        if (request.Kind != TMarkerRequestKind::Message || !request.Message) continue;
        const TMarkerRequest again =
            ParseMarkerRequest("message " + std::to_string(*request.Message) + "\n");
        if (again.Message != request.Message) Finding("a message number read back differs");
    }
    return 0;
}
