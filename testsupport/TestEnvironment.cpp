/*
 * A GoogleTest listener that wraps each test: it saves the watched variables, then points
 * QUELL_REGISTRY into a fresh temporary folder, and undoes this in reverse when the test ends. The
 * values are saved first, so what is put back is the setting from before the redirection.
 */
#include "testsupport/TestEnvironment.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "testsupport/TestSupport.h"

namespace {

constexpr std::array<const char*, 6> kWatched = {
    "QUELL_REGISTRY", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "HOME", "TMPDIR", "LANG"};

class TEnvironmentListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        for (std::size_t i = 0; i < kWatched.size(); ++i) {
            const char* value = std::getenv(kWatched[i]);
            // nullopt means the variable was not set, which differs from set but empty; OnTestEnd
            // then unsets it.
            FSaved[i] = value ? std::optional<std::string>(value) : std::nullopt;
        }
        FFolder = std::make_unique<TTempFolder>();
        FRegistry = std::make_unique<TScopedEnv>("QUELL_REGISTRY", FFolder->File("registry.reg"));
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        FRegistry.reset();
        for (std::size_t i = 0; i < kWatched.size(); ++i) {
            if (FSaved[i])
                setenv(kWatched[i], FSaved[i]->c_str(), 1);
            else
                unsetenv(kWatched[i]);
        }
        // The folder goes last, when QUELL_REGISTRY no longer points into it.
        FFolder.reset();
    }

    std::array<std::optional<std::string>, kWatched.size()> FSaved;
    std::unique_ptr<TTempFolder> FFolder;
    std::unique_ptr<TScopedEnv> FRegistry;
};

}  // namespace

// Append hands the listener over to GoogleTest, which deletes it.
void InstallTestEnvironment() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TEnvironmentListener);
}
