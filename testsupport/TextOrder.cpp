/*
 * Walks through the parts once, starting each search where the last match ended, and stops at the
 * first part not found.
 */
#include "testsupport/TextOrder.h"

#include <string>

::testing::AssertionResult AppearInOrder(std::string_view text,
                                         const std::vector<std::string_view>& parts) {
    std::size_t from = 0;
    std::string_view previous;
    for (const std::string_view part : parts) {
        const std::size_t at = text.find(part, from);
        if (at != std::string_view::npos) {
            from = at + part.size();
            previous = part;
            continue;
        }
        // A second search over the whole text tells a missing part from one that stands too early.
        // The first part can only be missing, so `previous` is filled whenever it is named.
        if (text.find(part) == std::string_view::npos)
            return ::testing::AssertionFailure() << "\"" << part << "\" is missing";
        return ::testing::AssertionFailure()
               << "\"" << part << "\" does not come after \"" << previous << "\"";
    }
    return ::testing::AssertionSuccess();
}
