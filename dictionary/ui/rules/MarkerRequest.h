#pragma once
// The line protocol of the dictionary's single-instance marker, without the
// socket: a peer of the same user sends lines, each one request, and the
// running dictionary answers each line it takes with one line.
//   show\n        bring the main window forward; answered with its two ids
//   message N\n   the outer message N (4124, 4125); answered with "ok\n",
//                 also when N is no number (nothing is then done)
// Anything else is ignored. A peer that sends kMaxMarkerRequestLine bytes
// without a line break is cut off, so that it cannot make the window hold
// what it sends.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The longest line a peer may send, its line break included.
inline constexpr std::size_t kMaxMarkerRequestLine = 4096;

enum class TMarkerRequestKind { Show, Message, Other };

struct TMarkerRequest {
    TMarkerRequestKind Kind = TMarkerRequestKind::Other;
    std::optional<int> Message;  // for Message: the number, when it is one
};

// The request of one line, its line break included ("show\n"). The number
// of a message is decimal with an optional sign, blanks around it allowed;
// one that does not fit an int is no number.
TMarkerRequest ParseMarkerRequest(std::string_view line);

// Cuts what a peer sends into lines, however its bytes arrive.
class TMarkerRequestReader {
public:
    // Takes the next bytes; answers the requests of the lines they complete,
    // in order. Once the peer is cut off, answers nothing more.
    std::vector<TMarkerRequest> Take(std::string_view bytes);

    // Whether the peer sent a line longer than kMaxMarkerRequestLine and
    // must be dropped.
    bool CutOff() const { return FCutOff; }

private:
    std::string FPending;
    bool FCutOff = false;
};
