// Set-up (grids created, placement order, placement runs until one places every word, at most
// 100) and completion (the fill, with its check that no fill letter completes a listed word) on a
// 21x21 grid; a class set of 25 versions as one PDF, and of 40 versions of a crowded list as a PDF
// and on the dialog's preview; one repaint of the board view.
//
//   vg_bench [benchmark flags]                           the three built-in lists W1-W3
//   vg_bench --words=FILE [--size=N] [--mode=easy|hard]  one list, one word a line (UTF-8)
//
// Counters: the median and slowest set-up, runs and tries per set-up, the listed words the tries'
// copy checks looked up per set-up, seconds per try (all of a set-up's time over its tries), the
// fraction of the list's words (the first 100) that the kept run placed, and in hard mode the share
// of placed words that run diagonally, beside the share a uniform choice among their places in an
// empty grid gives.
#include "arrangement.h"
#include "chiavearrangement.h"
#include "classsheet.h"
#include "completion.h"
#include "puzzle.h"

#include "boardview.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace vg;

namespace {

// A word of `length` capitals drawn from `letters`.
QString randomWord(std::mt19937 &make, int length, QStringView letters)
{
    QString word;
    for (int k = 0; k < length; ++k)
        word += letters[std::uniform_int_distribution<qsizetype>(0, letters.size() - 1)(make)];
    return word;
}

const QString kAlphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

// W1: 20 words of 4-10 letters.
QStringList listW1()
{
    std::mt19937 make(1);
    QStringList items;
    for (int i = 0; i < 20; ++i)
        items << randomWord(make, std::uniform_int_distribution<int>(4, 10)(make), kAlphabet);
    return items;
}

// W2: 60 words of 3-12 letters whose letters add up to a little over the 441 cells.
QStringList listW2()
{
    std::mt19937 make(2);
    QStringList items;
    int total = 0;
    for (int i = 0; i < 60; ++i) {
        const int left = 60 - i;
        // Keep the running total on course for about 450 letters.
        const int target = std::clamp((450 - total) / left, 3, 12);
        const int length
            = std::clamp(target + std::uniform_int_distribution<int>(-3, 3)(make), 3, 12);
        items << randomWord(make, length, kAlphabet);
        total += length;
    }
    return items;
}

// W3: the worst case. 21 full-length words, each of one letter of its own, can only lie side by
// side along whole lines, and rarely all find their line; then 79 lower-case words clash with
// every letter laid, so the list is never placed whole and set-up makes all 100 runs.
QStringList listW3()
{
    std::mt19937 make(3);
    QStringList items;
    for (int i = 0; i < 21; ++i)
        items << QString(21, kAlphabet[i]);
    for (int i = 0; i < 79; ++i)
        items << randomWord(make, std::uniform_int_distribution<int>(3, 5)(make),
                            u"abcdefghijklmnopqrstuvwxyz");
    return items;
}

// Crowded lists of Italian-like words (letters drawn as often as they come in Italian): 32 words
// of 5-9 letters on 15x15, and 30 of 10-16 letters on 21x21, nearly as many letters as cells.
QStringList italianLike(unsigned seed, int count, int shortest, int longest)
{
    static const QString bag
        = QStringLiteral("AAAAAAAAAAAEEEEEEEEEEEIIIIIIIIIIIOOOOOOOOOOUUURRRRRRRNN"
                         "NNNNNLLLLLLTTTTTTTSSSSSCCCCCDDDPPPMMMGGVVBBFZHQ");
    std::mt19937 make(seed);
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << randomWord(make, std::uniform_int_distribution<int>(shortest, longest)(make), bag);
    return items;
}

// Made-up words over five letters: 88 of 3-7 letters over A E N R S, about as many letters as a
// 21x21 grid holds. No run places them all, and each try's copy check looks up several words
// through every cell it fills: the dearest tries of any list.
QStringList madeUp()
{
    std::mt19937 make(4);
    QStringList items;
    for (int i = 0; i < 88; ++i)
        items << randomWord(make, std::uniform_int_distribution<int>(3, 7)(make), u"AENRS");
    return items;
}

// Lists as a teacher types them: 20 animals for a 12 x 12 grid, the 12 months for 10 x 10. One
// run places every word only now and then, so set-up makes a few.
QStringList animals()
{
    return QStringLiteral("ape asino balena cammello cane capra cavallo cervo civetta coniglio "
                          "delfino elefante foca gatto giraffa leone lupo mucca orso pecora")
        .toUpper()
        .split(QLatin1Char(' '));
}

QStringList months()
{
    return QStringLiteral("gennaio febbraio marzo aprile maggio giugno luglio agosto settembre "
                          "ottobre novembre dicembre")
        .toUpper()
        .split(QLatin1Char(' '));
}

// The share of a word's places in an empty size x size grid that run diagonally, in hard mode.
double diagonalShareOfPlaces(int size, int length)
{
    const int free = size - length + 1;
    if (free <= 0)
        return 0;
    const double straight = 4.0 * size * free;
    const double diagonal = 4.0 * free * free;
    return diagonal / (straight + diagonal);
}

void setUp(benchmark::State &state, QStringList items, int size, bool easy)
{
    std::sort(items.begin(), items.end()); // the word list keeps its items sorted
    ClockRandom random(12345);
    const PlacementBounds bounds{double(size), double(size), easy};
    long tries = 0;
    long looked = 0;
    long runs = 0;
    long placed = 0;
    long words = 0;
    long diagonal = 0;
    double uniformDiagonal = 0;
    std::vector<double> seconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Grid sGridTemp(size, size, kNoCell);
        const QStringList sWords = SortForPlacement(items);
        const Arrangement kept = ArrangeWords(size, size, sWords, bounds, random);
        benchmark::DoNotOptimize(kept.grid);
        benchmark::DoNotOptimize(sGridTemp);
        seconds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        tries += kept.tries;
        looked += kept.looked;
        runs += kept.runs;
        placed += static_cast<long>(kept.run.placed.size());
        words += std::min<qsizetype>(items.size(), kMaxPlacedWords);
        for (const PlacedWord &word : kept.run.placed) {
            diagonal += word.position.iDirection > kLastEasyDirection ? 1 : 0;
            uniformDiagonal += diagonalShareOfPlaces(size, CellCount(sWords[word.index]));
        }
    }
    using benchmark::Counter;
    std::sort(seconds.begin(), seconds.end());
    state.counters["median_ms"] = seconds.empty() ? 0.0 : 1e3 * seconds[seconds.size() / 2];
    state.counters["slowest_ms"] = seconds.empty() ? 0.0 : 1e3 * seconds.back();
    state.counters["runs"] = Counter(double(runs), Counter::kAvgIterations);
    state.counters["tries"] = Counter(double(tries), Counter::kAvgIterations);
    state.counters["looked"] = Counter(double(looked), Counter::kAvgIterations);
    state.counters["s_per_try"] = Counter(double(tries), Counter::kIsRate | Counter::kInvert);
    state.counters["placed"] = words ? double(placed) / double(words) : 0.0;
    if (!easy && placed > 0) {
        // Beside the share a uniform choice among the words' places in an empty grid gives.
        state.counters["diagonal"] = double(diagonal) / double(placed);
        state.counters["diag_uniform"] = uniformDiagonal / double(placed);
    }
}

