// main() of every test executable: each test runs with its own settings
// store in its own temporary folder, and the environment variables the
// programs read are put back after every test, whatever the test did.

#include <gtest/gtest.h>

#include "testsupport/TestEnvironment.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    InstallTestEnvironment();
    return RUN_ALL_TESTS();
}
