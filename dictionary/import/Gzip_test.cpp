/*
 * Checks whole and partial inflation on gzip data that Gzipped makes in memory, so no sample files
 * are needed. The cases cover good input, several kinds of damage that must all give the same
 * message, and input cut short.
 */
#include "dictionary/import/Gzip.h"

#include <gtest/gtest.h>

#include "dictionary/import/ForeignDictionary.h"
#include "dictionary/import/GzipTestData.h"

namespace {

TEST(Gzip, MembersOneAfterAnotherAndTrailingZerosInflateWhole) {
    std::string text;
    // These lines come to 368890 bytes, more than Gunzip's buffer of 65536, so the result has to
    // be joined from several rounds of inflate.
    for (int i = 0; i < 20000; ++i) text += "строка " + std::to_string(i) + "\n";
    EXPECT_EQ(Gunzip(Gzipped(text), "a.dz"), text);
    EXPECT_EQ(Gunzip(Gzipped("first ") + Gzipped("second"), "a.dz"), "first second");
    EXPECT_EQ(Gunzip(Gzipped("padded") + std::string(7, '\0'), "a.dz"), "padded");
}

TEST(Gzip, DamagedDataAreRefusedNamingTheFile) {
    const std::string whole = Gzipped(std::string(5000, 'x') + "end");
    std::string flipped = whole;
    flipped[whole.size() / 2] = static_cast<char>(flipped[whole.size() / 2] ^ 0x55);
    std::string badSum = whole;
    // A member ends with four CRC bytes and then four length bytes, so size - 6 is the third byte
    // of the CRC.
    badSum[whole.size() - 6] = static_cast<char>(badSum[whole.size() - 6] ^ 1);  // the CRC
    for (const std::string& damaged :
         {whole.substr(0, whole.size() / 2), whole.substr(0, whole.size() - 1), flipped, badSum,
          whole + "garbage", std::string("\x1F\x8B", 2)}) {
        try {
            Gunzip(damaged, "/d/x.dict.dz");
            ADD_FAILURE() << "inflated damaged data of " << damaged.size() << " bytes";
        } catch (const TImportError& e) {
            EXPECT_STREQ(e.what(), "/d/x.dict.dz: сжатые данные повреждены или обрезаны");
        }
    }
}

TEST(Gzip, TheStartOfCutDataInflatesAsFarAsItGoes) {
    std::string text;
    for (int i = 0; i < 5000; ++i) text += "строка " + std::to_string(i) + "\n";
    const std::string whole = Gzipped(text);
    EXPECT_EQ(GunzipStart(whole, 100), text.substr(0, 100));
    // A limit beyond the text shows that the loop also ends at the member's end.
    EXPECT_EQ(GunzipStart(whole, text.size() * 2), text);
    // A cut file gives a part of the start, and never more than it holds.
    const std::string part = GunzipStart(whole.substr(0, whole.size() / 2), text.size());
    EXPECT_GT(part.size(), 1000u);
    EXPECT_LT(part.size(), text.size());
    EXPECT_EQ(part, text.substr(0, part.size()));
    EXPECT_EQ(GunzipStart("not gzip", 100), "");
}

}  // namespace
