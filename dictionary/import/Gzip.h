#pragma once
// Reading gzip data whole, as a dictzip file (".dz": gzip with an index of
// its chunks that a whole read does not need) is read for an import.

#include <string>
#include <string_view>

// The uncompressed bytes of every gzip member of `bytes`, in turn. Throws
// TImportError("<fileName>: сжатые данные повреждены или обрезаны") when
// they do not inflate to their end or their checksum does not hold.
std::string Gunzip(std::string_view bytes, const std::string& fileName);

// Whether `bytes` begin as gzip data do.
bool IsGzip(std::string_view bytes);

// As much of the start of the gzip data `bytes` as inflates, at most `limit`
// bytes: for a look at the first lines of a file of which only the first
// bytes were read. Never throws; damaged or cut data give what came before.
std::string GunzipStart(std::string_view bytes, std::size_t limit);
