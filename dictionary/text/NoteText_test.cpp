/*
 * Builds short rich text documents in memory, converts them with ConvertNoteText and compares the
 * stored bytes or the refusal. Typed turns a list of pieces into a document and Convert runs the
 * converter over its full length; Bytes and Row spell out the expected codes and sign rows. Two
 * further tests close the circle: the entries of the sign tables are typed and read back, and
 * stored notes are rendered to RTF, read in again and converted, which must give the same bytes.
 */
#include "dictionary/text/NoteText.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "dictionary/text/TypedText.h"
#include "dictionary/text/UnitConst.h"
#include "dictionary/text/UnitVorda000Greek.h"
#include "dictionary/text/UnitVorda000Import.h"
#include "dictionary/text/UnitVorda000Render.h"
#include "platform/CodePage.h"
#include "richtext/RichTextView.h"
#include "richtext/RtfReader.h"
#include "testsupport/TestSupport.h"

namespace {

// One piece of typed text: its run, style and colour, and its characters
// (Russian as UTF-8, Greek in the Vorda000 transcription).
struct TPiece {
    // Runs A and X exist to be refused: A is a font outside the conventions, X an accepted font
    // with character set 161.
    char Run;  // 'L' Latin, 'R' Russian, 'G' Greek, 'S' symbols, 'A' Arial, 'X' Greek charset
    char Style = 'p';  // 'p' plain, 'b' bold, 'i' italic
    std::uint32_t Color = 0;
    std::string Text;
};

TRichDocument Typed(const std::vector<TPiece>& pieces) {
    TRichDocument doc;
    doc.NewParagraph();
    for (const TPiece& piece : pieces) {
        TRichFormat f;
        f.Face = piece.Run == 'G'   ? "Vorda000"
                 : piece.Run == 'S' ? "Vorda001"
                 : piece.Run == 'A' ? "Arial"
                                    : "Times New Roman";
        f.Charset = piece.Run == 'R' ? 204 : piece.Run == 'X' ? 161 : 0;
        f.Bold = piece.Style == 'b';
        f.Italic = piece.Style == 'i';
        f.Color = piece.Color;
        // The document takes single-byte codes, so Russian text is converted from UTF-8 first.
        // Other runs go in byte by byte, which lets a test write a no-break space as \xA0 and
        // keeps one position per character.
        for (const char c : piece.Run == 'R' ? Cp(piece.Text) : piece.Text) doc.Append(f, c);
    }
    return doc;
}

std::string Bytes(std::initializer_list<unsigned char> codes) {
    return std::string(codes.begin(), codes.end());
}

// The two bytes a sign is stored as: for row 2 the escape is followed by 66. The sign must be in
// the table, because a failed lookup is not checked here.
std::string Row(unsigned char escape, const std::vector<TArticleSign>& table,
                const std::string& sign) {
    return Bytes({escape, static_cast<unsigned char>(64 + FindSign(table, sign))});
}

constexpr std::uint32_t kNavy = kNoteAuthorColor;
constexpr std::uint32_t kGreen = kNoteSignColor;
constexpr std::uint32_t kBlue = kNoteSeparatorColor;

std::string Convert(const std::vector<TPiece>& pieces) {
    const TRichDocument doc = Typed(pieces);
    const TRichDocumentView view(doc);
    return ConvertNoteText(view, view.Length());
}

TEST(NoteText, TypedTextBecomesTheStoredNote) {
    struct Case {
        const char* What;
        std::vector<TPiece> Typed;
        std::string Stored;
    };
    // Expected codes are the changes from Greek bold. Plain Russian therefore begins with two
    // codes, while a Greek word typed plain after plain Russian needs one. Opening quotes stand
    // before the codes, since signs are copied without waiting for a format; an opening round
    // bracket is moved behind them.
    const Case cases[] = {
        {"a separator leaves Russian plain",
         {{'L', 'p', kBlue, "#) "}, {'R', 'p', 0, "слово"}},
         Bytes({mkMeaning}) + Cp("слово")},
        {"the note starts in Greek bold",
         {{'R', 'p', 0, "слово"}},
         Bytes({mkRussian, mkPlain}) + Cp("слово")},
        {"guillemets",
         {{'R', 'p', 0, "\xC2\xABслово\xC2\xBB"}},
         "<" + Bytes({mkRussian, mkPlain}) + Cp("слово") + ">"},
        {"double quotes give the same",
         {{'R', 'p', 0, "\"слово\""}},
         "<" + Bytes({mkRussian, mkPlain}) + Cp("слово") + ">"},
        {"a bracket before a Greek word goes inside its run",
         {{'R', 'p', 0, "см "}, {'L', 'p', 0, "("}, {'G', 'p', 0, "logo~"}, {'L', 'p', 0, ")"}},
         Bytes({mkRussian, mkPlain}) + Cp("см ") + Bytes({mkGreek}) + "(" +
             GlyphTextToGreek("logo~") + ")"},
        {"a Greek word in the starting state needs no code",
         {{'G', 'b', 0, "logo~"}},
         GlyphTextToGreek("logo~")},
        {"a final full stop and blank are dropped",
         {{'R', 'p', 0, "слово. "}},
         Bytes({mkRussian, mkPlain}) + Cp("слово")},
        {"an author from the list",
         {{'R', 'p', 0, "у "}, {'L', 'p', kNavy, "Hom."}},
         Bytes({mkRussian, mkPlain}) + Cp("у ") + Row(mkAuthor, AuthorSigns(), "Hom.")},
        {"an author with a no-break space",
         {{'L', 'p', kNavy, "Diog.\xA0L."}},
         Row(mkAuthor, AuthorSigns(), "Diog. L.")},
        {"a Russian designation",
         {{'R', 'i', kGreen, "перен."}, {'R', 'p', 0, " смысл"}},
         // the blank passes as it is; the word after it needs only its style
         Row(mkRussianSign, RussianSigns(), Cp("перен.")) + " " + Bytes({mkPlain}) + Cp("смысл")},
        {"a separator with a number",
         {{'R', 'p', 0, "а; "}, {'L', 'p', kBlue, "2) "}, {'R', 'p', 0, "б"}},
         Bytes({mkRussian, mkPlain}) + Cp("а") + Bytes({mkMeaning}) + Cp("б")},
        {"square brackets, ellipsis and no-break space in a Latin run",
         {{'L', 'p', 0, "[a]\x85\xA0z"}},
         "\"" + Bytes({mkLatin, mkPlain}) + "a'# z"},
    };
    for (const Case& c : cases) {
        try {
            // Compared as hex because control codes and Windows-1251 letters would be unreadable
            // in a failure message.
            EXPECT_EQ(HexBytes(Convert(c.Typed)), HexBytes(c.Stored)) << c.What;
        } catch (const std::exception& e) {
            // An exception fails its own case and the loop goes on, so one refusal does not hide
            // the results of the others.
            ADD_FAILURE() << c.What << ": " << e.what();
        }
    }
}

TEST(NoteText, WhatTheConventionsRefuseIsNamedWithItsPlace) {
    struct Case {
        std::vector<TPiece> Typed;
        std::string Message;
        // Counted in characters of the view from 0, across pieces.
        int Position;
    };
    // An unknown name is reported where it starts, so "Hom9" gives 0: the digit ends the name and
    // "Hom" is what gets looked up. A broken separator is reported where reading stopped: "2x "
    // fails at the x, position 1, and "а 2)" lacks its final blank, so it fails at 4, the end of
    // the text.
    const Case cases[] = {
        {{{'R', 'p', 0, "аб"}, {'A', 'p', 0, "x"}}, "Недопустимый шрифт: Arial", 2},
        {{{'X', 'p', 0, "x"}}, "Недопустимый язык: " + CharsetName(161), 0},
        {{{'L', 'p', kNavy, "Aesch"}}, "Неизвестный автор", 0},
        {{{'R', 'p', 0, "а "}, {'L', 'p', kNavy, "9"}}, "Недопустимый шрифт для этого символа", 2},
        {{{'L', 'p', kNavy, "Hom9"}}, "Неизвестный автор", 0},
        {{{'R', 'i', kGreen, "нет такого"}}, "Неизвестное обозначение", 0},
        {{{'R', 'p', 0, "а "}, {'L', 'p', kBlue, "2)"}}, "Неправильный раздел", 4},
        {{{'L', 'p', kBlue, "2x "}}, "Неправильный раздел", 1},
        {{{'L', 'p', 0, "a#"}}, "Недопустимый шрифт для этого символа", 1},
        {{{'R', 'p', 0, "ab"}}, "Недопустимый шрифт для этого символа", 0},
    };
    for (const Case& c : cases) {
        try {
            Convert(c.Typed);
            // Reached when the converter threw nothing; without it, wrongly accepted input would
            // pass the test.
            ADD_FAILURE() << "accepted: " << c.Message;
        } catch (const TNoteTextException& e) {
            EXPECT_EQ(e.what(), c.Message);
            EXPECT_EQ(e.Position, c.Position) << c.Message;
        }
    }
}

// The note editor's sign lists insert an author in plain Latin with its
// blanks made unbreakable, a designation in italic in its language; each
// must read back as the row its text stands for.
TEST(NoteText, EverySignTheListsInsertReadsBackAsItsRow) {
    const struct {
        const char* Name;
        const std::vector<TArticleSign>& Rows;
        unsigned char Escape;
        TPiece Format;
    } lists[] = {
        {"authors", AuthorSigns(), mkAuthor, {'L', 'p', kNavy, ""}},
        {"Russian signs", RussianSigns(), mkRussianSign, {'R', 'i', kGreen, ""}},
        {"Latin signs", LatinSigns(), mkLatinSign, {'L', 'i', kGreen, ""}},
    };
    for (const auto& list : lists) {
        for (const TArticleSign& sign : list.Rows) {
            // A copy, so that the list's format piece keeps its empty text for the next sign.
            TPiece piece = list.Format;
            // The table holds Russian abbreviations in Windows-1251, but Typed expects a Russian
            // piece in UTF-8 and converts it back.
            piece.Text =
                piece.Run == 'R' ? Windows1251ToUtf8(sign.Abbreviation) : sign.Abbreviation;
            // Inside an author's name the converter takes a no-break space but not an ordinary
            // blank, which would cut the name short. Designations accept both, so their blanks
            // stay as they are.
            if (list.Escape == mkAuthor)
                std::replace(piece.Text.begin(), piece.Text.end(), ' ', '\xA0');
            try {
                // The expected row is looked up by text, not taken from the loop, so two rows with
                // the same abbreviation would not fail here.
                EXPECT_EQ(HexBytes(Convert({piece})),
                          HexBytes(Row(list.Escape, list.Rows, sign.Abbreviation)))
                    << list.Name << " " << piece.Text;
            } catch (const TNoteTextException& e) {
                ADD_FAILURE() << list.Name << " " << piece.Text << ": " << e.what();
            }
        }
    }
}

TEST(NoteText, AnEmptyOrBlankNoteStoresNothing) {
    EXPECT_EQ(Convert({}), "");
    // The blanks and the full stop are copied without any format codes, and the trimming at the
    // end then removes all three.
    EXPECT_EQ(Convert({{'R', 'p', 0, " . "}}), "");
}

}  // namespace

