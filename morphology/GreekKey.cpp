/*
 * Turns UTF-8 Greek into one-byte keys, α-ω as 'a'-'y', and converts keys between the analysis
 * form, where every sigma is 's', and the dictionary form, where a final one is 'r'.
 */
#include "morphology/GreekKey.h"

std::string KeyOfGreek(std::string_view greek) {
    std::string key;
    for (std::size_t i = 0; i < greek.size();) {
        const auto lead = static_cast<unsigned char>(greek[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if (length == 2 && i + 1 < greek.size()) {
            // Only bare small letters pass: λογος gives "kocos", while a precomposed ό is skipped
            // without a trace.
            const char32_t code = ((lead & 0x1F) << 6) | (greek[i + 1] & 0x3F);
            if (code == 0x3C2)
                key.push_back('s');  // the analysis reads every sigma as σ
            else if (code >= 0x3B1 && code <= 0x3C9)
                key.push_back(static_cast<char>('a' + (code - 0x3B1)));
        }
        i += length;
    }
    return key;
}

std::string AnalysisForm(std::string_view key) {
    std::string form(key);
    for (char& c : form)
        if (c == 'r') c = 's';
    return form;
}

std::string DictionaryForm(std::string proposal) {
    if (!proposal.empty() && proposal.back() == 's') proposal.back() = 'r';
    return proposal;
}
