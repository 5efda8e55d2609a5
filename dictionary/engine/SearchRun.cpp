/*
 * Parses a search string into word slots and scans article and note texts for those words in
 * sequence. Begin must set the dictionary and clear the result state before articles are scanned.
 * ScanArticle hands each text to ScanText, which follows the language and style codes and calls
 * ReadAndMatch at words that are open to the search. FPosition carries the phrase from word to
 * word: a match advances it, and a mismatch or an interrupting byte sets it back to 0. When the
 * last word matches, RecordHit adds the entry and may raise FFull, which StopsAfter reads between
 * articles.
 */
#include "dictionary/engine/SearchRun.h"

#include <algorithm>
#include <cstring>

#include "dictionary/engine/SearchProgress.h"
#include "dictionary/engine/UnitDictionary.h"
#include "dictionary/engine/UserDictionary.h"
#include "dictionary/engine/WordDescriptor.h"

namespace {

// The range 0xC0 to 0xDC holds the diacritic codes, which stand among the letters and so belong to
// the word. 'Z' is not in the set and ends a word.
bool IsGreekWordChar(unsigned char b) {
    return (b >= 'A' && b <= 'Y') || (b >= 'a' && b <= 'z') || (b >= 0xC0 && b <= 0xDC);
}
bool IsRussianWordChar(unsigned char b) {
    return b >= 0xC0;
}
bool IsVowelOrRho(unsigned char b) {
    // strchr also finds the terminating zero of the string, so a zero byte has to be ruled out
    // separately.
    return std::strchr("AEGIOQUYaegioquy", b) != nullptr && b != 0;
}
bool IsLowerVowelOrRho(unsigned char b) {
    return std::strchr("aegioquy", b) != nullptr && b != 0;
}

// Bytes that, in text that is not searched, only reset the phrase: letters
// of any run and '['. A run of them can be skipped at once.
bool IsSkippableLetter(unsigned char b) {
    return b >= 0xC0 || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '[';
}

}  // namespace

void TSearchRun::AddPart(TSearchParm& slot, std::string_view text, char kind) {
    std::string filtered;
    if (kind == '*' || kind == '?') {
        filtered = std::string(text);
    } else {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto b = static_cast<unsigned char>(text[i]);
            const unsigned char next =
                i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
            const bool hasNext = i + 1 < text.size();
            // Without '!' the diacritic codes are dropped here, just as ReadAndMatch drops them
            // from the text. With '!' a code is kept only when a fitting vowel or rho follows it,
            // and for 0xCD to 0xDC that must be a small letter. A code at the end of the part
            // therefore goes.
            if (slot.IsGreek) {
                if (b >= 'A' && b <= 'Y')
                    filtered.push_back(static_cast<char>(slot.Exact ? b : b + 32));
                else if (b >= 'a' && b <= 'z')
                    filtered.push_back(static_cast<char>(b));
                else if (slot.Exact && b >= 0xC0 && b <= 0xCA && hasNext && IsVowelOrRho(next))
                    filtered.push_back(static_cast<char>(b));
                else if (slot.Exact && b >= 0xCD && b <= 0xDC && hasNext && IsLowerVowelOrRho(next))
                    filtered.push_back(static_cast<char>(b));
            } else {
                // Capitals lie 32 below their small letters, so 0xC0 becomes 0xE0 unless case
                // counts.
                if (b >= 0xC0 && b <= 0xDF)
                    filtered.push_back(static_cast<char>(slot.Exact ? b : b + 32));
                else if (b >= 0xE0)
                    filtered.push_back(static_cast<char>(b));
            }
        }
    }
    // A part left empty by the filter, such as digits in brackets, is dropped silently, and so is
    // any part beyond kMaxParts.
    if (filtered.empty() || slot.Count >= TSearchParm::kMaxParts) return;
    slot.Parts[slot.Count++] = {std::move(filtered), kind};
}

