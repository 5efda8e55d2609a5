#pragma once
// The dictionary window on the bench dictionary, with settings of its own in
// a temporary folder, shown and loaded, for the window benchmarks.

#include <memory>

#include "dictionary/ui/UnitVorda.h"
#include "testsupport/TestSupport.h"

// Points QUELL_REGISTRY into `settings` (which must outlive the window),
// opens the window on the bench dictionary and waits for it to load; null
// (after a line on stderr) when it does not load within a minute.
std::unique_ptr<TFormVorda> OpenBenchWindow(const TTempFolder& settings);
