#pragma once
// The bridge to the reader's word processor, where the dictionary sends
// Greek and whose window it can bring forward. Until a real bridge exists
// the only one answers that no word processor runs.

#include <string>

class IWordProcessor {
public:
    virtual ~IWordProcessor() = default;
    // Whether a word processor's window is open.
    virtual bool Running() const = 0;
    // Brings its window to the front; false when there is none.
    virtual bool Activate() = 0;
};

// No word processor: nothing runs, nothing can be activated.
class TNoWordProcessor : public IWordProcessor {
public:
    bool Running() const override { return false; }
    bool Activate() override { return false; }
};
