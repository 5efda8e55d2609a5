// The status line's messages while painting is held: each is stored and
// raised as it comes, none is painted before the last hold ends, and the
// last one then is, at once.

#include "dictionary/ui/TvkStatusBar.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QtTest/QTest>

namespace {

// Counts the paint events of the object it watches.
class TPaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++Paints;
        return false;
    }
};

TEST(TvkStatusBar, HeldMessagesArePaintedOnceTheLastHoldEnds) {
    QWidget window;
    auto* bar = new TTvkStatusBar(&window);
    bar->resize(300, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QStringList raised;
    bar->OnDraw = [&raised](int, const QString& text) { raised << text; };
    TPaintCounter counter;
    bar->installEventFilter(&counter);

    bar->ShowMessage(1, "at once", 0);
    EXPECT_EQ(counter.Paints, 1);

    counter.Paints = 0;
    bar->HoldPainting();
    bar->HoldPainting();
    bar->ShowMessage(1, "first", 0);
    bar->ShowMessage(4, "", 0);
    bar->ShowMessage(0, "last", 7);
    EXPECT_EQ(counter.Paints, 0);
    EXPECT_EQ(raised, QStringList({"at once", "first", "", "last"}));
    EXPECT_EQ(bar->Text(), "last");
    EXPECT_EQ(bar->HelpContext(), 7);
    bar->ReleasePainting();
    EXPECT_EQ(counter.Paints, 0);  // one hold is left
    bar->ReleasePainting();
    EXPECT_EQ(counter.Paints, 1);

    // A release without a hold, or a hold without a message, paints nothing.
    bar->ReleasePainting();
    bar->HoldPainting();
    bar->ReleasePainting();
    EXPECT_EQ(counter.Paints, 1);
    bar->ShowMessage(1, "again at once", 0);
    EXPECT_EQ(counter.Paints, 2);
}

}  // namespace