namespace {

// What the editor shows of a stored note is the renderer's text; saving it
// untouched must give the stored bytes back.
TEST(NoteText, AStoredNoteShownAndSavedUntouchedStaysTheSame) {
    // The samples have to be in the form the converter itself writes: codes for real changes only,
    // and no blank or full stop at the end, which would be trimmed and never come back.
    const std::string stored[] = {
        Bytes({mkRussian, mkPlain}) + Cp("Пример заметки: слово, речь, разум"),
        // an author leaves the style plain: only the language comes back
        Bytes({mkRussian, mkPlain}) + Cp("у ") + Row(mkAuthor, AuthorSigns(), "Hom.") + " " +
            Bytes({mkRussian}) + Cp("слово"),
        // the sample notes begin with the language alone, bold
        Bytes({mkRussian}) + Cp("Пример заметки: начало"),
        Bytes({mkMeaning}) + Cp("первое") + Bytes({mkMeaning}) + Cp("второе"),
        GlyphTextToGreek("logo~") + " " + Bytes({mkRussian, mkPlain}) + Cp("слово"),
    };
    for (const std::string& note : stored) {
        std::string rtf;
        // The same path as in the editor: stored bytes to RTF, RTF to a document, and the
        // document's characters back to stored bytes. A change in the renderer's fonts, colours or
        // separators can therefore break this test as well as a change in the converter.
        RenderArticle(note, rtf, TRenderOptions());
        const TRichDocument doc = ReadRtf(rtf);
        const TRichDocumentView view(doc);
        try {
            EXPECT_EQ(HexBytes(ConvertNoteText(view, view.Length())), HexBytes(note));
        } catch (const TNoteTextException& e) {
            // The stored bytes are printed with the error because the position refers to the
            // rendered text, not to the note.
            ADD_FAILURE() << HexBytes(note) << ": " << e.what() << " at " << e.Position;
        }
    }
}

}  // namespace
