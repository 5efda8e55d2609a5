// Article rendering on arbitrary article bytes, and the rendered RTF read
// back: the renderer accepts whatever an article file may hold, and our own
// RTF reader reads whatever the renderer writes. The renderer refuses no
// input, so nothing is caught around it; a refusal of its output by the
// reader is a finding, reported with the reader's message.

#include <cstdio>
#include <cstdlib>

#include "dictionary/text/UnitVorda000Render.h"
#include "fuzz/FuzzTarget.h"
#include "platform/Exception.h"
#include "richtext/RtfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string rtf;
    RenderArticle(InputText(data, size), rtf, TRenderOptions());
    try {
        (void)ReadRtf(rtf);
    } catch (const TException& e) {
        std::fprintf(stderr, "the RTF reader refused the renderer's own output: %s\n", e.what());
        std::abort();
    }
    return 0;
}
