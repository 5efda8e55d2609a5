#pragma once
// Qt's waiting checks for GoogleTest. QtTest's own QTRY_* report a failure
// only inside a QtTest run; under GoogleTest they would return silently.
// These wait the same way (events processed, up to the timeout) and fail the
// test through GoogleTest when the condition never holds. Include this
// instead of <QTest> in tests that wait.

#include <gtest/gtest.h>

#include <QTest>

#undef QTRY_VERIFY_WITH_TIMEOUT
#undef QTRY_VERIFY
#undef QTRY_COMPARE_WITH_TIMEOUT
#undef QTRY_COMPARE

#define QTRY_VERIFY_WITH_TIMEOUT(expr, timeout)                                     \
    do {                                                                            \
        if (!QTest::qWaitFor([&]() { return static_cast<bool>(expr); }, timeout)) { \
            ADD_FAILURE() << "never became true: " #expr;                           \
            return;                                                                 \
        }                                                                           \
    } while (0)

#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, 5000)

#define QTRY_COMPARE_WITH_TIMEOUT(actual, expected, timeout)                      \
    do {                                                                          \
        (void)QTest::qWaitFor([&]() { return (actual) == (expected); }, timeout); \
        ASSERT_EQ(actual, expected);                                              \
    } while (0)

#define QTRY_COMPARE(actual, expected) QTRY_COMPARE_WITH_TIMEOUT(actual, expected, 5000)

// Qt's strings as text in GoogleTest's messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
