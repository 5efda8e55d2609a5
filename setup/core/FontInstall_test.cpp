#include "setup/core/FontInstall.h"

#include <gtest/gtest.h>

#include "platform/Exception.h"
#include "testsupport/TestSupport.h"

namespace {

std::string Failure(const std::function<void()>& work) {
    try {
        work();
    } catch (const TException& e) {
        return e.what();
    }
    return "";
}

TEST(FontInstall, TheInstructionsNameTheFonts) {
    TTempFolder folder;
    const std::string inf = folder.Write(
        "Fontinst.inf", "; fonts\r\n[Fontinst]\r\nFont=Tarvel.ttf\r\nfont = Other.otf\r\n");
    EXPECT_EQ(ReadFontinstInf(inf), (std::vector<std::string>{"Tarvel.ttf", "Other.otf"}));

    const std::string missing = folder.File("none.inf");
    EXPECT_EQ(Failure([&] { ReadFontinstInf(missing); }), "Не удалось прочитать файл: " + missing);
    const std::pair<const char*, std::string> cases[] = {
        {"[Other]\nFont=Tarvel.ttf\n", "не указан ни один шрифт"},
        {"[Fontinst]\n", "не указан ни один шрифт"},
        {"[Fontinst]\nFont=../Tarvel.ttf\n", "неверное имя шрифта: ../Tarvel.ttf"},
        {"[Fontinst]\nFont=/etc/passwd\n", "неверное имя шрифта: /etc/passwd"},
        {"[Fontinst]\nFont=..\n", "неверное имя шрифта: .."},
    };
    for (const auto& [text, message] : cases) {
        const std::string bad = folder.Write("bad.inf", text);
        EXPECT_EQ(Failure([&] { ReadFontinstInf(bad); }), "В файле " + bad + " " + message) << text;
    }
}

TEST(FontInstall, TheFontsAreCopiedIntoTheFontFolder) {
    TTempFolder program;
    program.Write("Tarvel.ttf", "font bytes");
    TTempFolder data;
    const std::string fonts = data.File("fonts");
    InstallFonts({"Tarvel.ttf"}, program.Path(), fonts);  // the folder is made
    EXPECT_EQ(data.Read("fonts/Tarvel.ttf"), "font bytes");
    EXPECT_EQ(Failure([&] { InstallFonts({"Gone.ttf"}, program.Path(), fonts); }),
              "Не удалось прочитать файл: " + program.File("Gone.ttf"));
}

}  // namespace
