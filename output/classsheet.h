#pragma once

// Sheets for a class: one puzzle's list in several arrangements, each on a sheet for a pupil
// (large print on request, a line for the name), followed by the answer key of each, with every
// word outlined.

#include "puzzle.h"
#include "random.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QSize>
#include <QStringList>

#include <optional>
#include <vector>

class QPaintDevice;
class QPagedPaintDevice;

namespace vg {

inline constexpr int kMaxVersions = 40;

// What the teacher chose for a class set.
struct ClassSheetOptions
{
    int versions = 1; // 1 to kMaxVersions
    // The grid as wide as the page allows, the texts larger.
    bool largePrint = false;
    // "Nome ... Classe ... Data ..." at the top of each pupil's sheet.
    bool nameLine = true;
    // Every version lays words only left to right and top to bottom.
    bool forwardOnly = false;
    // A pupil's sheet says how many words there are to find, in place of the list; the keys
    // keep the list.
    bool wordCountOnly = false;

    friend bool operator==(const ClassSheetOptions &, const ClassSheetOptions &) = default;
};

// The versions of a completed puzzle for a class, set up and completed anew from the same list,
// mode (or forward only) and chiave. Version 1 is the puzzle itself, but forward only when the
// puzzle has a word that reads another way (one read backwards inside another listed word, which
// no arrangement can turn, aside): then it is made anew as well. Made once for a choice and kept
// while it stands, so that the preview, the printout and the PDF show the same versions.
class ClassVersions
{
public:
    ClassVersions(const Puzzle &shown, RandomSource &random);

    // The versions for the count (clamped to 1..kMaxVersions): those made already are kept as the
    // count changes, all of them are made anew when the directions change. A version that the
    // chiave left unmade after kVersionTries draws is given as it is (not completed: see
    // UnmadeVersions), and drawn anew the next time it is asked for; the versions after it too.
    std::vector<Puzzle> versions(int count, bool forwardOnly);
    // Makes one more of the versions for the count, as versions() would have made it: a set can
    // be made a version at a time while the user is still choosing. False when there was none
    // left to make (the count reached, or a version the chiave left unmade stops the set).
    bool makeNext(int count, bool forwardOnly);

    static constexpr int kVersionTries = 5;

private:
    // Starts the set again when the directions change.
    void restartOnNewDirections(bool forwardOnly);
    // Version 1: the puzzle on show where it fits the directions.
    Puzzle first(bool forwardOnly);
    // The version after those made: unlike each of them where the draws allow.
    Puzzle next(bool forwardOnly);
    // A new version, drawn again while its chiave finds no arrangement, up to kVersionTries.
    Puzzle another(bool forwardOnly);

    Puzzle m_shown;
    RandomSource &m_random;
    std::vector<Puzzle> m_versions;
    bool m_forwardOnly = false;
};

// Whether every listed word in the grid reads left to right or top to bottom, but a word read
// backwards within the cells of another listed word that does (ERA inside ARENA, OSSA over
// ASSO): every forward arrangement that lays the other word holds it so.
bool ReadsForwardOnly(const Puzzle &puzzle);

// The versions (numbered from 1) that are not completed: with a chiave, no arrangement was
// found for them. A set with such a version cannot go out.
QList<int> UnmadeVersions(const std::vector<Puzzle> &versions);

// Before the set goes out: a question (No by default) when a version lacks listed words (version
// 1 only where it was made anew: the puzzle on show is asked about as every sheet of it is);
// forward only, another naming once the words that read backwards inside another listed word,
// in whichever version, and another when a version has any other word that does not read left to
// right or top to bottom.
QStringList VersionQuestions(const std::vector<Puzzle> &versions, bool forwardOnly,
                             bool firstIsShown = true);

// The cell of the grid, in millimetres, on a sheet of the puzzle on the page.
double ClassSheetCellMillimetres(const Puzzle &puzzle, const ClassSheetOptions &options,
                                 const QPageLayout &page);

// The set on the device: each version's sheet, then each version's key; from the page firstPage
// (from 0) on, and with a page limit only that many pages (a preview). A set of count versions
// may come with only the first of them, those its pages drawn show (VersionsShown); count -1 is
// a set of all the versions given. Returns false when the device cannot be painted on or takes
// no further page, or a version the pages show is missing.
bool DrawClassSet(const std::vector<Puzzle> &versions, const ClassSheetOptions &options,
                  QPagedPaintDevice &device, int resolution, int pageLimit = -1, int firstPage = 0,
                  int count = -1);

// How many versions, from the first, the pages from firstPage (from 0, at most pageLimit of
// them, all with -1) of a set of count versions show: those on its sheets and keys, and the
// versions before them, each version being drawn after the one before.
int VersionsShown(int count, int pageLimit, int firstPage);

// The set as one PDF on the page, titled by the puzzle's title, fonts embedded. Empty when it
// cannot be drawn.
QByteArray ClassSetPdf(const std::vector<Puzzle> &versions, const ClassSheetOptions &options,
                       const QPageLayout &page);

// The paper that the country of the locale buys: Letter in the Americas that use it, A4 elsewhere.
QPageSize LocalePaper(const QLocale &locale);
// The page the program prints and exports on, every sheet and every set alike: the default
// printer's own paper with its margins (millimetres) when there is one; without, the locale's
// paper with margins of 10 mm.
QPageLayout PageLayoutFor(const std::optional<QPageSize> &printerPaper,
                          const QMarginsF &printerMargins, const QLocale &locale);
// PageLayoutFor the system's default printer and locale.
QPageLayout DefaultPageLayout();

// One sheet of the puzzle, or its key, as a picture for a worksheet made elsewhere: drawn as on a
// class sheet of one version without the name line, on the page, cropped to what it shows with a
// white margin of kPictureMarginMm. Its size in pixels at the resolution (dots an inch), and the
// drawing on a device of that resolution, from its top left corner.
inline constexpr double kPictureMarginMm = 3;
QSize SheetPictureSize(const Puzzle &puzzle, bool key, int resolution,
                       const QPageLayout &page = DefaultPageLayout());
bool DrawSheetPicture(const Puzzle &puzzle, bool key, QPaintDevice &device, int resolution,
                      const QPageLayout &page = DefaultPageLayout());

} // namespace vg