void completion(benchmark::State &state, QStringList items, int size, bool easy)
{
    std::sort(items.begin(), items.end());
    ClockRandom random(54321);
    const Grid placedGrid = ArrangeWords(size, size, SortForPlacement(items),
                                         {double(size), double(size), easy}, random)
                                .grid;
    for (auto _ : state) {
        Grid sGrid = placedGrid;
        Grid sGridTemp(size, size, kNoCell);
        const QString text = CompleteGrid(sGrid, sGridTemp, random, items);
        benchmark::DoNotOptimize(text.constData());
    }
}

// A teacher's class set: 25 versions of a 12-word list on 12x12, in large print with the name
// line, as one PDF (the versions made anew each time, as the dialog makes them).
void classSet(benchmark::State &state)
{
    Puzzle shown;
    shown.setSize(u"12", u"12");
    shown.setTitle(QStringLiteral("ANIMALI"));
    for (const QString &word : animals().mid(0, 12))
        shown.addWord(word);
    ClockRandom random(777);
    shown.setUp(random);
    shown.complete(random);
    const ClassSheetOptions options{25, true, true, false};
    const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                           QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    long bytes = 0;
    for (auto _ : state) {
        ClassVersions made(shown, random);
        const QByteArray pdf = ClassSetPdf(made.versions(options.versions, false), options, page);
        bytes += pdf.size();
        benchmark::DoNotOptimize(pdf.constData());
    }
    state.counters["pdf_bytes"]
        = benchmark::Counter(double(bytes), benchmark::Counter::kAvgIterations);
}

