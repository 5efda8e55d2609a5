// The RTF reader on any bytes: a document or its message, nothing else.

#include "fuzz/FuzzTarget.h"
#include "platform/Exception.h"
#include "richtext/RtfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const TRichDocument document = ReadRtf(std::string(InputText(data, size)));
        (void)document.PlainText();
    } catch (const TException&) {
    }
    return 0;
}
