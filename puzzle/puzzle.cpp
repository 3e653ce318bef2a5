#include "puzzle.h"

#include "arrangement.h"
#include "chiavearrangement.h"
#include "completion.h"
#include "readings.h"
#include "texts.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace vg {

Puzzle::Puzzle() : m_title(kNewPuzzleTitle), m_size(SquareSize(kMaxGridSize))
{ }

bool Puzzle::setSize(QStringView rowsText, QStringView colsText)
{
    // The listed words were checked against m_size when they were entered, so a later change could
    // leave one longer than the grid.
    if (m_stage != Stage::Sizing)
        return false;
    m_size = SizeRule(rowsText, colsText);
    return true;
}

// Charges each word its full cell count, with no credit for cells that crossing words might share,
// so this is a budget for entry and not the number of free cells. The last word may overrun it:
// with 100 cells and 98 used, a word of 5 is still taken and leaves -3.
long long Puzzle::availableChars() const
{
    long long left = m_size.cells();
    for (const QString &word : m_words)
        left -= CellCount(word);
    return left;
}

bool Puzzle::entryOpen() const
{
    // Asks only whether anything is left, not whether the next word fits in it. That is why the
    // result of availableChars can fall below 0.
    return m_stage == Stage::Sizing || availableChars() > 0;
}

bool Puzzle::listFull() const
{
    return !entryOpen() || m_words.size() >= kMaxListedWords;
}

WordAdded Puzzle::addWord(QStringView typed)
{
    WordAdded added;
    // WordAdded starts out as Closed, so returning it untouched reports that entry is stopped.
    if (!entryOpen())
        return added;
    const WordEntry entry = DecideWordEntry(typed, m_size);
    // Blank input is let through to the switch, so that it stays ignored without a message even
    // when the list is full. With a full list, any other input reports TooMany, whatever else is
    // wrong with it.
    if (entry.outcome != WordEntry::Outcome::Empty && m_words.size() >= kMaxListedWords) {
        // Every listed word is tried at set-up, and a run tries no more than these.
        added.outcome = WordAdded::Outcome::TooMany;
        return added;
    }
    switch (entry.outcome) {
    case WordEntry::Outcome::Empty: added.outcome = WordAdded::Outcome::Empty; return added;
    case WordEntry::Outcome::UnfitCharacter:
        added.outcome = WordAdded::Outcome::UnfitCharacter;
        return added;
    case WordEntry::Outcome::RightToLeft:
        added.outcome = WordAdded::Outcome::RightToLeft;
        return added;
    case WordEntry::Outcome::NoCell:
    case WordEntry::Outcome::NotInCodePage:
        added.outcome = entry.outcome == WordEntry::Outcome::NoCell
                          ? WordAdded::Outcome::NoCell
                          : WordAdded::Outcome::NotInCodePage;
        added.character = entry.character;
        return added;
    case WordEntry::Outcome::TooShort: added.outcome = WordAdded::Outcome::TooShort; return added;
    case WordEntry::Outcome::TooLong: added.outcome = WordAdded::Outcome::TooLong; return added;
    case WordEntry::Outcome::Accepted: break;
    }

    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Finds the first listed word that sorts strictly after the new one, so equal words keep their
    // order of entry: CANE added to CANE, GATTO stops at GATTO and gets index 1. With none
    // greater, the place is the end of the list.
    const auto place = std::find_if(m_words.cbegin(), m_words.cend(), [&](const QString &listed) {
        return collator.compare(listed, entry.word) > 0;
    });
    // Taken as a number before the insertion, which invalidates the iterator.
    const auto index = static_cast<int>(place - m_words.cbegin());
    m_words.insert(index, entry.word);
    // A grid laid before this word does not hold it.
    m_listed.insert(m_listed.begin() + index, Listed{false, m_stage == Stage::Completed});
    if (m_stage == Stage::Sizing)
        m_stage = Stage::Listing;
    // Must follow the making of the new mark above, which reads the stage: this call can turn
    // Completed into Listing.
    dropGridLaidForChiave();

    added.outcome = WordAdded::Outcome::Accepted;
    added.word = entry.word;
    added.index = index;
    added.usedUp = availableChars() <= 0;
    return added;
}

