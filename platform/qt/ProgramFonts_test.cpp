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

bool SamePath(const QPainterPath& a, const QPainterPath& b) {
    if (a.elementCount() != b.elementCount()) return false;
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element x = a.elementAt(i);
        const QPainterPath::Element y = b.elementAt(i);
        // FreeType may place an outline a 64th of a pixel apart in a derived
        // font; the shape is the same.
        if (x.type != y.type || std::abs(x.x - y.x) > 0.05 || std::abs(x.y - y.y) > 0.05)
            return false;
    }
    return a.elementCount() > 0;
}

void ExpectSameShapes(const TShapes& a, const TShapes& b) {
    ASSERT_EQ(a.Paths.size(), b.Paths.size());
    for (std::size_t i = 0; i < a.Paths.size(); ++i) {
        EXPECT_TRUE(SamePath(a.Paths[i], b.Paths[i])) << "glyph " << i;
        EXPECT_DOUBLE_EQ(a.Advances[i], b.Advances[i]) << "glyph " << i;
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

// The keys l o g o ~ in Vorda000 give exactly the glyphs of λογος in the
// font they come from, in every style; a, l, e in Vorda001 give Hebrew.
TEST(ProgramFonts, LogoInVorda000IsGreek) {
    const QString greek = QString::fromUtf8("λογος");
    ExpectSameShapes(Shapes(kFonts + "Vorda000.ttf", "logo~"),
                     Shapes(kDejaVu + "DejaVuSerif.ttf", greek));
    ExpectSameShapes(Shapes(kFonts + "Vorda000-Bold.ttf", "logo~"),
                     Shapes(kDejaVu + "DejaVuSerif-Bold.ttf", greek));
    ExpectSameShapes(Shapes(kFonts + "Vorda000-Italic.ttf", "logo~"),
                     Shapes(kDejaVu + "DejaVuSerif-Italic.ttf", greek));
    ExpectSameShapes(Shapes(kFonts + "Vorda000-BoldItalic.ttf", "logo~"),
                     Shapes(kDejaVu + "DejaVuSerif-BoldItalic.ttf", greek));
    ExpectSameShapes(Shapes(kFonts + "Vorda001.ttf", "ale"),
                     Shapes(kDejaVu + "DejaVuSans.ttf", QString::fromUtf8("\u05D0\u05DC\u05E3")));
    // And not just any glyphs: the Latin letters differ.
    const TShapes latin = Shapes(kDejaVu + "DejaVuSerif.ttf", "logo~");
    EXPECT_FALSE(SamePath(latin.Paths[0], Shapes(kFonts + "Vorda000.ttf", "logo~").Paths[0]));
}

}  // namespace
