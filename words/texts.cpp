/*
 * Builds the Italian sentences for the window, its questions and warnings, and for what does not
 * read in a saved puzzle. Each function picks a wording from its arguments and returns it; nothing
 * is remembered between calls, so no order of calls is needed. Shared pieces keep the wordings
 * alike: shownFolder for folders, LettersText for counts of letters, withCause for failures,
 * ChiaveLineText for the key phrase's line. Words, titles and paths go in by a single arg call or
 * by concatenation, so a percent sign with a digit in them stays as typed. ShortForBox works on a
 * finished message and cuts it to size.
 */
#include "texts.h"

#include "entry.h"
#include "grid.h"
#include "numbers.h"

#include <QDir>

#include <algorithm>
#include <iterator>

namespace vg {

namespace {

// A folder as the messages name it: the system's separators, none at the end.
QString shownFolder(const QString &folder)
{
    // The conversion comes before the test: on Windows a folder ending in "/" only ends in
    // QDir::separator() once its slashes have become backslashes.
    QString shown = QDir::toNativeSeparators(folder);
    // Only one separator is taken off, so "/home/giochi/" is shown as "/home/giochi" and reads
    // well inside a sentence or before a full stop.
    if (shown.endsWith(QDir::separator()))
        shown.chop(1);
    return shown;
}

} // namespace

QString WindowCaption()
{
    return QStringLiteral("VerbaGrillo, versione 1, ") + kMakerAddress;
}

// Spells 0 to 10 and falls back to digits for the rest: 3 gives "tre", 11 gives "11", -1 gives
// "-1".
QString NumberInWords(int number)
{
    static const char *const words[] = {"zero", "uno",   "due",  "tre",  "quattro", "cinque",
                                        "sei",  "sette", "otto", "nove", "dieci"};
    // The bound comes from the table's own size, so words can be added at its end without touching
    // the test. The negative check must stay, since the number is used as an index.
    if (number >= 0 && number < int(std::size(words)))
        return QString::fromLatin1(words[number]);
    return QString::number(number);
}

// Gives three lines joined by kCrLf. Only the first depends on completed; the numbered steps and
// the folder line stay the same, so the text keeps its number of lines when the grid is finished.
QString InstructionsText(const QString &puzzleFolder, bool completed)
{
    const QString folder = shownFolder(puzzleFolder);
    // The two arg calls on the grid limits belong to the second wording alone, because a member
    // call binds tighter than the conditional. Chaining them is harmless here: they put in whole
    // numbers, which can't contain a marker.
    return QStringList{
        // No longer than the line it stands for, which the frame holds on one line.
        completed ? QStringLiteral("Griglia completa: soluzione, foglio per la classe e gioco alla "
                                   "lavagna sono nel menu Griglia o col tasto destro.")
                  : QStringLiteral("Prima di iniziare, scrivi il numero delle righe e delle "
                                   "colonne del tuo VerbaGrillo (minimo %1, massimo %2), poi:")
                        .arg(kMinGridSize)
                        .arg(kMaxGridSize),
        QStringLiteral("1. Inizia a scrivere le parole del VerbaGrillo nel riquadro giallo "
                       "\"Immissione parole\". 2. Dopo ogni parola premi il tasto INVIO. 3. "
                       "Quando hai terminato la lista delle parole, premi nell'ordine i pulsanti "
                       "\"IMPOSTA IL VERBAGRILLO\" e \"COMPLETA LA GRIGLIA\". 4. Se il risultato "
                       "ti soddisfa, premi il pulsante \"STAMPA E SALVA\"."),
        QStringLiteral("Il VerbaGrillo finito viene salvato nella cartella %1.").arg(folder),
    }
        .join(kCrLf);
}

QString AboutTitleText()
{
    return QStringLiteral("Informazioni su %1").arg(kProgramName);
}

QString AboutText(const QString &version)
{
    // The empty strings in the list become blank lines when joined, which sets the name, the
    // description, the licence and the address apart.
    return QStringList{
        QStringLiteral("%1 %2").arg(kProgramName, version),
        QString(),
        QStringLiteral("Crea verbagrilli da stampare, con la soluzione."),
        QString(),
        QStringLiteral("Software libero: puoi distribuirlo e modificarlo secondo i termini della "
                       "GNU General Public License, versione 3 o successiva. Non c'è alcuna "
                       "garanzia."),
        QString(),
        kMakerAddress,
    }
        .join(kCrLf);
}

// Names the numbers as typed, not the rounded size: with "12.5" in the rows field the message says
// 12.5 righe, although size.rows holds 12. Every %1 takes the same line break, so the marker can
// be repeated freely.
QString SizeConfirmationText(const GridSize &size)
{
    return QStringLiteral("Stai per iniziare un VerbaGrillo con una griglia di%1"
                          "%2 righe e %3 colonne.%1%1"
                          "L'impostazione della griglia non potrà essere cambiata%1"
                          "sino alla fine del VerbaGrillo.")
        .arg(kCrLf, NumberText(size.rowsNumber), NumberText(size.colsNumber));
}

// Uses the typed numbers too, because a word's length is held against rowsNumber and colsNumber
// and the message must name the limits that refused it.
QString TooLongText(const GridSize &size)
{
    return QStringLiteral("Questa parola è troppo lunga per una griglia impostata %1"
                          "con %2 righe e %3 colonne.")
        .arg(kCrLf, NumberText(size.rowsNumber), NumberText(size.colsNumber));
}

// The minimum is written as a word through NumberInWords, so the sentence follows kMinWordLength;
// a minimum above ten would appear in digits.
QString TooShortText()
{
    return QStringLiteral("Una parola deve essere lunga almeno %1 lettere.")
        .arg(NumberInWords(kMinWordLength));
}

// The phrase flag, here and in the next three functions, chooses between a text about a phrase and
// one about a word. Both wordings are written out whole, so a change to one usually needs the same
// change in the other.
QString UnfitCharacterText(bool phrase)
{
    if (phrase)
        return QStringLiteral("Questa frase contiene un carattere che non può stare da solo in una "
                              "casella della griglia.");
    return QStringLiteral("Questa parola contiene un carattere che non può stare da solo in una "
                          "casella della griglia.");
}

QString RightToLeftText(bool phrase)
{
    if (phrase)
        return QStringLiteral("Questa frase si scrive da destra a sinistra: nella griglia si "
                              "leggerebbe al contrario. Scrivi una frase che si legge da sinistra "
                              "a destra.");
    return QStringLiteral("Questa parola si scrive da destra a sinistra: nella griglia si "
                          "leggerebbe al contrario. Scrivi solo parole che si leggono da sinistra "
                          "a destra.");
}

QString NotInCodePageText(const QString &character, bool phrase)
{
    if (phrase)
        return QStringLiteral("Questa frase contiene la lettera %1, che un file di questo sistema "
                              "non può contenere: il VerbaGrillo non si potrebbe salvare. Scrivi "
                              "la frase senza.")
            .arg(character);
    return QStringLiteral("Questa parola contiene la lettera %1, che un file di questo sistema non "
                          "può contenere: il VerbaGrillo non si potrebbe salvare. Scrivi la parola "
                          "senza.")
        .arg(character);
}

QString NoCellText(const QString &character, bool phrase)
{
    if (phrase)
        return QStringLiteral("Questa frase contiene il carattere %1, che non sta in una casella "
                              "della griglia: scrivi la frase senza.")
            .arg(character);
    return QStringLiteral("Questa parola contiene il carattere %1, che non sta in una casella "
                          "della griglia: scrivi la parola senza.")
        .arg(character);
}

QString TooManyWordsText()
{
    return QStringLiteral("Un VerbaGrillo può contenere al massimo %1 parole.")
        .arg(kMaxListedWords);
}

// The reason is a complete text of its own and starts on a new line after the word that stopped
// the list.
QString PastedWordRefusedText(const QString &word, const QString &why)
{
    return QStringLiteral("La lista si è fermata alla parola \"%1\".%2%3").arg(word, kCrLf, why);
}

// The list holds each repeated word as it should be named. One word is quoted inside the sentence,
// more are listed between blank lines; an empty list would take the plural wording with nothing in
// it, so callers need at least one word.
QString RepeatedWordsText(const QStringList &words)
{
    if (words.size() == 1)
        return QStringLiteral("La parola \"%1\" ora è nella lista più di una volta: nella griglia "
                              "si troverà tante volte quante è nella lista. Se ne basta una, "
                              "cancella le altre dalla lista.")
            .arg(words.constFirst());
    return QStringLiteral("Queste parole ora sono nella lista più di una volta:%1%1%2%1%1"
                          "Nella griglia ognuna si troverà tante volte quante è nella lista. Se "
                          "ne basta una, cancella le altre dalla lista.")
        .arg(kCrLf, words.join(QStringLiteral(", ")));
}

QString UsedUpText()
{
    return QStringLiteral("Non è possibile immettere altre parole,%1"
                          "procedi con il completamento del VerbaGrillo,%1"
                          "oppure cancella qualche parola")
        .arg(kCrLf);
}

QString EntryClosedTip()
{
    return QStringLiteral("Non ci sono più caratteri disponibili: per aggiungere altre parole, "
                          "cancella qualche parola della lista");
}

// Returns the sentence in three pieces, verb, number and noun, which have to agree with each
// other. Only 1 takes the singular: 0 gives "ci sono", "0", "parole".
WordCountForms WordCountText(int count)
{
    if (count == 1)
        return {QStringLiteral("Nella lista c'è"), QStringLiteral("1"), QStringLiteral("parola")};
    return {QStringLiteral("Nella lista ci sono"), QString::number(count),
            QStringLiteral("parole")};
}

// The quoted button names are plain text here and in the instructions, so renaming a button means
// changing these sentences as well.
QString UnplacedWordsText(const QStringList &words)
{
    return QStringLiteral("Queste parole non hanno trovato posto nella griglia:%1%1%2%1%1"
                          "Premi di nuovo \"IMPOSTA IL VERBAGRILLO\" per un'altra disposizione, "
                          "oppure cancellale dalla lista; per una griglia più grande premi "
                          "\"CANCELLA TUTTO\" e scegli la grandezza.")
        .arg(kCrLf, words.join(QStringLiteral(", ")));
}

// The one place that puts this line together; ChiaveSolutionLineText passes the phrase in place of
// the lengths and gets the same layout.
QString ChiaveLineText(const QString &lengths, const QString &definition)
{
    QString line = kChiaveLineStart + lengths;
    // The separator goes in only together with a definition, so a line without one ends right
    // after the lengths.
    if (!definition.isEmpty())
        line += kChiaveDefinitionSeparator + definition;
    return line;
}

// Takes care of the singular for the messages that count letters: 1 gives "1 lettera", 0 gives "0
// lettere", 6 gives "6 lettere".
QString LettersText(int letters)
{
    return letters == 1 ? QStringLiteral("1 lettera")
                        : QStringLiteral("%1 lettere").arg(QString::number(letters));
}

// Meant for least greater than letters, as the difference is what the advice asks for. With 30
// cells left at least and a phrase of 24 letters it says to add words for about 6 letters or to
// lengthen the phrase by at least 6.
QString ChiaveTooManyFreeText(int least, int letters, bool smallerGrid)
{
    const QString text
        = QStringLiteral("Con queste parole restano almeno %1 caselle libere e la chiave ha %2: "
                         "aggiungi parole per circa %3, oppure allunga la frase di almeno %3.")
              .arg(QString::number(least), LettersText(letters), LettersText(least - letters));
    // The size stays as it is while words are listed.
    if (!smallerGrid)
        return text;
    // Added only when smallerGrid is set. The text before it is already filled in, so the addition
    // is joined on and not passed through arg again.
    return text
         + QStringLiteral(" Una griglia più piccola si può scegliere solo dopo CANCELLA TUTTO, "
                          "che toglie anche le parole.");
}

// The opposite case, meant for letters greater than most: with at most 18 free cells and a phrase
// of 20 letters it asks to take away words for about 2 letters, or to shorten the phrase.
QString ChiaveTooFewFreeText(int most, int letters)
{
    return QStringLiteral("Con queste parole restano al massimo circa %1 caselle libere e la "
                          "chiave ha %2: togli parole per circa %3, oppure accorcia la frase.")
        .arg(QString::number(most), LettersText(letters), LettersText(letters - most));
}

// Here letters lies between least and most, the case between the two messages above. The upper end
// is worded as approximate, the lower one is not.
QString ChiaveFitsText(int letters, int least, int most)
{
    return QStringLiteral("La chiave ha %1; con queste parole restano da %2 a circa %3 caselle "
                          "libere: la chiave entra.")
        .arg(LettersText(letters), QString::number(least), QString::number(most));
}

// characters and missing run side by side: missing[k] says how many times characters[k] is
// lacking. Examples are optional and add a closing part to the sentence.
QString ChiaveLettersOwedText(const QStringList &characters, const QList<int> &missing,
                              const QStringList &examples)
{
    // No characters means nothing to say. The empty result also keeps the code below from calling
    // front() on an empty list.
    if (characters.isEmpty())
        return {};
    // Looks at the first character only, and an empty string counts as not a digit, so front() is
    // never called on one.
    const auto isDigit = [](const QString &c) { return !c.isEmpty() && c.front().isDigit(); };
    // digits and letters can't both be true, since the list isn't empty here. Both are false for a
    // mix such as "A" and "7", which gets the noun that names both kinds.
    const bool digits = std::all_of(characters.begin(), characters.end(), isDigit);
    const bool letters = std::none_of(characters.begin(), characters.end(), isDigit);
    // Brings its own comma and leading space, so with no examples the sentence closes right after
    // the bracket. It is filled in first and then goes into the outer sentence as a plain
    // argument.
    const QString example = examples.isEmpty()
                              ? QString()
                              : QStringLiteral(", per esempio con %1").arg(examples.join(u", "));
    const auto times = [](int n) {
        return n == 1 ? QStringLiteral("1 volta")
                      : QStringLiteral("%1 volte").arg(QString::number(n));
    };
    // One character changes the noun, verb and pronouns to the singular, hence a sentence of its
    // own. A single character is either a digit or not, so two nouns are enough here.
    if (characters.size() == 1) {
        return QStringLiteral("%1 %2 delle parole non è nella frase (o c'è meno volte): chi la "
                              "cerca trova subito le parole. Aggiungila alla frase (%3)%4.")
            .arg(digits ? QStringLiteral("La cifra") : QStringLiteral("La lettera"),
                 characters.front(), times(missing.value(0)), example);
    }
    QStringList each;
    // value(k) gives 0 when missing is shorter than characters, where an index would run past the
    // end. For "A" and "B" lacking 2 and 1 times the bracket reads "A 2 volte, B 1 volta".
    for (qsizetype k = 0; k < characters.size(); ++k)
        each << characters[k] + u' ' + times(missing.value(k));
    const QString noun = digits  ? QStringLiteral("Le cifre")
                       : letters ? QStringLiteral("Le lettere")
                                 : QStringLiteral("Le lettere e le cifre");
    return QStringLiteral("%1 %2 delle parole non sono nella frase (o ci sono meno volte): chi le "
                          "cerca trova subito le parole. Aggiungile alla frase (%3)%4.")
        .arg(noun, characters.join(u", "), each.join(u", "), example);
}

// As with the letters, an empty list gives an empty text, and one sign gets a sentence in the
// singular.
QString ChiaveSignsUnheldText(const QStringList &signs)
{
    if (signs.isEmpty())
        return {};
    if (signs.size() == 1) {
        // The apostrophe is called by its name, because a lone ' in the middle of the sentence is
        // easily overlooked. Other signs are shown as they are, and so is an apostrophe listed
        // together with others.
        const QString sign = signs.front() == u"'"
                               ? QStringLiteral("L'apostrofo")
                               : QStringLiteral("Il segno %1").arg(signs.front());
        return QStringLiteral("%1 delle parole non può stare nella frase, dove la punteggiatura "
                              "non occupa caselle: chi lo cerca trova subito le parole. Per "
                              "evitarlo cambia le parole che lo hanno, o togli la chiave.")
            .arg(sign);
    }
    return QStringLiteral("I segni %1 delle parole non possono stare nella frase, dove la "
                          "punteggiatura non occupa caselle: chi li cerca trova subito le parole. "
                          "Per evitarlo cambia le parole che li hanno, o togli la chiave.")
        .arg(signs.join(u", "));
}

QString ChiaveNotFoundText(int letters)
{
    return QStringLiteral("Non ho trovato una disposizione delle parole che lasci libere "
                          "esattamente %1 caselle senza che la chiave ripeta una parola della "
                          "lista. Premi di nuovo \"IMPOSTA IL VERBAGRILLO\", oppure cambia qualche "
                          "parola o la chiave.")
        .arg(QString::number(letters));
}

// cells is a long long to match GridSize::cells(), whose product can go beyond the range of int.
QString ChiaveTooLongText(int letters, long long cells)
{
    return QStringLiteral("La chiave ha %1, ma la griglia ha solo %2 caselle.")
        .arg(LettersText(letters), QString::number(cells));
}

// The chiave on paper.

QString ChiaveSolutionLineText(const QString &phrase, const QString &definition)
{
    // The same line as the sheet's, with the phrase where the lengths stand.
    return ChiaveLineText(phrase, definition);
}

// The expected form is spelt out in the sentence and not built from kChiaveLineStart and
// kChiaveDefinitionSeparator, so it has to be kept in step with what ChiaveLineText writes.
QString ChiaveLineProblem(int line)
{
    return QStringLiteral("Riga %1: ci si aspettava la riga della chiave: \"Chiave: \" seguito "
                          "dalle lunghezze delle parole separate da una virgola e uno spazio "
                          "(per esempio \"Chiave: 4, 6\") e, se c'è, un trattino e la "
                          "definizione.")
        .arg(line);
}

// Names both sides of the comparison, the letters that the lengths add up to and the cells left
// free, so the user can see which way they differ.
QString ChiaveLengthsProblem(int line, int letters, int freeCells)
{
    return QStringLiteral("Riga %1: le lunghezze della chiave fanno %2, ma la soluzione lascia "
                          "libere %3 caselle.")
        .arg(QString::number(line), LettersText(letters), QString::number(freeCells));
}

// Takes no count of letters, as the sentence only says that the sum is more than any grid holds;
// ChiaveLengthsProblem is the one that names the sum.
QString ChiaveLengthsPastAnyGridProblem(int line, int freeCells)
{
    return QStringLiteral(
               "Riga %1: le lunghezze della chiave fanno più lettere di quante ne stiano "
               "in qualsiasi griglia, ma la soluzione lascia libere %2 caselle.")
        .arg(QString::number(line), QString::number(freeCells));
}

QString ChiaveLettersProblem(int line, const QString &phrase)
{
    return QStringLiteral("Riga %1: le caselle libere della soluzione danno la chiave \"%2\", che "
                          "la chiave non accetterebbe così.")
        .arg(QString::number(line), phrase);
}

// Names the versions in as few words as it can. The list must hold at least one version, as the
// last part is read without a check, and must be in ascending order for neighbours to be joined.
// For example 2, 3, 4, 7 gives "le versioni dalla 2 alla 4 e 7".
QString VersionsNotMadeText(const QList<int> &versions)
{
    // Versions one after another, as many a set leaves unmade, read as a range.
    QStringList parts;
    // The step is missing from the loop's head because i jumps to the end of each run. end starts
    // at i + 1, so every turn takes at least one version and the loop comes to its end.
    for (qsizetype i = 0; i < versions.size();) {
        qsizetype end = i + 1;
        while (end < versions.size() && versions[end] == versions[end - 1] + 1)
            ++end;
        // Only three or more in a row become a range. Two in a row stay single numbers, so 2 and 3
        // read "le versioni 2 e 3".
        if (end - i > 2) {
            parts << QStringLiteral("dalla %1 alla %2").arg(versions[i]).arg(versions[end - 1]);
        } else {
            for (qsizetype k = i; k < end; ++k)
                parts << QString::number(versions[k]);
        }
        i = end;
    }
    // The first test counts versions, the second counts parts: one part can stand for several
    // versions, as "dalla 2 alla 4" does, and still needs the plural. With more parts, the last
    // one is joined by "e" and the others by commas.
    const QString which
        = versions.size() == 1 ? QStringLiteral("la versione %1").arg(parts.front())
        : parts.size() == 1
            ? QStringLiteral("le versioni %1").arg(parts.front())
            : QStringLiteral("le versioni %1 e %2")
                  .arg(parts.mid(0, parts.size() - 1).join(QStringLiteral(", ")), parts.back());
    // The way out on a line of its own: however many versions are named, the box shows it whole.
    return QStringLiteral("Non è stato possibile fare %1 con la chiave: non ho trovato un'altra "
                          "disposizione delle parole che lasci libere esattamente le caselle "
                          "della chiave.%2Il foglio per la classe non è stato stampato né "
                          "esportato. Riprova, scegli meno versioni, oppure cambia qualche parola "
                          "o la chiave.")
        .arg(which, kCrLf + kCrLf);
}

// The chiave on screen.

QString NoChiaveText(int least, int most)
{
    return QStringLiteral("Nessuna chiave: le caselle libere avranno lettere a caso. Con queste "
                          "parole ne restano da %1 a circa %2.")
        .arg(QString::number(least), QString::number(most));
}

QString ChiavePhraseLockedText()
{
    return QStringLiteral("La griglia è completa e le sue caselle libere formano questa frase: "
                          "puoi cambiare solo la definizione.");
}

QString DefinitionNotInCodePageText(const QString &letter)
{
    return QStringLiteral("La definizione contiene la lettera %1, che un file di questo sistema "
                          "non può contenere: il VerbaGrillo non si potrebbe salvare. Scrivi la "
                          "definizione senza.")
        .arg(letter);
}

// Starts with the same constant as the sheet's line but leaves out the definition, unlike
// ChiaveSolutionLineText.
QString ChiaveOnKeyText(const QString &phrase)
{
    return kChiaveLineStart + phrase;
}

QString ChiaveOnBoardText(const QString &phrase)
{
    return QStringLiteral("CHIAVE: %1").arg(phrase);
}

// Asks whether to go on without the words still in the entry field. noRoom changes the advice:
// with a full list, pressing INVIO would not help, so the user is told to delete words first.
QString WaitingWordsQuestionText(const QString &waiting, bool noRoom)
{
    QStringList lines;
    for (const QString &line : EntryLines(waiting)) {
        // Blank lines are dropped before counting, so one word followed by an empty line is still
        // treated as one word.
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    // Covers none as well as one: if no line has text, value(0, ...) falls back to the trimmed
    // field where first() would need an element. The brackets make arg apply to whichever wording
    // was chosen.
    if (lines.size() <= 1)
        return (noRoom ? QStringLiteral("Nella riga gialla c'è ancora \"%1\", che non è nella "
                                        "lista, ma nella lista non c'è più posto: per aggiungerlo "
                                        "cancella prima qualche parola.")
                       : QStringLiteral("Nella riga gialla c'è ancora \"%1\", che non è nella "
                                        "lista: premi INVIO per aggiungerlo."))
                   .arg(lines.value(0, waiting.trimmed()))
             + QStringLiteral(" Vuoi impostare il VerbaGrillo senza?");
    // The words are listed one per line between blank lines, and the advice comes after them as
    // %4, so the list stays apart from the question.
    return QStringLiteral("Nella riga gialla ci sono ancora %1 parole che non sono nella lista:"
                          "%2%2%3%2%2%4 Vuoi impostare il VerbaGrillo senza?")
        .arg(QString::number(lines.size()), kCrLf, lines.join(kCrLf),
             noRoom ? QStringLiteral("Nella lista non c'è più posto: per aggiungerle cancella "
                                     "prima qualche parola.")
                    : QStringLiteral("Premi INVIO per aggiungerle."));
}

QString ClearAllQuestionText()
{
    return QStringLiteral("Vuoi cancellare tutte le parole della lista?");
}

// The number of words matters in two places, the condition and the question. Each is made first
// and then put into the common sentence: 3 words give "con 3 parole in più" and "Vuoi aggiungere
// le 3 parole?".
QString ChiaveGridGoesOnEntryQuestionText(int words)
{
    const QString change = words == 1 ? QStringLiteral("con una parola in più")
                                      : QStringLiteral("con %1 parole in più").arg(words);
    const QString question = words == 1
                               ? QStringLiteral("Vuoi aggiungere la parola?")
                               : QStringLiteral("Vuoi aggiungere le %1 parole?").arg(words);
    return QStringLiteral("Le caselle libere di questa griglia sono contate per la chiave e per le "
                          "parole della lista: %1 la griglia sparisce, e IMPOSTA IL VERBAGRILLO ne "
                          "farà un'altra. Modifica → Annulla (Ctrl+Z) la riporta com'era.%2%2%3")
        .arg(change, kCrLf, question);
}

// The word appears twice, in the consequence and in the question, both times through %1.
QString ChiaveGridGoesOnRemovalQuestionText(const QString &word)
{
    return QStringLiteral("Le caselle libere di questa griglia sono contate per la chiave e per le "
                          "parole della lista: senza %1 la griglia sparisce, e IMPOSTA IL "
                          "VERBAGRILLO ne farà un'altra. Modifica → Annulla (Ctrl+Z) la riporta "
                          "com'era.%2%2Vuoi togliere %1 dalla lista?")
        .arg(word, kCrLf);
}

// The line about losing the puzzle is shown only when there is something unsaved; the closing
// question is the same in both cases.
QString ExitQuestionText(bool unsaved)
{
    if (unsaved)
        return QStringLiteral("Il VerbaGrillo che stai facendo non è salvato: uscendo lo perdi.%1"
                              "Vuoi uscire dal programma?")
            .arg(kCrLf);
    return QStringLiteral("Vuoi uscire dal programma?");
}

QString EmptyTitleText()
{
    return QStringLiteral("Scrivi un titolo per questo VerbaGrillo,%1nella riga in alto.")
        .arg(kCrLf);
}

// The reason follows a colon on a new line, so it should continue the sentence in lower case, as
// TitleTooLongReason and TitleReservedReason do.
QString TitleNotAFileNameText(const QString &reason)
{
    return QStringLiteral("Il titolo non può essere il nome di un file:") + kCrLf + reason;
}

QString TitleNoPrintText(const QString &character)
{
    return QStringLiteral("Il titolo contiene il carattere %1, che non si può stampare: scrivi il "
                          "titolo senza.")
        .arg(character);
}

// most is how many characters the title may have. Zero or less means that no title would fit, so
// the text speaks of the folder and not of the title; 1 has its own singular wording.
QString TitleTooLongReason(int most)
{
    // On Windows a folder deep enough leaves no room for any name.
    if (most <= 0)
        return QStringLiteral("in questa cartella non c'è posto per il nome di nessun file.");
    if (most == 1)
        return QStringLiteral("è troppo lungo. Può avere al massimo un carattere.");
    return QStringLiteral("è troppo lungo. Può avere al massimo %1 caratteri.").arg(most);
}

QString TitleReservedReason()
{
    return QStringLiteral("è un nome che il sistema riserva a sé.");
}

// The list of words is the same for all actions and only the closing question changes.
QString MissingWordsQuestionText(const QStringList &words, SheetAction action)
{
    QString question;
    // There is no default branch: an action added to SheetAction without a case here would leave
    // the question empty, and the message would end after the list of words.
    switch (action) {
    case SheetAction::PrintAndSave:
        question = QStringLiteral("Vuoi stampare e salvare lo stesso?");
        break;
    case SheetAction::PrintKey:
        question = QStringLiteral("Vuoi stampare la soluzione lo stesso?");
        break;
    case SheetAction::ExportPdf:
        question = QStringLiteral("Vuoi esportare il PDF lo stesso?");
        break;
    }
    return QStringLiteral("Queste parole della lista non sono nella griglia:%1%1%2%1%1%3")
        .arg(kCrLf, words.join(QStringLiteral(", ")), question);
}

QString VersionText(int version)
{
    return QStringLiteral("Versione %1").arg(version);
}

QString ClassSetMissingWordsQuestionText(const QStringList &words)
{
    return QStringLiteral("Queste parole della lista non sono nella griglia:%1%1%2%1%1"
                          "Vuoi continuare lo stesso?")
        .arg(kCrLf, words.join(QStringLiteral(", ")));
}

// Takes finished lines and puts each on a line of its own, where ClassSetMissingWordsQuestionText
// takes single words and joins them with commas.
QString VersionsMissingWordsQuestionText(const QStringList &lines)
{
    return QStringLiteral("In queste versioni alcune parole della lista non sono nella griglia:"
                          "%1%1%2%1%1Vuoi continuare lo stesso?")
        .arg(kCrLf, lines.join(kCrLf));
}

// Also takes finished lines. It is about words that read in another direction in certain versions,
// while BackwardsInsideQuestionText is about words of the list that no version can keep from
// reading backwards.
QString NotForwardQuestionText(const QStringList &lines)
{
    return QStringLiteral("Hai scelto le parole solo in avanti, ma in queste versioni alcune "
                          "parole si leggono in un'altra direzione:%1%1%2%1%1"
                          "Vuoi continuare lo stesso?")
        .arg(kCrLf, lines.join(kCrLf));
}

QString ClassSetExportedText(const QString &path)
{
    return QStringLiteral("I fogli per la classe sono stati esportati in PDF:") + kCrLf + kCrLf
         + path;
}

// The class set's choices.
QString WordsToFindText(int words)
{
    if (words == 0)
        return QStringLiteral("Nella griglia non ci sono parole da trovare.");
    if (words == 1)
        return QStringLiteral("Trova la parola nascosta nella griglia.");
    return QStringLiteral("Trova le %1 parole nascoste nella griglia.").arg(words);
}

QString BackwardsInsideQuestionText(const QStringList &words)
{
    return QStringLiteral("Hai scelto le parole solo in avanti, ma queste parole della lista si "
                          "leggono al contrario dentro un'altra parola della lista, e nessuna "
                          "versione può evitarlo:%1%1%2%1%1Vuoi continuare lo stesso?")
        .arg(kCrLf, words.join(QStringLiteral(", ")));
}

QString PreviewPageText(int page, int pages)
{
    return QStringLiteral("Pagina %1 di %2").arg(page).arg(pages);
}

// title is that of the puzzle being saved, fileTitle the one found in the existing file.
QString ReplaceQuestionText(const QString &title, const QString &fileTitle, const QString &file)
{
    // The short question is enough when the titles are equal or when there is no title to show for
    // the file. Otherwise two different titles lead to the same file name, and the longer text
    // names both and the file, so the user sees which puzzle would be lost.
    if (fileTitle.isEmpty() || fileTitle == title)
        return QStringLiteral("Esiste già un VerbaGrillo con il titolo \"%1\".%2Vuoi sostituirlo?")
            .arg(title, kCrLf);
    return QStringLiteral("Esiste già un VerbaGrillo con il titolo \"%1\", nel file \"%2\": i "
                          "titoli \"%1\" e \"%3\" danno lo stesso nome di file.%4"
                          "Vuoi sostituirlo con questo?")
        .arg(fileTitle, file, title, kCrLf);
}

namespace {

// Sets the cause apart by a blank line, and adds nothing when it is empty, so that a failure
// without a known cause doesn't end in blank lines.
QString withCause(const QString &failure, const QString &cause)
{
    return cause.isEmpty() ? failure : failure + kCrLf + kCrLf + cause;
}

} // namespace

QString PrintFailedText(const QString &cause)
{
    return withCause(QStringLiteral("Non è stato possibile stampare questo VerbaGrillo"), cause);
}

QString OpenQuestionText()
{
    return QStringLiteral("Vuoi aprire un VerbaGrillo salvato? Quello che stai preparando verrà "
                          "cancellato.");
}

// The path stands on the line right below the first sentence and the problem after a blank line;
// UnreadableFileText and NotInCodePagePuzzleText use the same layout.
QString NotAPuzzleText(const QString &path, const QString &problem)
{
    return QStringLiteral("Questo file non è un VerbaGrillo salvato dal programma.%1%2%1%1%3")
        .arg(kCrLf, path, problem);
}

QString MissingFileText(const QString &path)
{
    return QStringLiteral("Il file non è stato trovato:%1%1%2%1%1Forse è stato spostato, "
                          "rinominato o cancellato, oppure è su una chiavetta o su un disco che "
                          "ora non è collegato.")
        .arg(kCrLf, path);
}

QString UnreadableFileText(const QString &path, const QString &cause)
{
    return QStringLiteral("Non è stato possibile leggere questo file.%1%2%1%1%3")
        .arg(kCrLf, path, cause);
}

QString NotInCodePagePuzzleText(const QString &path, const QString &problem)
{
    return QStringLiteral("Questo VerbaGrillo contiene una lettera che un file di questo sistema "
                          "non può contenere: qui non si può aprire.%1%2%1%1%3")
        .arg(kCrLf, path, problem);
}

// Both strings go in with one arg call. With a title "Parte %2" and a place "scuola" this gives
// "Parte %2 (scuola)"; two chained calls would give "Parte scuola (scuola)", as the second would
// also fill the marker from the title.
QString RecentPuzzleText(const QString &title, const QString &where)
{
    return QStringLiteral("%1 (%2)").arg(title, where);
}

QString UnreadableFileProblem()
{
    return QStringLiteral("Non è un testo in una codifica che questo sistema sa leggere.");
}

QString NotAPuzzleFileProblem()
{
    return QStringLiteral("È troppo grande per essere un VerbaGrillo.");
}

QString NotAFileProblem()
{
    return QStringLiteral("Non è un file, ma una cartella o un dispositivo.");
}

// The count is named first, then what was expected. With 4, 11 and 31 it reads "Ha 4 righe, ma un
// VerbaGrillo salvato ne ha un numero dispari, da 11 a 31."
QString LineCountProblem(int count, int fewest, int most)
{
    // The brackets are needed because + binds tighter than the conditional; without them a single
    // line would give "Ha 1 riga" and lose the rest. The last two arg calls fill only the second
    // literal.
    return (count == 1 ? QStringLiteral("Ha 1 riga") : QStringLiteral("Ha %1 righe").arg(count))
         + QStringLiteral(", ma un VerbaGrillo salvato ne ha un numero dispari, da %1 a %2.")
               .arg(fewest)
               .arg(most);
}

QString EmptyTitleProblem()
{
    return QStringLiteral("Riga 1: ci si aspettava il titolo, e la riga è vuota.");
}

QString GridRowProblem(int line, int size)
{
    return QStringLiteral("Riga %1: ci si aspettava una riga della griglia di %2 caselle, ciascuna "
                          "una lettera seguita da uno spazio.")
        .arg(line)
        .arg(size);
}

// expected is the exact text the line should hold. Nothing, or a lone space, would be hard to make
// out between quotation marks, so these two are described in words before the general case quotes
// the text.
QString FixedLineProblem(int line, const QString &expected)
{
    if (expected.isEmpty())
        return QStringLiteral("Riga %1: ci si aspettava una riga vuota.").arg(line);
    if (expected == QLatin1String(" "))
        return QStringLiteral("Riga %1: ci si aspettava una riga con un solo spazio.").arg(line);
    // The line number is turned into a string first so that it goes in together with expected in
    // one pass, and a marker inside expected is left alone.
    return QStringLiteral("Riga %1: ci si aspettava \"%2\".").arg(QString::number(line), expected);
}

QString WordListProblem(int line)
{
    return QStringLiteral("Riga %1: ci si aspettava la lista delle parole, separate da una virgola "
                          "e uno spazio, con un punto dopo l'ultima.")
        .arg(line);
}

QString SolutionRowProblem(int line, int size)
{
    return QStringLiteral("Riga %1: ci si aspettava una riga della soluzione di %2 caselle, "
                          "ciascuna un punto o una lettera seguiti da uno spazio.")
        .arg(line)
        .arg(size);
}

QString NotInCodePageProblem(int line, const QString &word, const QString &letter)
{
    return QStringLiteral("Riga %1: la parola \"%2\" ha la lettera %3, che un file di questo "
                          "sistema non può contenere.")
        .arg(QString::number(line), word, letter);
}

// line and column are put in as given, so the caller passes them counted the way the user should
// read them. found is the solution's character, grid the one it is compared with.
QString SolutionCellProblem(int line, int column, const QString &found, const QString &grid)
{
    return QStringLiteral("Riga %1, casella %2: la soluzione ha \"%3\" dove la griglia ha \"%4\".")
        .arg(QString::number(line), QString::number(column), found, grid);
}

QString ExportedPdfText(const QString &path)
{
    return QStringLiteral("Il VerbaGrillo è stato esportato in PDF:") + kCrLf + kCrLf + path;
}

QString ExportFailedText(const QString &cause)
{
    return withCause(QStringLiteral("Non è stato possibile esportare questo VerbaGrillo in PDF."),
                     cause);
}

QString NoDefaultPrinterText()
{
    return QStringLiteral(
        "Non c'è una stampante predefinita: sceglila nelle impostazioni del sistema.");
}

QString NoPrinterText()
{
    return QStringLiteral(
        "Non c'è nessuna stampante: i fogli non si possono stampare. Per averli in "
        "un file, premi \"Esporta in PDF…\".");
}

QString SaveFailedText(const QString &cause)
{
    return withCause(QStringLiteral("Non è stato possibile salvare questo VerbaGrillo"), cause);
}

// This text and the next end in a full stop right after the folder, which is why shownFolder takes
// the closing separator off.
QString FolderMissingText(const QString &folder)
{
    return QStringLiteral("La cartella %1 non esiste.").arg(shownFolder(folder));
}

QString FolderReadOnlyText(const QString &folder)
{
    return QStringLiteral("Non puoi scrivere nella cartella %1.").arg(shownFolder(folder));
}

QString DiskFullText()
{
    return QStringLiteral("Il disco è pieno.");
}

QString TitleNotInCodePageText(const QString &title, const QString &letter)
{
    return QStringLiteral("Il titolo \"%1\" contiene la lettera %2, che un file di questo sistema "
                          "non può contenere: scrivi il titolo senza.")
        .arg(title, letter);
}

QString ListedWordNotInCodePageText(const QString &word, const QString &letter)
{
    return QStringLiteral("La parola \"%1\" della lista contiene la lettera %2, che un file di "
                          "questo sistema non può contenere: cancellala dalla lista, oppure "
                          "scrivila senza.")
        .arg(word, letter);
}

QString ChiaveDefinitionNotInCodePageText(const QString &definition, const QString &letter)
{
    return QStringLiteral("La definizione della chiave, \"%1\", contiene la lettera %2, che un "
                          "file di questo sistema non può contenere: cambiala con \"Chiave…\" "
                          "nel menu Griglia.")
        .arg(definition, letter);
}

QString CodePageText()
{
    return QStringLiteral("Alcune lettere non si possono scrivere in un file di questo sistema.");
}

// The markers are numbered by argument and not by where they stand: %1 is the line break, so it
// can be repeated, while the title is %2 and the path %3.
QString SavedText(const QString &title, const QString &path)
{
    // One pass over the pieces: a title holding "%1" stays as it is.
    return QStringLiteral("Il VerbaGrillo %2 è stato salvato in questa collocazione:%1%1%3%1%1"
                          "Sono state salvate anche la lista delle parole e la soluzione.%1"
                          "I file è in formato .txt e può essere aperto e stampato "
                          "autonomamente.")
        .arg(kCrLf, title, path);
}

QString FoundCountText(int found, int total)
{
    return QStringLiteral("Trovate %1 di %2").arg(found).arg(total);
}

QString AllFoundText()
{
    return QStringLiteral("Bravi! Avete trovato tutte le parole.");
}

QString RestartQuestionText()
{
    return QStringLiteral(
        "Ricominciare da capo? Le parole trovate finora non saranno più segnate.");
}

QString ShowChiaveQuestionText()
{
    return QStringLiteral("Mostrare la chiave? La classe non ha ancora trovato tutte le parole.");
}

QString GuideNotFoundText(const QString &searched)
{
    return QStringLiteral("Nella guida non c'è \"%1\".").arg(searched);
}

// Limits the height and width of a message for a box. Lines are handled in runs between empty
// lines, and kMostBoxLines applies to each run by itself, so a long list in the middle doesn't
// push out the sentences before and after it. When something is cut, the whole message goes into
// details.
BoxText ShortForBox(const QString &message)
{
    BoxText box;
    // The replacement changes its string in place, so it works on a copy and leaves message whole
    // for the return below. Turning kCrLf into a single newline lets both kinds of line break
    // split alike.
    const QStringList lines = QString(message).replace(kCrLf, QStringLiteral("\n")).split(u'\n');
    QStringList shown;
    bool shortened = false;
    for (qsizetype i = 0; i < lines.size();) {
        // A run of lines with text, up to the next empty line.
        qsizetype end = i;
        while (end < lines.size() && !lines[end].trimmed().isEmpty())
            ++end;
        // An empty line ends the search at once, with end equal to i. The minimum of 1 makes it a
        // run of its own, which keeps it in the text and lets the loop move on.
        const qsizetype run = std::max<qsizetype>(end - i, 1);
        // One line less than the limit is kept, to make room for the note. With a limit of 10, a
        // run of 14 keeps 9 and the note counts 5, while a run of 10 stays whole. At least two
        // lines are always left out, so the note's plural fits.
        const qsizetype kept = run > kMostBoxLines ? kMostBoxLines - 1 : run;
        for (qsizetype k = i; k < i + kept; ++k) {
            QString line = lines[k];
            if (line.size() > kLongestBoxLine) {
                // Never half of a character beyond the BMP.
                const qsizetype cut
                    = kLongestBoxLine - (line.at(kLongestBoxLine - 1).isHighSurrogate() ? 1 : 0);
                line = line.left(cut) + QChar(0x2026);
                shortened = true;
            }
            shown << line;
        }
        if (kept < run) {
            shown << QStringLiteral("… e altre %1 righe, che trovi nei dettagli.").arg(run - kept);
            shortened = true;
        }
        i += run;
    }
    // With nothing cut, the message is returned exactly as it came, not put together again from
    // its lines, and details isn't filled.
    if (!shortened) {
        box.text = message;
        return box;
    }
    box.text = shown.join(kCrLf);
    box.details = message;
    return box;
}

QString NumberedWordText(int number, const QString &word)
{
    // Bound to its word: a list that wraps never leaves a number at the end of a line.
    return QString::number(number) + QStringLiteral(".\u00A0") + word;
}

// Pictures of the sheet.

QString PictureMissingWordsQuestionText(const QStringList &words, bool copy)
{
    return QStringLiteral("Queste parole della lista non sono nella griglia:%1%1%2%1%1%3")
        .arg(kCrLf, words.join(QStringLiteral(", ")),
             copy ? QStringLiteral("Vuoi copiare l'immagine lo stesso?")
                  : QStringLiteral("Vuoi esportare l'immagine lo stesso?"));
}

QString ExportedPictureText(const QString &path, bool key)
{
    // The brackets hold the choice together: + binds tighter than the conditional, so without them
    // the path would follow only the second sentence and be missing from the one about the
    // solution.
    return (key ? QStringLiteral("La soluzione del VerbaGrillo è stata esportata come immagine:")
                : QStringLiteral("Il VerbaGrillo è stato esportato come immagine:"))
         + kCrLf + kCrLf + path;
}

QString ExportPictureFailedText(const QString &cause)
{
    return withCause(
        QStringLiteral("Non è stato possibile esportare l'immagine di questo VerbaGrillo."), cause);
}

} // namespace vg
