/*
 * Checks, row by row, the rules that turn typed or pasted text into words for a letter grid, and
 * the exact Italian texts shown to the user. The decide rows give raw input and a grid size to
 * DecideWordEntry and compare the outcome, the stored word and its cell count. The entryLines rows
 * cover the earlier step of cutting a text into separate entries, which leaves trimming to the
 * word rules. The remaining rows compare finished messages character by character, so a change of
 * wording needs the same change here. The rows share no state and can run in any order.
 */
#include "entry.h"
#include "texts.h"

#include <QDir>

#include <QTest>

using namespace vg;
using Outcome = WordEntry::Outcome;

// Lets a QVariant carry an Outcome, which the "outcome" column and its QFETCH rely on. The macro
// has to stand outside any namespace, so it follows the using lines that make the short name
// visible here.
Q_DECLARE_METATYPE(Outcome)

class TestEntry : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: it calls decide_data() first to fill a table, then decide()
    // once for each row. Renaming one slot of a pair without the other breaks the link, and a
    // _data slot is not run as a test itself.
    void decide_data();
    void decide();
    void entryLines_data();
    void entryLines();
    void messages_data();
    void messages();
    void wordCount_data();
    void wordCount();
};

void TestEntry::decide_data()
{
    // Rows stream their values in the order of these columns, and the types must match. A plain
    // literal such as "casa" is accepted for a QString column because Qt Test converts it from
    // UTF-8, so this source must stay UTF-8 for the accented rows.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("size"); // both fields
    QTest::addColumn<Outcome>("outcome");
    // Refused entries are expected to give back an empty word and length 0, whatever was typed.
    // Only accepted rows carry a word.
    QTest::addColumn<QString>("word");
    // Counts the grid cells the word needs, not the characters of the stored word: "LA CASA" has 7
    // characters but length 6.
    QTest::addColumn<int>("length");

    QTest::newRow("upper-cased") << "casa"
                                 << "21" << Outcome::Accepted << "CASA" << 4;
    QTest::newRow("blanks around") << "  casa  "
                                   << "21" << Outcome::Accepted << "CASA" << 4;
    QTest::newRow("tab around") << "\tcasa\t"
                                << "21" << Outcome::Accepted << "CASA" << 4;
    // Blanks and full stops inside a word stay in the list and take no cell.
    QTest::newRow("inner blank kept, no cell") << "la casa"
                                               << "21" << Outcome::Accepted << "LA CASA" << 6;
    // The no-break space is treated like the ordinary blank above: it stays in the word as typed,
    // and 5 characters give length 4.
    QTest::newRow("a no-break space is a blank")
        << QStringLiteral("ca\u00A0sa") << "21" << Outcome::Accepted << QStringLiteral("CA\u00A0SA")
        << 4;
    QTest::newRow("full stops kept, no cell") << "s.p.q.r."
                                              << "21" << Outcome::Accepted << "S.P.Q.R." << 4;
    // The limit is compared with cells, not characters: 11 characters are typed, 4 + 6 letters
    // count, and 10 fits on 10.
    QTest::newRow("ten letters and a blank on 10")
        << "mare nostro"
        << "10" << Outcome::Accepted << "MARE NOSTRO" << 10;
    // The minimum is also measured in cells: four characters are typed but only two count, which
    // is below three.
    QTest::newRow("two letters and full stops are too short")
        << "a.b."
        << "21" << Outcome::TooShort << "" << 0;
    // Differs from a line of blanks, which gives Empty: full stops survive the trimming, so there
    // is text, but its length is 0.
    QTest::newRow("full stops only are too short") << "..."
                                                   << "21" << Outcome::TooShort << "" << 0;
    QTest::newRow("accents") << "città"
                             << "21" << Outcome::Accepted << "CITTÀ" << 5;
    // Unlike full stops, the hyphen takes a cell, as digits do: 2 letters, 2 digits and 1 hyphen
    // give 5.
    QTest::newRow("digits and punctuation") << "r2-d2"
                                            << "21" << Outcome::Accepted << "R2-D2" << 5;
#ifndef Q_OS_WIN
    // (On Windows the system's files cannot hold it: refused.)
    QTest::newRow("a letter beyond the BMP is one cell")
        << QStringLiteral("ab\U00010400") << "21" << Outcome::Accepted
        << QStringLiteral("AB\U00010400") << 3;
#endif
    // What no cell can show: an emoji, another symbol, a letter two cells wide.
    QTest::newRow("an emoji") << QStringLiteral("ab\U0001F600") << "21" << Outcome::NoCell << ""
                              << 0;
    // Three characters would be long enough, so the refusal comes from the symbol alone.
    QTest::newRow("a euro sign") << QStringLiteral("10€") << "21" << Outcome::NoCell << "" << 0;
    QTest::newRow("a Chinese word")
        << QStringLiteral("\u4E2D\u6587\u5B57") << "21" << Outcome::NoCell << "" << 0;
    // Upper-casing turns ß into SS, so 6 typed letters become 7. The length has to be taken after
    // upper-casing.
    QTest::newRow("sharp s grows when upper-cased")
        << QStringLiteral("straße") << "21" << Outcome::Accepted << QStringLiteral("STRASSE") << 7;
    // Ten typed letters would fit on 10, but the upper-cased word has 11 and is refused.
    QTest::newRow("sharp s grows past the grid")
        << QStringLiteral("straßeabcd") << "10" << Outcome::TooLong << "" << 0;
    // The same growth works at the lower limit: two typed letters become three and pass.
    QTest::newRow("sharp s grows to three")
        << QStringLiteral("aß") << "21" << Outcome::Accepted << QStringLiteral("ASS") << 3;
    QTest::newRow("three is enough") << "sol"
                                     << "21" << Outcome::Accepted << "SOL" << 3;
    QTest::newRow("ab is too short") << "ab"
                                     << "21" << Outcome::TooShort << "" << 0;
    QTest::newRow("ab with blanks is too short") << "  ab  "
                                                 << "21" << Outcome::TooShort << "" << 0;
#ifdef Q_OS_WIN
    // Not in the Western code page the Windows tests run in.
    QTest::newRow("a letter the code page lacks")
        << QStringLiteral("\u03C9mega") << "21" << Outcome::NotInCodePage << "" << 0;
#endif
    // Only two characters are typed, yet the expected answer is NoCell and not TooShort: the more
    // telling reason wins.
    QTest::newRow("an emoji pair is no word")
        << QStringLiteral("\U0001F600\U0001F600") << "21" << Outcome::NoCell << "" << 0;
    QTest::newRow("empty") << ""
                           << "21" << Outcome::Empty << "" << 0;
    QTest::newRow("blanks only") << "    "
                                 << "21" << Outcome::Empty << "" << 0;
    // The upper limit is inclusive: 21 letters fill a side of 21, and the next row shows that one
    // more is refused.
    QTest::newRow("21 letters on 21")
        << QString(21, u'a') << "21" << Outcome::Accepted << QString(21, u'A') << 21;
    QTest::newRow("22 letters on 21") << QString(22, u'a') << "21" << Outcome::TooLong << "" << 0;
    QTest::newRow("11 letters on 10") << QString(11, u'a') << "10" << Outcome::TooLong << "" << 0;
    // A fractional size is not rounded up: 13 is more than 12.5, so the word is refused.
    QTest::newRow("13 letters on 12.5 is too long")
        << QString(13, u'a') << "12.5" << Outcome::TooLong << "" << 0;
    // The length check comes before the others: on an empty size field everything is too long,
    // a word of blanks (length 0) is not.
    // Only visible characters reach a cell.
    QTest::newRow("decomposed città is five letters")
        << QStringLiteral("citta\u0300") << "21" << Outcome::Accepted << QStringLiteral("CITTÀ")
        << 5;
    // The invisible character is dropped from the stored word as well as from the count, so 9
    // typed characters give an 8-letter word.
    QTest::newRow("soft hyphen removed")
        << QStringLiteral("farfal\u00ADla") << "21" << Outcome::Accepted << "FARFALLA" << 8;
    QTest::newRow("zero-width space removed")
        << QStringLiteral("ca\u200Bsa") << "21" << Outcome::Accepted << "CASA" << 4;
    QTest::newRow("direction mark and byte-order mark removed")
        << QStringLiteral("\uFEFFsole\u200E") << "21" << Outcome::Accepted << "SOLE" << 4;
    // Format characters are removed before the test for emptiness, so nothing is left and the
    // answer is Empty, not TooShort.
    QTest::newRow("format characters only")
        << QStringLiteral("\u200B\u00AD") << "21" << Outcome::Empty << "" << 0;
    // Unicode has no single character for x with an acute accent, so composing leaves the mark on
    // its own. In the decomposed "città" above, a and its grave accent do combine, and that word
    // passes.
    QTest::newRow("a combining mark left over")
        << QStringLiteral("x\u0301yz") << "21" << Outcome::UnfitCharacter << "" << 0;
    // Four letters are enough for the length rule, so the row isolates the refusal by writing
    // direction.
    QTest::newRow("a Hebrew word")
        << QStringLiteral("\u05E9\u05DC\u05D5\u05DD") << "21" << Outcome::RightToLeft << "" << 0;
    QTest::newRow("an Arabic word")
        << QStringLiteral("\u0628\u064A\u062A") << "21" << Outcome::RightToLeft << "" << 0;
    QTest::newRow("short word on empty size") << "ab"
                                              << "" << Outcome::TooLong << "" << 0;
    QTest::newRow("blanks on empty size") << "  "
                                          << "" << Outcome::Empty << "" << 0;
}

