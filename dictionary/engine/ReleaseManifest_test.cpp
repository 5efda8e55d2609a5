/*
 * Exercises the manifest and the installation check on tiny files in a temporary folder, so the
 * sizes expected are simply the lengths of the strings written. The manifest is either produced by
 * the writer and read back, or typed in by hand to bring in bad lines and wrong sizes.
 * CheckMessage turns the thrown short message into a string, while the error box records the long
 * one, so both can be compared for the same failure.
 */
#include "dictionary/engine/ReleaseManifest.h"

#include <gtest/gtest.h>

#include "dictionary/engine/TestDictionary.h"
#include "platform/Exception.h"

namespace {

// The message thrown by the check, or "" when it passed.
std::string CheckMessage(const std::string& path, TRecordingErrorBox& box) {
    try {
        CheckInstalledFile(path, &box);
        return "";
    } catch (const TException& e) {
        return e.what();
    }
}

TEST(ReleaseManifest, ListsTheFilesPresentAndReadsThemBack) {
    TTempFolder folder;
    folder.Write("vorda", std::string(10, 'x'));
    folder.Write("vorda.dic", "abc");
    // An empty file must still be listed, with size 0; vorda.idx is left out on purpose and must
    // not appear.
    folder.Write("vorda.idz", "");
    WriteReleaseManifest(folder.Path());
    const auto sizes = ReadReleaseManifest(folder.Path());
    ASSERT_TRUE(sizes);
    EXPECT_EQ(*sizes, (std::map<std::string, std::uint64_t>{
                          {"vorda", 10}, {"vorda.dic", 3}, {"vorda.idz", 0}}));
}

TEST(ReleaseManifest, DamagedLinesAreSkippedAndAMissingManifestIsNone) {
    TTempFolder folder;
    EXPECT_FALSE(ReadReleaseManifest(folder.Path()));
    // Only the vorda.dic line has a name, a tab and a whole number. The others fail on letters for
    // a size, a space instead of the tab, a number with a tail ("5x"), and an empty line.
    folder.Write(kReleaseManifestName,
                 "# comment\nvorda.dic\t12\nvorda.idx\tabc\nvorda.idz 7\nvorda\t5x\n\n");
    const auto sizes = ReadReleaseManifest(folder.Path());
    ASSERT_TRUE(sizes);
    EXPECT_EQ(*sizes, (std::map<std::string, std::uint64_t>{{"vorda.dic", 12}}));
}

TEST(ReleaseManifest, TheCheckNamesAMissingOrChangedFile) {
    TTempFolder folder;
    folder.Write("vorda.dic", "abcd");
    folder.Write("vorda.idx", "abcd");
    folder.Write(kReleaseManifestName, "vorda.dic\t4\nvorda.idx\t5\n");
    TRecordingErrorBox box;

    EXPECT_EQ(CheckMessage(folder.File("vorda.dic"), box), "");
    EXPECT_TRUE(box.Shown.empty());

    const std::string idx = folder.File("vorda.idx");
    EXPECT_EQ(CheckMessage(idx, box), "Обнаружено изменение файла: " + idx);
    ASSERT_EQ(box.Shown.size(), 1u);
    // rfind with position 0 can match only at the start, so this compares the beginning of the
    // long message and leaves its later wording free.
    EXPECT_EQ(box.Shown[0].rfind("Обнаружено изменение файла: " + idx + "\r\n\r\nЭто может", 0),
              0u);

    // vorda.idz is neither in the folder nor in the manifest: a file must exist even when no size
    // is listed for it.
    const std::string idz = folder.File("vorda.idz");
    EXPECT_EQ(CheckMessage(idz, box), "Отсутствует файл: " + idz);
    ASSERT_EQ(box.Shown.size(), 2u);
    EXPECT_EQ(box.Shown[1], "Отсутствует обязательный файл: " + idz +
                                "\r\n\r\nЦелесообразно полностью переустановить словарь.");
}

TEST(ReleaseManifest, WithoutAManifestOnlyPresenceIsChecked) {
    TTempFolder folder;
    folder.Write("vorda.dic", "abcd");
    TRecordingErrorBox box;
    EXPECT_EQ(CheckMessage(folder.File("vorda.dic"), box), "");
    // The folder itself exists, yet a directory does not count as the file being present.
    EXPECT_EQ(CheckMessage(folder.Path(), box), "Отсутствует файл: " + folder.Path());
}

}  // namespace
