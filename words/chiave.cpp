/*
 * Turns a typed phrase into the cells it fills and a text of word lengths, rebuilds the phrase
 * from those two, and measures it against the listed words. DecideChiave cleans and checks the
 * typed text, then passes its letters and lengths through PhraseFromLengths, so an accepted phrase
 * is already in the form that the round trip gives. TakesNoChiaveCell settles which characters
 * count, and the tests in ChiaveLengths must agree with it, or the lengths would not add up to the
 * letters. The functions share no changing state.
 */
#include "chiave.h"

#include "completion.h"
#include "entry.h"

#include <algorithm>
#include <map>

namespace vg {

bool TakesNoChiaveCell(char32_t c)
{
    return QChar::isSpace(c) || QChar::isPunct(c);
}

Word ChiaveLetters(QStringView phrase)
{
    Word letters;
    for (const char32_t c : phrase.toString().toUcs4()) {
        if (!TakesNoChiaveCell(c))
            letters.push_back(c);
    }
    return letters;
}

ChiaveEntry DecideChiave(QStringView typed, const GridSize &size, const CodePage &codePage)
{
    ChiaveEntry entry;
    // One blank between words, as the sheet prints them; a line break pasted in is a blank too.
    const QString typedPhrase = EntryText(typed).simplified();
    const Word cells = ChiaveLetters(typedPhrase);
    const auto letters = static_cast<int>(cells.size());
    if (letters == 0)
        return entry;
    entry.outcome = ChiaveEntry::Outcome::Accepted;
    switch (CharacterCheck(typedPhrase, &entry.character, codePage)) {
    case WordEntry::Outcome::UnfitCharacter:
        entry.outcome = ChiaveEntry::Outcome::UnfitCharacter;
        break;
    case WordEntry::Outcome::RightToLeft: entry.outcome = ChiaveEntry::Outcome::RightToLeft; break;
    case WordEntry::Outcome::NoCell: entry.outcome = ChiaveEntry::Outcome::NoCell; break;
    case WordEntry::Outcome::NotInCodePage:
        entry.outcome = ChiaveEntry::Outcome::NotInCodePage;
        break;
    default: break;
    }
    if (entry.outcome != ChiaveEntry::Outcome::Accepted)
        return entry;
    // Set before the size check, so a TooLong entry still tells how many cells the phrase needs,
    // while its phrase stays empty.
    entry.letters = letters;
    if (letters > size.cells()) {
        entry.outcome = ChiaveEntry::Outcome::TooLong;
        return entry;
    }
    // Kept as the sheet's lengths and the grid give it back: its words, with the apostrophes
    // that join or end them, and no other punctuation.
    entry.phrase = PhraseFromLengths(cells, ChiaveLengths(typedPhrase));
    return entry;
}

QString ChiaveLengths(QStringView phrase)
{
    QStringList words;
    QString word;
    int run = 0;
    const auto endRun = [&] {
        if (run > 0)
            word += QString::number(run);
        run = 0;
    };
    const auto endWord = [&] {
        endRun();
        // A word of punctuation alone ("-" between two words) has no length to give; PO' keeps
        // its apostrophe ("2'").
        if (!word.isEmpty())
            words << word;
        word.clear();
    };
    for (const char32_t c : phrase.toString().toUcs4()) {
        if (QChar::isSpace(c)) {
            endWord();
        } else if (c == U'\'' || c == U'\u2019') {
            // The run closes first, so the 1 of L'ORA is written before its apostrophe. An
            // apostrophe that opens a word finds the word empty and is dropped, and a second in a
            // row is not added.
            endRun();
            if (!word.isEmpty() && word.back() != u'\'')
                word += u'\'';
        } else if (QChar::isPunct(c)) {
            // The run goes on across other punctuation: PRE-TEST counts as one word of 7.
            continue;
        } else {
            ++run;
        }
    }
    endWord();
    return words.join(QStringLiteral(", "));
}

QString PhraseFromLengths(WordView letters, QStringView lengths)
{
    QString phrase;
    std::size_t used = 0;
    const QStringList words = lengths.toString().split(QStringLiteral(", "));
    for (const QString &word : words) {
        if (!phrase.isEmpty())
            phrase += u' ';
        // "1'3" splits into 1 and 3, "2'" into 2 and an empty piece. An empty lengths text gives a
        // single empty piece at index 0, which fails the number test below.
        const QStringList pieces = word.split(u'\'');
        for (qsizetype p = 0; p < pieces.size(); ++p) {
            // An apostrophe that ends the word (PO').
            if (p > 0 && p == pieces.size() - 1 && pieces[p].isEmpty()) {
                phrase += u'\'';
                continue;
            }
            bool number = false;
            const int length = pieces[p].toInt(&number);
            // Comparing with the number written anew refuses forms that toInt would take, such as
            // "+4" or "04"; the sum keeps the reads from letters within bounds.
            if (!number || length <= 0 || pieces[p] != QString::number(length)
                || used + std::size_t(length) > letters.size())
                return {};
            if (p > 0)
                phrase += u'\'';
            for (int k = 0; k < length; ++k)
                AppendCell(phrase, letters[used++]);
        }
    }
    return used == letters.size() ? phrase : QString();
}

std::vector<ChiaveShortfall> ChiaveShortfalls(const QStringList &words, QStringView phrase)
{
    const Word letters = ChiaveLetters(phrase);
    if (letters.empty())
        return {};
    std::map<char32_t, int> owed;
    for (const QString &word : words) {
        for (const Cell c : CellsOf(word)) {
            if (TakesADecoy(c))
                ++owed[c];
        }
    }
    // With PERCHÉ and NÉ listed and one É in the phrase, the count for É goes from 2 to 1 and is
    // reported as 1 missing. A count below zero is a surplus, which the loop below passes over.
    for (const Cell c : letters) {
        if (const auto it = owed.find(c); it != owed.end())
            --it->second;
    }
    std::vector<ChiaveShortfall> shortfalls;
    for (const auto &[c, missing] : owed) {
        if (missing > 0)
            shortfalls.push_back({c, missing, !TakesNoChiaveCell(c)});
    }
    return shortfalls;
}

QString ChiaveExampleWord(char32_t c, const QStringList &words)
{
    static const std::map<char32_t, QStringList> kExamples = {
        {U'À', {"GIÀ", "LÀ", "PAPÀ"}},      {U'È', {"È", "CAFFÈ", "TÈ"}},
        {U'É', {"PERCHÉ", "NÉ", "POICHÉ"}}, {U'Ì', {"COSÌ", "LÌ", "SÌ"}},
        {U'Ò', {"PERÒ", "PUÒ", "FARÒ"}},    {U'Ù', {"PIÙ", "GIÙ", "VIRTÙ"}},
    };
    const auto found = kExamples.find(c);
    if (found == kExamples.end())
        return {};
    const auto holdsAListedWord = [&](const Word &example) {
        return std::any_of(words.begin(), words.end(), [&](const QString &word) {
            Word cells = CellsOf(word);
            // An empty word would be found in every example and rule them all out.
            if (cells.empty())
                return false;
            if (example.find(cells) != Word::npos)
                return true;
            std::reverse(cells.begin(), cells.end());
            return example.find(cells) != Word::npos;
        });
    };
    // The first example that passes wins: with GIÀ listed, À gives LÀ. With È itself listed, all
    // three of its examples hold it and the result is empty.
    for (const QString &example : found->second) {
        if (!holdsAListedWord(ToWord(example)))
            return example;
    }
    return {};
}

} // namespace vg
