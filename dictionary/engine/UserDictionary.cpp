/*
 * Keeps one file of notes in memory, sorted by article number, and hangs each note on its
 * article's chain in the dictionary. Each change made through CreateNote, DeleteNote or SetText
 * sets Modified and records the article in FTouched. Save uses that record, together with the file
 * stamp taken at the last load or save, to decide what to take over from disk and what to keep of
 * its own. Load and Save hold the folder lock from the stamp comparison or reading to the end, so
 * the LoadLocked and MergeFromDisk they call must not take it again.
 */
#include "dictionary/engine/UserDictionary.h"

#include <algorithm>

#include "dictionary/engine/HeadwordKey.h"
#include "dictionary/engine/OldNumbering.h"
#include "dictionary/engine/TvkStream.h"
#include "dictionary/text/UnitVorda000Greek.h"
#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"
#include "platform/FolderLock.h"

namespace {

constexpr const char* kSignature = "VordaUserDictionary";
constexpr std::size_t kBufferSize = 32768;
// Written into each file; a file loaded with another version is marked modified, so the next Save
// rewrites it in this one.
constexpr std::int32_t kVersion = 1;

}  // namespace

TUserDictionary::TUserDictionary(INoteHost* dictionary, std::string name, bool attached,
                                 std::string folder)
    : FDictionary(dictionary),
      FName(std::move(name)),
      FAttached(attached),
      FFolder(std::move(folder)) {}

// The chains point straight at the notes, so the notes must come off them before they are freed.
// The dictionary therefore has to outlive this object.
TUserDictionary::~TUserDictionary() {
    Clear();
}

void TUserDictionary::Clear() {
    // From the last note: each was linked at the head of its chain, so the
    // last of a chain is found first and none is searched for.
    for (int i = FNotes.Count() - 1; i >= 0; --i) Unlink(FNotes[i]);
    FNotes.Clear();
}

void TUserDictionary::Link(TUserArticle* note) {
    if (FDictionary == nullptr || note->FLinked) return;
    const int n = note->Index();
    if (n < 0 || n >= FDictionary->NoteArticleCount()) {
        // Only the first orphan met is recorded. Negative numbers are no orphans, and without a
        // dictionary nothing is recorded.
        if (n >= 0 && FOrphanIndex < 0) FOrphanIndex = n;
        return;
    }
    TUserArticle*& first = FDictionary->NoteChain(n);
    note->FNext = first;
    first = note;
    note->FLinked = true;
}

void TUserDictionary::Unlink(TUserArticle* note) {
    if (FDictionary == nullptr || !note->FLinked) return;
    // Walks the links rather than the notes, so the head of the chain needs no special case. The
    // chain is found through Index(), which must still be the number the note was linked under.
    for (TUserArticle** link = &FDictionary->NoteChain(note->Index()); *link != nullptr;
         link = &(*link)->FNext) {
        if (*link == note) {
            *link = note->FNext;
            break;
        }
    }
    note->FNext = nullptr;
    note->FLinked = false;
}

TUserArticle* TUserDictionary::InsertNote(std::int32_t n, ArticleText text) {
    auto* note = new TUserArticle(this, n, std::move(text));
    // upper_bound places the note after those with the same number: into 2, 4, 9 a new 4 goes to
    // position 2.
    const auto place = std::upper_bound(
        FNotes.begin(), FNotes.end(), n,
        [](std::int32_t index, const TUserArticle* other) { return index < other->Index(); });
    FNotes.Insert(static_cast<int>(place - FNotes.begin()), note);
    Link(note);
    return note;
}

TUserArticle* TUserDictionary::CreateNote(std::int32_t n) {
    TUserArticle* note = InsertNote(n, ArticleText());
    FTouched.insert(n);
    Modified = true;
    return note;
}

void TUserDictionary::DeleteNote(TUserArticle* note) {
    const int index = FNotes.IndexOf(note);
    if (index < 0) return;
    // The number has to be noted before DeleteItem frees the note. Without it a merge would bring
    // the deleted note back from disk.
    FTouched.insert(note->Index());
    Unlink(note);
    FNotes.DeleteItem(index);
    Modified = true;
}

std::string TUserDictionary::Path() const {
    if (!FPath.empty()) return FPath;
    return FFolder + "/" + Windows1251ToUtf8(FName) + (FAttached ? ".not" : ".dic");
}

TUserArticle* TUserDictionary::FindNote(std::int32_t n) const {
    // The first number at or above n settles the search; notes with a negative number at the front
    // are passed over.
    for (TUserArticle* note : FNotes) {
        if (note->Index() >= n) return note->Index() == n ? note : nullptr;
    }
    return nullptr;
}

