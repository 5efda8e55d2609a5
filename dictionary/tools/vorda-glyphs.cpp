// vorda-glyphs: the glyph tables of the fonts Vorda000 and Vorda001 as text,
// for the font generator (fonts/generate_fonts.py). One line per code:
// font, code (hexadecimal), the Unicode text of its glyph, and for Vorda001
// whether it is a right-to-left letter.

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "dictionary/text/UnitVorda000Text.h"
#include "platform/Terminal.h"
#include "platform/Utf8.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (const auto answered = AnswerHelpOrVersion(
            args, "vorda-glyphs",
            "Использование: vorda-glyphs\nПечатает таблицы знаков шрифтов Vorda000 и Vorda001 "
            "(для fonts/generate_fonts.py).\n",
            std::cout))
        return *answered;
    if (!args.empty()) {
        std::fprintf(stderr, "Неверный аргумент: %s\nСправка: vorda-glyphs --help\n",
                     args[0].c_str());
        return kExitUsage;
    }
    for (int code = 0x20; code <= 0xFF; ++code) {
        const std::string text = Vorda000Unicode(static_cast<unsigned char>(code));
        if (!text.empty()) std::printf("Vorda000\t%02X\t%s\n", code, text.c_str());
    }
    for (int code = 0x20; code <= 0xFF; ++code) {
        const char32_t cp = Vorda001Unicode(static_cast<unsigned char>(code));
        if (cp == 0) continue;
        std::string text;
        AppendUtf8(text, cp);
        std::printf("Vorda001\t%02X\t%s\t%s\n", code, text.c_str(),
                    IsVorda001Letter(static_cast<unsigned char>(code)) ? "rtl" : "ltr");
    }
    return 0;
}
