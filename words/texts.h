#pragma once

// The program's own texts: every message it shows and the fixed lines of what it prints, in
// Italian, lines separated by CR LF. The captions of the controls belong to the window's design;
// the board's and the guide's, which have no design of their own, are here.

#include "sizefields.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace vg {

// The program's name: the title of every message box but the two that report a save.
inline const QString kProgramName = QStringLiteral("VerbaGrillo");
// The maker's web address, at the end of the window caption and on the second line of every
// printed and saved puzzle.
inline const QString kMakerAddress = QStringLiteral("www.verbagrillo.it");
// The title a new puzzle has until the user types one.
inline const QString kNewPuzzleTitle = QStringLiteral("NUOVO VERBAGRILLO");
// The window's caption.
QString WindowCaption();

// A small whole number in Italian words ("tre"); digits beyond ten.
QString NumberInWords(int number);

// The instructions shown at start-up, three paragraphs; the last names the folder where the
// puzzles are saved (a path ending with a separator). Once the grid is complete, the first
// paragraph, about the size, says where the answer key, the class sheet and the board are.
QString InstructionsText(const QString &puzzleFolder, bool completed = false);

// Informazioni: the box's title, and its text with the program's version.
QString AboutTitleText();
QString AboutText(const QString &version);

// Word entry. The sizes named are the leading numbers of the two size fields' texts.
QString SizeConfirmationText(const GridSize &size);
QString TooLongText(const GridSize &size);
QString TooShortText();
// phrase: said of the chiave's phrase, which the same rules refuse, rather than of a word.
QString UnfitCharacterText(bool phrase = false);
QString RightToLeftText(bool phrase = false);
// A character that cannot show in one cell of the grid, named.
QString NoCellText(const QString &character, bool phrase = false);
// (Windows) A letter that the system's files cannot hold, named.
QString NotInCodePageText(const QString &character, bool phrase = false);
QString TooManyWordsText();
QString UsedUpText();
// The yellow field closed once the characters are used up: what it shows in place of a word, and
// its tooltip, which says the way out.
inline const QString kEntryClosedPlaceholder = QStringLiteral("Caratteri esauriti");
QString EntryClosedTip();
// A word of a pasted list refused: which, then why.
QString PastedWordRefusedText(const QString &word, const QString &why);
// The words of a pasted list that the list now holds more than once.
QString RepeatedWordsText(const QStringList &words);

// The three labels that read as one sentence around the word count.
struct WordCountForms
{
    QString before;
    QString number;
    QString after;
};
WordCountForms WordCountText(int count);

// Set-up: the listed words that found no place in the grid, in list order; and the tooltip of
// such a word in the list.
QString UnplacedWordsText(const QStringList &words);
inline const QString kUnplacedWordTip
    = QStringLiteral("Questa parola non ha trovato posto nella griglia");

// Set-up while text waits in the entry field, not yet in the list: one word, or several lines.
// noRoom: the list takes no more words (the characters are used up, or it has the most words),
// so that Enter cannot add them.
QString WaitingWordsQuestionText(const QString &waiting, bool noRoom = false);
// The questions of clear-all and of closing the program; unsaved: the puzzle on show has words
// and is not the one last saved or opened.
QString ClearAllQuestionText();
QString ExitQuestionText(bool unsaved = false);
// Before a change of the list takes the grid laid for the chiave off the screen, which the list's
// Annulla brings back: so many words entered, or that word removed.
QString ChiaveGridGoesOnEntryQuestionText(int words);
QString ChiaveGridGoesOnRemovalQuestionText(const QString &word);

// Print and save, and the checks before them.
QString EmptyTitleText();
// A title with a character that no sheet can print (an emoji), named.
QString TitleNoPrintText(const QString &character);
// A title that cannot be the name of the puzzle's file, and why (the reasons below); too long:
// the most characters it may have.
QString TitleNotAFileNameText(const QString &reason);
QString TitleTooLongReason(int most);
QString TitleReservedReason();
// The listed words that the grid lacks, in list order: go on all the same, with the sheet that
// waits?
enum class SheetAction { PrintAndSave, PrintKey, ExportPdf };
QString MissingWordsQuestionText(const QStringList &words,
                                 SheetAction action = SheetAction::PrintAndSave);
