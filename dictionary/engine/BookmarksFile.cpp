/*
 * Moves a list of word descriptors to and from a signed record stream. Both directions use the
 * same signature and go through the header before the list, so neither can change its order alone.
 */
#include "dictionary/engine/BookmarksFile.h"

#include "dictionary/engine/TvkStream.h"

namespace {

constexpr const char* kSignature = "VordaBookmarks";

}  // namespace

TBookmarks ReadBookmarksFile(const std::string& fileName) {
    TFileLoadStream stream(fileName, 4096, 1, kSignature);
    stream.Header();
    TBookmarks bookmarks;
    bookmarks.Version = stream.Version;
    TValueReader& reader = stream.Reader();
    reader.ReadListBegin();
    while (!reader.EndOfList()) {
        auto item = std::make_unique<TWordDescriptor>();
        item->Read(reader, stream.Version);
        bookmarks.Items.push_back(std::move(item));
    }
    reader.ReadListEnd();
    return bookmarks;
}

void WriteBookmarksFile(const std::string& fileName,
                        const std::vector<const TWordDescriptor*>& items) {
    TFileSaveStream stream(fileName, 8192, 1, kSignature);
    stream.Header();
    TValueWriter& writer = stream.Writer();
    writer.WriteListBegin();
    for (const TWordDescriptor* item : items) item->Write(writer);
    writer.WriteListEnd();
    // Reached only after the closing list marker is written; an exception from an item leaves the
    // function before the commit.
    stream.Commit();
}
