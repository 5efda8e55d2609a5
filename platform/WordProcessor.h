#pragma once
// The bridge to the reader's word processor, where the dictionary sends
// Greek and whose window it can bring forward (LibreOffice Writer's is
// TWriterBridge).

#include <string>

class IWordProcessor {
public:
    virtual ~IWordProcessor() = default;
    // Whether a word processor's window is open.
    virtual bool Running() const = 0;
    // Brings its window to the front; false when there is none.
    virtual bool Activate() = 0;
    // Pastes `rtf` at the cursor of the active document in `fontSize`
    // points, goes on after it in the font it had, types one space and
    // brings the window forward. On failure answers false with the reason in
    // `failure` (UTF-8).
    virtual bool InsertRichText(const std::string& rtf, int fontSize, std::string& failure) = 0;
};
