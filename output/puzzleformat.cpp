#include "puzzleformat.h"

#include "chiave.h"
#include "chiavearrangement.h"
#include "entry.h"
#include "puzzlelimits.h"
#include "texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <limits>

namespace vg {

QString WordListLine(const QStringList &words)
{
    return words.isEmpty() ? QString() : words.join(kWordSeparator) + QLatin1Char('.');
}

namespace {

QString sheetText(const Puzzle &puzzle, const QString &firstLine, const QString &chiaveLine,
                  const QStringList &listed)
{
    QString text = firstLine + kCrLf + kMakerAddress + kCrLf + kCrLf + GridText(puzzle.grid())
                 + kCrLf + kWordListHeading + kCrLf + kCrLf + WordListLine(listed);
    if (!chiaveLine.isEmpty())
        text += kCrLf + kCrLf + chiaveLine;
    return text;
}

} // namespace

QString SheetText(const Puzzle &puzzle, const QString &firstLine)
{
    return sheetText(puzzle, firstLine, ChiaveLine(puzzle.chiave()), puzzle.words());
}

QStringList NumberedWords(const QStringList &words)
{
    QStringList numbered;
    for (qsizetype i = 0; i < words.size(); ++i)
        numbered << NumberedWordText(int(i) + 1, words[i]);
    return numbered;
}

QString PrintDocumentText(const Puzzle &puzzle)
{
    return SheetText(puzzle, puzzle.title());
}

QString ChiaveSolutionLine(const Chiave &chiave)
{
    return chiave.isSet() ? ChiaveSolutionLineText(chiave.phrase, chiave.definition) : QString();
}

QString SolutionSheetText(const Puzzle &puzzle)
{
    return sheetText(puzzle, puzzle.title() + kSolutionTitleEnd,
                     ChiaveSolutionLine(puzzle.chiave()), NumberedWords(puzzle.words()));
}

QString PuzzleFileText(const Puzzle &puzzle)
{
    return PrintDocumentText(puzzle) + kCrLf + QStringLiteral(" ") + kCrLf + kSolutionHeading
         + kCrLf + GridText(puzzle.solution());
}

namespace {

// Whether a character can stand in a cell as the program writes one: nothing invisible, nothing
// that breaks a line.
bool visible(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return false;
    default: return true;
    }
}

// The cells of a grid row: size characters, each followed by a blank; none when the line is not
// such a row.
std::optional<std::vector<Cell>> rowCells(const QString &line, int size)
{
    const QList<uint> characters = line.toUcs4();
    if (characters.size() != 2 * size)
        return std::nullopt;
    std::vector<Cell> cells;
    for (qsizetype i = 0; i < characters.size(); i += 2) {
        if (characters[i + 1] != U' ' || !visible(characters[i]))
            return std::nullopt;
        cells.push_back(characters[i]);
    }
    return cells;
}

// The chiave's line: its lengths, then maybe the definition after an en dash, or a hyphen as
// one typed by hand (U+0096 is the en dash of the Windows code page read as Latin-1).
const QRegularExpression &chiaveLinePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(
            "^%1([0-9]+(?:'[0-9]+)*'?(?:, [0-9]+(?:'[0-9]+)*'?)*)(?: [\\x{2013}\\x{96}-] (.*))?$")
            .arg(QRegularExpression::escape(kChiaveLineStart)));
    return pattern;
}

// Whether the nearest of the folder and those above it that is there lets its files be seen: a
// file below one that does not may be there all the same.
bool canLookInside(const QString &folder)
{
    QFileInfo there(folder);
    while (!there.exists() && !there.isRoot() && there.absolutePath() != there.absoluteFilePath())
        there = QFileInfo(there.absolutePath());
    return !there.exists() || QDir(there.absoluteFilePath()).isReadable();
}

// The letters the chiave line's lengths ("4, 6", "1'3, 1, 6", "2'") add up to; nothing when
// they add past what an int counts, as lengths typed by hand may.
std::optional<int> lengthsTotal(const QString &lengths)
{
    int total = 0;
    for (const QString &length :
         lengths.split(QRegularExpression(QStringLiteral("[,' ]+")), Qt::SkipEmptyParts)) {
        bool counted = false;
        const qlonglong letters = length.toLongLong(&counted);
        if (!counted || letters > std::numeric_limits<int>::max() - total)
            return std::nullopt;
        total += int(letters);
    }
    return total;
}

} // namespace