// Another puzzle's file has the title's name: replace it? When that puzzle has another title
// (fileTitle, not empty) whose file's name is the same (file), the question names both.
QString ReplaceQuestionText(const QString &title, const QString &fileTitle = {},
                            const QString &file = {});
// Each failure, then its cause when there is one to tell.
QString PrintFailedText(const QString &cause = {});
QString NoDefaultPrinterText();
// No printer at all, where the user chose to print the class set.
QString NoPrinterText();
QString SaveFailedText(const QString &cause = {});
QString FolderMissingText(const QString &folder);
QString FolderReadOnlyText(const QString &folder);
QString DiskFullText();
QString CodePageText();
// (Windows) The title, a listed word or the chiave's definition holds a letter that this
// system's files cannot hold, named with the letter.
QString TitleNotInCodePageText(const QString &title, const QString &letter);
QString ListedWordNotInCodePageText(const QString &word, const QString &letter);
QString ChiaveDefinitionNotInCodePageText(const QString &definition, const QString &letter);
QString SavedText(const QString &title, const QString &path);
// The title of the two boxes that report the outcome of saving.
inline const QString kSaveBoxTitle = QStringLiteral("Verbagrillo");
// The headings of the printed word list and of the saved solution.
inline const QString kWordListHeading = QStringLiteral("Lista delle parole:");
inline const QString kSolutionHeading = QStringLiteral("Soluzione:");
// After the title, on the answer key.
inline const QString kSolutionTitleEnd = QStringLiteral(" - Soluzione");

// Sheets for a class.
inline const QString kClassSheetTitle = QStringLiteral("Foglio per la classe");
// The line at the top of a pupil's sheet.
// Long enough for a child's handwriting.
inline const QString kNameLine
    = QStringLiteral("Nome ______________________ Classe ________ Data ____________");
QString VersionText(int version);
// Before a class set: the words the grid on show lacks; the new versions that lack words, and
// those whose words do not all read forward when forward only was asked for: one line a version,
// "Versione N: A, B".
QString ClassSetMissingWordsQuestionText(const QStringList &words);
QString VersionsMissingWordsQuestionText(const QStringList &lines);
QString NotForwardQuestionText(const QStringList &lines);
QString ClassSetExportedText(const QString &path);

// The class set's choices.
// Beside the choices: where version 1 comes from, as the directions chosen have it.
inline const QString kVersionOneAsModeNote
    = QStringLiteral("La versione 1 è la griglia del VerbaGrillo, le altre sono nuove. Dopo i "
                     "fogli seguono le soluzioni, una per versione.");
inline const QString kVersionOneForwardNote
    = QStringLiteral("Solo in avanti, anche la versione 1 è una griglia nuova, se quella del "
                     "VerbaGrillo ha parole in altre direzioni. Dopo i fogli seguono le "
                     "soluzioni, una per versione.");
inline const QString kDirectionsCaption = QStringLiteral("Direzione delle parole nelle versioni");
// The list on a pupil's sheet: shown, or only how many words there are to find.
inline const QString kWordListCaption = QStringLiteral("&Lista delle parole:");
inline const QString kWordListShownChoice = QStringLiteral("mostrata");
inline const QString kWordCountOnlyChoice = QStringLiteral("solo il numero");
// In place of the list: "Trova le 12 parole nascoste nella griglia."
QString WordsToFindText(int words);
// Forward only asked for: the listed words that read backwards inside another listed word (ERA
// inside ARENA), which no arrangement can turn, named once for the whole set.
QString BackwardsInsideQuestionText(const QStringList &words);
// The preview's pages and zoom: short captions, which keep the dialog within a projector's 1024
// pixels, and what each does in words, for its tooltip and its accessible name.
inline const QString kPreviousPageCaption = QStringLiteral("◀");
inline const QString kPreviousPageTip = QStringLiteral("Pagina precedente");
inline const QString kNextPageCaption = QStringLiteral("▶");
inline const QString kNextPageTip = QStringLiteral("Pagina successiva");
inline const QString kFitPageCaption = QStringLiteral("Pagina intera");
inline const QString kZoomInCaption = QStringLiteral("+");
inline const QString kZoomInTip = QStringLiteral("Ingrandisci");
inline const QString kZoomOutCaption = QStringLiteral("\u2212");
inline const QString kZoomOutTip = QStringLiteral("Riduci");
// "Pagina 3 di 12".
QString PreviewPageText(int page, int pages);

