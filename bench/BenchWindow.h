#pragma once
// The dictionary window on a bench dictionary, with settings of its own in
// a temporary folder, shown and loaded, for the window benchmarks.

#include <memory>
#include <string>

#include "dictionary/ui/UnitVorda.h"
#include "testsupport/TestSupport.h"

// Points QUELL_REGISTRY into `settings` (which must outlive the window),
// opens the window on the bench dictionary and waits for it to load; null
// (after a line on stderr) when it does not load within a minute.
std::unique_ptr<TFormVorda> OpenBenchWindow(const TTempFolder& settings);

// The same on the dictionary `dictionaryFile` (a vorda.dic), whose folder
// stands for the program's.
std::unique_ptr<TFormVorda> OpenBenchWindow(const TTempFolder& settings,
                                            const std::string& dictionaryFile);
