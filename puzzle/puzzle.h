#pragma once

// The puzzle being made, as one value: what the window shows, what output/ prints and saves.

#include "chiave.h"
#include "chiavearrangement.h"
#include "entry.h"
#include "grid.h"
#include "placement.h"
#include "random.h"
#include "readings.h"
#include "sizefields.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace vg {

// Where the work on a puzzle stands.
enum class Stage {
    Sizing,    // no word accepted since start-up or clear-all: the size can still change
    Listing,   // the size is fixed; words are listed, no grid is laid yet
    SetUp,     // the words are laid into a grid of "." cells
    Completed, // the empty cells are filled: the puzzle can be printed and saved
};

// What a word typed and confirmed came to.
struct WordAdded
{
    enum class Outcome {
        Accepted,
        Empty,          // nothing but blanks: ignored without a message
        TooShort,       // fewer than kMinWordLength characters
        TooLong,        // longer than the rows or the columns
        UnfitCharacter, // holds a character that cannot stand alone in a cell
        RightToLeft,    // holds a letter of a right-to-left script
        NoCell,         // holds a character that cannot show in one cell (see character)
        NotInCodePage,  // (Windows) holds a letter the puzzle's file could not hold
        TooMany,        // the list holds kMaxListedWords words already
        Closed,         // entry is stopped: the available characters are used up
    };
    Outcome outcome = Outcome::Closed;
    // The accepted word as listed, and its place in the list.
    QString word;
    int index = -1;
    // The accepted word used the available characters up: entry stops.
    bool usedUp = false;
    // With NoCell and NotInCodePage: the character.
    QString character;
};

// What Enter in the entry field came to: its text is entered line after line (EntryLines), each
// as if typed and confirmed alone, until a line is refused or the characters run out.
struct TextEntered
{
    int accepted = 0;
    // Why entry stopped, as the error box says it; empty when every line was taken.
    QString message;
    // What the field holds afterwards: nothing once a word is taken and no line is left; the text
    // as typed from the refused line on, or from the first line not entered when the characters
    // ran out; the text as it was when nothing was taken or refused.
    QString rest;
    // With a refused line: its length at the start of rest, which is all the field selects, so
    // that the correction typed over it leaves the lines after it as they were.
    qsizetype refusedLength = 0;
    // From a list of several lines: the words it brought that the list now holds more than once
    // (each is hidden as often as it is listed), in the order they came.
    QStringList repeated;
};

// The phrase that the letters left over spell, read row by row, and its definition, if any.
struct Chiave
{
    QString phrase; // as DecideChiave keeps it; empty for no chiave
    QString definition;

    bool isSet() const { return !phrase.isEmpty(); }
    friend bool operator==(const Chiave &, const Chiave &) = default;
};

// What set-up came to.
struct SetUpDone
{
    // False when nothing was laid: no word listed, or the chiave found no arrangement (see
    // chiaveProblem). Nothing changed then.
    bool done = false;
    // Why the words could not be laid around the chiave, as the user is told it.
    QString chiaveProblem;
    // The list positions of the words that the run left out of the grid, in list order, and
    // those words.
    std::vector<int> unplaced;
    QStringList unplacedWords;
};

class Puzzle
{
public:
    // A 21 x 21 puzzle with no words, easy, titled "NUOVO VERBAGRILLO".
    Puzzle();

    Stage stage() const { return m_stage; }

    const QString &title() const { return m_title; }
    // The title as printed and as the file's name: without the blanks at its ends.
    void setTitle(const QString &title) { m_title = title.trimmed(); }
    // The mode the next set-up lays the words in.
    bool easy() const { return m_easy; }
    void setEasy(bool easy) { m_easy = easy; }
    // Whether the grid on show was laid in the straight directions alone (easy, or forward
    // only): what a drag on it may select and what its other versions keep, whatever the mode
    // has said since for the next set-up.
    bool gridEasy() const { return m_gridEasy; }

    // The size, by the size rule over the two size fields' texts. Taken only while sizing;
    // returns whether it was.
    bool setSize(QStringView rowsText, QStringView colsText);
    const GridSize &size() const { return m_size; }
    // Whether a grid smaller than this size could be chosen (only after clear-all, once a word is
    // listed).
    bool smallerGridExists() const
    {
        return m_size.rows > kMinGridSize || m_size.cols > kMinGridSize;
    }
    // The grid's cells less the characters of the listed words (below 0 once a word overran).
    long long availableChars() const;
    // Whether a word can be entered: always while sizing, afterwards while characters are left.
    bool entryOpen() const;
    // Whether the list takes no more words: entry is closed, or it holds kMaxListedWords.
    bool listFull() const;

