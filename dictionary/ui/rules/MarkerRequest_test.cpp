/*
 * Checks the parsing of single lines first, then the reader that cuts lines from a stream. The
 * parser tests separate a message without a usable number, which keeps its kind, from a line that
 * is no request. The reader tests vary how the bytes are delivered and how long a line grows.
 */
#include "dictionary/ui/rules/MarkerRequest.h"

#include <gtest/gtest.h>

namespace {

using Kind = TMarkerRequestKind;

TEST(MarkerRequest, EachLineIsOneRequest) {
    // The numbers include both ends of int. The lowest is written as -2147483647 - 1 because
    // 2147483648 alone does not fit an int.
    const struct {
        std::string_view line;
        Kind kind;
        std::optional<int> message;
    } cases[] = {
        {"show\n", Kind::Show, std::nullopt},
        {"message 4124\n", Kind::Message, 4124},
        {"message 4125\n", Kind::Message, 4125},
        {"message  -7 \r\n", Kind::Message, -7},
        {"message +12\n", Kind::Message, 12},
        {"message 2147483647\n", Kind::Message, 2147483647},
        {"message -2147483648\n", Kind::Message, -2147483647 - 1},
    };
    for (const auto& [line, kind, message] : cases) {
        // Names the line in any failure below, since all rows share the same checks.
        SCOPED_TRACE(std::string(line));
        const TMarkerRequest request = ParseMarkerRequest(line);
        EXPECT_EQ(request.Kind, kind);
        EXPECT_EQ(request.Message, message);
    }
}

TEST(MarkerRequest, WhatIsNoRequestOrNoNumber) {
    // A message whose number is none: answered, nothing done.
    for (const std::string_view line :
         {"message \n", "message x\n", "message 12x\n", "message 2147483648\n", "message +-1\n",
          "message 0x10\n", "message 1 2\n"}) {
        SCOPED_TRACE(std::string(line));
        const TMarkerRequest request = ParseMarkerRequest(line);
        // The kind must stay Message even though the number is missing, because such a line is
        // still owed an answer.
        EXPECT_EQ(request.Kind, Kind::Message);
        EXPECT_EQ(request.Message, std::nullopt);
    }
    // Not a request at all: ignored.
    for (const std::string_view line :
         {"show", "show \n", "SHOW\n", " show\n", "message4124\n", "Message 1\n", "\n", ""}) {
        SCOPED_TRACE(std::string(line));
        // The match is exact in case and spacing, and "show" without its line break is no request
        // either.
        EXPECT_EQ(ParseMarkerRequest(line).Kind, Kind::Other);
    }
}

TEST(MarkerRequest, LinesAreTakenHoweverTheBytesArrive) {
    // Three lines of 10, 5 and 11 bytes, 26 in all.
    const std::string stream = "message 1\nshow\nmessage 22\n";
    // Whole, byte by byte, and cut at every place in two.
    std::vector<std::vector<std::string>> deliveries = {{stream}, {}};
    // One string for each byte, so the reader has to keep a line through many calls.
    for (const char c : stream) deliveries[1].emplace_back(1, c);
    // The cut runs from 1 to 25, so both pieces always hold something; some cuts fall inside a
    // word and some right after a line break.
    for (std::size_t at = 1; at < stream.size(); ++at)
        deliveries.push_back({stream.substr(0, at), stream.substr(at)});
    for (const auto& pieces : deliveries) {
        // A fresh reader for each delivery, as an unfinished line would carry over.
        TMarkerRequestReader reader;
        std::vector<TMarkerRequest> taken;
        for (const std::string& piece : pieces)
            for (const TMarkerRequest& request : reader.Take(piece)) taken.push_back(request);
        // Stops here when the count is wrong, since the checks below index the three requests.
        ASSERT_EQ(taken.size(), 3u) << pieces.size() << " pieces";
        EXPECT_EQ(taken[0].Message, 1);
        EXPECT_EQ(taken[1].Kind, Kind::Show);
        EXPECT_EQ(taken[2].Message, 22);
        // The stream is far shorter than the limit, and finished lines must not add up towards it.
        EXPECT_FALSE(reader.CutOff());
    }
}

TEST(MarkerRequest, ALineLongerThanTheLimitCutsThePeerOff) {
    // The longest line that is still read: the limit, its line break included.
    const std::string longest = "message 5" + std::string(kMaxMarkerRequestLine - 10, ' ') + "\n";
    ASSERT_EQ(longest.size(), kMaxMarkerRequestLine);
    {
        TMarkerRequestReader reader;
        // The second request shows that a line at the limit is cleared and reading goes on after
        // it.
        const auto taken = reader.Take(longest + "show\n");
        ASSERT_EQ(taken.size(), 2u);
        EXPECT_EQ(taken[0].Message, 5);
        EXPECT_EQ(taken[1].Kind, Kind::Show);
        EXPECT_FALSE(reader.CutOff());
    }
    // One byte more, in small pieces: cut off before the line ends, and what
    // follows is not read.
    TMarkerRequestReader reader;
    const std::string endless(kMaxMarkerRequestLine, 'x');
    // Forty pieces of 100 bytes stay below the limit; the last, of 96, reaches 4096 without a
    // break and causes the cut-off.
    for (std::size_t at = 0; at < endless.size(); at += 100)
        EXPECT_TRUE(reader.Take(endless.substr(at, 100)).empty());
    EXPECT_TRUE(reader.CutOff());
    // The break comes too late to complete the line, and the good request after it is dropped as
    // well.
    EXPECT_TRUE(reader.Take("\nshow\n").empty());
}

}  // namespace
