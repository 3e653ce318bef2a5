// The window as a user meets it: real widgets on the offscreen platform, keys and clicks through
// QTest, and the real message boxes answered as they come.
#include "entry.h"
#include "frmMain.h"
#include "messagebox.h"
#include "scriptedrandom.h"
#include "texts.h"
#include "windowdriver.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <memory>

namespace {

const QString kSizeQuestion21 = vg::SizeConfirmationText(vg::SizeRule(u"21", u"21"));

// Three draws a try (row, column, direction): every try at (1, 1) left to right, so only the
// first word of the placement order finds a place, and later ones only over the same letters.
const std::vector<double> kOnlyRowOne{0.0};
// Tries at (1, 1) and (4, 1) in turn, left to right: two words of different letters fit.
const std::vector<double> kRowsOneAndFour{0.0, 0.0, 0.0, 0.3, 0.0, 0.0};

} // namespace

class TestWindow : public QObject, public WindowDriver
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUp();
    void sizeFields_data();
    void sizeFields();
    void firstEnterAsksForTheSize();
    void cancelledSizeLeavesEverything();
    void wordEntry_data();
    void wordEntry();
    void wordsAreListedInCollationOrder();
    void repeatedWordStandsTwice();
    void usedUpCountAndTrueRemainder();
    void clearAllWhenUsedUp();
    void removal();
    void removingTheOnlyWord();
    void removalNeedsASelectedWord_data();
    void removalNeedsASelectedWord();
    void listBoxControlModes();
    void workflowStates();
    void undoAndRedo();
    void redoKeys_data();
    void redoKeys();
    void enterAfterCompletionKeepsTheGrid_data();
    void enterAfterCompletionKeepsTheGrid();
    void theGuideOnF1();
    void clearAll_data();
    void clearAll();
    void exit_data();
    void exit();
    void roadOfOnePuzzle();
    void setUpTwiceGivesTwoArrangements();
    void wholeGridIsShown_data();
    void wholeGridIsShown();

    void unplacedWordsAreSaidAndMarked();
    void theHundredAndFirstWordIsRefused();
    void marksFollowTheList();
    void pastedList_data();
    void pastedList();
    void closingTheWindowAsks_data();
    void closingTheWindowAsks();
    void typingInASizeFieldKeepsCaretAndUndo_data();
    void typingInASizeFieldKeepsCaretAndUndo();
    void clampWaitsForAnotherControl();
    void typingAfterARefusalReplacesIt();
    void enterInASizeFieldMovesOn();
    void cancellingTheSizeGoesBackToIt();
    void aCorrectionKeepsTheRestOfAPastedList();
    void aLongQuestionKeepsToTheScreen();
    void setUpAsksAboutWaitingText_data();
    void setUpAsksAboutWaitingText();

private:
    // Opens a window whose draws come from m_draws, replaying these.
    bool openScripted(const std::vector<double> &draws);
    // The listed words drawn as not in the grid; a word with only part of that look shows as
    // "?WORD".
    QStringList markedWords();
    void paste(QLineEdit *field, const QString &text);

    // The window's source of draws, which it owns; the test changes the draws between two
    // set-ups.
    vg::ScriptedRandom *m_draws = nullptr;
};

void TestWindow::initTestCase()
{
    // The list sorts by the collation of the user's language; fix it for the order tests.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}

void TestWindow::init()
{
    QVERIFY(open(std::make_unique<frmMain>()));
}

void TestWindow::cleanup()
{
    m_boxes.reset();
    m_window.reset();
}

void TestWindow::startUp()
{
    QCOMPARE(m_window->windowTitle(),
             QStringLiteral("VerbaGrillo, versione 1, www.verbagrillo.it"));
    QCOMPARE(available()->text(), QStringLiteral("441"));
    QCOMPARE(rows()->text(), QStringLiteral("21"));
    QCOMPARE(cols()->text(), QStringLiteral("21"));
    QVERIFY(rows()->hasFocus());
    QCOMPARE(rows()->selectedText(), QStringLiteral("21"));
    QCOMPARE(wordCount(), QStringLiteral("Nella lista ci sono|0|parole"));
    QVERIFY(control<QRadioButton>("optEasy")->isChecked());
    QVERIFY(!control<QRadioButton>("optHard")->isChecked());
    QCOMPARE(control<QLineEdit>("TextTitolo")->text(), QStringLiteral("NUOVO VERBAGRILLO"));
    QCOMPARE(entry()->toolTip(), QStringLiteral("Scrivi una parola e premi INVIO"));
    QCOMPARE(control<QLabel>("lbl")->text().split(QStringLiteral("\r\n")).size(), 3);
    QVERIFY(control<QLabel>("lbl")->text().startsWith(
        QStringLiteral("Prima di iniziare, scrivi il numero delle righe")));
    // Typing replaces the preset size.
    QTest::keyClicks(rows(), QStringLiteral("1"));
    QCOMPARE(rows()->text(), QStringLiteral("1"));
}

void TestWindow::sizeFields_data()
{
    QTest::addColumn<QString>("field"); // the one typed into
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("label");      // while the text stands
    QTest::addColumn<QString>("afterLeave"); // both fields
    QTest::addColumn<QString>("labelAfter");

    QTest::newRow("15") << "txtGridRows"
                        << "15"
                        << "225"
                        << "15"
                        << "225";
    QTest::newRow("15 in columns") << "txtGridCol"
                                   << "15"
                                   << "225"
                                   << "15"
                                   << "225";
    QTest::newRow("25") << "txtGridRows"
                        << "25"
                        << "625"
                        << "21"
                        << "441";
    QTest::newRow("5") << "txtGridRows"
                       << "5"
                       << "25"
                       << "10"
                       << "100";
    QTest::newRow("0") << "txtGridRows"
                       << "0"
                       << "0"
                       << "10"
                       << "100";
    QTest::newRow("-3") << "txtGridCol"
                        << "-3"
                        << "9"
                        << "10"
                        << "100";
    QTest::newRow("21") << "txtGridRows"
                        << "21"
                        << "441"
                        << "21"
                        << "441";
    QTest::newRow("10") << "txtGridRows"
                        << "10"
                        << "100"
                        << "10"
                        << "100";
    QTest::newRow("12.5") << "txtGridRows"
                          << "12.5"
                          << "144"
                          << "12.5"
                          << "144";
    QTest::newRow("13.5") << "txtGridRows"
                          << "13.5"
                          << "196"
                          << "13.5"
                          << "196";
    QTest::newRow("empty") << "txtGridRows"
                           << ""
                           << "0"
                           << "10"
                           << "100";
    QTest::newRow("letters") << "txtGridRows"
                             << "abc"
                             << "0"
                             << "10"
                             << "100";
    QTest::newRow("number then letters") << "txtGridRows"
                                         << "12abc"
                                         << "144"
                                         << "12"
                                         << "144";
    QTest::newRow("30x") << "txtGridRows"
                         << "30x"
                         << "900"
                         << "21"
                         << "441";
    QTest::newRow("200 counts exactly") << "txtGridRows"
                                        << "200"
                                        << "40000"
                                        << "21"
                                        << "441";
    QTest::newRow("beyond 16 bits saturates") << "txtGridRows"
                                              << "99999"
                                              << "1073676289"
                                              << "21"
                                              << "441";
    QTest::newRow("huge negative") << "txtGridRows"
                                   << "-99999"
                                   << "1073741824"
                                   << "10"
                                   << "100";
    QTest::newRow("emoji") << "txtGridCol" << QStringLiteral("\U0001F600") << "0"
                           << "10"
                           << "100";
}

void TestWindow::sizeFields()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, label);
    QFETCH(QString, afterLeave);
    QFETCH(QString, labelAfter);

    QLineEdit *edited = control<QLineEdit>(field.toLatin1().constData());
    replaceText(edited, typed);
    // Both fields mirror at every keystroke, and the count follows.
    QCOMPARE(rows()->text(), typed);
    QCOMPARE(cols()->text(), typed);
    QCOMPARE(available()->text(), label);

    QVERIFY(leave(edited));
    QCOMPARE(rows()->text(), afterLeave);
    QCOMPARE(cols()->text(), afterLeave);
    QCOMPARE(available()->text(), labelAfter);
}