// The largest class set of a crowded list (W2: 60 words, hard, on 21x21): 40 versions
// from the command to the PDF's bytes, the versions made within as the dialog's command makes
// them when the preview has not made them yet.
Puzzle crowdedShown()
{
    Puzzle shown;
    shown.setSize(u"21", u"21");
    shown.setEasy(false);
    shown.setTitle(QStringLiteral("PAROLE LUNGHE"));
    for (const QString &word : listW2())
        shown.addWord(word);
    ClockRandom random(778);
    shown.setUp(random);
    shown.complete(random);
    return shown;
}

void classSetCrowded(benchmark::State &state)
{
    const Puzzle shown = crowdedShown();
    const ClassSheetOptions options{kMaxVersions, false, true, false};
    const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                           QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    ClockRandom random(779);
    long bytes = 0;
    double versionsSeconds = 0;
    double pdfSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ClassVersions made(shown, random);
        const std::vector<Puzzle> versions = made.versions(options.versions, false);
        const auto made40 = std::chrono::steady_clock::now();
        const QByteArray pdf = ClassSetPdf(versions, options, page);
        const auto written = std::chrono::steady_clock::now();
        versionsSeconds += std::chrono::duration<double>(made40 - start).count();
        pdfSeconds += std::chrono::duration<double>(written - made40).count();
        bytes += pdf.size();
        benchmark::DoNotOptimize(pdf.constData());
    }
    using benchmark::Counter;
    state.counters["pdf_bytes"] = Counter(double(bytes), Counter::kAvgIterations);
    // The two halves: making the versions, which the dialog's preview has mostly done before the
    // command, and drawing the PDF.
    state.counters["versions_ms"] = Counter(1e3 * versionsSeconds, Counter::kAvgIterations);
    state.counters["pdf_ms"] = Counter(1e3 * pdfSeconds, Counter::kAvgIterations);
}

// The pages the class dialog's preview holds at a time, around the one in view.
constexpr int kPreviewPages = 6;

// The dialog's preview of that set: from the count of 40 chosen to its first pages ready to show.
void classSetPreview(benchmark::State &state)
{
    const Puzzle shown = crowdedShown();
    const ClassSheetOptions options{kMaxVersions, false, true, false};
    ClockRandom random(780);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(DefaultPageLayout());
    QPrintPreviewWidget preview(&printer);
    auto made = std::make_unique<ClassVersions>(shown, random);
    // As the dialog does: the versions its first pages show, the rest made afterwards.
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, [&](QPrinter *device) {
        DrawClassSet(made->versions(VersionsShown(options.versions, kPreviewPages, 0), false),
                     options, *device, device->resolution(), kPreviewPages, 0, options.versions);
    });
    preview.resize(800, 1000);
    preview.show();
    for (auto _ : state) {
        made = std::make_unique<ClassVersions>(shown, random);
        preview.updatePreview();
        benchmark::DoNotOptimize(preview.pageCount());
    }
    state.counters["pages"] = preview.pageCount();
}

