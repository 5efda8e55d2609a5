// The scroll bar's kept drawings: whatever state it is in, and however it
// got there, it looks as the style draws that state afresh.

#include "dictionary/ui/CachedScrollBar.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <QtTest/QTest>

namespace {

// The bar as drawn on its window.
QImage Drawn(QWidget& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(CachedScrollBar, LooksAsTheStyleDrawsEachStateAfresh) {
    // The same steps on a plain bar and a caching one, side by side.
    QWidget plainWindow, cachedWindow;
    auto* plain = new QScrollBar(Qt::Vertical, &plainWindow);
    auto* cached = new TCachedScrollBar(Qt::Vertical, &cachedWindow);
    int left = 100;
    for (QWidget* window : {&plainWindow, &cachedWindow}) {
        window->setGeometry(left += 100, 100, 20, 300);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    // Away from the pointer, the bar draws from its kept drawings.
    ASSERT_FALSE(cached->underMouse());
    const struct {
        int maximum, value, height;
        bool enabled;
    } steps[] = {
        {60, 30, 300, true}, {60, 0, 300, true},   {60, 30, 300, true},  // back to a kept one
        {60, 60, 300, true}, {200, 60, 300, true}, {60, 0, 300, true},   // a new range
        {60, 0, 180, true},                                              // a new size
        {60, 0, 180, false}, {60, 0, 180, true},                         // disabled and back
        {0, 0, 180, true},                                               // nothing to scroll
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << step.maximum << " " << step.value << " " << step.height);
        for (QScrollBar* bar : {plain, static_cast<QScrollBar*>(cached)}) {
            bar->resize(16, step.height);
            bar->setRange(0, step.maximum);
            bar->setPageStep(20);
            bar->setValue(step.value);
            bar->setEnabled(step.enabled);
        }
        const QImage expected = Drawn(plainWindow);
        EXPECT_TRUE(Drawn(cachedWindow) == expected);
        // The second drawing of the state is a kept one.
        cached->update();
        EXPECT_TRUE(Drawn(cachedWindow) == expected);
    }
}

}  // namespace
