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