void TUserDictionary::Load() {
    TFolderLock lock(FolderOf(Path()));
    // Taken under the lock and before reading, so the stamp belongs to the content read. Notes
    // already in memory are not cleared; loading again needs Clear first.
    FStamp = StampOf(Path());
    FTouched.clear();
    LoadLocked();
}

void TUserDictionary::LoadLocked() {
    FOrphanIndex = -1;
    TFileLoadStream stream(Path(), kBufferSize, kVersion, kSignature);
    stream.Header();
    FLoadedVersion = stream.Version;
    TValueReader& reader = stream.Reader();
    try {
        FAttached = reader.ReadBoolean();
        reader.ReadListBegin();
        while (!reader.EndOfList()) {
            const std::int32_t number = reader.ReadInteger();
            if (number < 0) throw TException("Нарушена структура файла (Index < 0)");
            auto* note =
                new TUserArticle(this, stream.Version == 0 ? RenumberOldArticle(number) : number,
                                 reader.ReadString());
            FNotes.Add(note);
            Link(note);
        }
        reader.ReadListEnd();
    } catch (const TException&) {
        // What was read stays, but nothing may write this partial list over
        // the file unless the user changes a note.
        Modified = false;
        throw;
    }
    Modified = stream.Version != kVersion;
}

void TUserDictionary::MergeFromDisk() {
    // With no dictionary the disk copy's notes touch no chain. If it cannot be read, the exception
    // leaves Save before the output stream is opened.
    TUserDictionary disk(nullptr, FName, FAttached, FFolder);
    disk.SetPath(Path());
    disk.LoadLocked();
    std::set<std::int32_t> onDisk;
    for (const TUserArticle* theirs : disk.FNotes) {
        onDisk.insert(theirs->Index());
        if (FTouched.count(theirs->Index()) != 0) continue;
        // The text is assigned directly, because SetText would record the other program's change
        // as one of our own.
        if (TUserArticle* mine = FindNote(theirs->Index()))
            mine->FText = theirs->FText;
        else
            InsertNote(theirs->Index(), theirs->FText);
    }
    // Moving note i to the front shifts the earlier ones up by one, so i + 1 is still the next
    // unseen note: 1, 3, 5 without 3 becomes -1, 1, 5, and the loop goes on at 5.
    for (int i = 0; i < FNotes.Count(); ++i) {
        TUserArticle* mine = FNotes[i];
        if (mine->Index() < 0 || onDisk.count(mine->Index()) != 0 ||
            FTouched.count(mine->Index()) != 0)
            continue;
        // Removed by another program: unwritten from now on, and first in
        // the order as its article number now says.
        Unlink(mine);
        mine->FIndex = -1;
        FNotes.Remove(mine);
        FNotes.Insert(0, mine);
    }
}

void TUserDictionary::Save() {
    if (!Modified) return;
    TFolderLock lock(FolderOf(Path()));
    const std::optional<TFileStamp> now = StampOf(Path());
    // An object that never loaded has no stamp, so an existing file counts as changed and is
    // merged. A file that has vanished is simply written anew.
    if (now.has_value() && now != FStamp) MergeFromDisk();
    TFileSaveStream stream(Path(), kBufferSize, kVersion, kSignature);
    stream.Header();
    TValueWriter& writer = stream.Writer();
    writer.WriteBoolean(FAttached);
    writer.WriteListBegin();
    for (const TUserArticle* note : FNotes) note->Write(writer);
    writer.WriteListEnd();
    stream.Commit();
    // Reached only after the commit; a failed save leaves Modified and FTouched set for another
    // try.
    Modified = false;
    FStamp = StampOf(Path());
    FTouched.clear();
}

void TUserArticle::SetText(const ArticleText& text) {
    if (text == FText) return;
    FText = text;
    FOwner->FTouched.insert(FIndex);
    FOwner->Modified = true;
}

void TUserArticle::Write(TValueWriter& writer) const {
    if (FIndex < 0) return;
    writer.WriteInteger(FIndex);
    writer.WriteString(FText);
}

std::string TUserArticle::HeadwordText() const {
    if (FOwner->Attached() && FOwner->Dictionary() != nullptr)
        return FOwner->Dictionary()->NoteHeadword(FIndex);
    return HeadwordTextOfText(FText);
}

std::string TUserArticle::DisplayHeadword() const {
    const std::string headword = HeadwordText();
    return headword.empty() ? std::string("?") : GreekDisplayText(headword);
}
