// vorda-sample-user: writes the sample notes file "Пример.not" and bookmarks
// file "Пример.bmr" for the sample dictionary into a user data folder, so
// that the README's examples work as written.

#include <filesystem>
#include <iostream>
#include <memory>

#include "dictionary/engine/BookmarksFile.h"
#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/engine/UserDictionary.h"
#include "dictionary/engine/WordDescriptor.h"
#include "dictionary/text/TypedText.h"
#include "platform/CodePage.h"
#include "platform/Terminal.h"

// Takes the dictionary's path and the target folder. Each example word is looked up in the
// dictionary to get its article number, and the note and the bookmark are both made from that
// number.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    constexpr const char* kHelp =
        "Использование: vorda-sample-user СЛОВАРЬ.dic ПАПКА\n"
        "Пишет в ПАПКУ пример заметок (Пример.not) и закладок (Пример.bmr).\n";
    if (const auto answered = AnswerHelpOrVersion(args, "vorda-sample-user", kHelp, std::cout))
        return *answered;
    return RunGuarded("vorda-sample-user", std::cerr, [&] {
        if (args.size() != 2) throw TUsageError{"Нужны словарь и папка"};
        TMainDictionary dictionary;
        dictionary.Open(args[0]);
        dictionary.LoadIndex();
        std::filesystem::create_directories(args[1]);
        const std::string name = Utf8ToWindows1251("Пример");
        TUserDictionary notes(&dictionary, name, true, args[1]);
        // Owns the descriptors; `items` below holds plain pointers into it, so this must live
        // until the bookmarks file is written.
        std::vector<std::unique_ptr<TWordDescriptor>> marks;
        const std::pair<const char*, const char*> examples[] = {
            {"λόγος", "Пример заметки: слово, речь, разум."},
            {"ἀρχή", "Пример заметки: начало."},
        };
        for (const auto& [word, note] : examples) {
            // The UTF-8 word goes through TypedGreek and NormalizeKey to become a search key. A
            // negative article means nothing was found.
            const int article =
                dictionary.FindNearest(TMainDictionary::NormalizeKey(TypedGreek(word))).Article;
            // Thrown before either save below, so a missing word leaves both sample files
            // unwritten.
            if (article < 0) throw TException(std::string("В словаре нет слова ") + word);
            notes.CreateNote(article)->SetText("\x07" + Utf8ToWindows1251(note));
            marks.push_back(
                std::make_unique<TWordDescriptor>(article, dictionary.HeadwordText(article)));
        }
        notes.Save();
        std::vector<const TWordDescriptor*> items;
        for (const auto& mark : marks) items.push_back(mark.get());
        // The name was converted to Windows-1251 for the notes; the path needs it back in UTF-8.
        WriteBookmarksFile(args[1] + "/" + Windows1251ToUtf8(name) + ".bmr", items);
        return kExitDone;
    });
}