void TestEntry::decide()
{
    // The names given to QFETCH must match the column names above, and the types must match too,
    // or the test aborts at run time.
    QFETCH(QString, typed);
    QFETCH(QString, size);
    QFETCH(Outcome, outcome);
    QFETCH(QString, word);
    QFETCH(int, length);

    // The one size text serves for both rows and columns, so these tests cover square grids only.
    const WordEntry entry = DecideWordEntry(typed, SizeRule(size, size));
    // A failing QCOMPARE leaves the function at once. With the outcome first, a wrong decision is
    // reported as such and not as a differing word.
    QCOMPARE(entry.outcome, outcome);
    QCOMPARE(entry.word, word);
    QCOMPARE(entry.length, length);
}

void TestEntry::entryLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("one line") << "casa" << QStringList{"casa"};
    // An empty text gives one empty entry, not an empty list.
    QTest::newRow("empty") << "" << QStringList{""};
    // CR LF counts as a single break: three breaks give four entries, with no empty one between a
    // and b.
    QTest::newRow("CR LF, LF and CR") << "a\r\nb\nc\rd" << QStringList{"a", "b", "c", "d"};
    QTest::newRow("Unicode separators")
        << QStringLiteral("a\u2028b\u2029c") << QStringList{"a", "b", "c"};
    // A break at the very end adds a final empty entry, and blanks around b are kept. Callers must
    // expect empty entries.
    QTest::newRow("empty lines and blanks kept") << "a\n\n  b \n"
                                                 << QStringList{"a", "", "  b ", ""};
    // Only the order CR LF forms a pair. Here each character breaks on its own, which leaves an
    // empty entry between them.
    QTest::newRow("LF CR is two breaks") << "a\n\rb" << QStringList{"a", "", "b"};
    // A table pasted from a spreadsheet: each cell a word.
    QTest::newRow("tab is a break")
        << "gatto\tcat\ncane\tdog" << QStringList{"gatto", "cat", "cane", "dog"};
    // A list typed as it is written: the comma ends a word, and the blank after it stays for the
    // word's own rules to drop.
    QTest::newRow("comma is a break")
        << "cane, gatto,topo,\nmare" << QStringList{"cane", " gatto", "topo", "", "mare"};
    QTest::newRow("other control characters are blanks")
        << QStringLiteral("a\u0001b\u007Fc\u0085d") << QStringList{"a b c d"};
}