void TSearchRun::ParseWord(std::string_view word, TSearchParm& slot) {
    // Clearing the slot first means that each early return leaves Count at 0 and Longest at -1,
    // which the constructor takes as an invalid word.
    slot = TSearchParm();
    if (word.size() < 2) return;
    const auto marker = static_cast<unsigned char>(word[0]);
    if (marker == mkGreek)
        slot.IsGreek = true;
    else if (marker != mkRussian)
        return;
    std::size_t i = 1;
    if (word[1] == '!') {
        slot.Exact = true;
        i = 2;
    }
    while (i < word.size()) {
        const auto b = static_cast<unsigned char>(word[i]);
        if (b == '(' || b == '[') {
            const char close = b == '(' ? ')' : ']';
            // A group without its closing bracket runs to the end of the word: find gives npos,
            // min cuts that to the size, and i then lies past the end and stops the loop.
            const std::size_t end = std::min(word.find(close, i + 1), word.size());
            AddPart(slot, word.substr(i + 1, end - i - 1), static_cast<char>(b));
            i = end + 1;
        } else if (b == '*' || b == '?') {
            AddPart(slot, b == '*' ? "*" : "?", static_cast<char>(b));
            ++i;
        } else if (slot.IsGreek ? IsGreekWordChar(b) : IsRussianWordChar(b)) {
            std::size_t end = i;
            while (end < word.size() &&
                   (slot.IsGreek ? IsGreekWordChar(static_cast<unsigned char>(word[end]))
                                 : IsRussianWordChar(static_cast<unsigned char>(word[end])))) {
                ++end;
            }
            AddPart(slot, word.substr(i, end - i), '#');
            i = end;
        } else {
            ++i;
        }
    }
    // Only literals compete, by their filtered length, and the first of equals wins: "ab*cd" has
    // the parts "ab", "*" and "cd", and Longest is 0.
    for (int p = 0; p < slot.Count; ++p) {
        if (slot.Parts[p].Kind != '#') continue;
        if (slot.Longest < 0 || slot.Parts[p].Text.size() > slot.Parts[slot.Longest].Text.size())
            slot.Longest = p;
    }
}

TSearchRun::TSearchRun(std::string_view s) {
    if (s.size() < 2) return;
    const char marker = s[0];
    std::size_t pos = 1;
    bool valid = true;
    // Words after the eighth are not read, and the search stays valid without them.
    while (valid && FWordCount < kMaxWords && pos < s.size()) {
        const std::size_t space = s.find(' ', pos);
        const std::size_t end = space == std::string_view::npos ? s.size() : space;
        // ParseWord expects the language code in front, so each word gets a copy of it. All slots
        // thus share one language, and ScanText needs to look only at the first.
        const std::string word = marker + std::string(s.substr(pos, end - pos));
        // A single trailing space is harmless, as pos then equals the size and the loop ends. Two
        // spaces in a row give an empty word, which makes the whole search invalid.
        pos = space == std::string_view::npos ? s.size() : space + 1;
        TSearchParm& slot = FSlots[FWordCount];
        ParseWord(word, slot);
        // A word such as "*" has a part but no literal. Accepting it would let ReadAndMatch index
        // Parts with -1.
        if (slot.Count >= 1 && slot.Longest >= 0)
            ++FWordCount;
        else
            valid = false;
    }
    FValid = valid && FWordCount > 0;
}

void TSearchRun::Begin(const TMainDictionary& dictionary, std::size_t maxCount) {
    FDictionary = &dictionary;
    // FFull is raised only after a hit has been added, so the smallest limit that can take effect
    // is 1.
    FMaxCount = std::max<std::size_t>(1, maxCount);
    FLastFound = -1;
    FFull = false;
}

