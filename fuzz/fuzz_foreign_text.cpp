// Text of another program's dictionary, any UTF-8 (other bytes are no such
// text and are passed over): ForeignToSource makes of it source text our
// compiler takes, alone and as an entry's headword and body; and Beta Code
// read from it is UTF-8 that converts the same way.

#include <cstdio>
#include <cstdlib>

#include "dictionary/import/BetaCode.h"
#include "dictionary/tools/ForeignText.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/ImportCheck.h"
#include "platform/Utf8.h"

namespace {

[[noreturn]] void Fault(const char* what, std::string_view text) {
    std::fprintf(stderr, "foreign text: %s: %.*s\n", what, static_cast<int>(text.size()),
                 text.data());
    std::abort();
}

// The text as source alone, and as the headword and body of an entry.
void Convert(std::string_view text, TImportCheck& check) {
    TImportReport report;
    const std::string source = ForeignToSource(text, report, "<fuzz>");
    if (!IsUtf8(source)) Fault("source text that is not UTF-8", source);
    check.Compile(source, "<fuzz>");
    if (text.empty()) return;
    TForeignEntry entry;
    entry.Headwords = {std::string(text), "λόγος"};
    entry.Body = {{TBodyPiece::TKind::Text, std::string(text), 0}};
    entry.Where = "<fuzz>";
    check.Sink()(std::move(entry));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = InputText(data, size);
    if (!IsUtf8(text)) return 0;
    TImportCheck check;
    Convert(text, check);
    const std::string greek = BetaCodeToUnicode(text);
    if (!IsUtf8(greek)) Fault("Beta Code read as text that is not UTF-8", greek);
    Convert(greek, check);
    return 0;
}