void TestEntry::entryLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(EntryLines(text), lines);
}

void TestEntry::messages_data()
{
    // The message functions run while this table is being filled. The rows hold their finished
    // results, and messages() only compares two strings.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("size confirmation 21")
        << SizeConfirmationText(SizeRule(u"21", u"21"))
        << QStringLiteral("Stai per iniziare un VerbaGrillo con una griglia di\r\n21 righe e 21 "
                          "colonne.\r\n\r\nL'impostazione della griglia non potrà essere "
                          "cambiata\r\nsino alla fine del VerbaGrillo.");
    // The size appears as it was typed, with its decimal point, neither rounded nor rewritten with
    // a comma.
    QTest::newRow("size confirmation 12.5")
        << SizeConfirmationText(SizeRule(u"12.5", u"12.5"))
        << QStringLiteral("Stai per iniziare un VerbaGrillo con una griglia di\r\n12.5 righe e "
                          "12.5 colonne.\r\n\r\nL'impostazione della griglia non potrà essere "
                          "cambiata\r\nsino alla fine del VerbaGrillo.");
    // The blank before the line break is part of the expected text, so trimming it in either place
    // makes the row fail.
    QTest::newRow("too long")
        << TooLongText(SizeRule(u"21", u"21"))
        << QStringLiteral("Questa parola è troppo lunga per una griglia impostata \r\ncon 21 "
                          "righe e 21 colonne.");
    QTest::newRow("too short") << TooShortText()
                               << QStringLiteral("Una parola deve essere lunga almeno tre "
                                                 "lettere.");
    // While the size is locked: advice that can be followed.
    QTest::newRow("unplaced words")
        << UnplacedWordsText({QStringLiteral("LUGLIO"), QStringLiteral("MAGGIO")})
        << QStringLiteral("Queste parole non hanno trovato posto nella griglia:\r\n\r\nLUGLIO, "
                          "MAGGIO\r\n\r\nPremi di nuovo \"IMPOSTA IL VERBAGRILLO\" per un'altra "
                          "disposizione, oppure cancellale dalla lista; per una griglia più grande "
                          "premi \"CANCELLA TUTTO\" e scegli la grandezza.");
    // The folder goes in with a closing slash and must come out without it, followed by the full
    // stop. The expected path passes through toNativeSeparators because the message shows
    // backslashes on Windows and slashes elsewhere.
    QTest::newRow("instructions")
        << InstructionsText(QStringLiteral("C:/Programmi/VerbaGrillo/"))
        << QStringLiteral("Prima di iniziare, scrivi il numero delle righe e delle colonne del tuo "
                          "VerbaGrillo (minimo 10, massimo 21), poi:\r\n1. Inizia a scrivere le "
                          "parole del VerbaGrillo nel riquadro giallo \"Immissione parole\". 2. "
                          "Dopo ogni parola premi il tasto INVIO. 3. Quando hai terminato la lista "
                          "delle parole, premi nell'ordine i pulsanti \"IMPOSTA IL VERBAGRILLO\" e "
                          "\"COMPLETA LA GRIGLIA\". 4. Se il risultato ti soddisfa, premi il "
                          "pulsante \"STAMPA E SALVA\".\r\nIl VerbaGrillo finito viene salvato "
                          "nella cartella ")
               + QDir::toNativeSeparators(QStringLiteral("C:/Programmi/VerbaGrillo")) + u'.';
    QTest::newRow("clear-all question")
        << ClearAllQuestionText() << QStringLiteral("Vuoi cancellare tutte le parole della lista?");
    QTest::newRow("exit question")
        << ExitQuestionText() << QStringLiteral("Vuoi uscire dal programma?");
    QTest::newRow("empty title")
        << EmptyTitleText()
        << QStringLiteral("Scrivi un titolo per questo VerbaGrillo,\r\nnella riga in alto.");
    QTest::newRow("print failed") << PrintFailedText()
                                  << QStringLiteral("Non è stato possibile stampare questo "
                                                    "VerbaGrillo");
    QTest::newRow("save failed") << SaveFailedText()
                                 << QStringLiteral("Non è stato possibile salvare questo "
                                                   "VerbaGrillo");
    // Here the path is expected exactly as passed in, with forward slashes on every platform,
    // unlike the folder in the instructions.
    QTest::newRow("saved")
        << SavedText(QStringLiteral("ZOO"), QStringLiteral("C:/Programmi/VerbaGrillo/ZOO.txt"))
        << QStringLiteral("Il VerbaGrillo ZOO è stato salvato in questa collocazione:\r\n\r\n"
                          "C:/Programmi/VerbaGrillo/ZOO.txt\r\n\r\nSono state salvate anche la "
                          "lista delle parole e la soluzione.\r\nI file è in formato .txt e può "
                          "essere aperto e stampato autonomamente.");
    // The pieces go in once: what the user typed is never read as a place for another piece.
    QTest::newRow("saved, a title with %1")
        << SavedText(QStringLiteral("100%1 %2"), QStringLiteral("/p/100%1 %2.txt"))
        << QStringLiteral("Il VerbaGrillo 100%1 %2 è stato salvato in questa collocazione:\r\n"
                          "\r\n/p/100%1 %2.txt\r\n\r\nSono state salvate anche la lista delle "
                          "parole e la soluzione.\r\nI file è in formato .txt e può essere aperto "
                          "e stampato autonomamente.");
    // Also covers a list of one: the word stands alone, with no comma after it.
    QTest::newRow("unplaced, a word with %1")
        << UnplacedWordsText({QStringLiteral("A%1B")})
        << QStringLiteral("Queste parole non hanno trovato posto nella griglia:\r\n\r\nA%1B\r\n"
                          "\r\nPremi di nuovo \"IMPOSTA IL VERBAGRILLO\" per un'altra "
                          "disposizione, oppure cancellale dalla lista; per una griglia più grande "
                          "premi \"CANCELLA TUTTO\" e scegli la grandezza.");
    QTest::newRow("unfit character")
        << UnfitCharacterText()
        << QStringLiteral("Questa parola contiene un carattere che non può stare da solo in una "
                          "casella della griglia.");
    QTest::newRow("too many words")
        << TooManyWordsText()
        << QStringLiteral("Un VerbaGrillo può contenere al massimo 100 parole.");
    QTest::newRow("used up")
        << UsedUpText()
        << QStringLiteral("Non è possibile immettere altre parole,\r\nprocedi con il "
                          "completamento del VerbaGrillo,\r\noppure cancella qualche parola");
}

void TestEntry::messages()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void TestEntry::wordCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // Zero takes the plural forms, as two does. Only one has the singular, and both the verb and
    // the noun change with it.
    QTest::newRow("0") << 0 << "Nella lista ci sono"
                       << "parole";
    QTest::newRow("1") << 1 << "Nella lista c'è"
                       << "parola";
    QTest::newRow("2") << 2 << "Nella lista ci sono"
                       << "parole";
}

void TestEntry::wordCount()
{
    QFETCH(int, count);
    QFETCH(QString, before);
    QFETCH(QString, after);
    const WordCountForms forms = WordCountText(count);
    QCOMPARE(forms.before, before);
    // The number is a separate piece between the two texts, in plain digits as QString::number
    // writes them.
    QCOMPARE(forms.number, QString::number(count));
    QCOMPARE(forms.after, after);
}

// Starts the tests with a QCoreApplication, so they need no display. The moc file has to be
// included below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestEntry)
#include "tst_entry.moc"