TSearchOutcome TSearchRun::RunEveryArticle(int first, TWordList& list,
                                           const TSearchProgress* progress, const bool& cancelled) {
    // The default outcome already says that the end was reached with nothing left, so it stands
    // when the loop runs out or has no article to scan.
    TSearchOutcome outcome;
    for (int n = std::max(first, 0); n <= FDictionary->LastArticle(); ++n) {
        ScanArticle(n, list);
        if (StopsAfter(n, progress, cancelled, outcome)) break;
    }
    return outcome;
}

void TSearchRun::ScanArticle(int n, TWordList& list) {
    ScanText(FDictionary->ArticleView(n), n, nullptr, list);
    for (const TUserArticle* note = FDictionary->Articles()[static_cast<std::size_t>(n)].FirstNote;
         note != nullptr; note = note->Next()) {
        ScanText(note->Text(), n, note, list);
    }
}

bool TSearchRun::StopsAfter(int n, const TSearchProgress* progress, const bool& cancelled,
                            TSearchOutcome& outcome) {
    const int last = FDictionary->LastArticle();
    // The test is on the article number, not on a count of articles scanned, so article 0 reports
    // as well.
    if (n % 1000 == 0 && progress != nullptr) {
        // The product is formed in long long because n * 100 overflows an int from about 21
        // million on. Article 3000 with last 12000 gives 25; a last of 0 would divide by zero and
        // reports 100 instead.
        progress->Progress(last > 0 ? static_cast<int>(static_cast<long long>(n) * 100 / last)
                                    : 100);
        // This runs before `cancelled` is read below, so a Cancel handled here stops the run after
        // this same article.
        progress->ProcessPendingWork();
    }
    // A full list goes before a Cancel: when both hold, the caller still learns where to continue.
    if (FFull) {
        outcome.Stop = TSearchStop::ListFull;
        outcome.LastFound = FLastFound;
        return true;
    }
    if (cancelled) {
        outcome.Stop = TSearchStop::Cancelled;
        return true;
    }
    return false;
}

