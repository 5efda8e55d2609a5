/*
 * Puts rich text on the real clipboard and reads it back, both through Qt directly and through
 * RichTextOnClipboard.
 */
#include "platform/qt/Clipboard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace {

TEST(Clipboard, RichTextGoesWithAPlainFlavour) {
    PutRichTextOnClipboard("{\\rtf1 \\'e0}", "а");
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->data("text/rtf").toStdString(), "{\\rtf1 \\'e0}");
    EXPECT_EQ(data->data("application/rtf").toStdString(), "{\\rtf1 \\'e0}");
    EXPECT_EQ(data->text().toStdString(), "а");
    EXPECT_EQ(RichTextOnClipboard(), "{\\rtf1 \\'e0}");
    // Setting plain text replaces the whole contents, so the RTF put there earlier must be gone.
    QGuiApplication::clipboard()->setText("plain only");
    EXPECT_EQ(RichTextOnClipboard(), "");
}

}  // namespace
