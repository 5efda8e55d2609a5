// The notes files of the dictionary: loading them, the per-article chains
// of notes, and the current notes file's notes.

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "dictionary/engine/ErrorBox.h"
#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/engine/UnitPreference.h"
#include "dictionary/engine/UserDictionary.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"

namespace {

// A notes file's name as messages show it: in lower case, UTF-8.
std::string ShownName(const std::string& name1251) {
    return Windows1251ToUtf8(LowerCase1251(name1251));
}

}  // namespace

void TMainDictionary::LoadNoteFiles() {
    std::vector<std::string> names;
    if (DIR* folder = opendir(NotesFolder.c_str())) {
        while (const dirent* entry = readdir(folder)) {
            const std::string name = entry->d_name;
            if (name.size() <= 4 || name.compare(name.size() - 4, 4, ".not") != 0) continue;
            struct stat st {};
            if (stat((NotesFolder + "/" + name).c_str(), &st) == 0 && S_ISREG(st.st_mode))
                names.push_back(name);
        }
        closedir(folder);
    }
    // A fixed order, so that the chains (newest file first) are the same at
    // every start.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        // A notes file is named in Windows-1251 (its name is stored so);
        // one whose name has no such form is named to the user, not skipped
        // without a word.
        if (Windows1251ToUtf8(Utf8ToWindows1251(name)) != name) {
            if (FErrorBox != nullptr)
                FErrorBox->ErrorBox(
                    "Имя файла заметок не записывается в кодировке Windows-1251, "
                    "файл не загружен: " +
                    name);
            continue;
        }
        LoadNoteFile(name);
    }
}

void TMainDictionary::LoadNoteFile(const std::string& fileName) {
    const std::string stem =
        fileName.size() > 4 ? fileName.substr(0, fileName.size() - 4) : fileName;
    auto* file = new TUserDictionary(this, Utf8ToWindows1251(stem), true, NotesFolder);
    NoteFiles.Add(file);
    struct stat st {};
    if (stat(file->Path().c_str(), &st) != 0) return;
    const auto report = [this](const std::string& message) {
        if (FErrorBox != nullptr) FErrorBox->ErrorBox(message);
    };
    try {
        file->Load();
    } catch (const TException& e) {
        report("Ошибка чтения файла заметок: " + ShownName(file->Name()) + "\r\n\r\n" + e.what());
        return;
    }
    if (!file->Attached()) {
        report("Ошибка чтения файла заметок. Нарушена структура данных: " +
               ShownName(file->Name()));
    } else if (file->OrphanIndex() >= 0) {
        report(
            "Ошибка чтения файла заметок: " + ShownName(file->Name()) +
            "\r\n\r\nВ словаре нет статьи " + std::to_string(file->OrphanIndex()) +
            ". Заметки к статьям, которых нет в словаре, сохранены в файле, но не показываются.");
    }
}

TUserArticle* TMainDictionary::GetOrCreateNote(int n) {
    const std::string& name = Preference().CurrentNoteFile;
    if (name.empty() || n < 0 || n >= ArticleCount()) return nullptr;
    // A name Windows-1251 cannot hold would be stored as question marks.
    const std::optional<std::string> stored = Utf8ToWindows1251Exactly(name);
    if (!stored)
        throw TException("Имя файла заметок должно быть русскими или латинскими буквами: " + name);
    const std::string& current = *stored;
    TUserDictionary* file = nullptr;
    for (TUserDictionary* candidate : NoteFiles) {
        if (candidate->Name() == current) {
            file = candidate;
            break;
        }
    }
    if (file == nullptr) {
        file = new TUserDictionary(this, current, true, NotesFolder);
        NoteFiles.Add(file);
        file->Modified = true;
    }
    TUserArticle* note = file->FindNote(n);
    return note != nullptr ? note : file->CreateNote(n);
}

TUserArticle* TMainDictionary::FirstNoteOf(int n) const {
    if (n < 0 || n >= ArticleCount() || NoteFiles.Count() == 0) return nullptr;
    for (TUserArticle* note = FArticles[n].FirstNote; note != nullptr; note = note->Next()) {
        if (note->Owner()->Attached()) return note;
    }
    return nullptr;
}
