#pragma once
// What the dictionary window shares with its panels: the dictionary and the
// preferences it owns, where its files are, whether the dictionary is
// loaded, the one busy flag, the status line and the posting of the
// window's private messages. The panels reach the window through this and
// nothing else, so none of them depends on another.

#include <functional>

#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/engine/UnitPreference.h"
#include "dictionary/text/UnitVorda000Render.h"
#include "dictionary/ui/VordaEvents.h"
#include "dictionary/ui/VordaPaths.h"
#include "dictionary/ui/rules/BusyFlag.h"

class TVordaStatusLine;

struct TVordaContext {
    TMainDictionary& Dictionary;
    TPreference& Preference;
    const TVordaPaths& Paths;
    TBusyFlag& Busy;
    TVordaStatusLine& Status;
    // Posts one of the window's private messages to it.
    std::function<void(TDictMessage, int)> Post;
    bool Loaded = false;

    // Loaded and not busy: a command or message may start work.
    bool Ready() const { return Loaded && !Busy.IsSet(); }
    // The preferences' text settings with the dictionary's word table.
    TRenderOptions RenderOptions() const {
        TRenderOptions options = Preference.RenderOptions();
        options.Words = &Dictionary.Words();
        return options;
    }
};
