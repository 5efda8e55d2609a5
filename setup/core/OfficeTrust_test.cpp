#include "setup/core/OfficeTrust.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Exception.h"
#include "testsupport/TestSupport.h"

namespace {

const std::string kHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
    "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n";
const std::string kOther =
    "<item oor:path=\"/org.openoffice.Office.Common/Misc\"><prop oor:name=\"FirstRun\" "
    "oor:op=\"fuse\"><value>false</value></prop></item>\n";
const std::string kStart =
    "<item oor:path=\"/org.openoffice.Office.Common/Security/Scripting\"><prop "
    "oor:name=\"SecureURL\" oor:op=\"fuse\">";
const std::string kEnd = "</prop></item>";
const std::string kUrl = "file:///home/r/.config/libreoffice/4/user/template";

TEST(OfficeTrust, TheFolderBecomesAnUrl) {
    EXPECT_EQ(FolderUrl("/home/r/.config/libreoffice/4/user/template"), kUrl);
    EXPECT_EQ(FolderUrl("/home/Иов/my templates"),
              "file:///home/%D0%98%D0%BE%D0%B2/my%20templates");
    EXPECT_EQ(FolderUrl("/a&b<c>\"'"), "file:///a%26b%3Cc%3E%22%27");
}

TEST(OfficeTrust, TheTemplateFolderIsAddedAndRemovedAndNothingElseChanges) {
    const std::string mine = "<it>" + kUrl + "</it>";
    const std::string theirs = "<it>file:///srv/macros</it>";
    struct TCase {
        std::string before;
        bool trusted;
        std::string after;
    };
    const TCase cases[] = {
        // A new settings file holds only the trusted folder.
        {"", true, kHead + kStart + "<value>" + mine + "</value>" + kEnd + "\n</oor:items>\n"},
        {"", false, ""},
        // Other settings stay; the item is added at the end.
        {kHead + kOther + "</oor:items>\n", true,
         kHead + kOther + kStart + "<value>" + mine + "</value>" + kEnd + "\n</oor:items>\n"},
        // The user's own trusted locations stay, before and after.
        {kHead + kStart + "<value>" + theirs + "</value>" + kEnd + "\n" + kOther + "</oor:items>\n",
         true,
         kHead + kStart + "<value>" + theirs + mine + "</value>" + kEnd + "\n" + kOther +
             "</oor:items>\n"},
        {kHead + kStart + "<value>" + theirs + mine + "</value>" + kEnd + "\n</oor:items>\n", false,
         kHead + kStart + "<value>" + theirs + "</value>" + kEnd + "\n</oor:items>\n"},
        {kHead + kStart + "<value>" + mine + "</value>" + kEnd + "\n</oor:items>\n", false,
         kHead + kStart + "<value/>" + kEnd + "\n</oor:items>\n"},
        // Listed twice (by hand, or by LibreOffice's own dialog): both go.
        {kHead + kStart + "<value>" + mine + theirs + mine + "</value>" + kEnd + "\n</oor:items>\n",
         false, kHead + kStart + "<value>" + theirs + "</value>" + kEnd + "\n</oor:items>\n"},
        // Already so: unchanged.
        {kHead + kStart + "<value>" + mine + "</value>" + kEnd + "\n</oor:items>\n", true,
         kHead + kStart + "<value>" + mine + "</value>" + kEnd + "\n</oor:items>\n"},
        {kHead + kOther + "</oor:items>\n", false, kHead + kOther + "</oor:items>\n"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(WithTrustedLocation(c.before, kUrl, c.trusted), c.after)
            << c.before << " " << c.trusted;
}

// Texts that are no settings file LibreOffice wrote are refused, whichever
// way the folder goes, rather than edited into something it cannot read.
TEST(OfficeTrust, WhatIsNoSettingsFileIsRefused) {
    const std::string cases[] = {
        "not settings",
        // The trusted locations' item never ends.
        kHead + kStart + "<value/>\n</oor:items>\n",
        // It ends only after the items: replacing it would take their end.
        kHead + kStart + "<value/>\n</oor:items>\n" + kEnd + "\n",
        // It stands after the items.
        kHead + "</oor:items>\n" + kStart + "<value/>" + kEnd + "\n",
    };
    for (const std::string& text : cases)
        for (const bool trusted : {true, false}) {
            try {
                (void)WithTrustedLocation(text, kUrl, trusted);
                ADD_FAILURE() << "taken: " << text << " " << trusted;
            } catch (const TException& e) {
                EXPECT_STREQ(e.what(), "Это не файл настроек LibreOffice");
            }
        }
}

TEST(OfficeTrust, TheSettingsFileIsWrittenOnlyWhenItChanges) {
    TTempFolder folder;
    const std::string file = folder.File("libreoffice/4/user/registrymodifications.xcu");
    SetTrustedLocation(file, kUrl, true);  // the folders are made
    EXPECT_NE(folder.Read("libreoffice/4/user/registrymodifications.xcu").find(kUrl),
              std::string::npos);
    SetTrustedLocation(file, kUrl, false);
    EXPECT_EQ(folder.Read("libreoffice/4/user/registrymodifications.xcu").find(kUrl),
              std::string::npos);
    const std::string damaged = folder.Write("damaged.xcu", "garbage");
    try {
        SetTrustedLocation(damaged, kUrl, true);
        ADD_FAILURE() << "no failure";
    } catch (const TException& e) {
        EXPECT_EQ(std::string(e.what()), "Это не файл настроек LibreOffice: " + damaged);
    }
    EXPECT_EQ(folder.Read("damaged.xcu"), "garbage");  // left as it was
}

// Settings kept in a dotfiles folder behind a link are changed there, and
// the link stays; settings that cannot be read are left alone.
TEST(OfficeTrust, TheSettingsFileIsWrittenThroughItsLinkAndAnUnreadableOneIsKept) {
    TTempFolder folder;
    const std::string real = folder.File("dotfiles/registrymodifications.xcu");
    SetTrustedLocation(real, kUrl, true);   // a settings file, made
    SetTrustedLocation(real, kUrl, false);  // and without the folder again
    ASSERT_EQ(folder.Read("dotfiles/registrymodifications.xcu").find(kUrl), std::string::npos);
    const std::string linked = folder.File("user/registrymodifications.xcu");
    std::filesystem::create_directories(folder.File("user"));
    std::filesystem::create_symlink(real, linked);
    SetTrustedLocation(linked, kUrl, true);
    EXPECT_TRUE(std::filesystem::is_symlink(linked));
    EXPECT_NE(folder.Read("dotfiles/registrymodifications.xcu").find(kUrl), std::string::npos);

    // A folder where the file should be: there, but no text to read.
    const std::string unreadable = folder.File("odd/registrymodifications.xcu");
    std::filesystem::create_directories(unreadable);
    try {
        SetTrustedLocation(unreadable, kUrl, true);
        ADD_FAILURE() << "no failure";
    } catch (const TException& e) {
        EXPECT_EQ(std::string(e.what()), "Не удалось прочитать файл: " + unreadable);
    }
    EXPECT_TRUE(std::filesystem::is_directory(unreadable));
}

}  // namespace