// The same preview redrawn after a change of choice that keeps the versions (large print on and
// off): what the teacher waits for at each click once the set is made.
void classSetPreviewRedraw(benchmark::State &state)
{
    const Puzzle shown = crowdedShown();
    ClassSheetOptions options{kMaxVersions, false, true, false};
    ClockRandom random(781);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(DefaultPageLayout());
    QPrintPreviewWidget preview(&printer);
    ClassVersions made(shown, random);
    made.versions(options.versions, false);
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, [&](QPrinter *device) {
        DrawClassSet(made.versions(options.versions, false), options, *device, device->resolution(),
                     kPreviewPages);
    });
    preview.resize(800, 1000);
    preview.show();
    for (auto _ : state) {
        options.largePrint = !options.largePrint;
        preview.updatePreview();
        benchmark::DoNotOptimize(preview.pageCount());
    }
    state.counters["pages"] = preview.pageCount();
}

// One repaint of the board view at 1920 x 1080 with half of a crowded 21x21 puzzle's words
// found: what a drag's band costs each time it moves.
void boardRepaint(benchmark::State &state)
{
    Puzzle shown;
    shown.setSize(u"21", u"21");
    shown.setEasy(false);
    for (const QString &word : listW1())
        shown.addWord(word);
    ClockRandom random(4242);
    shown.setUp(random);
    shown.complete(random);
    BoardView board(shown);
    board.setAttribute(Qt::WA_DontShowOnScreen);
    board.setWindowState(Qt::WindowNoState);
    board.resize(1920, 1080);
    board.show();
    BoardGrid &grid = *board.grid();
    const auto send = [&](QEvent::Type type, QPointF at) {
        QMouseEvent event(type, at, grid.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&grid, &event);
    };
    const std::vector<Reading> targets = board.play().targets();
    for (std::size_t t = 0; t < targets.size(); t += 2) {
        const Reading &word = targets[t];
        const Step step = DirectionStep(word.direction);
        send(QEvent::MouseButtonPress, grid.cellCentre(word.row, word.col));
        send(QEvent::MouseButtonRelease, grid.cellCentre(word.row + (word.length - 1) * step.row,
                                                         word.col + (word.length - 1) * step.col));
    }
    // A drag under way, its band drawn too.
    send(QEvent::MouseButtonPress, grid.cellCentre(1, 1));
    send(QEvent::MouseMove, grid.cellCentre(8, 8));
    QImage screen(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        board.render(&screen);
        benchmark::DoNotOptimize(screen.constBits());
    }
}

// A chiave case known to be feasible: a magazine-style list, the letters its real arrangement
// left free as the phrase (drawn so that it repeats no word there), so that an arrangement exists.
struct ChiaveCase
{
    QStringList sWords;
    Word phrase;
};

std::vector<ChiaveCase> chiaveCases(int size, int fewest, int most, int shortest, int longest,
                                    int fewestLetters, int mostLetters, bool easy)
{
    static const QString bag
        = QStringLiteral("AAAAAAAAAAAEEEEEEEEEEEIIIIIIIIIIIOOOOOOOOOOUUURRRRRRRNN"
                         "NNNNNLLLLLLTTTTTTTSSSSSCCCCCDDDPPPMMMGGVVBBFZHQ");
    std::vector<ChiaveCase> cases;
    std::mt19937 make(unsigned(size * 1000 + fewest));
    ClockRandom random(99);
    const PlacementBounds bounds{double(size), double(size), easy};
    while (cases.size() < 40) {
        QStringList items;
        const int count = std::uniform_int_distribution<int>(fewest, most)(make);
        for (int i = 0; i < count; ++i)
            items << randomWord(make, std::uniform_int_distribution<int>(shortest, longest)(make),
                                bag);
        std::sort(items.begin(), items.end());
        const QStringList sWords = SortForPlacement(items);
        const Arrangement real = ArrangeWords(size, size, sWords, bounds, random);
        if (int(real.run.placed.size()) < std::min<int>(count, kMaxPlacedWords))
            continue;
        const auto free = int(FreeCells(real.grid).size());
        if (free < fewestLetters || free > mostLetters)
            continue;
        const ListedWords listed(items);
        for (int draw = 0; draw < 20; ++draw) {
            const Word phrase = ToWord(randomWord(make, free, bag));
            if (PhraseFits(real.grid, phrase, listed)) {
                cases.push_back({sWords, phrase});
                break;
            }
        }
    }
    return cases;
}

