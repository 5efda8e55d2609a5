/*
 * Pins down the byte layout that the save stream writes and the load stream reads, and the
 * messages that damaged files raise. Save makes a file through a write callback and hands back its
 * bytes; Failure puts given bytes on disk, reads them through a callback and answers the error
 * text. A round trip is therefore Save followed by Failure with "" expected. Both work on f.not in
 * the fixture's temporary folder.
 */
#include "dictionary/engine/TvkStream.h"

#include <gtest/gtest.h>

#include <functional>

#include "dictionary/engine/TestDictionary.h"
#include "platform/Exception.h"

namespace {

// Its 19 characters are the \x13 in the expected headers. The tests that cut at offset 23 count on
// this length: 2 bytes, the name, then 2 bytes for the version.
const std::string kNotes = "VordaUserDictionary";

class StreamTest : public ::testing::Test {
protected:
    // Saves a stream whose content `write` produces; answers the file's bytes.
    std::string Save(const std::function<void(TValueWriter&)>& write, int version = 1) {
        TFileSaveStream stream(folder.File("f.not"), 16, version, kNotes);
        stream.Header();
        write(stream.Writer());
        // Must come before the read: the stream is still alive when the return value is computed,
        // so its destructor cannot be what fills the file.
        stream.Commit();
        return folder.Read("f.not");
    }
    // Values read travel out through the variables that `read` captures. Opening and the header
    // lie inside the try as well, so a refused signature or version comes back as text just like a
    // failed read.
    std::string Failure(const std::string& bytes, const std::function<void(TValueReader&)>& read) {
        folder.Write("f.not", bytes);
        try {
            TFileLoadStream stream(folder.File("f.not"), 8, 1, kNotes);
            stream.Header();
            read(stream.Reader());
        } catch (const TException& e) {
            return e.what();
        }
        return "";
    }
    TTempFolder folder;
};

TEST_F(StreamTest, HeaderBytes) {
    EXPECT_EQ(Save([](TValueWriter&) {}), "\x06\x13" + kNotes + "\x02\x01");
}

TEST_F(StreamTest, IntegersTakeTheShortestForm) {
    // The values sit at the limits of the signed widths: 127 fits one byte, 128 needs two, 32768
    // needs four. 200 is 0xC8, which alone would read back as -56, hence C8 00. The explicit
    // string lengths keep zero bytes that would otherwise end the literal.
    const struct {
        std::int32_t value;
        std::string bytes;
    } cases[] = {
        {0, std::string("\x02\x00", 2)},
        {-1, "\x02\xFF"},
        {127, "\x02\x7F"},
        {-128, "\x02\x80"},
        {128, std::string("\x03\x80\x00", 3)},
        {200, std::string("\x03\xC8\x00", 3)},
        {-32768, std::string("\x03\x00\x80", 3)},
        {32768, std::string("\x04\x00\x80\x00\x00", 5)},
        {100000, std::string("\x04\xA0\x86\x01\x00", 5)},
    };
    for (const auto& c : cases) {
        const std::string file = Save([&](TValueWriter& w) { w.WriteInteger(c.value); });
        EXPECT_EQ(file.substr(23), c.bytes) << c.value;
        std::int32_t back = 0;
        EXPECT_EQ(Failure(file, [&](TValueReader& r) { back = r.ReadInteger(); }), "");
        EXPECT_EQ(back, c.value);
    }
}

TEST_F(StreamTest, StringForms) {
    const std::string ascii300(300, 'a');
    std::string file = Save([&](TValueWriter& w) { w.WriteString(ascii300); });
    // 300 is 0x012C, stored low byte first in a four-byte length.
    EXPECT_EQ(file.substr(23, 5), std::string("\x0C\x2C\x01\x00\x00", 5));
    // One byte >= 0x80 (Windows-1251 "ж") turns the string into UTF-8.
    file = Save([](TValueWriter& w) { w.WriteString("a\xE6"); });
    // The length counts UTF-8 bytes, not characters: one for "a" and two for "ж" make 3. The
    // literal is split because an "a" right after \x00 would be taken as part of the hex escape.
    EXPECT_EQ(file.substr(23), std::string("\x14\x03\x00\x00\x00"
                                           "a\xD0\xB6",
                                           8));
    file = Save([](TValueWriter& w) { w.WriteString(""); });
    EXPECT_EQ(file.substr(23), std::string("\x06\x00", 2));
}

TEST_F(StreamTest, EveryByteValueSurvivesWritingAndReading) {
    std::string all;
    // Starts at 1, so the zero byte is not covered. The upper 128 values send the string through
    // UTF-8 and back, among them 0x98, to which Windows-1251 assigns no character.
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    const std::string file = Save([&](TValueWriter& w) {
        w.WriteListBegin();
        w.WriteString(all);
        w.WriteBoolean(true);
        w.WriteBoolean(false);
        w.WriteListEnd();
    });
    std::string back;
    // Each flag starts as the opposite of what is expected, so a read that never happens shows up.
    bool yes = false, no = true, endSeen = false;
    EXPECT_EQ(Failure(file,
                      [&](TValueReader& r) {
                          r.ReadListBegin();
                          back = r.ReadString();
                          yes = r.ReadBoolean();
                          no = r.ReadBoolean();
                          // ReadListEnd must still succeed afterwards, so EndOfList may look at
                          // the end mark but not consume it.
                          endSeen = r.EndOfList();
                          r.ReadListEnd();
                      }),
              "");
    EXPECT_EQ(back, all);
    EXPECT_TRUE(yes);
    EXPECT_FALSE(no);
    EXPECT_TRUE(endSeen);
}

TEST_F(StreamTest, ReaderAcceptsUtf16AndReadsOtherBooleanTagsAsFalse) {
    const std::string header = "\x06\x13" + kNotes + "\x02\x01";
    std::string text;
    bool flag = true;
    // The length after 0x12 counts 16-bit units: 2 units, 16 04 (U+0416) and 41 00 ("A"), take 4
    // bytes. The final 0x02 is the tag of a one-byte integer; read as a boolean it gives false,
    // not an error.
    EXPECT_EQ(Failure(header + std::string("\x12\x02\x00\x00\x00\x16\x04\x41\x00", 9) + "\x02",
                      [&](TValueReader& r) {
                          text = r.ReadString();
                          flag = r.ReadBoolean();
                      }),
              "");
    EXPECT_EQ(text,
              "\xC6"
              "A");  // "ЖA" back in Windows-1251
    EXPECT_FALSE(flag);
}

TEST_F(StreamTest, DamagedFramesAndValuesGiveTheirMessages) {
    const std::string header = "\x06\x13" + kNotes + "\x02\x01";
    const std::function<void(TValueReader&)> nothing = [](TValueReader&) {};
    const std::function<void(TValueReader&)> readInt = [](TValueReader& r) { r.ReadInteger(); };
    const std::function<void(TValueReader&)> readString = [](TValueReader& r) { r.ReadString(); };
    const std::function<void(TValueReader&)> readList = [](TValueReader& r) { r.ReadListBegin(); };
    // The frame cases read `nothing`, since the constructor or Header must already refuse them.
    // Among the values, a wrong tag and missing bytes give different messages. The last length,
    // 0xFFFFFFFF, is -1 as a signed number, and doubling it for UTF-16 overflows 32 bits.
    const struct {
        const char* name;
        std::string bytes;
        std::function<void(TValueReader&)> read;
        const char* message;
    } cases[] = {
        {"another signature", "\x06\x0EVordaBookmarks\x02\x01", nothing,
         "Нарушена структура файла"},
        {"the signature's case counts", "\x06\x13vordaUserDictionary\x02\x01", nothing,
         "Нарушена структура файла"},
        {"a newer version", "\x06\x13" + kNotes + "\x02\x02", nothing, "Некорректная версия файла"},
        {"a string where a number belongs", header + "\x06\x01x", readInt,
         "Invalid property value"},
        {"a number where a string belongs", header + "\x02\x01", readString,
         "Invalid property value"},
        {"no list where one belongs", header + "\x08", readList, "Invalid property value"},
        {"a number cut short", header + "\x03\x01", readInt, "Stream read error"},
        {"nothing after the header", header, readInt, "Stream read error"},
        // A length far beyond the file is refused before anything is allocated.
        {"a huge string length", header + "\x14\xFF\xFF\xFF\x7F" + "abc", readString,
         "Stream read error"},
        {"a huge UTF-16 length", header + "\x12\xFF\xFF\xFF\xFF", readString, "Stream read error"},
    };
    for (const auto& c : cases) EXPECT_EQ(Failure(c.bytes, c.read), c.message) << c.name;
}

TEST_F(StreamTest, VersionZeroIsReadForTheCallerToRenumber) {
    folder.Write("old.not", "\x06\x13" + kNotes + std::string("\x02\x00", 2));
    TFileLoadStream old(folder.File("old.not"), 8, 1, kNotes);
    old.Header();
    EXPECT_EQ(old.Version, 0);
}

TEST_F(StreamTest, EveryTruncationIsAReadErrorOrAFrameError) {
    const std::string file = Save([](TValueWriter& w) {
        w.WriteListBegin();
        w.WriteString("\xEB\xEE\xE3\xEE\xF1");
        w.WriteInteger(70000);
        w.WriteListEnd();
    });
    // Stops one byte short of the whole file, so something is missing each time. Lengths below 23
    // cut the header. 70000 takes the four-byte integer form and the string goes out as UTF-8, so
    // cuts also fall inside multi-byte values.
    for (std::size_t length = 0; length < file.size(); ++length) {
        const std::string message = Failure(file.substr(0, length), [](TValueReader& r) {
            r.ReadListBegin();
            r.ReadString();
            r.ReadInteger();
            // Catches the longest cut, where the string and the integer are still whole and just
            // the end of the list is damaged.
            r.ReadListEnd();
        });
        EXPECT_TRUE(message == "Stream read error" || message == "Нарушена структура файла")
            << length << message;
    }
}

TEST_F(StreamTest, OpenAndCreateFailuresNameTheFile) {
    const std::string missing = folder.File("absent.not");
    try {
        TFileLoadStream stream(missing, 8, 1, kNotes);
        FAIL();
    } catch (const TException& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file " + missing);
    }
    // The parent folders do not exist, so the file cannot be created.
    const std::string nowhere = folder.File("no/such/folder.not");
    try {
        TFileSaveStream stream(nowhere, 8, 1, kNotes);
        FAIL();
    } catch (const TException& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file " + nowhere);
    }
}

TEST_F(StreamTest, ASaveThatDoesNotCompleteLeavesTheOldFile) {
    folder.Write("f.not", "old content");
    try {
        TFileSaveStream stream(folder.File("f.not"), 4, 1, kNotes);
        stream.Header();
        stream.Writer().WriteString(std::string(100, 'x'));
        // Leaves the block before Commit. The stream's destructor has run by the time the handler
        // is entered, so the check below covers its effect on the file too.
        throw TException("writer gave up");
    } catch (const TException&) {
    }
    EXPECT_EQ(folder.Read("f.not"), "old content");
}

}  // namespace