void TestWindow::firstEnterAsksForTheSize()
{
    m_boxes.answer({Button::Ok});
    entry()->setFocus();
    QTest::keyClick(entry(), Qt::Key_Return);
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    const auto &box = m_boxes.seen()[0];
    QCOMPARE(box.title, QStringLiteral("VerbaGrillo"));
    QCOMPARE(box.text, kSizeQuestion21);
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QVERIFY(box.buttonTexts.contains(QStringLiteral("Annulla")));
    // An empty word after OK: no message, the size stays open and is asked for again.
    QVERIFY(rows()->isEnabled());
    m_boxes.reset();
    m_boxes.answer({Button::Ok});
    QTest::keyClick(entry(), Qt::Key_Return);
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    QCOMPARE(m_boxes.seen()[0].text, kSizeQuestion21);
}

void TestWindow::cancelledSizeLeavesEverything()
{
    enterWord(QStringLiteral("casa"), {Button::Cancel});
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    QCOMPARE(entry()->text(), QStringLiteral("casa"));
    QVERIFY(listed().isEmpty());
    QCOMPARE(available()->text(), QStringLiteral("441"));
    QVERIFY(rows()->isEnabled() && cols()->isEnabled());
    QVERIFY(!button("cmdStart")->isEnabled());
}

void TestWindow::wordEntry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: none after the size confirmation
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("available");
    QTest::addColumn<QString>("count");

    const QString tooShort = vg::TooShortText();
    const QString tooLong = vg::TooLongText(vg::SizeRule(u"21", u"21"));
    const QString none = QStringLiteral("Nella lista ci sono|0|parole");
    const QString one = QStringLiteral("Nella lista c'è|1|parola");

    QTest::newRow("casa") << "casa"
                          << "" << QStringList{"CASA"} << "437" << one;
    QTest::newRow("blanks around") << "   casa  "
                                   << "" << QStringList{"CASA"} << "437" << one;
    QTest::newRow("accents") << "città"
                             << "" << QStringList{"CITTÀ"} << "436" << one;
#ifndef Q_OS_WIN
    QTest::newRow("a letter beyond the BMP is one cell")
        << QStringLiteral("ok\U00010400") << "" << QStringList{QStringLiteral("OK\U00010400")}
        << "438" << one;
#endif
    QTest::newRow("a blank and full stops take no cell")
        << "f.iume po"
        << "" << QStringList{"F.IUME PO"} << "434" << one;
    QTest::newRow("an emoji, named")
        << QStringLiteral("ok\U0001F600") << vg::NoCellText(QStringLiteral("\U0001F600"))
        << QStringList{} << "441" << none;
    QTest::newRow("ab") << "ab" << tooShort << QStringList{} << "441" << none;
    QTest::newRow("ab with blanks") << "  ab " << tooShort << QStringList{} << "441" << none;
    QTest::newRow("blanks only") << "    "
                                 << "" << QStringList{} << "441" << none;
    QTest::newRow("22 letters") << QString(22, u'x') << tooLong << QStringList{} << "441" << none;
    QTest::newRow("sharp s grows past 21")
        << QString(20, u'x') + QStringLiteral("ß") << tooLong << QStringList{} << "441" << none;
    QTest::newRow("21 letters") << QString(21, u'x') << "" << QStringList{QString(21, u'X')}
                                << "420" << one;
}

void TestWindow::wordEntry()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QStringList, list);
    QFETCH(QString, available);
    QFETCH(QString, count);

    if (message.isEmpty())
        enterWord(typed, {Button::Ok});
    else
        enterWord(typed, {Button::Ok, Button::Ok});
    QCOMPARE(m_boxes.pending(), std::size_t(0));
    QCOMPARE(m_boxes.seen().size(), message.isEmpty() ? std::size_t(1) : std::size_t(2));
    if (!message.isEmpty()) {
        const auto &box = m_boxes.seen()[1];
        QCOMPARE(box.text, message);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.title, QStringLiteral("VerbaGrillo"));
    }
    QCOMPARE(listed(), list);
    QCOMPARE(this->available()->text(), available);
    QCOMPARE(wordCount(), count);

    const bool accepted = !list.isEmpty();
    // A refused word stays in the field for correction; an accepted one locks the size.
    QCOMPARE(entry()->text().isEmpty(), accepted);
    QCOMPARE(rows()->isEnabled(), !accepted);
    QCOMPARE(cols()->isEnabled(), !accepted);
    QCOMPARE(button("cmdStart")->isEnabled(), accepted);
    QCOMPARE(button("cmdNew")->isEnabled(), accepted);
    if (accepted) {
        // The next word is not asked to confirm the size.
        enterWord(QStringLiteral("sole"), {});
        QVERIFY(m_boxes.seen().empty());
        QCOMPARE(wordCount().section(QLatin1Char('|'), 0, 1),
                 QStringLiteral("Nella lista ci sono|2"));
    }
}

void TestWindow::wordsAreListedInCollationOrder()
{
    QVERIFY(enterWords({QStringLiteral("zebra"), QStringLiteral("àncora"), QStringLiteral("banana"),
                        QStringLiteral("Ape")}));
    // À sorts with A, not after Z as its character code would have it.
    QCOMPARE(listed(), (QStringList{"ÀNCORA", "APE", "BANANA", "ZEBRA"}));
}

void TestWindow::repeatedWordStandsTwice()
{
    QVERIFY(enterWords({QStringLiteral("casa"), QStringLiteral("casa")}));
    QCOMPARE(listed(), (QStringList{"CASA", "CASA"}));
    QCOMPARE(available()->text(), QStringLiteral("433"));
    QCOMPARE(wordCount(), QStringLiteral("Nella lista ci sono|2|parole"));
}

