#pragma once
// The system beep of a refused action. Tests read how often it sounded.

// Sounds the desktop's beep.
void Beep();
// How many beeps sounded in this process.
int BeepCount();