std::optional<QString> DecodePuzzleText(const QByteArray &bytes)
{
    // UTF-8 first: text in another encoding is almost never valid UTF-8 by chance.
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
        // The Windows program writes the Western code page; Linux has it by name where Qt has ICU,
        // else Latin-1, which holds the same accented letters.
#ifdef Q_OS_WIN
    QStringDecoder other(QStringConverter::System);
#else
    QStringDecoder other("windows-1252");
    if (!other.isValid())
        other = QStringDecoder(QStringConverter::Latin1);
#endif
    text = other.decode(bytes);
    if (other.hasError())
        return std::nullopt;
    return text;
}

ReadOutcome ReadPuzzleFile(const QByteArray &bytes, const CodePage &codePage)
{
    ReadOutcome outcome;
    const auto wrong = [&outcome](const QString &problem,
                                  ReadOutcome::Failure failure = ReadOutcome::Failure::NotAPuzzle) {
        outcome.problem = problem;
        outcome.failure = failure;
        return outcome;
    };
    // Every line is read by the rules of entry on any system first: a letter this system's files
    // lack is said only of a file that is a saved puzzle in every other way.
    const CodePage anySystem(QStringConverter::Utf8);
    QString lacking;
    const std::optional<QString> decoded = DecodePuzzleText(bytes);
    if (!decoded)
        return wrong(UnreadableFileProblem());
    QString text = *decoded;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(u'\n'))
        text.chop(1);
    const QStringList lines = text.split(u'\n');
    const auto count = static_cast<int>(lines.size());
    // Lines are counted from 1, as an editor shows them.
    const auto line = [&lines](int number) { return lines[number - 1]; };
    // A chiave adds two lines after the list. A file of one more row has as many lines, but a
    // solution row never reads "Soluzione:", which stands where a chiave's file has it; a count
    // that no grid without a chiave has is read as one with it.
    const auto fits = [](int side) { return side >= kMinGridSize && side <= kMaxGridSize; };
    const int chiaveSize = (count - kPuzzleFileLines - kChiaveFileLines) / 2;
    const bool withChiave
        = count % 2 == 1 && fits(chiaveSize)
       && (line(chiaveSize + kPuzzleFileLines + kChiaveFileLines) == kSolutionHeading
           || !fits((count - kPuzzleFileLines) / 2));
    const int chiaveLines = withChiave ? kChiaveFileLines : 0;
    const int size = (count - kPuzzleFileLines - chiaveLines) / 2;
    if (count % 2 == 0 || !fits(size))
        return wrong(LineCountProblem(count, 2 * kMinGridSize + kPuzzleFileLines,
                                      2 * kMaxGridSize + kPuzzleFileLines + kChiaveFileLines));
    // The lines after the list, which a chiave moves down.
    const int after = size + chiaveLines;

    SavedPuzzle puzzle;
    // As the title field would hold it: a control character (a lone CR) is a blank there.
    puzzle.title = TitleText(line(1));
    if (puzzle.title.isEmpty())
        return wrong(EmptyTitleProblem());
    puzzle.size = size;
    puzzle.grid = Grid(size, size, kEmptyCell);
    puzzle.solution = Grid(size, size, kNoCell);
    for (int r = 1; r <= size; ++r) {
        const int number = 3 + r;
        const auto cells = rowCells(line(number), size);
        // A finished grid has a character in every cell: "." stands only in the solution.
        if (!cells || std::find(cells->begin(), cells->end(), kEmptyCell) != cells->end())
            return wrong(GridRowProblem(number, size));
        for (int c = 1; c <= size; ++c)
            puzzle.grid.set(r, c, (*cells)[std::size_t(c - 1)]);
    }
    const struct
    {
        int number;
        QString expected;
    } fixed[] = {
        {3, QString()},
        {size + 4, QString()},
        {size + 5, kWordListHeading},
        {size + 6, QString()},
        {after + 8, QStringLiteral(" ")},
        {after + 9, kSolutionHeading},
        // Without a chiave this is line 3 again.
        {withChiave ? size + 8 : 3, QString()},
    };
    for (const auto &expected : fixed) {
        if (line(expected.number) != expected.expected)
            return wrong(FixedLineProblem(expected.number, expected.expected));
    }
    const QString list = line(size + 7);
    if (!list.isEmpty()) {
        if (!list.endsWith(u'.'))
            return wrong(WordListProblem(size + 7));
        puzzle.words = list.chopped(1).split(kWordSeparator);
        // Each word as the list would have taken it, and no more of them than it takes.
        const GridSize gridSize = SquareSize(size);
        if (puzzle.words.size() > kMaxListedWords)
            return wrong(WordListProblem(size + 7));
        for (const QString &word : std::as_const(puzzle.words)) {
            const WordEntry entry = DecideWordEntry(word, gridSize, anySystem);
            if (entry.outcome != WordEntry::Outcome::Accepted || entry.word != word)
                return wrong(WordListProblem(size + 7));
            // A file from another system may hold a letter this one cannot write: the list is
            // right, the letter is what stops it.
            if (const QString letter = codePage.firstLacking(word);
                !letter.isEmpty() && lacking.isEmpty())
                lacking = NotInCodePageProblem(size + 7, word, letter);
        }
    }
    const int chiaveLine = size + 9;
    const QRegularExpressionMatch chiave
        = withChiave ? chiaveLinePattern().match(line(chiaveLine)) : QRegularExpressionMatch();
    if (withChiave && !chiave.hasMatch())
        return wrong(ChiaveLineProblem(chiaveLine));
    for (int r = 1; r <= size; ++r) {
        const int number = after + 9 + r;
        const auto cells = rowCells(line(number), size);
        if (!cells)
            return wrong(SolutionRowProblem(number, size));
        for (int c = 1; c <= size; ++c) {
            const Cell cell = (*cells)[std::size_t(c - 1)];
            if (cell != kEmptyCell && cell != puzzle.grid.at(r, c))
                return wrong(
                    SolutionCellProblem(number, c, FromCell(cell), FromCell(puzzle.grid.at(r, c))));
            puzzle.solution.set(r, c, cell);
        }
    }
    if (withChiave) {
        const QString lengths = chiave.captured(1);
        Word letters;
        for (const auto &[r, c] : FreeCells(puzzle.solution))
            letters.push_back(puzzle.grid.at(r, c));
        const QString phrase = PhraseFromLengths(letters, lengths);
        if (phrase.isEmpty()) {
            const std::optional<int> total = lengthsTotal(lengths);
            return wrong(total ? ChiaveLengthsProblem(chiaveLine, *total, int(letters.size()))
                               : ChiaveLengthsPastAnyGridProblem(chiaveLine, int(letters.size())));
        }
        // A blank or an apostrophe in a free cell makes the phrase read as other lengths.
        if (ChiaveLengths(phrase) != lengths)
            return wrong(ChiaveLettersProblem(chiaveLine, phrase));
        // As the chiave dialog would have taken it.
        const ChiaveEntry entry = DecideChiave(phrase, SquareSize(size), anySystem);
        if (entry.outcome != ChiaveEntry::Outcome::Accepted || entry.phrase != phrase)
            return wrong(ChiaveLettersProblem(chiaveLine, phrase));
        if (const QString letter = codePage.firstLacking(phrase);
            !letter.isEmpty() && lacking.isEmpty())
            lacking = NotInCodePageProblem(chiaveLine, phrase, letter);
        puzzle.chiave = {phrase, chiave.captured(2)};
    }
    if (!lacking.isEmpty())
        return wrong(lacking, ReadOutcome::Failure::CodePage);
    outcome.puzzle = std::move(puzzle);
    return outcome;
}