// The count is always the cells less the letters of the listed words: a word that overruns the
// grid shows 0 on red and stops entry, and removing a word shows the true remainder.
void TestWindow::usedUpCountAndTrueRemainder()
{
    QVERIFY(setSize(QStringLiteral("10")));
    QVERIFY(enterWords(QStringList(9, QStringLiteral("abcdefghij")) << QStringLiteral("abcdefgh")));
    QCOMPARE(available()->text(), QStringLiteral("2"));
    QVERIFY(entry()->isEnabled());

    enterWord(QStringLiteral("vwxyz"), {Button::Ok});
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    const auto &box = m_boxes.seen()[0];
    QCOMPARE(box.text, vg::UsedUpText());
    QCOMPARE(box.icon, QMessageBox::Critical);
    QVERIFY(listed().contains(QStringLiteral("VWXYZ")));
    QCOMPARE(available()->text(), QStringLiteral("0"));
    QCOMPARE(available()->palette().color(QPalette::Window), QColor(255, 0, 0));
    QVERIFY(!entry()->isEnabled());
    // Closed, the field looks closed and says why; the keyboard is where Enter does no harm.
    QVERIFY(entry()->palette().color(QPalette::Disabled, QPalette::Base)
            != entry()->palette().color(QPalette::Active, QPalette::Base));
    QCOMPARE(entry()->placeholderText(), vg::kEntryClosedPlaceholder);
    QCOMPARE(entry()->toolTip(), vg::EntryClosedTip());
    QCOMPARE(m_window->focusWidget(), list());
    m_boxes.reset();
    const QStringList full = listed();
    QTest::keyClick(m_window->focusWidget(), Qt::Key_Return);
    QCOMPARE(m_boxes.seen().size(), std::size_t(0));
    QCOMPARE(listed(), full);
    QVERIFY(!display()->isVisible());

    // 100 - 98 letters = 2 left after removing VWXYZ, not the 5 that were removed.
    selectWord(listed().indexOf(QStringLiteral("VWXYZ")));
    click("cmdRemove");
    QCOMPARE(available()->text(), QStringLiteral("2"));
    QCOMPARE(available()->palette().color(QPalette::Window), QColor(255, 255, 255));
    QVERIFY(entry()->isEnabled());
    QVERIFY(entry()->placeholderText().isEmpty());
    QCOMPARE(entry()->toolTip(), QStringLiteral("Scrivi una parola e premi INVIO"));
}

// Clear-all from a used-up count: the label back to white with the grid's cells, entry open.
void TestWindow::clearAllWhenUsedUp()
{
    QVERIFY(setSize(QStringLiteral("10")));
    QVERIFY(enterWords(QStringList(9, QStringLiteral("abcdefghij"))));
    enterWord(QStringLiteral("abcdefghij"), {Button::Ok});
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    QCOMPARE(available()->palette().color(QPalette::Window), QColor(255, 0, 0));
    QVERIFY(!entry()->isEnabled());

    m_boxes.reset();
    m_boxes.answer({Button::Yes});
    click("cmdNew");
    QCOMPARE(available()->text(), QStringLiteral("100"));
    QCOMPARE(available()->palette().color(QPalette::Window), QColor(255, 255, 255));
    QVERIFY(entry()->isEnabled());
}

void TestWindow::removal()
{
    QVERIFY(
        enterWords({QStringLiteral("casa"), QStringLiteral("  mare "), QStringLiteral("sole")}));
    QCOMPARE(available()->text(), QStringLiteral("429"));
    QVERIFY(!button("cmdRemove")->isEnabled());

    // Nothing selected: nothing happens.
    m_window->ListBoxControl(QStringLiteral("DELETE"));
    QCOMPARE(listed().size(), 3);

    selectWord(1);
    QVERIFY(button("cmdRemove")->isEnabled());
    click("cmdRemove");
    QCOMPARE(listed(), (QStringList{"CASA", "SOLE"}));
    QCOMPARE(available()->text(), QStringLiteral("433"));
    QCOMPARE(wordCount(), QStringLiteral("Nella lista ci sono|2|parole"));
    QVERIFY(list()->selectedItems().isEmpty());
    // Nothing is selected any more, so nothing is there to remove.
    QVERIFY(!button("cmdRemove")->isEnabled());
    QCOMPARE(listed().size(), 2);
    QCOMPARE(available()->text(), QStringLiteral("433"));
}

void TestWindow::removingTheOnlyWord()
{
    QVERIFY(enterWords({QStringLiteral("casa")}));
    selectWord(0);
    click("cmdRemove");
    QVERIFY(listed().isEmpty());
    QCOMPARE(wordCount(), QStringLiteral("Nella lista ci sono|0|parole"));
    QCOMPARE(available()->text(), QStringLiteral("441"));
    QVERIFY(!rows()->isEnabled());
    QVERIFY(!cols()->isEnabled());
    // Set-up with an empty list does nothing.
    click("cmdStart");
    QVERIFY(display()->isHidden());
    QVERIFY(!button("cmdFinish")->isEnabled());
}

// The removal button is enabled only while a listed word is selected, whatever took the selection
// away; the keyboard then stays in the list, where the next word can be chosen.
void TestWindow::removalNeedsASelectedWord_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("event");

    const QStringList two{QStringLiteral("casa"), QStringLiteral("sole")};
    QTest::newRow("a word removed with the button") << two << "button";
    QTest::newRow("the last word removed") << QStringList{QStringLiteral("casa")} << "button";
    QTest::newRow("a word removed with Delete") << two << "Delete";
    QTest::newRow("clear-all") << two << "cmdNew";
}

void TestWindow::removalNeedsASelectedWord()
{
    QFETCH(QStringList, words);
    QFETCH(QString, event);
    QVERIFY(enterWords(words));
    selectWord(0);
    QVERIFY(button("cmdRemove")->isEnabled());
    if (event == QLatin1String("button")) {
        click("cmdRemove");
        QCOMPARE(m_window->focusWidget(), list());
    } else if (event == QLatin1String("Delete")) {
        QTest::keyClick(list(), Qt::Key_Delete);
        QCOMPARE(m_window->focusWidget(), list());
    } else {
        m_boxes.answer({Button::Yes});
        click("cmdNew");
    }
    QCOMPARE(listed().size(), event == QLatin1String("cmdNew") ? 0 : words.size() - 1);
    QVERIFY(list()->selectedItems().isEmpty());
    QVERIFY(!button("cmdRemove")->isEnabled());
}

void TestWindow::listBoxControlModes()
{
    QVERIFY(enterWords({QStringLiteral("gatto"), QStringLiteral("cane"), QStringLiteral("elefante"),
                        QStringLiteral("topo")}));
    m_window->ListBoxControl(QStringLiteral("sOrT"));
    QCOMPARE(m_window->puzzle().placementList(),
             (QStringList{"", "ELEFANTE", "GATTO", "CANE", "TOPO"}));

    // Unknown modes, the empty one included, change nothing.
    for (const QString &mode : {QStringLiteral("SORTED"), QString(), QStringLiteral("DEL")}) {
        m_window->ListBoxControl(mode);
        QCOMPARE(listed().size(), 4);
        QCOMPARE(m_window->puzzle().placementList().size(), 5);
    }
    m_window->ListBoxControl(QStringLiteral("clear"));
    QVERIFY(listed().isEmpty());
}