void chiaveSetUp(benchmark::State &state, std::vector<ChiaveCase> cases, int size, bool easy)
{
    ClockRandom random(2718);
    const PlacementBounds bounds{double(size), double(size), easy};
    std::vector<double> seconds;
    long found = 0;
    long made = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        const ChiaveCase &chiave = cases[next++ % cases.size()];
        const auto start = std::chrono::steady_clock::now();
        const ChiaveArrangement result
            = ArrangeForChiave(size, size, chiave.sWords, bounds, chiave.phrase, random);
        seconds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        found += result.outcome == ChiaveArrangement::Outcome::Found ? 1 : 0;
        ++made;
        benchmark::DoNotOptimize(result.grid);
    }
    std::sort(seconds.begin(), seconds.end());
    state.counters["median_ms"] = seconds.empty() ? 0.0 : 1e3 * seconds[seconds.size() / 2];
    state.counters["slowest_ms"] = seconds.empty() ? 0.0 : 1e3 * seconds.back();
    state.counters["found"] = made ? double(found) / double(made) : 0.0;
}

// Phrases that cannot fit, each answered from the counts: one letter fewer than the cells the
// list leaves free at least, or one more than crossings leave at most (change -1 or +1); and
// one that counts allow but no arrangement gives (one letter on a 15 x 15 whose words cannot
// cross that much, change 0): the time it takes to give up.
void chiaveImpossible(benchmark::State &state, std::vector<ChiaveCase> cases, int size, int change)
{
    ClockRandom random(31);
    const PlacementBounds bounds{double(size), double(size), false};
    std::vector<double> seconds;
    long answered = 0;
    long made = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        const ChiaveCase &chiave = cases[next++ % cases.size()];
        state.PauseTiming();
        const FreeCellRange range = FreeCellsFor(size, size, chiave.sWords, bounds);
        const int letters = change < 0 ? range.least - 1 : change > 0 ? range.most + 1 : 1;
        state.ResumeTiming();
        if (letters < 1)
            continue;
        const Word phrase(std::size_t(letters), U'A');
        const auto start = std::chrono::steady_clock::now();
        const ChiaveArrangement result
            = ArrangeForChiave(size, size, chiave.sWords, bounds, phrase, random);
        seconds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        answered += result.outcome != ChiaveArrangement::Outcome::Found ? 1 : 0;
        ++made;
        benchmark::DoNotOptimize(result.grid);
    }
    std::sort(seconds.begin(), seconds.end());
    state.counters["median_ms"] = seconds.empty() ? 0.0 : 1e3 * seconds[seconds.size() / 2];
    state.counters["slowest_ms"] = seconds.empty() ? 0.0 : 1e3 * seconds.back();
    state.counters["not_found"] = made ? double(answered) / double(made) : 0.0;
}

QStringList readWords(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(2);
    }
    QStringList items;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString word = line.trimmed().toUpper();
        if (!word.isEmpty())
            items << word;
    }
    return items;
}

} // namespace

