// main() of the tests that need a QApplication: offscreen, no display, and
// the same per-test environment as every other test.

#include <gtest/gtest.h>

#include <QApplication>

#include "testsupport/TestEnvironment.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    InstallTestEnvironment();
    return RUN_ALL_TESTS();
}