// The enabled and visible flags after each event of the workflow.
void TestWindow::workflowStates()
{
    struct State
    {
        bool start, finish, nuovo, exportOn, sizes, entryOn, displayShown;
    };
    const auto check = [this](const char *event, const State &s) {
        const QString where = QString::fromLatin1(event);
        QVERIFY2(button("cmdStart")->isEnabled() == s.start, qPrintable(where));
        QVERIFY2(button("cmdFinish")->isEnabled() == s.finish, qPrintable(where));
        QVERIFY2(button("cmdNew")->isEnabled() == s.nuovo, qPrintable(where));
        QVERIFY2(button("cmdExport")->isEnabled() == s.exportOn, qPrintable(where));
        QVERIFY2(button("cmdExit")->isEnabled(), qPrintable(where));
        QVERIFY2(rows()->isEnabled() == s.sizes && cols()->isEnabled() == s.sizes,
                 qPrintable(where));
        QVERIFY2(entry()->isEnabled() == s.entryOn, qPrintable(where));
        QVERIFY2(display()->isVisible() == s.displayShown, qPrintable(where));
        // The menu bar's entries with their twins, the buttons.
        QVERIFY2(action("actSetUp")->isEnabled() == s.start, qPrintable(where));
        QVERIFY2(action("actComplete")->isEnabled() == s.finish, qPrintable(where));
        QVERIFY2(action("actNew")->isEnabled() == s.nuovo, qPrintable(where));
        QVERIFY2(action("actPrintAndSave")->isEnabled() == s.exportOn, qPrintable(where));
        QVERIFY2(action("actQuit")->isEnabled() && action("actOpen")->isEnabled(),
                 qPrintable(where));
    };

    check("start-up", {false, false, false, false, true, true, false});
    QVERIFY(!button("cmdRemove")->isEnabled());
    QVERIFY(enterWords({QStringLiteral("casa"), QStringLiteral("sole")}));
    check("word accepted", {true, false, true, false, false, true, false});
    click("cmdStart");
    check("set-up", {true, true, true, false, false, true, true});
    click("cmdStart");
    check("set-up again", {true, true, true, false, false, true, true});
    click("cmdFinish");
    check("completion", {true, false, true, true, false, true, true});
    selectWord(0);
    click("cmdRemove");
    check("word removed after completion", {true, false, true, true, false, true, true});
    QVERIFY(enterWords({QStringLiteral("mare")}));
    check("word accepted after completion", {true, false, true, false, false, true, true});
    click("cmdStart");
    check("set-up again", {true, true, true, false, false, true, true});
    m_boxes.answer({Button::Yes});
    click("cmdNew");
    check("clear-all", {false, false, false, false, true, true, false});
    // The entry field is where the focus goes back when the window is active again.
    QCOMPARE(m_window->focusWidget(), entry());
}

// The list's changes taken back and done again, from the keys and from the menu: the list, the
// size's lock and the count come back as they were.
void TestWindow::undoAndRedo()
{
    const QString full = available()->text();
    QVERIFY(enterWords({QStringLiteral("casa"), QStringLiteral("sole")}));
    const QString afterTwo = available()->text();
    QVERIFY(action("actUndo")->isEnabled());
    QVERIFY(!action("actRedo")->isEnabled());

    // In the empty entry field, where the word went, the keys are the list's.
    QCOMPARE(m_window->focusWidget(), entry());
    QApplication::setActiveWindow(m_window.get());
    QTest::keySequence(entry(), QKeySequence::Undo);
    QCOMPARE(listed(), QStringList{QStringLiteral("CASA")});
    QVERIFY(action("actRedo")->isEnabled());
    QTest::keySequence(entry(), QKeySequence::Redo);
    QCOMPARE(listed(), (QStringList{QStringLiteral("CASA"), QStringLiteral("SOLE")}));
    QCOMPARE(available()->text(), afterTwo);
    // With typing of its own to take back, the field's own, even once the field is empty again.
    type(entry(), QStringLiteral("mar"));
    QTest::keyClick(entry(), Qt::Key_Backspace);
    QTest::keyClick(entry(), Qt::Key_Backspace);
    QTest::keyClick(entry(), Qt::Key_Backspace);
    QVERIFY(entry()->text().isEmpty());
    QTest::keySequence(entry(), QKeySequence::Undo);
    QCOMPARE(listed(), (QStringList{QStringLiteral("CASA"), QStringLiteral("SOLE")}));
    QVERIFY(!entry()->text().isEmpty());
    entry()->setText(QString()); // as Enter leaves it: nothing of its own to undo

    // A removal, then the clear-all, from the menu; a word selected that an undo takes away
    // leaves nothing to remove.
    selectWord(0);
    click("cmdRemove");
    QCOMPARE(listed(), QStringList{QStringLiteral("SOLE")});
    action("actUndo")->trigger();
    QCOMPARE(listed(), (QStringList{QStringLiteral("CASA"), QStringLiteral("SOLE")}));
    m_boxes.answer({Button::Yes});
    click("cmdNew");
    QVERIFY(listed().isEmpty());
    QVERIFY(rows()->isEnabled());
    QCOMPARE(available()->text(), full);
    action("actUndo")->trigger();
    QCOMPARE(listed(), (QStringList{QStringLiteral("CASA"), QStringLiteral("SOLE")}));
    QVERIFY(!rows()->isEnabled());
    QCOMPARE(available()->text(), afterTwo);
    selectWord(1);
    QVERIFY(button("cmdRemove")->isEnabled());
    action("actUndo")->trigger(); // SOLE's entry: the clear-all took the removal's place
    QCOMPARE(listed(), QStringList{QStringLiteral("CASA")});
    QVERIFY(!button("cmdRemove")->isEnabled());

    // Set-up over a list is not taken back, and nothing before it.
    click("cmdStart");
    QVERIFY(!action("actUndo")->isEnabled());
    QVERIFY(!action("actRedo")->isEnabled());
}

void TestWindow::redoKeys_data()
{
    QTest::addColumn<QKeySequence>("redo");
    QTest::newRow("Ctrl+Y") << QKeySequence(Qt::CTRL | Qt::Key_Y);
    QTest::newRow("Ctrl+Shift+Z") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}

