#pragma once
// The input read as RTF, for the targets that go on from a document; an
// input the reader refuses (its TException) is no finding, and nothing.

#include <optional>

#include "fuzz/FuzzTarget.h"
#include "platform/Exception.h"
#include "richtext/RtfReader.h"

inline std::optional<TRichDocument> InputRtf(const std::uint8_t* data, std::size_t size) {
    try {
        return ReadRtf(std::string(InputText(data, size)));
    } catch (const TException&) {
        return std::nullopt;
    }
}