namespace {

QString refusalText(const WordAdded &added, const GridSize &size)
{
    switch (added.outcome) {
    case WordAdded::Outcome::TooLong: return TooLongText(size);
    case WordAdded::Outcome::TooShort: return TooShortText();
    case WordAdded::Outcome::UnfitCharacter: return UnfitCharacterText();
    case WordAdded::Outcome::RightToLeft: return RightToLeftText();
    case WordAdded::Outcome::NoCell: return NoCellText(added.character);
    case WordAdded::Outcome::NotInCodePage: return NotInCodePageText(added.character);
    case WordAdded::Outcome::TooMany: return TooManyWordsText();
    case WordAdded::Outcome::Accepted:
    case WordAdded::Outcome::Empty:
    // These outcomes have no message; enterText deals with them itself before it asks for a text.
    case WordAdded::Outcome::Closed: break;
    }
    return {};
}

} // namespace

TextEntered Puzzle::enterText(const QString &text)
{
    TextEntered entered;
    entered.rest = text;
    std::vector<qsizetype> starts;
    const QStringList lines = EntryLines(text, &starts);
    // The text as typed from that line on: its commas and line breaks as they were.
    const auto linesFrom = [&](qsizetype first) {
        const QString rest
            = first < lines.size() ? text.mid(starts[std::size_t(first)]) : QString();
        return rest.trimmed().isEmpty() ? QString() : rest;
    };
    const bool aList = std::count_if(lines.begin(), lines.end(),
                                     [](const QString &line) { return !line.trimmed().isEmpty(); })
                     > 1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const WordAdded added = addWord(lines[i]);
        switch (added.outcome) {
        case WordAdded::Outcome::Empty: continue;
        case WordAdded::Outcome::Closed: return entered;
        case WordAdded::Outcome::Accepted: break;
        default:
            // The refused line and those after it stay for correction; in a list, the message
            // says which word stopped it.
            entered.rest = linesFrom(i);
            entered.refusedLength = lines[i].size();
            entered.message = refusalText(added, m_size);
            if (aList)
                entered.message = PastedWordRefusedText(lines[i].trimmed(), entered.message);
            return entered;
        }
        ++entered.accepted;
        entered.rest.clear();
        // Among many words a repeated one goes unseen, where a word typed alone shows twice in
        // the list as it goes in.
        if (aList && m_words.count(added.word) > 1 && !entered.repeated.contains(added.word))
            entered.repeated << added.word;
        if (added.usedUp) {
            // Entry stops; the lines not entered wait in the field for a removal, and the message
            // says where the list stopped.
            entered.rest = linesFrom(i + 1);
            entered.message = UsedUpText();
            const auto next
                = std::find_if(lines.begin() + i + 1, lines.end(),
                               [](const QString &line) { return !line.trimmed().isEmpty(); });
            if (next != lines.end())
                entered.message = PastedWordRefusedText(next->trimmed(), entered.message);
            return entered;
        }
    }
    return entered;
}

bool Puzzle::removeWord(int index)
{
    if (index < 0 || index >= m_words.size())
        return false;
    const bool gridKept = !chiaveGridShown() || chiaveGridKeepsWithout(index);
    const QString word = m_words.takeAt(index);
    const Listed removed = m_listed[std::size_t(index)];
    m_listed.erase(m_listed.begin() + index);
    if (!gridKept)
        dropGridLaidForChiave();
    // Equal words are one word to the grid: with the one it holds gone, a copy listed since
    // stands for it.
    if (removed.inGrid) {
        for (qsizetype i = 0; i < m_words.size(); ++i) {
            Listed &listed = m_listed[std::size_t(i)];
            if (m_words.at(i) == word && !listed.inGrid) {
                listed = removed;
                break;
            }
        }
    }
    return true;
}