// Ripeti answers both keys teachers know from office programs, on every system: the list's in
// the empty field, the field's own while it holds typing.
void TestWindow::redoKeys()
{
    QFETCH(QKeySequence, redo);
    QVERIFY(enterWords({QStringLiteral("casa"), QStringLiteral("sole")}));
    QApplication::setActiveWindow(m_window.get());
    QTest::keySequence(entry(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(listed(), QStringList{QStringLiteral("CASA")});
    QTest::keySequence(entry(), redo);
    QCOMPARE(listed(), (QStringList{QStringLiteral("CASA"), QStringLiteral("SOLE")}));
    // From the list too, where the keys are the window's.
    action("actUndo")->trigger();
    QTest::keySequence(list(), redo);
    QCOMPARE(listed(), (QStringList{QStringLiteral("CASA"), QStringLiteral("SOLE")}));

    type(entry(), QStringLiteral("mar"));
    QTest::keySequence(entry(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QVERIFY(entry()->text().isEmpty());
    QTest::keySequence(entry(), redo);
    QCOMPARE(entry()->text(), QStringLiteral("mar"));
    QCOMPARE(listed(), (QStringList{QStringLiteral("CASA"), QStringLiteral("SOLE")}));
}

void TestWindow::enterAfterCompletionKeepsTheGrid_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("COMPLETA LA GRIGLIA with Enter") << false;
    QTest::newRow("Griglia, Completa") << true;
}

// Completion hands the keyboard to the grid, where an Enter lays no new grid over the finished
// one; set-up pressed over it on purpose is a step that Annulla takes back whole.
void TestWindow::enterAfterCompletionKeepsTheGrid()
{
    QFETCH(bool, fromMenu);
    QVERIFY(setSize(QStringLiteral("10")));
    QVERIFY(enterWords({QStringLiteral("casa"), QStringLiteral("sole"), QStringLiteral("mare")}));
    click("cmdStart");
    if (fromMenu) {
        action("actComplete")->trigger();
    } else {
        button("cmdFinish")->setFocus();
        QTest::keyClick(button("cmdFinish"), Qt::Key_Return);
        QTRY_COMPARE(m_window->puzzle().stage(), vg::Stage::Completed);
    }
    const vg::Grid finished = m_window->puzzle().grid();
    QCOMPARE(m_window->focusWidget(), display());
    m_boxes.reset();
    QTest::keyClick(m_window->focusWidget(), Qt::Key_Return);
    QTest::keyClick(m_window->focusWidget(), Qt::Key_Enter);
    QTest::qWait(0);
    QCOMPARE(m_boxes.seen().size(), std::size_t(0));
    QCOMPARE(m_window->puzzle().stage(), vg::Stage::Completed);
    QCOMPARE(m_window->puzzle().grid(), finished);
    QVERIFY(button("cmdExport")->isEnabled());

    click("cmdStart");
    QCOMPARE(m_window->puzzle().stage(), vg::Stage::SetUp);
    QVERIFY(!button("cmdExport")->isEnabled());
    QApplication::setActiveWindow(m_window.get());
    QTest::keySequence(display(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(m_window->puzzle().stage(), vg::Stage::Completed);
    QCOMPARE(m_window->puzzle().grid(), finished);
    QVERIFY(button("cmdExport")->isEnabled());
    QVERIFY(!button("cmdFinish")->isEnabled());
    QCOMPARE(display()->toPlainText().remove(QLatin1Char('\n')).remove(QLatin1Char(' ')).size(),
             100);
}

void TestWindow::theGuideOnF1()
{
    QApplication::setActiveWindow(m_window.get());
    QTest::keySequence(m_window.get(), QKeySequence::HelpContents);
    const auto guides = [] {
        int shown = 0;
        for (const QWidget *window : QApplication::topLevelWidgets())
            shown += window->isVisible() && window->windowTitle() == vg::kGuideTitle ? 1 : 0;
        return shown;
    };
    QTRY_COMPARE(guides(), 1);
    // Again: the same guide comes forward.
    QApplication::setActiveWindow(m_window.get());
    QTest::keySequence(m_window.get(), QKeySequence::HelpContents);
    QCOMPARE(guides(), 1);
}

// The two answers of a question box, as table rows.
static void addYesNoRows()
{
    QTest::addColumn<Button>("answer");
    QTest::newRow("yes") << Button::Yes;
    QTest::newRow("no") << Button::No;
}

void TestWindow::clearAll_data()
{
    addYesNoRows();
}

void TestWindow::clearAll()
{
    QFETCH(Button, answer);
    QVERIFY(setSize(QStringLiteral("12.5")));
    QVERIFY(enterWords({QStringLiteral("casa")}));
    click("cmdStart");
    click("cmdFinish");

    m_boxes.answer({answer});
    click("cmdNew");
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    const auto &box = m_boxes.seen()[0];
    QCOMPARE(box.text, vg::ClearAllQuestionText());
    QCOMPARE(box.icon, QMessageBox::Question);
    QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.title, QStringLiteral("VerbaGrillo"));
    QVERIFY(box.buttonTexts.contains(QStringLiteral("Sì")));
    // A stray Enter keeps the work.
    QCOMPARE(box.defaultButton, Button::No);

    if (answer == Button::No) {
        QCOMPARE(listed(), QStringList{"CASA"});
        QVERIFY(display()->isVisible());
        QVERIFY(button("cmdExport")->isEnabled());
        QCOMPARE(available()->text(), QStringLiteral("140"));
        return;
    }
    QVERIFY(listed().isEmpty());
    QVERIFY(display()->isHidden());
    QVERIFY(display()->toPlainText().isEmpty());
    QCOMPARE(wordCount(), QStringLiteral("Nella lista ci sono|0|parole"));
    // The grid's cells, as at start-up: 12 x 12, whatever 12.5 x 12.5 would round to.
    QCOMPARE(available()->text(), QStringLiteral("144"));
    QCOMPARE(rows()->text(), QStringLiteral("12.5"));
    QCOMPARE(control<QLineEdit>("TextTitolo")->text(), QStringLiteral("NUOVO VERBAGRILLO"));
}

void TestWindow::exit_data()
{
    addYesNoRows();
}

void TestWindow::exit()
{
    QFETCH(Button, answer);
    m_boxes.answer({answer});
    click("cmdExit");
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    QCOMPARE(m_boxes.seen()[0].text, vg::ExitQuestionText());
    QCOMPARE(m_boxes.seen()[0].icon, QMessageBox::Question);
    QCOMPARE(m_boxes.seen()[0].buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(m_boxes.seen()[0].defaultButton, Button::No);
    QCOMPARE(m_window->isVisible(), answer == Button::No);
}

// From start-up to the completed grid, as the user goes.
void TestWindow::roadOfOnePuzzle()
{
    replaceText(rows(), QStringLiteral("12"));
    QCOMPARE(cols()->text(), QStringLiteral("12"));
    QCOMPARE(available()->text(), QStringLiteral("144"));
    const QStringList words{"ELEFANTE", "GATTO", "CANE", "TOPO"};
    enterWord(QStringLiteral("elefante"), {Button::Ok});
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    QVERIFY(m_boxes.seen()[0].text.contains(QStringLiteral("12 righe e 12 colonne.")));
    QVERIFY(enterWords({QStringLiteral("gatto"), QStringLiteral("cane"), QStringLiteral("topo")}));
    QCOMPARE(available()->text(), QString::number(144 - 8 - 5 - 4 - 4));

    click("cmdStart");
    QVERIFY(display()->isVisible());
    // 12 x 300 by 12 x 276 twips. In the frame of 433 x 446: 96.5 pixels either side, 112.5
    // above and below, and the box 22 lower, below the title.
    QCOMPARE(display()->size(), QSize(240, 221));
    QCOMPARE(control<QGroupBox>("cornicePuzzle")->size(), QSize(433, 446));
    QCOMPARE(display()->pos(), QPoint(97, 135));
    const QString placed = display()->toPlainText();
    QStringList lines = placed.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 13);
    QVERIFY(lines.takeLast().isEmpty());
    int letters = 0;
    for (const QString &line : lines) {
        QCOMPARE(line.size(), 24);
        for (int c = 0; c < 12; ++c) {
            QCOMPARE(line[2 * c + 1], QLatin1Char(' '));
            const QChar cell = line[2 * c];
            QVERIFY(cell == QLatin1Char('.') || QStringLiteral("ELFANTGOCP").contains(cell));
            letters += cell != QLatin1Char('.');
        }
    }
    QVERIFY(letters > 0);
    // Every word of the list reads along one of the easy directions somewhere in the grid.
    const auto readsSomewhere = [&lines](const QString &word) {
        const int steps[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
        for (int r = 0; r < 12; ++r) {
            for (int c = 0; c < 12; ++c) {
                for (const auto &step : steps) {
                    int k = 0;
                    for (; k < word.size(); ++k) {
                        const int rr = r + k * step[0];
                        const int cc = c + k * step[1];
                        if (rr < 0 || rr >= 12 || cc < 0 || cc >= 12
                            || lines[rr][2 * cc] != word[k])
                            break;
                    }
                    if (k == word.size())
                        return true;
                }
            }
        }
        return false;
    };
    for (const QString &word : words)
        QVERIFY2(readsSomewhere(word), qPrintable(word));

    const QString before = placed;
    click("cmdFinish");
    const QString finished = display()->toPlainText();
    QCOMPARE(finished.size(), before.size());
    for (qsizetype i = 0; i < finished.size(); ++i) {
        if (before[i] == QLatin1Char('.'))
            QVERIFY(finished[i] >= QLatin1Char('A') && finished[i] <= QLatin1Char('Z'));
        else
            QCOMPARE(finished[i], before[i]);
    }
    // The solution keeps the grid as it was before the random letters.
    QString solution;
    for (int r = 1; r <= 12; ++r) {
        for (int c = 1; c <= 12; ++c)
            solution += QString(QChar(char16_t(m_window->puzzle().solution().at(r, c))))
                      + QLatin1Char(' ');
        solution += QLatin1Char('\n');
    }
    QCOMPARE(solution, before);
    QCOMPARE(display()->size(), QSize(240, 221));
    for (QTextBlock block = display()->document()->begin(); block.isValid(); block = block.next())
        QCOMPARE(block.blockFormat().alignment(), Qt::AlignHCenter);
}

void TestWindow::setUpTwiceGivesTwoArrangements()
{
    QVERIFY(enterWords({QStringLiteral("elefante"), QStringLiteral("gatto"), QStringLiteral("cane"),
                        QStringLiteral("topo"), QStringLiteral("leone")}));
    QSet<QString> arrangements;
    for (int i = 0; i < 5; ++i) {
        click("cmdStart");
        QVERIFY(button("cmdFinish")->isEnabled());
        arrangements.insert(display()->toPlainText());
    }
    QVERIFY(arrangements.size() > 1);
}

void TestWindow::wholeGridIsShown_data()
{
    QTest::addColumn<QString>("size");
    QTest::newRow("10") << "10";
    QTest::newRow("21") << "21";
}

// Whatever font stands in for Courier New, every row and column of the grid is in sight.
void TestWindow::wholeGridIsShown()
{
    QFETCH(QString, size);
    QVERIFY(setSize(size));
    QVERIFY(enterWords({QStringLiteral("casa")}));
    click("cmdStart");
    click("cmdFinish");
    // The grid text ends with a line break, so the last block is empty; the one before it is
    // the last row.
    QTextDocument *document = display()->document();
    QCOMPARE(document->blockCount(), size.toInt() + 1);
    const QTextBlock lastRow = document->lastBlock().previous();
    QCOMPARE(lastRow.text().size(), 2 * size.toInt());
    const QRectF rowRect = document->documentLayout()->blockBoundingRect(lastRow);
    QVERIFY2(
        rowRect.bottom() <= display()->viewport()->height(),
        qPrintable(
            QStringLiteral("%1 > %2").arg(rowRect.bottom()).arg(display()->viewport()->height())));
    QVERIFY(document->idealWidth() <= display()->viewport()->width());
    // No row wraps, and nothing is out of sight behind a scroll bar.
    for (QTextBlock row = document->begin(); row != document->lastBlock(); row = row.next())
        QCOMPARE(row.layout()->lineCount(), 1);
    QVERIFY(!display()->verticalScrollBar()->isVisible());
    QVERIFY(!display()->horizontalScrollBar()->isVisible());
}

bool TestWindow::openScripted(const std::vector<double> &draws)
{
    auto random = std::make_unique<vg::ScriptedRandom>(draws);
    m_draws = random.get();
    return open(std::make_unique<frmMain>(std::move(random)));
}

QStringList TestWindow::markedWords()
{
    QStringList marked;
    for (int i = 0; i < list()->count(); ++i) {
        const QListWidgetItem *item = list()->item(i);
        const bool red = item->data(Qt::ForegroundRole).isValid()
                      && item->foreground().color() == QColor(192, 0, 0);
        const bool italic = item->font().italic();
        const bool tip = item->toolTip() == vg::kUnplacedWordTip;
        if (red && italic && tip)
            marked << item->text();
        else if (red || italic || tip)
            marked << QLatin1Char('?') + item->text();
    }
    return marked;
}

void TestWindow::paste(QLineEdit *field, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

void TestWindow::unplacedWordsAreSaidAndMarked()
{
    QVERIFY(openScripted(kOnlyRowOne));
    QVERIFY(setSize(QStringLiteral("10")));
    QVERIFY(enterWords({QStringLiteral("gatto"), QStringLiteral("cane")}));
    m_boxes.answer({Button::Ok});
    click("cmdStart");
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    const auto &box = m_boxes.seen()[0];
    QCOMPARE(box.title, QStringLiteral("VerbaGrillo"));
    QCOMPARE(box.text, vg::UnplacedWordsText({QStringLiteral("CANE")}));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(markedWords(), QStringList{"CANE"});
    // The rest of set-up is as ever: the grid with the word that fitted, completion open.
    QVERIFY(display()->isVisible());
    QVERIFY(display()->toPlainText().startsWith(QStringLiteral("G A T T O . ")));
    QVERIFY(button("cmdFinish")->isEnabled());

    // Draws that reach a second row: both words fit, no box, no mark.
    m_draws->replay(kRowsOneAndFour);
    m_boxes.reset();
    click("cmdStart");
    QVERIFY(m_boxes.seen().empty());
    QCOMPARE(markedWords(), QStringList{});
}

// The list holds at most a hundred words, so that set-up tries every one: the 101st of a pasted
// list is refused, and stays in the field.
void TestWindow::theHundredAndFirstWordIsRefused()
{
    QStringList words;
    for (int i = 0; i < 101; ++i)
        words << QString(QChar(u'B' + i / 26)) + QChar(u'A' + i % 26) + QLatin1Char('X');
    m_boxes.answer({Button::Ok, Button::Ok});
    paste(entry(), words.join(QLatin1Char('\n')));
    QTest::keyClick(entry(), Qt::Key_Return);
    QCOMPARE(m_boxes.seen().size(), std::size_t(2));
    QCOMPARE(m_boxes.seen()[1].text,
             vg::PastedWordRefusedText(words.last(), vg::TooManyWordsText()));
    QCOMPARE(m_boxes.seen()[1].icon, QMessageBox::Critical);
    QCOMPARE(listed(), words.mid(0, 100));
    QCOMPARE(entry()->text(), words.last());
    QCOMPARE(available()->text(), QString::number(441 - 3 * 100));
}

void TestWindow::marksFollowTheList()
{
    QVERIFY(openScripted(kOnlyRowOne));
    QVERIFY(setSize(QStringLiteral("10")));
    QVERIFY(enterWords({QStringLiteral("gatto"), QStringLiteral("cane"), QStringLiteral("topo")}));
    m_boxes.answer({Button::Ok});
    click("cmdStart");
    QCOMPARE(markedWords(), (QStringList{"CANE", "TOPO"}));

    // A removed word takes its mark with it.
    selectWord(0);
    click("cmdRemove");
    QCOMPARE(listed(), (QStringList{"GATTO", "TOPO"}));
    QCOMPARE(markedWords(), QStringList{"TOPO"});

    // A word added while a grid is shown is not in it: marked at once, without a box.
    QVERIFY(enterWords({QStringLiteral("mare")}));
    QCOMPARE(markedWords(), (QStringList{"MARE", "TOPO"}));

    // The next set-up tries it and names it with the other.
    m_boxes.answer({Button::Ok});
    click("cmdStart");
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    QCOMPARE(m_boxes.seen()[0].text,
             vg::UnplacedWordsText({QStringLiteral("MARE"), QStringLiteral("TOPO")}));

    // After clear-all no grid is shown: a new word is plain.
    m_boxes.reset();
    m_boxes.answer({Button::Yes});
    click("cmdNew");
    QVERIFY(enterWords({QStringLiteral("sole")}));
    QCOMPARE(listed(), QStringList{"SOLE"});
    QCOMPARE(markedWords(), QStringList{});
}

void TestWindow::pastedList_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("left");         // in the entry field afterwards
    QTest::addColumn<QStringList>("messages"); // after the one size confirmation

    QTest::newRow("three lines") << "21"
                                 << "gatto\r\n  cane \n\ntopo\n"
                                 << QStringList{"CANE", "GATTO", "TOPO"} << "" << QStringList{};
    QTest::newRow("a tab is a break")
        << "21"
        << "gatto\tnero\ncane" << QStringList{"CANE", "GATTO", "NERO"} << "" << QStringList{};
    QTest::newRow("a short line stays with the lines after it")
        << "21"
        << "gatto\nab\ntopo" << QStringList{"GATTO"} << "ab\ntopo"
        << QStringList{vg::PastedWordRefusedText(QStringLiteral("ab"), vg::TooShortText())};
    QTest::newRow("a long line stays with the lines after it")
        << "10"
        << "gatto\nabcdefghijk\ncane" << QStringList{"GATTO"} << "abcdefghijk\ncane"
        << QStringList{vg::PastedWordRefusedText(QStringLiteral("abcdefghijk"),
                                                 vg::TooLongText(vg::SizeRule(u"10", u"10")))};
    QTest::newRow("used up keeps the lines not entered")
        << "10" << QStringList(11, QStringLiteral("abcdefghij")).join(u'\n')
        << QStringList(10, QStringLiteral("ABCDEFGHIJ")) << "abcdefghij"
        << QStringList{vg::RepeatedWordsText({QStringLiteral("ABCDEFGHIJ")}),
                       vg::PastedWordRefusedText(QStringLiteral("abcdefghij"), vg::UsedUpText())};
    // A list may want a word twice: it is taken, and said.
    QTest::newRow("a word twice in the list")
        << "21"
        << "orso\ncane\norso" << QStringList{"CANE", "ORSO", "ORSO"} << ""
        << QStringList{vg::RepeatedWordsText({QStringLiteral("ORSO")})};
    QTest::newRow("blank lines only") << "21"
                                      << "\n  \n"
                                      << QStringList{} << "\n  \n"
                                      << QStringList{};
}

void TestWindow::pastedList()
{
    QFETCH(QString, size);
    QFETCH(QString, pasted);
    QFETCH(QStringList, list);
    QFETCH(QString, left);
    QFETCH(QStringList, messages);

    QVERIFY(setSize(size));
    paste(entry(), pasted);
    QCOMPARE(entry()->text(), pasted);
    m_boxes.answer({Button::Ok});
    for (qsizetype i = 0; i < messages.size(); ++i)
        m_boxes.answer({Button::Ok});
    QTest::keyClick(entry(), Qt::Key_Return);
    QCOMPARE(m_boxes.pending(), std::size_t(0));
    QStringList seen;
    for (const auto &box : m_boxes.seen())
        seen << box.text;
    QCOMPARE(seen, QStringList{vg::SizeConfirmationText(vg::SizeRule(size, size))} + messages);
    QCOMPARE(listed(), list);
    QCOMPARE(entry()->text(), left);
    // No line break ever reaches the list, and so the grid.
    for (const QString &word : listed())
        QVERIFY(!word.contains(u'\n') && !word.contains(u'\r') && !word.contains(u'\t'));
}

void TestWindow::closingTheWindowAsks_data()
{
    addYesNoRows();
}

// Alt+F4 or the desktop closing the window: the same question as ESCI.
void TestWindow::closingTheWindowAsks()
{
    QFETCH(Button, answer);
    QVERIFY(enterWords({QStringLiteral("casa")}));
    m_boxes.answer({answer});
    m_window->windowHandle()->close();
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    // A list never saved is lost with the program: the question says so.
    QCOMPARE(m_boxes.seen()[0].text, vg::ExitQuestionText(true));
    QCOMPARE(m_boxes.seen()[0].icon, QMessageBox::Question);
    QCOMPARE(m_boxes.seen()[0].buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(m_window->isVisible(), answer == Button::No);
    QCOMPARE(listed(), QStringList{"CASA"});
}

void TestWindow::typingInASizeFieldKeepsCaretAndUndo_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("rows") << "txtGridRows";
    QTest::newRow("columns") << "txtGridCol";
}

void TestWindow::typingInASizeFieldKeepsCaretAndUndo()
{
    QFETCH(QString, field);
    QLineEdit *typedInto = control<QLineEdit>(field.toLatin1().constData());
    replaceText(typedInto, QStringLiteral("15"));
    // A digit typed between the two lands there, not at the end.
    QTest::keyClick(typedInto, Qt::Key_Left);
    type(typedInto, QStringLiteral("2"));
    QCOMPARE(typedInto->text(), QStringLiteral("125"));
    QCOMPARE(typedInto->cursorPosition(), 2);
    QCOMPARE(rows()->text(), cols()->text());
    // Undo takes back the last key, in both fields.
    QTest::keyClick(typedInto, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(rows()->text(), QStringLiteral("15"));
    QCOMPARE(cols()->text(), QStringLiteral("15"));
    QCOMPARE(available()->text(), QStringLiteral("225"));
}

void TestWindow::clampWaitsForAnotherControl()
{
    replaceText(rows(), QStringLiteral("5"));
    // Another program takes the keyboard: the field keeps what is typed in it.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(rows()->text(), QStringLiteral("5"));
    QCOMPARE(available()->text(), QStringLiteral("25"));
    // Back in the window, moving on to another control clamps it.
    QVERIFY(leave(rows()));
    QCOMPARE(rows()->text(), QStringLiteral("10"));
    QCOMPARE(available()->text(), QStringLiteral("100"));
}

// A refused word stays in the field selected: the next word typed replaces it instead of being
// glued onto it (RE, then UVA, never lists REUVA).
void TestWindow::typingAfterARefusalReplacesIt()
{
    QVERIFY(setSize(QStringLiteral("10")));
    QVERIFY(enterWords({QStringLiteral("gatto")}));
    enterWord(QStringLiteral("re"), {Button::Ok});
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    QCOMPARE(m_boxes.seen()[0].text, vg::TooShortText());
    QCOMPARE(entry()->text(), QStringLiteral("re"));
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_boxes.reset();
    type(entry(), QStringLiteral("uva"));
    QTest::keyClick(entry(), Qt::Key_Return);
    QCOMPARE(m_boxes.seen().size(), std::size_t(0));
    QCOMPARE(listed(), (QStringList{"GATTO", "UVA"}));
}

void TestWindow::setUpAsksAboutWaitingText_data()
{
    QTest::addColumn<Button>("answer");
    // Why Enter could not add the text: "" it could; "used up", the characters; "a hundred", the
    // words the list holds at most.
    QTest::addColumn<QString>("full");
    QTest::newRow("yes") << Button::Yes << "";
    QTest::newRow("no") << Button::No << "";
    QTest::newRow("no, the characters used up") << Button::No << "used up";
    QTest::newRow("no, a hundred words listed") << Button::No << "a hundred";
}

// Set-up with text still in the entry field asks first, naming it, and offers Enter only where
// Enter can add it; No keeps the puzzle as it was and the text where it is.
void TestWindow::setUpAsksAboutWaitingText()
{
    QFETCH(Button, answer);
    QFETCH(QString, full);
    QStringList words{QStringLiteral("gatto")};
    QString waiting = QStringLiteral("cane");
    if (full.isEmpty()) {
        QVERIFY(setSize(QStringLiteral("10")));
        QVERIFY(enterWords(words));
        type(entry(), waiting);
    } else {
        // A pasted list stops where the list is full: the rest waits in the field.
        words.clear();
        const int count = full == QLatin1String("used up") ? 10 : 100;
        for (int i = 0; i < count; ++i)
            words << (count == 10 ? QString(10, QChar(u'a' + i))
                                  : QString(QChar(u'b' + i / 26)) + QChar(u'a' + i % 26)
                                        + QLatin1Char('x'));
        if (count == 10)
            QVERIFY(setSize(QStringLiteral("10")));
        paste(entry(), (words + QStringList{waiting}).join(u'\n'));
        m_boxes.answer({Button::Ok, Button::Ok});
        QTest::keyClick(entry(), Qt::Key_Return);
        QCOMPARE(m_boxes.pending(), std::size_t(0));
    }
    for (QString &word : words)
        word = word.toUpper();
    m_boxes.reset();
    m_boxes.answer({answer});
    click("cmdStart");
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    QCOMPARE(m_boxes.seen()[0].text, vg::WaitingWordsQuestionText(waiting, !full.isEmpty()));
    QCOMPARE(m_boxes.seen()[0].defaultButton, Button::No);
    QCOMPARE(entry()->text(), waiting);
    QCOMPARE(display()->isVisible(), answer == Button::Yes);
    QCOMPARE(button("cmdFinish")->isEnabled(), answer == Button::Yes);
    QCOMPARE(listed(), words);
    // A full list takes the text only once a word is removed: the keyboard is where one is chosen.
    if (answer == Button::No && !full.isEmpty())
        QCOMPARE(m_window->focusWidget(), list());
    if (answer == Button::Yes || !full.isEmpty())
        return;
    // INVIO, as the question says, adds the word: the keyboard is in the field, not on IMPOSTA.
    m_boxes.reset();
    QTest::keyClick(m_window->focusWidget(), Qt::Key_Return);
    QCOMPARE(m_boxes.seen().size(), std::size_t(0));
    QCOMPARE(listed(), (QStringList{"CANE", "GATTO"}));
}

// A pasted list stopped by a word too short: the correction typed over it takes its place, and
// the words after it follow it into the list.
void TestWindow::aCorrectionKeepsTheRestOfAPastedList()
{
    QVERIFY(setSize(QStringLiteral("12")));
    paste(entry(), QStringLiteral("mela\npera\nre\nuva\nkiwi\nfico\nnoce\nlimone\narancia"));
    m_boxes.answer({Button::Ok, Button::Ok});
    QTest::keyClick(entry(), Qt::Key_Return);
    QCOMPARE(m_boxes.pending(), std::size_t(0));
    QCOMPARE(listed(), (QStringList{"MELA", "PERA"}));
    QCOMPARE(m_window->focusWidget(), entry());
    QCOMPARE(entry()->selectedText(), QStringLiteral("re"));
    m_boxes.reset();
    QTest::keyClicks(entry(), QStringLiteral("regina"));
    QTest::keyClick(entry(), Qt::Key_Return);
    QCOMPARE(m_boxes.seen().size(), std::size_t(0));
    QCOMPARE(listed(), (QStringList{"ARANCIA", "FICO", "KIWI", "LIMONE", "MELA", "NOCE", "PERA",
                                    "REGINA", "UVA"}));
    QCOMPARE(entry()->text(), QString());
}

// A question about thousands of lines keeps to the screen: a few of them, how many more, and
// all of them in the box's details.
void TestWindow::aLongQuestionKeepsToTheScreen()
{
    QVERIFY(setSize(QStringLiteral("10")));
    QVERIFY(enterWords({QStringLiteral("gatto")}));
    QStringList lines;
    for (int i = 0; i < 5000; ++i)
        lines << QStringLiteral("p%1").arg(i);
    paste(entry(), lines.join(u'\n'));
    m_boxes.reset();
    m_boxes.answer({Button::No});
    click("cmdStart");
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    const MessageBoxAnswerer::Box &box = m_boxes.seen()[0];
    QVERIFY2(box.text.count(vg::kCrLf) < 20, qPrintable(box.text));
    QVERIFY(box.text.contains(QStringLiteral("p0")));
    QVERIFY2(box.text.contains(QStringLiteral("4993")), qPrintable(box.text));
    // The details' text box reads lines by LF.
    QCOMPARE(
        box.details,
        vg::WaitingWordsQuestionText(lines.join(u'\n')).replace(vg::kCrLf, QStringLiteral("\n")));
    QVERIFY2(box.height < m_window->screen()->availableGeometry().height(),
             qPrintable(QString::number(box.height)));
}

// Enter in a size field takes the size (clamped, as on leaving) and moves on, as Tab does.
void TestWindow::enterInASizeFieldMovesOn()
{
    replaceText(rows(), QStringLiteral("30"));
    QTest::keyClick(rows(), Qt::Key_Return);
    QCOMPARE(rows()->text(), QStringLiteral("21"));
    QCOMPARE(m_window->focusWidget(), entry());
}

// Annulla on the size's confirmation: the keyboard goes back to the size, all of it selected, as
// the size is what the user wants to change.
void TestWindow::cancellingTheSizeGoesBackToIt()
{
    QVERIFY(setSize(QStringLiteral("12")));
    enterWord(QStringLiteral("gatto"), {Button::Cancel});
    QCOMPARE(listed(), QStringList{});
    QCOMPARE(m_window->focusWidget(), rows());
    QCOMPARE(rows()->selectedText(), QStringLiteral("12"));
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
