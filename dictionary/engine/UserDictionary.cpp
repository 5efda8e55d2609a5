#include "dictionary/engine/UserDictionary.h"

#include <algorithm>

#include "dictionary/engine/TvkStream.h"
#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/text/UnitVorda000Greek.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"

namespace {

constexpr const char* kSignature = "VordaUserDictionary";
constexpr std::size_t kBufferSize = 32768;
constexpr std::int32_t kVersion = 1;

}  // namespace

TUserDictionary::TUserDictionary(TMainDictionary* dictionary, std::string name, bool attached,
                                 std::string folder)
    : FDictionary(dictionary),
      FName(std::move(name)),
      FAttached(attached),
      FFolder(std::move(folder)) {}

TUserDictionary::~TUserDictionary() {
    FNotes.Clear();
}

std::string TUserDictionary::Path() const {
    return FFolder + "/" + Windows1251ToUtf8(FName) + (FAttached ? ".not" : ".dic");
}

void TUserDictionary::Add(TUserArticle* note) {
    FNotes.Add(note);
    Modified = true;
}

void TUserDictionary::Remove(TUserArticle* note) {
    if (FNotes.Remove(note) >= 0) Modified = true;
}

TUserArticle* TUserDictionary::FindNote(std::int32_t n) const {
    for (TUserArticle* note : FNotes) {
        if (note->Index() >= n) return note->Index() == n ? note : nullptr;
    }
    return nullptr;
}

void TUserDictionary::Sort() {
    FNotes.Sort(
        [](const TUserArticle* a, const TUserArticle* b) { return a->Index() < b->Index(); });
}

void TUserDictionary::Load() {
    FOrphanIndex = -1;
    TFileLoadStream stream(Path(), kBufferSize, kVersion, kSignature);
    stream.Header();
    FLoadedVersion = stream.Version;
    TValueReader& reader = stream.Reader();
    try {
        FAttached = reader.ReadBoolean();
        reader.ReadListBegin();
        while (!reader.EndOfList()) new TUserArticle(this, reader, stream.Version);
        reader.ReadListEnd();
    } catch (const TException&) {
        // What was read stays, but nothing may write this partial list over
        // the file unless the user changes a note.
        Modified = false;
        throw;
    }
    Modified = stream.Version != kVersion;
}

void TUserDictionary::Save() {
    if (!Modified) return;
    TFileSaveStream stream(Path(), kBufferSize, kVersion, kSignature);
    stream.Header();
    TValueWriter& writer = stream.Writer();
    writer.WriteBoolean(FAttached);
    writer.WriteListBegin();
    for (const TUserArticle* note : FNotes) note->Write(writer);
    writer.WriteListEnd();
    stream.Commit();
    Modified = false;
}

TUserArticle::TUserArticle(TUserDictionary* owner, TValueReader& reader, std::int32_t version)
    : FOwner(owner) {
    const std::int32_t number = reader.ReadInteger();
    if (number < 0) throw TException("Нарушена структура файла (Index < 0)");
    FIndex = version == 0 ? TMainDictionary::RenumberOld(number) : number;
    FText = reader.ReadString();
    FOwner->Add(this);
    TMainDictionary* dictionary = FOwner->Dictionary();
    if (dictionary == nullptr) return;
    if (FIndex < dictionary->ArticleCount()) {
        dictionary->AttachNote(this);
    } else if (FOwner->FOrphanIndex < 0) {
        FOwner->FOrphanIndex = FIndex;
    }
}

TUserArticle::TUserArticle(TUserDictionary* owner, std::int32_t n) : FOwner(owner), FIndex(n) {
    FOwner->Add(this);
    TMainDictionary* dictionary = FOwner->Dictionary();
    if (dictionary != nullptr && n >= 0 && n < dictionary->ArticleCount())
        dictionary->AttachNote(this);
}

TUserArticle::~TUserArticle() {
    FOwner->Remove(this);
    if (FLinked && FOwner->Dictionary() != nullptr) FOwner->Dictionary()->DetachNote(this);
}

void TUserArticle::SetText(const ArticleText& text) {
    if (text == FText) return;
    FText = text;
    FOwner->Modified = true;
}

void TUserArticle::Write(TValueWriter& writer) const {
    if (FIndex < 0) return;
    writer.WriteInteger(FIndex);
    writer.WriteString(FText);
}

std::string TUserArticle::HeadwordText() const {
    if (FOwner->Attached() && FOwner->Dictionary() != nullptr)
        return FOwner->Dictionary()->HeadwordText(FIndex);
    return TMainDictionary::HeadwordTextOf(FText);
}

std::string TUserArticle::DisplayHeadword() const {
    const std::string headword = HeadwordText();
    return headword.empty() ? std::string("?") : GreekDisplayText(headword);
}