int main(int argc, char **argv)
{
    QString wordsFile;
    int size = 21;
    bool easy = true;
    std::vector<char *> rest;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--words=", 0) == 0)
            wordsFile = QString::fromStdString(arg.substr(8));
        else if (arg.rfind("--size=", 0) == 0)
            size = std::stoi(arg.substr(7));
        else if (arg == "--mode=hard")
            easy = false;
        else if (arg == "--mode=easy")
            easy = true;
        else
            rest.push_back(argv[i]);
    }
    int restCount = static_cast<int>(rest.size());
    // The class set and the board lay text out: fonts and widgets need an application, which
    // needs no display here.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    QApplication app(appArgc, argv);

    if (!wordsFile.isEmpty()) {
        const QStringList items = readWords(wordsFile);
        const std::string mode = easy ? "easy" : "hard";
        benchmark::RegisterBenchmark(("setup/file/" + mode).c_str(), setUp, items, size, easy);
        benchmark::RegisterBenchmark(("completion/file/" + mode).c_str(), completion, items, size,
                                     easy);
    } else {
        benchmark::RegisterBenchmark("setup/W1/easy", setUp, listW1(), 21, true);
        benchmark::RegisterBenchmark("setup/W1/hard", setUp, listW1(), 21, false);
        benchmark::RegisterBenchmark("setup/W2/hard", setUp, listW2(), 21, false);
        benchmark::RegisterBenchmark("setup/W3/hard", setUp, listW3(), 21, false);
        benchmark::RegisterBenchmark("setup/crowded15/hard", setUp, italianLike(100, 32, 5, 9), 15,
                                     false);
        benchmark::RegisterBenchmark("setup/long21/hard", setUp, italianLike(200, 30, 10, 16), 21,
                                     false);
        benchmark::RegisterBenchmark("setup/madeup21/easy", setUp, madeUp(), 21, true);
        benchmark::RegisterBenchmark("setup/animals12/easy", setUp, animals(), 12, true);
        benchmark::RegisterBenchmark("setup/animals12/hard", setUp, animals(), 12, false);
        benchmark::RegisterBenchmark("setup/animals15/hard", setUp, animals(), 15, false);
        benchmark::RegisterBenchmark("setup/months10/easy", setUp, months(), 10, true);
        const auto small = chiaveCases(10, 12, 18, 3, 8, 1, 40, false);
        const auto magazine = chiaveCases(15, 35, 45, 3, 8, 10, 25, false);
        const auto large = chiaveCases(21, 60, 90, 3, 8, 1, 200, false);
        benchmark::RegisterBenchmark("chiave/10x10/hard", chiaveSetUp, small, 10, false)
            ->Iterations(200);
        benchmark::RegisterBenchmark("chiave/15x15/hard", chiaveSetUp, magazine, 15, false)
            ->Iterations(200);
        benchmark::RegisterBenchmark("chiave/15x15/easy", chiaveSetUp,
                                     chiaveCases(15, 35, 45, 3, 8, 10, 25, true), 15, true)
            ->Iterations(200);
        benchmark::RegisterBenchmark("chiave/21x21/hard", chiaveSetUp, large, 21, false)
            ->Iterations(200);
        benchmark::RegisterBenchmark("chiave/impossible/short", chiaveImpossible, small, 10, -1)
            ->Iterations(40);
        benchmark::RegisterBenchmark("chiave/impossible/long", chiaveImpossible, large, 21, +1)
            ->Iterations(40);
        benchmark::RegisterBenchmark("chiave/impossible/giveup", chiaveImpossible, magazine, 15, 0)
            ->Iterations(20);
        benchmark::RegisterBenchmark("completion/W1/hard", completion, listW1(), 21, false);
        benchmark::RegisterBenchmark("completion/W2/hard", completion, listW2(), 21, false);
        benchmark::RegisterBenchmark("classset/25versions/large", classSet)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("classset/40versions/crowded21", classSetCrowded)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("classset/preview/crowded21", classSetPreview)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("classset/preview/redraw", classSetPreviewRedraw)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("board/repaint/1920x1080", boardRepaint)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&restCount, rest.data());
    if (benchmark::ReportUnrecognizedArguments(restCount, rest.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