void Puzzle::clear()
{
    // A new puzzle starts without the last one's phrase; undo brings it back with the list.
    m_chiave = {};
    m_words.clear();
    m_listed.clear();
    // The grids and sWords keep their old content; only the stage takes them off show, so readers
    // must look at it first.
    m_stage = Stage::Sizing;
    ++m_revision;
}

bool Puzzle::printable() const
{
    // Words that set-up left out do not stop printing, since their marks have only inGrid off.
    // Removing the late words makes the puzzle printable again.
    return m_stage == Stage::Completed
        && std::none_of(m_listed.begin(), m_listed.end(),
                        [](const Listed &word) { return word.addedSinceCompletion; });
}

bool Puzzle::sameListState(const Puzzle &other) const
{
    // Without a grid on show the revision tells nothing: clear-all of an empty list is no change.
    const bool gridShown = m_stage == Stage::SetUp || m_stage == Stage::Completed;
    // The cells of the grids are not compared; the revision stands for them.
    return m_stage == other.m_stage && m_size == other.m_size && m_words == other.m_words
        && m_listed == other.m_listed && m_chiave == other.m_chiave
        && (!gridShown || m_revision == other.m_revision);
}

void Puzzle::restoreListFrom(const Puzzle &step)
{
    QString title = std::move(m_title);
    const bool easy = m_easy;
    // Takes over the whole step, revision included, so that number can go down here. A new member
    // of the class will follow the undo history unless it is saved before this line and put back
    // after it.
    const int restores = m_restores;
    *this = step;
    m_title = std::move(title);
    m_easy = easy;
    m_restores = restores;
}

bool Puzzle::setChiave(const Chiave &chiave)
{
    // The definition changes no cell: a completed grid keeps its phrase and takes another one.
    if (!chiaveOpen()) {
        if (!definitionOpen() || chiave.phrase != m_chiave.phrase)
            return false;
        m_chiave.definition = chiave.definition;
        return true;
    }
    m_chiave = chiave;
    // A grid laid for other free cells could not show this phrase; nor one that left a word
    // out, whose letters the pupils would find among the phrase's.
    const bool allLaid = std::none_of(m_listed.begin(), m_listed.end(),
                                      [](const Listed &word) { return !word.inGrid; });
    if (m_stage == Stage::SetUp && chiave.isSet()
        && (!allLaid || !PhraseFits(sGrid, ChiaveLetters(chiave.phrase), ListedWords(m_words)))) {
        m_stage = Stage::Listing;
        ++m_revision;
    }
    return true;
}

QString Puzzle::questionBeforeEntry(const QString &text) const
{
    if (!chiaveGridShown())
        return {};
    // What the entry would take, line by line, is what it takes: tried on a copy.
    Puzzle after = *this;
    const int accepted = after.enterText(text).accepted;
    if (after.m_stage != Stage::Listing)
        return {};
    return ChiaveGridGoesOnEntryQuestionText(accepted);
}

QString Puzzle::questionBeforeRemoval(int index) const
{
    if (index < 0 || index >= m_words.size() || !chiaveGridShown() || chiaveGridKeepsWithout(index))
        return {};
    return ChiaveGridGoesOnRemovalQuestionText(m_words.at(index));
}

bool Puzzle::chiaveGridShown() const
{
    return m_chiave.isSet() && (m_stage == Stage::SetUp || m_stage == Stage::Completed);
}

bool Puzzle::chiaveGridKeepsWithout(int index) const
{
    if (!m_listed[std::size_t(index)].inGrid)
        return true;
    QStringList others = m_words;
    const QString word = others.takeAt(index);
    // A word listed twice is hidden twice: listed once, it would read once too often.
    if (others.contains(word))
        return false;
    const Grid &solution = m_stage == Stage::SetUp ? sGrid : sGridTemp;
    // The cells the pupils cross out for the other words; what is left is the phrase only when
    // the word's cells are among them.
    Grid crossed(solution.rows(), solution.cols(), kEmptyCell);
    const auto cross = [&](const Reading &reading, Grid &into) {
        const Step step = DirectionStep(reading.direction);
        for (int k = 0; k < reading.length; ++k)
            into.set(reading.row + k * step.row, reading.col + k * step.col, U'#');
    };
    for (const Reading &reading : KeyReadings(solution, others))
        cross(reading, crossed);
    Grid own(solution.rows(), solution.cols(), kEmptyCell);
    for (const Reading &reading : ReadingsOf(solution, CellsOf(word)))
        cross(reading, own);
    for (int row = 1; row <= solution.rows(); ++row) {
        for (int col = 1; col <= solution.cols(); ++col) {
            if (own.at(row, col) != kEmptyCell && crossed.at(row, col) == kEmptyCell)
                return false;
        }
    }
    return true;
}

