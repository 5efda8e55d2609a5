/*
 * Loads, saves and compares one list item, and files items in a list under a sort key. Read and
 * Write pass the fields in one fixed order, so a change to one needs the same change in the other.
 * Both selection setters fill the same two fields and differ only in the flag that tells Write
 * whether to keep the numbers.
 */
#include "dictionary/engine/WordDescriptor.h"

#include "dictionary/engine/TvkStream.h"
#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/text/UnitVorda000Greek.h"

void TWordDescriptor::Read(TValueReader& reader, std::int32_t version) {
    Index = reader.ReadInteger();
    // Write takes no version and stores Index as it stands, so an item read from version 0 is
    // saved under its new number.
    if (version == 0) Index = TMainDictionary::RenumberOld(Index);
    Headword = reader.ReadString();
    InNote = reader.ReadBoolean();
    NoteFile = reader.ReadString();
    SelStart = reader.ReadInteger();
    SelLength = reader.ReadInteger();
    HitSelection = false;
}

void TWordDescriptor::Write(TValueWriter& writer) const {
    writer.WriteInteger(Index);
    writer.WriteString(Headword);
    writer.WriteBoolean(InNote);
    writer.WriteString(NoteFile);
    // Zeros keep both integers in the stream, so whatever follows still starts where Read expects
    // it.
    writer.WriteInteger(HitSelection ? 0 : SelStart);
    writer.WriteInteger(HitSelection ? 0 : SelLength);
}

void TWordDescriptor::SetSelection(std::int32_t start, std::int32_t length) {
    SelStart = start;
    SelLength = length;
    HitSelection = false;
}

void TWordDescriptor::SetHitSelection(std::int32_t start, std::int32_t length) {
    SelStart = start;
    SelLength = length;
    HitSelection = true;
}

void TWordDescriptor::SetNote(std::string noteFile, bool inNote) {
    NoteFile = std::move(noteFile);
    InNote = inNote;
}

std::string TWordDescriptor::ListKey() const {
    std::string key;
    for (const char c : Headword) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 'A' && b <= 'Y')
            key.push_back(static_cast<char>(b + 32));
        else if (b >= 'a' && b <= 'z')
            key.push_back(static_cast<char>(b));
    }
    return key;
}

std::string TWordDescriptor::DisplayText() const {
    return GreekDisplayText(Headword);
}

bool TWordDescriptor::Equals(const TWordDescriptor& other) const {
    return Index == other.Index && InNote == other.InNote && NoteFile == other.NoteFile;
}

void TWordList::Add(std::unique_ptr<TWordDescriptor> descriptor) {
    // The key is taken before the descriptor is moved away, and a later change of Headword does
    // not update it.
    std::string key = descriptor->ListKey();
    FItems.push_back({std::move(key), std::move(descriptor)});
}
