/*
 * Feeds small INI texts to the parser and checks what comes back: sections found by name, keys
 * matched whatever their case, repeated keys kept in order, numbers taken from the front of a
 * value, and a long section cut to a fixed size.
 */
#include "platform/IniFile.h"

#include <gtest/gtest.h>

namespace {

TEST(IniFile, KeysValuesAndRecords) {
    const TIniFile file = TIniFile::Parse(
        "[1]\r\n"
        "Red = 1 \r\n"
        "0=  first line\r\n"
        "0=second = line\r\n"
        "a line without an equals sign\r\n"
        "DAYS=-7\r\n"
        "days=12abc\r\n"
        "[2]\r\n"
        "1=x\r\n"
        "[ 3 ]\r\n"
        "\r\n"
        "[4]\r\n"
        "1=unreached\r\n");
    const TIniSection* first = file.Section("1");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Has("RED"));
    EXPECT_EQ(first->LastText("red"), "1");
    EXPECT_EQ(first->Texts("0"), (std::vector<std::string>{"first line", "second = line"}));
    EXPECT_EQ(first->Number("days"), 12);  // the last occurrence, its leading number
    // Red, the two 0 lines, DAYS and days make five; the line without an equals sign leaves no
    // entry.
    EXPECT_EQ(first->Entries().size(), 5u);
    EXPECT_EQ(file.RecordCount(), 2);  // section 3 is empty: the records end there
    EXPECT_EQ(file.Section("5"), nullptr);
}

TEST(IniFile, LeadingNumbers) {
    // A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; 99999 is held at 32767.
    const struct {
        const char* value;
        int number;
    } cases[] = {{"42", 42}, {"-7", -7}, {" 3 days", 3}, {"", 0},    {"abc", 0},       {"-", 0},
                 {"2.5", 2}, {"3.5", 4}, {"-2.5", -2},   {"2.6", 3}, {"99999", 32767}, {"+4", 4}};
    for (const auto& c : cases) EXPECT_EQ(LeadingNumber(c.value), c.number) << c.value;
}

TEST(IniFile, ALongSectionIsCutAt3071Characters) {
    std::string text = "[1]\n";
    for (int i = 0; i < 100; ++i)
        text += "0=" + std::string(48, 'x') + "\n";  // 51 characters a line
    const TIniFile file = TIniFile::Parse(text);
    std::size_t size = 0;
    for (const auto& [key, value] : file.Section("1")->Entries())
        size += key.size() + 1 + value.size() + 1;
    EXPECT_LE(size, 3071u);
    // 60 lines of 51 take 3060 characters, which leaves 11 for the cut one.
    EXPECT_EQ(file.Section("1")->Texts("0").size(), 61u);  // 60 whole lines and a cut one
}

}  // namespace