void Puzzle::dropGridLaidForChiave()
{
    // The free cells were counted for the list as it was: a word added could read in the
    // phrase's letters, and one removed would leave its letters among them.
    if (chiaveGridShown()) {
        m_stage = Stage::Listing;
        ++m_revision;
    }
}

FreeCellRange Puzzle::freeCellRange() const
{
    // Sorts the list afresh, since sWords may date from an earlier list. The range is worked out
    // for the puzzle's own mode, not for a forward-only set-up.
    return FreeCellsFor(m_size.rows, m_size.cols, SortForPlacement(m_words),
                        placementBounds(false));
}

std::vector<std::pair<int, int>> Puzzle::chiaveCells() const
{
    if (!m_chiave.isSet())
        return {};
    if (m_stage == Stage::SetUp)
        return FreeCells(sGrid);
    // Completion has filled the free cells of sGrid, so they are looked up in the grid kept from
    // before.
    if (m_stage == Stage::Completed)
        return FreeCells(sGridTemp);
    return {};
}

bool Puzzle::notInGrid(int index) const
{
    // The marks outlive a grid that was dropped back to Listing, so they count only while one is
    // on show.
    if (m_stage != Stage::SetUp && m_stage != Stage::Completed)
        return false;
    return index >= 0 && index < m_words.size() && !m_listed[std::size_t(index)].inGrid;
}

void Puzzle::sortForPlacement()
{
    sWords = SortForPlacement(m_words);
}

// The values are given by position: two numbers, then two flags. Swapping either pair would still
// compile.
PlacementBounds Puzzle::placementBounds(bool forwardOnly) const
{
    // The whole-text readings bound the draws (the window keeps them within 10..21), the size
    // readings where the texts are not plain numbers.
    return {
        std::clamp(m_size.rowsBounds.value_or(m_size.rows), 0.0, 32767.0),
        std::clamp(m_size.colsBounds.value_or(m_size.cols), 0.0, 32767.0),
        m_easy,
        forwardOnly,
    };
}

SetUpDone Puzzle::setUp(RandomSource &random, bool forwardOnly)
{
    SetUpDone result;
    if (m_words.isEmpty())
        return result;
    const QStringList placement = SortForPlacement(m_words);
    const PlacementBounds bounds = placementBounds(forwardOnly);
    Arrangement kept;
    if (m_chiave.isSet()) {
        const Word letters = ChiaveLetters(m_chiave.phrase);
        ChiaveArrangement found
            = ArrangeForChiave(m_size.rows, m_size.cols, placement, bounds, letters, random);
        const int count = int(letters.size());
        switch (found.outcome) {
        case ChiaveArrangement::Outcome::Found: break;
        case ChiaveArrangement::Outcome::TooManyFree:
            result.chiaveProblem
                = ChiaveTooManyFreeText(found.range.least, count, smallerGridExists());
            return result;
        case ChiaveArrangement::Outcome::TooFewFree:
            result.chiaveProblem = ChiaveTooFewFreeText(found.range.most, count);
            return result;
        case ChiaveArrangement::Outcome::NotFound:
            result.chiaveProblem = ChiaveNotFoundText(count);
            return result;
        }
        kept.grid = std::move(found.grid);
        kept.run = std::move(found.run);
    } else {
        kept = ArrangeWords(m_size.rows, m_size.cols, placement, bounds, random);
    }
    sWords = placement;
    sGridTemp = Grid(m_size.rows, m_size.cols, kNoCell);
    sGrid = std::move(kept.grid);
    result.done = true;
    result.unplaced = UnplacedItems(m_words, kept.run);
    m_listed.assign(std::size_t(m_words.size()), Listed{true, false});
    for (const int i : result.unplaced) {
        m_listed[std::size_t(i)].inGrid = false;
        result.unplacedWords << m_words.at(i);
    }
    m_gridEasy = bounds.easy || forwardOnly;
    m_stage = Stage::SetUp;
    ++m_revision;
    return result;
}

