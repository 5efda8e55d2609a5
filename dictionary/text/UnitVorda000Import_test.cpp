/*
 * Checks two ways of making a search key: ReadRichText over a rich-text view, and TDllImportFont
 * with its converter library. Each ReadRichText case builds a TRichDocument byte by byte, opens a
 * view on it and compares the raw key, whose first byte is the language code. Failures are checked
 * by exception type and exact message, and for mixtures also by Position and by the selection left
 * in the view. The two ForeignText tests need LETTERPORT_FOLDER to be set by the build to a folder
 * with the converter library.
 */
#include "dictionary/text/UnitVorda000Import.h"

#include <gtest/gtest.h>

#include "dictionary/text/UnitVorda000Converter.h"
#include "richtext/RichTextView.h"

namespace {

TRichFormat Face(const std::string& face, int charset) {
    TRichFormat format;
    format.Face = face;
    format.Charset = charset;
    return format;
}

// A one-paragraph document of (format, text) runs.
TRichDocument Document(std::initializer_list<std::pair<TRichFormat, std::string>> runs) {
    // One byte is appended at a time, so a character's position is its offset over all runs
    // joined: after the run " lo" the next run starts at 3.
    TRichDocument document;
    for (const auto& [format, text] : runs) {
        for (const char c : text) document.Append(format, c);
    }
    return document;
}

std::string Read(const TRichDocument& document, bool keepSpaces = false) {
    TRichDocumentView view(document);
    return ReadRichText(view, keepSpaces);
}

const TRichFormat kVorda = Face("Vorda000", 0);
const TRichFormat kGreek = Face("Times New Roman Greek", 161);
const TRichFormat kCyr = Face("Times New Roman Cyr", 204);

TEST(ReadRichText, Readers) {
    // The first byte of a key is \x08 (mkGreek) or \x07 (mkRussian). In Vorda000 "logo~" becomes
    // "kocor": l gives k, g gives c and ~ gives r. A mark such as } becomes a prefix byte (0xC3)
    // in front of its letter.
    const struct {
        TRichDocument document;
        bool keepSpaces;
        std::string key;
    } cases[] = {
        {Document({{kVorda, "  logo~"}}), false, "\x08kocor"},
        {Document({{kVorda, "lo go~"}}), false, "\x08kocor"},
        {Document({{kVorda, "lo go~"}}), true, "\x08ko cor"},
        {Document({{kVorda, "}A-b*,"}}), false,
         "\x08\xC3"
         "Ab*"},  // capital mark; '-' and ',' dropped
        {Document({{kVorda, "a}"}}), false,
         "\x08"
         "a"},  // a mark at the end gives nothing
        {Document({{kGreek, "\xDC\xA2\xE1\xF2"}}), false,
         "\x08\xC0"
         "aAar"},
        {Document({{kCyr, "\xB8\xE6"}}), false, "\x07\xE5\xE6"},  // ёж reads as еж
        {Document({{kCyr, "\xE5\xE6"}}), false, "\x07\xE5\xE6"},
        {Document({{kCyr,
                    "\xE4\xEE\xEC"
                    "5 \xE4"}}),
         false, "\x07\xE4\xEE\xEC"},  // ends at the digit
        {Document({{Face("Liberation Serif", 204), "\xE4"}}), false, "\x07\xE4"},
        {Document({{Face("Arial Cyr", 1), "\xE4"}}), false, "\x07\xE4"},
        {Document({{kVorda, "   "}}), false, ""},
        {Document({}), false, ""},
    };
    // The whole string is compared, so a text of spaces or an empty document must give no language
    // byte either.
    for (const auto& c : cases) EXPECT_EQ(Read(c.document, c.keepSpaces), c.key);
}

TEST(ReadRichText, RefusedFontsAndMixtures) {
    // The mixture exception is caught first because it derives from TException; in the other order
    // a wrongly raised mixture would pass for a refusal of the font.
    try {
        Read(Document({{Face("Arial", 0), "abc"}}));
        FAIL();
    } catch (const TRtfToVordaException&) {
        FAIL() << "not a mixture";
    } catch (const TException& e) {
        EXPECT_STREQ(e.what(), "Vorda не работает со шрифтом Arial (ANSI)");
    }
    // The face is compared as well as the character set: another face gives the message about
    // fonts, the same face with another character set the one about languages. A space in another
    // face counts too, as the last case shows.
    const struct {
        TRichDocument document;
        const char* message;
        int position;
    } mixtures[] = {
        {Document({{kVorda, " lo"}, {Face("Times New Roman", 0), "g"}, {kVorda, "o~"}}),
         "Смешение нескольких шрифтов в одном слове", 3},
        {Document({{kCyr, "\xE4"}, {Face("Times New Roman Cyr", 0), "a"}}),
         "Смешение нескольких языков в одном слове", 1},
        {Document({{kVorda, "a"}, {Face("Times New Roman", 0), " "}}),
         "Смешение нескольких шрифтов в одном слове", 1},
    };
    for (const auto& m : mixtures) {
        // The view is made outside the try block so that its selection can still be read once the
        // exception has been caught.
        TRichDocumentView view(m.document);
        try {
            ReadRichText(view, false);
            // Unlike FAIL, this does not leave the test, so the remaining mixtures are still run.
            ADD_FAILURE() << m.message;
        } catch (const TRtfToVordaException& e) {
            EXPECT_STREQ(e.what(), m.message);
            EXPECT_EQ(e.Position, m.position);
            EXPECT_EQ(view.SelStart(), m.position);  // the selection rests on that character
        }
    }
    EXPECT_TRUE(IsStandardFace("Courier New Greek"));
    EXPECT_FALSE(IsStandardFace("arial"));
    EXPECT_EQ(CharsetName(130), "Hangeul");
    EXPECT_EQ(CharsetName(7), "Unknown");
}

TEST(ForeignText, LetterportThroughTheBinding) {
    TDllImportFont binding;
    binding.LoadConverter(LETTERPORT_FOLDER);
    // The accent v is typed after its vowel but stored before it, so "ov" becomes \xC0 and o.
    EXPECT_EQ(binding.Translate("GraecaII", "lovgo~"), "\x08k\xC0ocor");
    // A long text is cut: 300 letters give the language byte and 249 letters, 250 bytes in all.
    EXPECT_EQ(binding.Translate("GraecaII", std::string(300, 'a')), "\x08" + std::string(249, 'a'));
    try {
        binding.Translate("Symbol", "abc");
        FAIL();
    } catch (const TSearchFontException& e) {
        EXPECT_STREQ(e.what(), "Vorda не работает со шрифтом: Symbol");
    }
}

TEST(ForeignText, AMissingLibraryIsReportedOnce) {
    TDllImportFont missing("/nonexistent");
    try {
        missing.ConvertForeignText("GraecaII", "lovgo~", false);
        FAIL();
    } catch (const TSearchFontException& e) {
        EXPECT_STREQ(e.what(), "Не найден конвертор шрифта: /nonexistent/letterport.so");
    }
    // The object remembers that loading failed and from then on answers with an empty key. The
    // throwing call above must therefore come first.
    EXPECT_EQ(missing.ConvertForeignText("GraecaII", "lovgo~", false), "");  // no retry, no message
    // A second object loads the library by itself on its first conversion, untouched by the
    // failure of the first.
    TDllImportFont found(LETTERPORT_FOLDER);
    EXPECT_EQ(found.ConvertForeignText("GraecaII", "lovgo~", false), "\x08k\xC0ocor");
    EXPECT_EQ(found.ConvertForeignText("GraecaII", "a", false),
              "\x08"
              "a");  // loaded once, kept
}

}  // namespace