    // The words in list order: ascending without regard to case, by the collation of the default
    // locale; a word goes after the equal ones already listed.
    const QStringList &words() const { return m_words; }
    // Enters a word as typed, by the entry rules. The first accepted word fixes the size. With a
    // chiave, a grid laid goes, to be set up anew around the new list: its free cells were
    // counted without the word.
    WordAdded addWord(QStringView typed);
    // Enters the text of the entry field, line after line.
    TextEntered enterText(const QString &text);
    // Removes the word at that list position; false when there is none. The size stays fixed.
    // With a chiave, a grid laid goes unless it never held the word, or every cell of the word
    // is a cell of another listed word (ORO inside TESORO): its letters would otherwise stay
    // among the phrase's.
    bool removeWord(int index);
    // Before the text is entered, or the word at that list position removed: the question to ask
    // (No by default) when the change would take the grid laid for the chiave off the screen;
    // empty when the grid stays, when there is none, and when the change would change nothing.
    QString questionBeforeEntry(const QString &text) const;
    QString questionBeforeRemoval(int index) const;
    // Back to sizing: no word and no chiave, the size open again. Title, mode and size stay.
    void clear();

    const Chiave &chiave() const { return m_chiave; }
    // Whether the chiave can be set: from the first listed word until completion.
    bool chiaveOpen() const { return m_stage == Stage::Listing || m_stage == Stage::SetUp; }
    // Whether its definition can be set: while the chiave can, and once the grid is complete with
    // a phrase, which no longer changes, as the grid's free cells hold it. The definition is on
    // the sheet's line only.
    bool definitionOpen() const
    {
        return chiaveOpen() || (m_stage == Stage::Completed && m_chiave.isSet());
    }
    // Sets the chiave (a phrase as DecideChiave accepted it, or none); false when not open, or
    // when the grid is complete and the phrase is not the one it holds. A grid on show stays when
    // the phrase fits in its free cells, else it goes, for a set-up anew.
    bool setChiave(const Chiave &chiave);
    // How many cells the listed words leave free on the grid, as the chiave needs them.
    FreeCellRange freeCellRange() const;
    // The cells the chiave fills, in reading order: the free cells of the grid on show; none
    // without a chiave.
    std::vector<std::pair<int, int>> chiaveCells() const;

    // Whether a listed word is not in the grid on show: the last set-up left it out, or it was
    // added after that set-up. False while no grid is laid.
    bool notInGrid(int index) const;

    // Lays the listed words into a new grid of the size, at positions drawn from random: run
    // after run until one places every word, else the fullest of kMaxRuns runs. Forward only,
    // the words go left to right and top to bottom alone, whatever the mode. With a chiave, every
    // word is laid and exactly as many cells stay free as the phrase has letters, or nothing is
    // laid at all.
    SetUpDone setUp(RandomSource &random, bool forwardOnly = false);
    // Fills the empty cells with random characters, keeping the solution; no fill character
    // completes a second reading of a listed word. With a chiave, the phrase's letters fill them
    // in reading order instead; never where they would make a listed word read. Only once a grid is
    // set up and not yet completed; returns whether it ran.
    bool complete(RandomSource &random);
    // A completed puzzle as it was saved: its title (without blanks at its ends, which an older
    // version kept), size, words (in list order), finished grid
    // and solution. The mode is hard when a word of the solution runs diagonally; a listed word
    // that the solution does not hold is not in the grid.
    void restore(const QString &title, int size, const QStringList &words, const Grid &grid,
                 const Grid &solution, const Chiave &chiave = {});

    // Another arrangement of the completed puzzle's list: the same title, size, mode (or forward
    // only) and chiave, set up and completed anew from random, as fair as the first. With a
    // chiave that found no arrangement, the version is left listing (not completed).
    Puzzle anotherVersion(RandomSource &random, bool forwardOnly) const;

    // Where the answer key shows the listed words in the grid (KeyReadings of the solution).
    std::vector<Reading> answerKey() const;

    // Numbers the grids put on show: set-up, completion, restore and clear-all each make another,
    // one above the revision before; undo and redo bring a grid back with the number it had. A
    // file saved at one revision holds the puzzle on show while the revision stays.
    int revision() const { return m_revision; }
    // Counts the restores. Only a restore brings a title, a size and a mode of its own: at any
    // other time they come from the window's fields, which must then be left as the user has them.
    int restores() const { return m_restores; }

    // Completed, and no word listed since that is still listed: what is printed is what the grid
    // holds.
    bool printable() const;

