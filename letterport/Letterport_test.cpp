// Letterport called exactly as another program calls it: dlopen, dlsym,
// Convert(face, buffer).

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using TConvert = unsigned char (*)(const char*, char*);

class LetterportTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        library = dlopen(LETTERPORT_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        convert = reinterpret_cast<TConvert>(dlsym(library, "Convert"));
        ASSERT_NE(convert, nullptr);
    }
    static void TearDownTestSuite() { dlclose(library); }

    // The result of converting `input` typed in GraecaII; "FAILED" for false.
    static std::string Convert(const std::string& input, const char* face = "GraecaII") {
        char buffer[256] = {};
        std::memcpy(buffer, input.data(), std::min<std::size_t>(input.size(), 255));
        return convert(face, buffer) != 0 ? std::string(buffer) : std::string("FAILED");
    }

    static inline void* library = nullptr;
    static inline TConvert convert = nullptr;
};

TEST_F(LetterportTest, Cases) {
    const struct {
        std::string input;
        std::string output;
    } cases[] = {
        {"lovgo~", "\x08k\xC0ocor"},  // λόγος: the acute typed after its vowel
        {"a/v",
         "\x08\xCE"
         "a"},  // iota subscript, then acute
        {"av/",
         "\x08\xCE"
         "a"},  // acute, then iota subscript
        {"a]/",
         "\x08"
         "a"},  // smooth + grave + iota: no glyph of its own, dropped
        {" JA",
         "\x08\xC4"
         "A"},  // a breathing after a space goes to the capital
        {"AJ",
         "\x08"
         "A"},                // after a capital it is dropped
        {"rJ", "\x08\xC4q"},  // after a small letter it is the letter's
        {" j ", "\x08z "},    // a smooth breathing standing alone: elision
        {"a,1b",
         "\x08"
         "a b"},  // unknown bytes become one space
        {"a,,b",
         "\x08"
         "a b"},
        {"  a",
         "\x08"
         "a"},  // never a leading space
        {"\xC6"
         "A",
         "\x08\xC3"
         "A"},  // a combined sign before a capital
        {"Cc\"", "\x08Wwr"},
        {"j", "\x08"},  // a mark at the very start
        {"", "\x08"},
    };
    for (const auto& c : cases) EXPECT_EQ(Convert(c.input), c.output) << c.input;
}

TEST_F(LetterportTest, AnUnknownFaceLeavesTheBufferAlone) {
    char buffer[256] = "lovgo~";
    EXPECT_EQ(convert("Arial", buffer), 0);
    EXPECT_STREQ(buffer, "lovgo~");
    EXPECT_EQ(convert("graecaii", buffer), 0);  // face names compare exactly
    EXPECT_EQ(convert(nullptr, buffer), 0);
}

TEST_F(LetterportTest, LongInputIsCutAt250Bytes) {
    const std::string result = Convert(std::string(300, 'a'));
    EXPECT_EQ(result, "\x08" + std::string(249, 'a'));
}

}  // namespace
