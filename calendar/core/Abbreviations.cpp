/*
 * Loads the abbreviations page as RTF: a file that starts as RTF is passed on byte for byte if it
 * parses, and other text is converted from Windows-1251 and wrapped.
 */
#include "calendar/core/Abbreviations.h"

#include <algorithm>

#include "platform/CodePage.h"
#include "platform/Exception.h"
#include "platform/WholeFile.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

namespace {

// Text people wrote: no control bytes but line ends and tabs.
bool IsPlainText(const std::string& bytes) {
    // The cast matters: where char is signed, Cyrillic bytes would be negative and count as
    // control bytes.
    return std::none_of(bytes.begin(), bytes.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 && b != '\r' && b != '\n' && b != '\t';
    });
}

}  // namespace

std::optional<std::string> AbbreviationsDocument(const std::string& dataFolder,
                                                 const std::string& fontName) {
    const std::optional<std::string> bytes = ReadWholeFile(dataFolder + "/Abbr.DAT");
    if (!bytes || bytes->find_first_not_of(" \r\n\t") == std::string::npos) return std::nullopt;
    if (bytes->rfind("{\\rtf", 0) == 0) {
        try {
            // Parsed only as a check; the result is dropped, and a TException means no document.
            ReadRtf(*bytes);
            return *bytes;
        } catch (const TException&) {
            return std::nullopt;
        }
    }
    if (!IsPlainText(*bytes)) return std::nullopt;
    return RtfOfPlainText(Windows1251ToUtf8(*bytes), fontName);
}