void TSearchRun::ScanText(std::string_view text, int article, const TUserArticle* note,
                          TWordList& list) {
    std::size_t pos = 0;
    // The head mark takes the byte after it along; min covers a text that consists of the mark
    // alone.
    if (!text.empty() && static_cast<unsigned char>(text[0]) == mkHeadMark)
        pos = std::min<std::size_t>(2, text.size());
    // Every text is searched on its own: a phrase never runs from one into
    // the next.
    FPosition = 0;
    // Steps over a code and its argument byte together, since the argument could otherwise be read
    // as a letter or as another code. It stops at the end of the text when the argument is absent.
    const auto skipEscape = [&] { pos = std::min(pos + 2, text.size()); };
    if (FSlots[0].IsGreek) {
        // A text begins in Greek until a code says otherwise, which is why the Russian scan below
        // starts with `russian` false.
        bool inGreek = true;
        while (pos < text.size()) {
            const auto b = static_cast<unsigned char>(text[pos]);
            switch (b) {
                case mkLatin:
                case mkRussian:
                case mkSymbol:
                case mkMeaning:
                case mkMeaningDown:
                case mkMeaningUp:
                case mkMeaningTop:
                case mkAnd:
                case mkOr:
                case mkTo:
                case mkIn:
                    // Changing the language breaks a phrase, so its words must all stand in one
                    // run.
                    inGreek = false, FPosition = 0, ++pos;
                    continue;
                case mkGreek:
                case mkHeadInitial:
                case mkArticleHo:
                case mkArticleHe:
                case mkHeadInitials:
                    inGreek = true, FPosition = 0, ++pos;
                    continue;
                // A space leaves FPosition alone, which lets a phrase go on to its next word;
                // punctuation resets it further down.
                case ' ':
                    ++pos;
                    continue;
                default:
                    break;
            }
            // The switch has already taken its own codes, so only the remaining ones of this range
            // arrive here, each with an argument byte.
            if (b >= 0x81 && b <= 0x92) {
                skipEscape();
                inGreek = false, FPosition = 0;
            } else if (IsGreekWordChar(b) || b == '[') {
                // '[' may open a word because ReadAndMatch drops brackets inside words. Every byte
                // accepted here is one that ReadAndMatch consumes, so the loop moves on.
                if (inGreek) {
                    ReadAndMatch(text, pos, true, article, note, list);
                } else {
                    // Skipping a run of letters byte by byte would do the same.
                    FPosition = 0;
                    do ++pos;
                    while (pos < text.size() &&
                           IsSkippableLetter(static_cast<unsigned char>(text[pos])));
                }
            } else {
                FPosition = 0, ++pos;
            }
        }
        return;
    }
    // Two independent states decide whether a Russian word is searched: `russian` follows the
    // language codes, and `excluded` marks stretches that are passed over, such as italics. A word
    // is read only with the first set and the second clear.
    bool russian = false;
    bool excluded = false;
    while (pos < text.size()) {
        const auto b = static_cast<unsigned char>(text[pos]);
        if (b == '[' || b >= 0xC0) {
            if (russian && !excluded) {
                ReadAndMatch(text, pos, false, article, note, list);
            } else {
                FPosition = 0;
                do ++pos;
                while (pos < text.size() &&
                       IsSkippableLetter(static_cast<unsigned char>(text[pos])));
            }
            continue;
        }
        if (b == ' ') {
            ++pos;
            continue;
        }
        // Whatever is neither letter, '[' nor space ends the phrase, style codes included, even if
        // the state stays as it was.
        FPosition = 0;
        ++pos;
        switch (b) {
            case mkPlain:
            case mkBold:
                // Plain and bold lift the exclusion but keep the language, so Russian text after
                // italics is searched again without a new language code.
                excluded = false;
                break;
            case mkItalic:
                excluded = true;
                break;
            case mkLatin:
            case mkGreek:
            case mkSymbol:
                russian = false;
                break;
            case mkRussian:
                russian = true;
                break;
            case mkMeaning:
            case mkMeaningDown:
            case mkMeaningUp:
            case mkMeaningTop:
                russian = true, excluded = false;
                break;
            case mkHeadInitial:
            case mkArticleHo:
            case mkArticleHe:
            case mkHeadInitials:
                russian = false, excluded = false;
                break;
            case mkAnd:
            case mkOr:
            case mkTo:
            case mkIn:
                russian = true, excluded = true;
                break;
            case mkAuthor:
            case mkEnding:
            case mkQuantity:
                // pos is already past the code, and skipEscape counts from the code itself. For a
                // code at 10, pos goes from 11 back to 10 and then to 12, just behind the
                // argument.
                --pos, skipEscape(), russian = false, excluded = false;
                break;
            case mkLatinSign:
                --pos, skipEscape(), russian = false, excluded = true;
                break;
            case mkPhrase:
                --pos, skipEscape(), russian = true, excluded = false;
                break;
            default:
                // These codes form a range, which the case labels above do not cover. The text
                // after them counts as Russian but stays unsearched until another code clears
                // `excluded`.
                if (b == mkRussianSign || (b >= mkWord && b <= mkWordLast))
                    --pos, skipEscape(), russian = true, excluded = true;
                break;
        }
    }
}