// The chiave: the phrase the letters left over spell.
inline const QString kChiaveTitle = QStringLiteral("Chiave");
// The sheet's line: "Chiave: 4, 6", then " - " and the definition when there is one: a plain
// hyphen, as after the key's title, which every code page's file holds.
inline const QString kChiaveLineStart = QStringLiteral("Chiave: ");
inline const QString kChiaveDefinitionSeparator = QStringLiteral(" - ");
QString ChiaveLineText(const QString &lengths, const QString &definition);
// "1 lettera", "14 lettere".
QString LettersText(int letters);
// How the phrase stands against the cells the list leaves free, at least and at most. The way
// out is one the teacher can take with the list on show: words added or removed, the phrase
// longer or shorter. smallerGrid: the grid is larger than the smallest, so that a smaller one,
// which only clear-all opens, could leave fewer cells free.
QString ChiaveTooManyFreeText(int least, int letters, bool smallerGrid);
QString ChiaveTooFewFreeText(int most, int letters);
QString ChiaveFitsText(int letters, int least, int most);
// A fitting count, but no arrangement found in which the phrase repeats no listed word.
QString ChiaveNotFoundText(int letters);
QString ChiaveTooLongText(int letters, long long cells);
// After what the dialog says of the phrase's fit, since with a chiave the grid has no random
// letters to hide them among: the words' letters and digits beyond A to Z that the phrase holds
// fewer times than the words (characters), how many more times each (missing), and words that
// would bring them (examples, maybe none). Empty without characters.
QString ChiaveLettersOwedText(const QStringList &characters, const QList<int> &missing,
                              const QStringList &examples);
// Then the punctuation of the words (the apostrophe of L'ACQUA), which takes no cell of a phrase.
// Empty without signs.
QString ChiaveSignsUnheldText(const QStringList &signs);

// The chiave on paper.
// The answer key's line: "Chiave: " and the phrase itself, then " - " and the definition.
QString ChiaveSolutionLineText(const QString &phrase, const QString &definition);
// A saved puzzle's chiave line that is not "Chiave: ", the lengths and maybe the definition.
QString ChiaveLineProblem(int line);
// Lengths that add up to other than the cells the solution leaves free.
QString ChiaveLengthsProblem(int line, int letters, int freeCells);
// Lengths that add up to more than can be counted (a line edited by hand): far past any grid.
QString ChiaveLengthsPastAnyGridProblem(int line, int freeCells);
// Letters in the free cells that the chiave would not take as they stand.
QString ChiaveLettersProblem(int line, const QString &phrase);
// The versions of a class set (by number) that found no arrangement around the chiave.
QString VersionsNotMadeText(const QList<int> &versions);

// The chiave on screen.
// The command that opens its dialog, the dialog's fields, and the board's button.
inline const QString kChiaveCommandCaption = QStringLiteral("Chiave\u2026");
inline const QString kChiavePhraseCaption = QStringLiteral("Frase nascosta:");
inline const QString kChiaveDefinitionCaption = QStringLiteral("Definizione (facoltativa):");
inline const QString kShowChiaveCaption = QStringLiteral("Mostra la chiave");
// Under the phrase field while it is empty: and how many cells the list leaves free.
QString NoChiaveText(int least, int most);
// Under the fields once the grid is complete, and its free cells hold the phrase.
QString ChiavePhraseLockedText();
// (Windows) The definition typed holds a letter that this system's files cannot hold, named.
QString DefinitionNotInCodePageText(const QString &letter);
// Beside the answer key on screen: "Chiave: ROMA CAPUT MUNDI".
QString ChiaveOnKeyText(const QString &phrase);
// Over the board once its letters are lit: "CHIAVE: ROMA CAPUT MUNDI".
QString ChiaveOnBoardText(const QString &phrase);