FileRead ReadPuzzleFileAt(const QString &path, const CodePage &codePage)
{
    FileRead file;
    const auto failed = [&file](ReadOutcome::Failure failure, const QString &problem = {}) {
        file.bytes.clear();
        file.read.failure = failure;
        file.read.problem = problem;
        return file;
    };
    const QFileInfo info(path);
    // Nothing else is true of a file that is not there, and the system's words for it would
    // come after a headline that calls it something else.
    const auto missing = [&info] {
        return !QFileInfo::exists(info.absoluteFilePath()) && canLookInside(info.absolutePath());
    };
    if (missing())
        return failed(ReadOutcome::Failure::Missing);
    if (info.exists() && !info.isFile())
        return failed(ReadOutcome::Failure::NotAPuzzle, NotAFileProblem());
    if (info.size() > kLargestPuzzleFile)
        return failed(ReadOutcome::Failure::NotAPuzzle, NotAPuzzleFileProblem());
    QFile opened(path);
    if (!opened.open(QIODevice::ReadOnly)) {
        // Gone since it was looked at.
        if (missing())
            return failed(ReadOutcome::Failure::Missing);
        return failed(ReadOutcome::Failure::Unreadable, opened.errorString());
    }
    // One byte more than a puzzle may have: a file that grew since it was looked at is no puzzle.
    file.bytes = opened.read(kLargestPuzzleFile + 1);
    if (file.bytes.size() > kLargestPuzzleFile)
        return failed(ReadOutcome::Failure::NotAPuzzle, NotAPuzzleFileProblem());
    file.read = ReadPuzzleFile(file.bytes, codePage);
    return file;
}

} // namespace vg