void TSearchRun::ReadAndMatch(std::string_view text, std::size_t& pos, bool greek, int article,
                              const TUserArticle* note, TWordList& list) {
    // Needs a valid run: FPosition is kept below FWordCount, and every slot up to there has a
    // literal for Longest to point at.
    const TSearchParm& slot = FSlots[FPosition];
    const bool exact = slot.Exact;
    const std::string& literal = slot.Parts[slot.Longest].Text;
    // When the literal must begin the word, a word that begins otherwise is
    // only read to its end, not copied.
    const bool literalFirst = slot.Count == 1 || slot.Longest == 0;
    bool rejected = false;
    const std::size_t start = pos;
    std::size_t length = 0;  // of the normalized word; longer words are cut for comparison
    while (pos < text.size()) {
        const auto b = static_cast<unsigned char>(text[pos]);
        int copied = -1;  // the byte to copy, or -1 when it is only taken
        // Hyphens and brackets belong to the word but are not compared, so "ab-c[d]" reads as
        // "abcd".
        if (b == '-' || b == '[' || b == ']') {
        } else if (greek) {
            // The text is folded the way AddPart folded the search word, or the two could not be
            // equal. Diacritic codes are compared only in an exact search, and the two quantity
            // codes not even then; they are consumed without being copied.
            if (b >= 'A' && b <= 'Y')
                copied = exact ? b : b + 32;
            else if (b >= 'a' && b <= 'z')
                copied = b;
            else if (b >= 0xC0 && b <= 0xDC)
                copied = exact && b != dcQuantityA && b != dcQuantityB ? b : -1;
            else
                break;
        } else {
            if (b >= 0xC0 && b <= 0xDF)
                copied = exact ? b : b + 32;
            else if (b >= 0xE0)
                copied = b;
            else
                break;
        }
        // At most kWordBufferSize - 1 bytes are kept. pos advances regardless, because the caller
        // must find it at the end of the word even after a rejection.
        if (copied >= 0 && !rejected && length + 1 < kWordBufferSize) {
            // Only differing bytes reject here. A word that is merely too short, "ab" against
            // "abc", gets through and fails the comparison after the loop.
            if (literalFirst && length < literal.size() &&
                static_cast<char>(copied) != literal[length])
                rejected = true;
            FWord[length++] = static_cast<char>(copied);
        }
        ++pos;
    }
    const std::string_view word(FWord, length);
    bool match;
    if (rejected) {
        match = false;
    } else if (slot.Count == 1) {
        match = word == literal;
    } else {
        const std::size_t offset = word.find(literal);
        // A literal that is the first part must begin the word, and one that is the last part must
        // end it. For "ab*" the word "abc" matches at offset 0, with its end left free. For "*ab"
        // the word "cab" matches at offset 1, as 1 + 2 is its full length.
        match = offset != std::string_view::npos && (offset == 0 || slot.Longest != 0) &&
                (offset + literal.size() == word.size() || slot.Longest != slot.Count - 1);
    }
    if (!match) {
        FPosition = 0;
        return;
    }
    // Start and length count raw bytes of the text, with spaces, hyphens and diacritic codes, not
    // normalized ones. The words "ab cd" from byte 10 leave pos at 15 and give a length of 5.
    if (FPosition == 0) FPhraseStart = start;
    if (++FPosition == FWordCount) {
        // The next phrase begins with the word after this hit, so hits do not overlap.
        FPosition = 0;
        RecordHit(FPhraseStart, pos - FPhraseStart, article, note, list);
    }
}

void TSearchRun::RecordHit(std::size_t start, std::size_t length, int article,
                           const TUserArticle* note, TWordList& list) {
    auto descriptor =
        std::make_unique<TWordDescriptor>(article, FDictionary->HeadwordText(article));
    // The offsets refer to the text that was scanned, the article's or the note's, while the
    // headword is the article's in both cases. SetNote below tells the two apart.
    descriptor->SetHitSelection(static_cast<std::int32_t>(start),
                                static_cast<std::int32_t>(length));
    if (note != nullptr) descriptor->SetNote(note->Owner()->Name(), note->Owner()->Attached());
    // Ownership passes to the list here, so everything the entry needs has to be set before.
    list.Add(std::move(descriptor));
    FLastFound = article;
    // The count includes entries the list held before this run. Raising the flag does not
    // interrupt the scan of the current article, so the list can grow beyond FMaxCount.
    if (static_cast<std::size_t>(list.Count()) >= FMaxCount) FFull = true;
}