// Opening a saved puzzle. The question comes only when the puzzle on show is not saved.
QString OpenQuestionText();
QString NotAPuzzleText(const QString &path, const QString &problem);
// No file at the path: moved, renamed, deleted, or on a drive that is not there now.
QString MissingFileText(const QString &path);
// A file the system would not let the program read, and the system's words for why.
QString UnreadableFileText(const QString &path, const QString &cause);
// (Windows) A saved puzzle, whose words or chiave hold a letter that this system's files cannot
// hold; the problem names the line, the word and the letter.
QString NotInCodePagePuzzleText(const QString &path, const QString &problem);
// An entry of Apri recenti whose title another entry has too, with what tells them apart (its
// folder, or its file).
QString RecentPuzzleText(const QString &title, const QString &where);
// What is wrong with a file that is not a saved puzzle; lines counted from 1.
QString UnreadableFileProblem();
QString NotAPuzzleFileProblem(); // larger than any saved puzzle
QString NotAFileProblem();       // a folder or a device
// Every saved puzzle has an odd count of lines, from fewest to most.
QString LineCountProblem(int count, int fewest, int most);
QString EmptyTitleProblem();
QString GridRowProblem(int line, int size);
QString FixedLineProblem(int line, const QString &expected);
QString WordListProblem(int line);
// (Windows) A listed word with a letter that this system's files cannot hold (a file saved on
// Linux), named with the letter.
QString NotInCodePageProblem(int line, const QString &word, const QString &letter);
QString SolutionRowProblem(int line, int size);
QString SolutionCellProblem(int line, int column, const QString &found, const QString &grid);

// A message as a box shows it, within the screen: a run of more than kMostBoxLines lines (a list,
// one line a version) keeps its first lines and says how many more there are; a line longer than
// kLongestBoxLine characters is cut. details: the whole message, when anything was left out.
inline constexpr int kMostBoxLines = 8;
inline constexpr int kLongestBoxLine = 300;
struct BoxText
{
    QString text;
    QString details;
};
BoxText ShortForBox(const QString &message);

// The answer key and the PDF, from the grid's context menu.
QString ExportedPdfText(const QString &path);
QString ExportFailedText(const QString &cause = {});

// Playing at the board: its window's title and its buttons' captions.
inline const QString kBoardTitle = QStringLiteral("Gioca alla lavagna");
inline const QString kShowRemainingCaption = QStringLiteral("Mostra le parole rimaste");
inline const QString kRestartCaption = QStringLiteral("Ricomincia");
inline const QString kCloseBoardCaption = QStringLiteral("Chiudi");
// The counter beside the grid.
QString FoundCountText(int found, int total);
// After a word of the board's list that the grid lacks.
inline const QString kNotInGridNote = QStringLiteral(" (non è nella griglia)");
// Over the board once every word is found.
QString AllFoundText();
// Before the board starts again, when some words are found.
QString RestartQuestionText();
// Before "Mostra la chiave" gives the chiave away, while words are still to be found.
QString ShowChiaveQuestionText();

// Keys without colour.
// A word of the answer key's list with the number that marks it in the grid: "3. GATTO".
QString NumberedWordText(int number, const QString &word);

// The guide: its window's title, the hint in its search field, and the notes beside that field.
inline const QString kGuideTitle = QStringLiteral("Guida di VerbaGrillo");
inline const QString kGuideSearchHint = QStringLiteral("Cerca nella guida e premi INVIO");
// The search went past the guide's end and found the text again from its start.
inline const QString kGuideWrappedNote = QStringLiteral("Ricominciato dall'inizio della guida.");
QString GuideNotFoundText(const QString &searched);

// Pictures of the sheet.
// The entries of the menus, and the titles of the save dialogs they open.
inline const QString kExportPictureCaption = QStringLiteral("Esporta immagine\u2026");
inline const QString kExportKeyPictureCaption
    = QStringLiteral("Esporta immagine della soluzione\u2026");
inline const QString kCopyPictureCaption = QStringLiteral("Copia immagine");
inline const QString kExportPictureTitle = QStringLiteral("Esporta immagine");
inline const QString kExportKeyPictureTitle = QStringLiteral("Esporta immagine della soluzione");
inline const QString kPngPictureFilter = QStringLiteral("Immagine PNG (*.png)");
inline const QString kSvgPictureFilter = QStringLiteral("Immagine SVG (*.svg)");
// After the title, in the name proposed for the key's picture.
inline const QString kKeyPictureNameEnd = QStringLiteral(" - soluzione");
// The listed words that the grid lacks: export, or copy, the picture all the same?
QString PictureMissingWordsQuestionText(const QStringList &words, bool copy);
QString ExportedPictureText(const QString &path, bool key);
QString ExportPictureFailedText(const QString &cause = {});

} // namespace vg