bool Puzzle::complete(RandomSource &random)
{
    if (m_stage != Stage::SetUp)
        return false;
    if (m_chiave.isSet()) {
        // Set-up, setChiave and the list's changes keep a laid grid and its phrase together.
        const Word letters = ChiaveLetters(m_chiave.phrase);
        // Tested before anything is written, so a refusal leaves the puzzle set up as it was.
        if (!PhraseFits(sGrid, letters, ListedWords(m_words)))
            return false;
        CompleteWithPhrase(sGrid, sGridTemp, letters);
    } else {
        CompleteGrid(sGrid, sGridTemp, random, m_words);
    }
    m_stage = Stage::Completed;
    ++m_revision;
    return true;
}

Puzzle Puzzle::anotherVersion(RandomSource &random, bool forwardOnly) const
{
    Puzzle version = *this;
    // The versions of a class read as the grid on show does, not as the mode for the next set-up.
    version.m_easy = m_gridEasy;
    version.m_stage = Stage::Listing;
    version.setUp(random, forwardOnly);
    version.complete(random);
    return version;
}

std::vector<Reading> Puzzle::answerKey() const
{
    // setUp blanks sGridTemp and complete fills it, so the key holds the words only from
    // completion on.
    return KeyReadings(sGridTemp, m_words);
}

void Puzzle::restore(const QString &title, int size, const QStringList &words, const Grid &grid,
                     const Grid &solution, const Chiave &chiave)
{
    setTitle(title);
    m_chiave = chiave;
    m_size = SquareSize(size);
    m_words = words;
    sGrid = Grid(size, size, kEmptyCell);
    sGridTemp = Grid(size, size, kNoCell);
    for (int row = 1; row <= size; ++row) {
        for (int col = 1; col <= size; ++col) {
            sGrid.set(row, col, grid.at(row, col));
            sGridTemp.set(row, col, solution.at(row, col));
        }
    }
    sortForPlacement();
    m_easy = true;
    m_listed.assign(std::size_t(words.size()), Listed{});
    for (qsizetype i = 0; i < words.size(); ++i) {
        const std::vector<Reading> readings = ReadingsOf(sGridTemp, CellsOf(words[i]));
        m_listed[std::size_t(i)].inGrid = !readings.empty();
        for (const Reading &reading : readings)
            m_easy = m_easy && reading.direction <= kLastEasyDirection;
    }
    m_gridEasy = m_easy;
    m_stage = Stage::Completed;
    ++m_revision;
    ++m_restores;
}

namespace {

// What the phrase owes the words' characters beyond A to Z, the fill placing no decoy of them;
// empty when it owes nothing.
QString ChiaveOwedText(const QStringList &words, const QString &phrase)
{
    QStringList characters;
    QList<int> missing;
    QStringList examples;
    QStringList signs;
    for (const ChiaveShortfall &shortfall : ChiaveShortfalls(words, phrase)) {
        if (!shortfall.holdable) {
            signs << FromCell(shortfall.character);
            continue;
        }
        characters << FromCell(shortfall.character);
        missing << shortfall.missing;
        if (const QString example = ChiaveExampleWord(shortfall.character, words);
            !example.isEmpty())
            examples << example;
    }
    QStringList texts;
    for (const QString &text :
         {ChiaveLettersOwedText(characters, missing, examples), ChiaveSignsUnheldText(signs)}) {
        if (!text.isEmpty())
            texts << text;
    }
    return texts.join(QStringLiteral("\n\n"));
}

} // namespace

