/*
 * Gathers what an import changed, one record per character and a count with examples for
 * headwords, and turns it into Russian text. Replaced and NotGreekHeadword fill these as the
 * import goes; Format and FirstReplacement only read them. Entries are counted by comparing
 * neighbouring calls, so the calls for one entry must come together.
 */
#include "dictionary/tools/ImportReport.h"

#include <algorithm>

#include "dictionary/tools/SourceFormat.h"

namespace {

constexpr std::size_t kPlacesShown = 3;

// count covers all the entries, places only the first few: three places of five entries end in " и
// ещё 2".
std::string Places(const std::vector<std::string>& places, std::size_t count) {
    std::string text;
    for (const std::string& place : places) text += (text.empty() ? "" : ", ") + place;
    if (count > places.size()) text += " и ещё " + std::to_string(count - places.size());
    return text;
}

}  // namespace

void TImportReport::Replaced(char32_t cp, std::string_view written, const std::string& where) {
    auto [it, added] = FCharacters.try_emplace(cp);
    TCharacter& character = it->second;
    if (added) {
        // Only the first form is kept, even if later calls bring another.
        character.Written = std::string(written);
        // The size already includes the new character, so the first one gets 1.
        character.Order = FCharacters.size();
    }
    ++character.Count;
    // A repeat in the same entry adds to Count alone: two in one entry and one in the next give
    // Count 3 and Entries 2.
    if (character.Entries > 0 && character.LastWhere == where) return;
    ++character.Entries;
    character.LastWhere = where;
    if (character.Places.size() < kPlacesShown) character.Places.push_back(where);
}

void TImportReport::NotGreekHeadword(std::string_view headword, const std::string& where) {
    ++FNotGreek;
    if (FNotGreekExamples.size() < kPlacesShown)
        FNotGreekExamples.push_back("«" + std::string(headword) + "» (" + where + ")");
}

std::string TImportReport::FirstReplacement() const {
    const auto first = std::min_element(
        FCharacters.begin(), FCharacters.end(),
        [](const auto& a, const auto& b) { return a.second.Order < b.second.Order; });
    if (first == FCharacters.end()) return {};
    // Places is not empty here, as the first call for a character adds its place.
    return first->second.Places.front() + ": символ " + CharacterName(first->first) +
           " нельзя записать в словарь без замены";
}

std::string TImportReport::Format() const {
    std::vector<std::pair<char32_t, const TCharacter*>> characters;
    // The pointers stay valid because the map does not change while they are used.
    for (const auto& [cp, character] : FCharacters) characters.emplace_back(cp, &character);
    // The most frequent first: they say most about the dictionary.
    std::stable_sort(characters.begin(), characters.end(), [](const auto& a, const auto& b) {
        if (a.second->Count != b.second->Count) return a.second->Count > b.second->Count;
        return a.second->Order < b.second->Order;
    });
    std::string text;
    for (const auto& [cp, character] : characters) {
        text +=
            CharacterName(cp) +
            (character->Written.empty() ? " опущен" : " записан как «" + character->Written + "»") +
            ": " + std::to_string(character->Count) +
            " раз, статьи: " + Places(character->Places, character->Entries) + "\n";
    }
    if (FNotGreek > 0) {
        std::string examples;
        for (const std::string& example : FNotGreekExamples)
            examples += (examples.empty() ? "" : ", ") + example;
        text += "Заглавных слов не на греческом: " + std::to_string(FNotGreek) + " (" + examples +
                "); их статьи сохранены в начале словаря и находятся поиском по тексту\n";
    }
    return text;
}
