/*
 * Gathers a peer's bytes into lines and turns each finished line into a request. Take keeps an
 * unfinished line in FPending from one call to the next, and ParseMarkerRequest sees a line only
 * once its break has arrived.
 */
#include "dictionary/ui/rules/MarkerRequest.h"

#include <charconv>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<int> DecimalNumber(std::string_view text) {
    text = Trimmed(text);
    // from_chars reads a minus but no plus, so the plus is removed here.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // With its plus gone "+-1" would be read as -1.
        if (!text.empty() && text.front() == '-') return std::nullopt;  // "+-1"
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must reach the end of the text: "12x" stops early and is refused, as is
    // 2147483648, which overflows an int.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

}  // namespace

TMarkerRequest ParseMarkerRequest(std::string_view line) {
    constexpr std::string_view kMessage = "message ";
    if (line == "show\n") return {TMarkerRequestKind::Show, std::nullopt};
    // The line break stays on the argument and is trimmed with the blanks.
    if (line.substr(0, kMessage.size()) == kMessage)
        return {TMarkerRequestKind::Message, DecimalNumber(line.substr(kMessage.size()))};
    return {};
}

std::vector<TMarkerRequest> TMarkerRequestReader::Take(std::string_view bytes) {
    std::vector<TMarkerRequest> requests;
    while (!FCutOff && !bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::size_t piece = end == std::string_view::npos ? bytes.size() : end + 1;
        FPending.append(bytes.substr(0, piece));
        bytes.remove_prefix(piece);
        // A line of exactly 4096 bytes passes when the last is its break; 4096 bytes without one
        // cut the peer off.
        if (FPending.back() == '\n' && FPending.size() <= kMaxMarkerRequestLine) {
            requests.push_back(ParseMarkerRequest(FPending));
            FPending.clear();
        } else if (FPending.size() >= kMaxMarkerRequestLine) {
            FCutOff = true;
            FPending.clear();
        }
    }
    // Lines completed before a cut-off in the same call are still answered.
    return requests;
}
