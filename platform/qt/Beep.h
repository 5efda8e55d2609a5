#pragma once
// The system beep of a refused action. Each window holds its own beeper, so
// that what it refused can be counted (tests read it).

class TBeeper {
public:
    // Sounds the desktop's beep.
    void Beep();
    // How many times this beeper sounded.
    int Count() const { return FCount; }

private:
    int FCount = 0;
};
