#include "platform/qt/ProgramFonts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QPainterPath>
#include <QRawFont>
#include <cmath>
#include <vector>

namespace {

// The outlines and advances Qt finds for `text` in a font file.
struct TShapes {
    std::vector<QPainterPath> Paths;
    std::vector<qreal> Advances;
};

TShapes Shapes(const QString& file, const QString& text) {
    const QRawFont font(file, 40, QFont::PreferNoHinting);
    EXPECT_TRUE(font.isValid()) << file.toStdString();
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    TShapes shapes;
    for (const quint32 glyph : glyphs) {
        EXPECT_NE(glyph, 0u) << "a missing glyph in " << file.toStdString();
        shapes.Paths.push_back(font.pathForGlyph(glyph));
    }
    for (const QPointF& advance : font.advancesForGlyphIndexes(glyphs))
        shapes.Advances.push_back(advance.x());
    return shapes;
}

// The same letter: outlines of nearly the same extent. The fonts are made
// from DejaVu, but the DejaVu of this machine may be a later release, so the
// points themselves are not compared.
bool SameLetter(const QPainterPath& a, const QPainterPath& b) {
    if (a.isEmpty() || b.isEmpty()) return false;
    const QRectF x = a.boundingRect();
    const QRectF y = b.boundingRect();
    return std::abs(x.left() - y.left()) <= 1 && std::abs(x.right() - y.right()) <= 1 &&
           std::abs(x.top() - y.top()) <= 1 && std::abs(x.bottom() - y.bottom()) <= 1;
}

void ExpectSameLetters(const TShapes& a, const TShapes& b) {
    ASSERT_EQ(a.Paths.size(), b.Paths.size());
    for (std::size_t i = 0; i < a.Paths.size(); ++i) {
        EXPECT_TRUE(SameLetter(a.Paths[i], b.Paths[i])) << "glyph " << i;
        EXPECT_NEAR(a.Advances[i], b.Advances[i], 1.0) << "glyph " << i;
    }
}

const QString kFonts = QStringLiteral(FONT_FOLDER "/");
const QString kDejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");

TEST(ProgramFonts, LoadedFromTheProgramsFolder) {
    EXPECT_EQ(LoadProgramFonts(FONT_FOLDER), 8);
    const QStringList families = QFontDatabase::families();
    EXPECT_TRUE(families.contains("Vorda000"));
    EXPECT_TRUE(families.contains("Vorda001"));
    EXPECT_EQ(QFontDatabase::styles("Vorda000").size(), 4);
}

// The keys l o g o ~ in Vorda000 give the letters of λογος of the font they
// come from, in every style; a, l, e in Vorda001 give Hebrew.
TEST(ProgramFonts, LogoInVorda000IsGreek) {
    const QString greek = QString::fromUtf8("λογος");
    ExpectSameLetters(Shapes(kFonts + "Vorda000.ttf", "logo~"),
                      Shapes(kDejaVu + "DejaVuSerif.ttf", greek));
    ExpectSameLetters(Shapes(kFonts + "Vorda000-Bold.ttf", "logo~"),
                      Shapes(kDejaVu + "DejaVuSerif-Bold.ttf", greek));
    ExpectSameLetters(Shapes(kFonts + "Vorda000-Italic.ttf", "logo~"),
                      Shapes(kDejaVu + "DejaVuSerif-Italic.ttf", greek));
    ExpectSameLetters(Shapes(kFonts + "Vorda000-BoldItalic.ttf", "logo~"),
                      Shapes(kDejaVu + "DejaVuSerif-BoldItalic.ttf", greek));
    ExpectSameLetters(Shapes(kFonts + "Vorda001.ttf", "ale"),
                      Shapes(kDejaVu + "DejaVuSans.ttf", QString::fromUtf8("\u05D0\u05DC\u05E3")));
    // And not just any glyphs: the Latin letters differ.
    const TShapes latin = Shapes(kDejaVu + "DejaVuSerif.ttf", "logo~");
    EXPECT_FALSE(SameLetter(latin.Paths[0], Shapes(kFonts + "Vorda000.ttf", "logo~").Paths[0]));
}

}  // namespace
