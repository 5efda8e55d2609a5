// Article rendering on arbitrary article bytes, and the rendered RTF read
// back: the renderer accepts whatever an article file may hold.

#include "dictionary/text/UnitVorda000Render.h"
#include "fuzz/FuzzTarget.h"
#include "platform/Exception.h"
#include "richtext/RtfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string rtf;
    try {
        RenderArticle(InputText(data, size), rtf, TRenderOptions());
        (void)ReadRtf(rtf);
    } catch (const TException&) {
    }
    return 0;
}
