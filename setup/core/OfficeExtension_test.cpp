#include "setup/core/OfficeExtension.h"

#include <gtest/gtest.h>

namespace {

using TArguments = std::vector<std::string>;

TEST(OfficeExtension, UnopkgIsToldTheProfileAsAnUrl) {
    EXPECT_EQ(UnopkgAddArguments("/home/r/.config/libreoffice/4", "/opt/setup/Tarvel.oxt"),
              (TArguments{"add", "--suppress-license", "--force",
                          "-env:UserInstallation=file:///home/r/.config/libreoffice/4",
                          "/opt/setup/Tarvel.oxt"}));
    // A profile under a name with spaces and Cyrillic stays one argument.
    EXPECT_EQ(UnopkgRemoveArguments("/home/Иов/my config/libreoffice/4"),
              (TArguments{"remove",
                          "-env:UserInstallation=file:///home/%D0%98%D0%BE%D0%B2/"
                          "my%20config/libreoffice/4",
                          "org.quell.tarvel"}));
    EXPECT_EQ(UnopkgListArguments("/p"), (TArguments{"list", "-env:UserInstallation=file:///p"}));
}

TEST(OfficeExtension, TheListingNamesTheExtensionOrNot) {
    const std::pair<const char*, bool> cases[] = {
        {"All deployed user extensions:\n\nIdentifier: org.quell.tarvel\n  Version: 1.0.0\n", true},
        {"Identifier: org.quell.tarvel", true},
        {"All deployed user extensions:\n\n<none>\n", false},
        {"", false},
        // Other extensions whose identifiers only look like it.
        {"Identifier: org.quell.tarvel2\nIdentifier: my.org.quell.tarvel\n", false},
        {"Identifier: org.quell.tarvel-old\nIdentifier: org.quell.tarvel\n", true},
    };
    for (const auto& [output, listed] : cases) EXPECT_EQ(ListsExtension(output), listed) << output;
}

TEST(OfficeExtension, TheReasonIsUnopkgsOwn) {
    const struct {
        const char* output;
        int exitCode;
        const char* reason;
    } cases[] = {
        // What it says for a profile in use or a damaged file; the line that
        // only says it failed, and where in its source, are left out.
        {"\nERROR: Exception occurred: Error while adding: file:///x/Tarvel.oxt at "
         "./desktop/source/deployment/manager/dp_manager.cxx:840\n\nERROR: unopkg failed.\n",
         1, "Exception occurred: Error while adding: file:///x/Tarvel.oxt"},
        {"(process:1): dconf-CRITICAL **: unable to create directory\n"
         "ERROR: Cannot run unopkg as root without --shared or --bundled option.\n",
         1, "Cannot run unopkg as root without --shared or --bundled option."},
        {"ERROR: first at here\nERROR: second\n", 1, "first at here\nsecond"},
        // No ERROR line: its last words.
        {"Segmentation fault\n", 139, "Segmentation fault"},
        {"", 3, "unopkg завершилась с кодом 3."},
        {"\n  \nERROR: unopkg failed.\n", 1, "ERROR: unopkg failed."},
    };
    for (const auto& c : cases) EXPECT_EQ(UnopkgReason(c.output, c.exitCode), c.reason) << c.output;
}

}  // namespace