ChiaveCheck CheckChiave(const Puzzle &puzzle, QStringView typed, const FreeCellRange &range,
                        QStringView definition, const CodePage &codePage)
{
    ChiaveCheck check;
    check.entry = DecideChiave(typed, puzzle.size(), codePage);
    const int letters = check.entry.letters;
    switch (check.entry.outcome) {
    case ChiaveEntry::Outcome::Empty:
        check.acceptable = true;
        check.text = NoChiaveText(range.least, range.most);
        return check;
    // Refused by word entry's rules, and said of the phrase.
    case ChiaveEntry::Outcome::UnfitCharacter: check.text = UnfitCharacterText(true); return check;
    case ChiaveEntry::Outcome::RightToLeft: check.text = RightToLeftText(true); return check;
    case ChiaveEntry::Outcome::NoCell:
        check.text = NoCellText(check.entry.character, true);
        return check;
    case ChiaveEntry::Outcome::NotInCodePage:
        check.text = NotInCodePageText(check.entry.character, true);
        return check;
    case ChiaveEntry::Outcome::TooLong:
        check.text = ChiaveTooLongText(letters, puzzle.size().cells());
        return check;
    case ChiaveEntry::Outcome::Accepted: break;
    }
    // Said at once, where it matters, rather than by the save once the sheet is ready.
    if (const QString letter = codePage.firstLacking(definition.toString()); !letter.isEmpty()) {
        check.text = DefinitionNotInCodePageText(letter);
        return check;
    }
    check.acceptable = true;
    if (!puzzle.chiaveOpen()) {
        check.fits = true;
        check.text = ChiavePhraseLockedText();
        return check;
    }
    check.fits = range.holds(letters);
    if (letters < range.least)
        check.text = ChiaveTooManyFreeText(range.least, letters, puzzle.smallerGridExists());
    else if (letters > range.most)
        check.text = ChiaveTooFewFreeText(range.most, letters);
    else
        check.text = ChiaveFitsText(letters, range.least, range.most);
    // Said whether or not it fits, under the count: the teacher mends both in the same phrase.
    if (const QString owed = ChiaveOwedText(puzzle.words(), check.entry.phrase); !owed.isEmpty())
        check.text += QStringLiteral("\n\n") + owed;
    return check;
}

QString ChiaveLine(const Chiave &chiave)
{
    if (!chiave.isSet())
        return {};
    // The line is given the phrase's lengths and the definition, not the phrase itself.
    return ChiaveLineText(ChiaveLengths(chiave.phrase), chiave.definition);
}

ControlStates ControlsFor(Stage stage, bool roomLeft, bool wordAddedSinceCompletion, bool chiaveSet,
                          bool wordSelected)
{
    ControlStates states;
    const bool listed = stage != Stage::Sizing;
    const bool laid = stage == Stage::SetUp || stage == Stage::Completed;
    states.setUp = listed;
    states.clearAll = listed;
    states.complete = stage == Stage::SetUp;
    states.printAndSave = stage == Stage::Completed && !wordAddedSinceCompletion;
    states.sizeFields = !listed;
    states.entry = !listed || roomLeft;
    states.gridShown = laid;
    states.answerKey = stage == Stage::Completed;
    // As Puzzle::definitionOpen: a completed grid would have to be set up anew for another phrase,
    // not for another definition.
    states.chiave = stage == Stage::Listing || stage == Stage::SetUp
                 || (stage == Stage::Completed && chiaveSet);
    // In every stage: a word removed after completion leaves the grid as it is.
    states.remove = wordSelected;
    return states;
}

ControlStates ControlsFor(const Puzzle &puzzle, int selectedWord)
{
    return ControlsFor(puzzle.stage(), puzzle.availableChars() > 0,
                       puzzle.stage() == Stage::Completed && !puzzle.printable(),
                       puzzle.chiave().isSet(),
                       selectedWord >= 0 && selectedWord < puzzle.words().size());
}

SettingFields SettingFieldsFor(const Puzzle &puzzle)
{
    return {puzzle.title(), QString::number(puzzle.size().rows),
            QString::number(puzzle.size().cols), puzzle.easy()};
}

} // namespace vg
