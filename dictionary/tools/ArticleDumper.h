#pragma once
// Writing an ArticleText back as dictionary source: the inverse of the
// compiler. Language codes and coded words that the compiler would put in by
// itself are left implicit; everything else is written as a tag, and bytes
// that mean nothing as text as {#XX}.

#include <string>
#include <string_view>

#include "dictionary/tools/ArticleCompiler.h"

// The source of `text`, for a compiler that uses the rows of `coder`.
std::string DumpArticle(std::string_view text, const TWordCoder& coder);

// The source of `text` as raw bytes only: always compiles back exactly.
std::string DumpArticleRaw(std::string_view text);
