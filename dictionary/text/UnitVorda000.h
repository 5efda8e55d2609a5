#pragma once
// The unit of the article text: markup, Greek, rendering, copying, reading
// rich text back and the font-converter binding. Each subject has its own
// header; include the one you need. This one gathers them for the few
// places that use them all.

#include "dictionary/text/UnitVorda000Converter.h"
#include "dictionary/text/UnitVorda000Copy.h"
#include "dictionary/text/UnitVorda000Greek.h"
#include "dictionary/text/UnitVorda000Import.h"
#include "dictionary/text/UnitVorda000Markup.h"
#include "dictionary/text/UnitVorda000Render.h"
#include "dictionary/text/UnitVorda000Text.h"