    // Whether the other puzzle is this one as far as the list's undo history goes: the same words
    // with the same marks, stage and size, and the same grid when one is on show. The title and
    // the mode are the user's fields, outside that history.
    bool sameListState(const Puzzle &other) const;
    // Brings back the puzzle as it was at a step of that history: its list, marks, stage and
    // grid, with the grid's revision, so that the window shows again the grid that comes back
    // (and a file saved of it is its own again). The title and the mode stay as typed since, and
    // restores() stays: undo leaves the window's fields as the user has them.
    void restoreListFrom(const Puzzle &step);

    // The placement order (set-up makes it anew): sWords(0) empty, then the words longest first.
    const QStringList &placementList() const { return sWords; }
    void sortForPlacement();
    // The grid: the placed words among "." cells after set-up, every cell a letter after
    // completion.
    const Grid &grid() const { return sGrid; }
    // After completion: the grid as it was before the random letters.
    const Grid &solution() const { return sGridTemp; }

private:
    PlacementBounds placementBounds(bool forwardOnly) const;
    // A grid is on show, laid for the chiave.
    bool chiaveGridShown() const;
    // Whether the chiave's grid on show keeps every promise without the word at that position.
    bool chiaveGridKeepsWithout(int index) const;
    // Sends a grid laid for the chiave back to listing.
    void dropGridLaidForChiave();

    QString m_title;
    bool m_easy = true;
    bool m_gridEasy = true;
    GridSize m_size;
    Stage m_stage = Stage::Sizing;
    QStringList m_words;
    // By list position: laid into the grid by the last set-up; listed after completion, so that
    // what is printed would ask for it without the grid holding it.
    struct Listed
    {
        bool inGrid = false;
        bool addedSinceCompletion = false;

        friend bool operator==(const Listed &, const Listed &) = default;
    };
    std::vector<Listed> m_listed;
    int m_revision = 0;
    int m_restores = 0;
    Chiave m_chiave;

    Grid sGrid;
    Grid sGridTemp;
    QStringList sWords;
};

// What the chiave dialog says of a phrase and a definition as they are typed.
struct ChiaveCheck
{
    ChiaveEntry entry;
    // What the dialog says: why the phrase or the definition is refused, or how the phrase stands
    // against the free cells, or (the grid complete) that only the definition can change.
    QString text;
    // The chiave can be set (no phrase is no chiave); it may still not fit the list as it stands.
    bool acceptable = false;
    // It fits the free cells as the list stands.
    bool fits = false;
};
// range: the puzzle's freeCellRange(), worked out once for the dialog. Word entry's rules refuse
// a phrase; a definition, only for a letter the code page of the puzzle's file lacks (on Windows,
// as the system's code page is by default). Once the grid is complete, the phrase is the grid's.
ChiaveCheck CheckChiave(const Puzzle &puzzle, QStringView typed, const FreeCellRange &range,
                        QStringView definition = {}, const CodePage &codePage = {});
// The sheet's chiave line; empty without a chiave.
QString ChiaveLine(const Chiave &chiave);

// Which controls of the window are enabled or shown.
struct ControlStates
{
    bool setUp = false;        // IMPOSTA IL VERBAGRILLO
    bool complete = false;     // COMPLETA LA GRIGLIA
    bool clearAll = false;     // CANCELLA TUTTO
    bool printAndSave = false; // STAMPA E SALVA
    bool sizeFields = false;
    bool entry = false;
    bool gridShown = false;
    bool answerKey = false; // the solution on the grid display
    bool chiave = false;    // the chiave's dialog
    bool remove = false;    // CANCELLA LA PAROLA SELEZIONATA

    friend bool operator==(const ControlStates &, const ControlStates &) = default;
};

// The controls for a stage. roomLeft: characters are left for words; wordAddedSinceCompletion:
// a word was listed after completion, so the grid lacks it; chiaveSet: the puzzle has a chiave,
// whose definition stays open once the grid is complete; wordSelected: a listed word is
// selected, which is all there is to remove.
ControlStates ControlsFor(Stage stage, bool roomLeft, bool wordAddedSinceCompletion,
                          bool chiaveSet = false, bool wordSelected = false);
// selectedWord: the list position of the word selected, -1 for none; a position the list no
// longer holds is none.
ControlStates ControlsFor(const Puzzle &puzzle, int selectedWord = -1);

// The title field, the size fields and the mode option as they show a puzzle: the window writes
// them so once a puzzle is restored (Puzzle::restores), and never otherwise.
struct SettingFields
{
    QString title;
    QString rows;
    QString cols;
    bool easy = true;

    friend bool operator==(const SettingFields &, const SettingFields &) = default;
};
SettingFields SettingFieldsFor(const Puzzle &puzzle);

} // namespace vg
