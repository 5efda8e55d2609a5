/*
 * Converts a note from an RTF file to the dictionary's article text, prints it, and with --add and
 * --to also stores it in a notes file under an article number. The note is printed before the
 * dictionary is opened, so output may already be written when storing fails. Usage errors and
 * unreadable files are thrown to the caller, while a note that cannot be converted or is empty is
 * reported here with kExitFailed.
 */
#include "dictionary/cli/NoteCommand.h"

#include <filesystem>
#include <optional>

#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/engine/UserDictionary.h"
#include "dictionary/text/NoteText.h"
#include "dictionary/text/TypedText.h"
#include "dictionary/text/UnitVorda000Render.h"
#include "dictionary/text/UnitVorda000Text.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"
#include "platform/ProgramFolder.h"
#include "platform/Terminal.h"
#include "platform/WholeFile.h"
#include "richtext/RichTextView.h"
#include "richtext/RtfReader.h"

int RunNoteCommand(const std::string& dictionaryFile, const std::vector<std::string>& words,
                   std::ostream& out, std::ostream& err) {
    std::string source;
    bool raw = false;
    std::optional<int> article;
    std::string notesName;
    // Words come in any order. The first one without a leading "--" is the source file; --to takes
    // the next word as it is, so "--to --raw" names a file "--raw".
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w == "--raw") {
            raw = true;
        } else if (w == "--add") {
            if (i + 1 >= words.size() || !ParseInt(words[i + 1]))
                throw TUsageError{"После --add нужен номер статьи"};
            article = ParseInt(words[++i]);
        } else if (w == "--to") {
            if (i + 1 >= words.size()) throw TUsageError{"После --to нужно имя файла заметок"};
            notesName = words[++i];
        } else if (source.empty() && w.rfind("--", 0) != 0) {
            source = w;
        } else {
            throw TUsageError{"Неверный аргумент: " + w};
        }
    }
    if (source.empty()) throw TUsageError{"Команде note нужен файл RTF с заметкой"};
    // True when just one of the two was given; an empty name after --to counts as not given.
    if (article.has_value() != !notesName.empty())
        throw TUsageError{"--add N и --to ИМЯ указываются вместе"};
    // The name is used inside the user folder, so "../x" is refused for its slash and ".." by
    // name.
    if (!notesName.empty() &&
        (notesName.find('/') != std::string::npos || notesName == "." || notesName == ".."))
        throw TUsageError{"Имя файла заметок — без папки: " + notesName};
    // Notes files are named in Windows-1251: a name it cannot hold would be
    // stored as question marks, the same for other such names.
    const std::optional<std::string> storedName = Utf8ToWindows1251Exactly(notesName);
    if (!storedName)
        throw TUsageError{"Имя файла заметок должно быть русскими или латинскими буквами: " +
                          notesName};

    const auto rtf = ReadWholeFile(source);
    if (!rtf) throw TException("Не могу прочитать файл " + source);
    const TRichDocument document = ReadRtf(*rtf);
    const TRichDocumentView view(document);
    ArticleText note;
    try {
        note = ConvertNoteText(view, view.Length());
    } catch (const TNoteTextException& e) {
        err << e.what() << "\nпозиция знака: " << e.Position << '\n';
        return kExitFailed;
    }
    if (note.empty()) {
        err << "Заметка пуста: " << source << '\n';
        return kExitFailed;
    }
    if (raw) {
        out << HexBytes(note) << '\n';
    } else {
        std::string shown;
        // Rendered to RTF and read back, so what is printed is the converted note as an article
        // would show it, not the source text.
        RenderArticle(note, shown, TRenderOptions());
        out << RichTextToUnicode(ReadRtf(shown));
    }
    // Without --add the command ends here and needs no dictionary.
    if (!article) return kExitDone;

    TMainDictionary dictionary;
    dictionary.Open(dictionaryFile);
    dictionary.LoadIndex();
    if (*article < 0 || *article >= dictionary.ArticleCount())
        throw TException("Нет статьи с номером " + std::to_string(*article) + " (статьи: 0–" +
                         std::to_string(dictionary.LastArticle()) + ")");
    const std::string folder = UserFolderOfDictionary(dictionaryFile, ProgramFolder());
    std::filesystem::create_directories(folder);
    // Takes a pointer to `dictionary`, which is declared earlier and so outlives it.
    TUserDictionary file(&dictionary, *storedName, true, folder);
    // Loaded before the lookup, so that FindNote can see notes already in the file.
    if (std::filesystem::exists(file.Path())) file.Load();
    // An article's existing note is reused and its text replaced; a new one is created when there
    // is none.
    TUserArticle* stored = file.FindNote(*article);
    if (!stored) stored = file.CreateNote(*article);
    stored->SetText(note);
    file.Save();
    // Goes to `err`, which leaves `out` with nothing but the note for redirection.
    err << "Заметка к статье " << *article << " записана в " << file.Path() << '\n';
    return kExitDone;
}
