// Opening a saved puzzle in the real window (the open key and its dialog, a drop, a file that is
// not a puzzle), and the keys a desktop user expects: Enter on a button, Delete on a word, the
// focus frame of the grid.
#include "filedialog.h"
#include "messagebox.h"
#include "onewindow.h"
#include "puzzleformat.h"
#include "scriptedrandom.h"
#include "settings.h"
#include "texts.h"
#include "windowdriver.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>
#include <QRadioButton>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QThread>
#include <QUrl>

#ifdef Q_OS_WIN
#include "winapi.h"
#else
#include <QLocalSocket>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <atomic>
#include <cstring>
#include <latch>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// Tries at (1, 1), (4, 1), (7, 1) in turn, left to right (three draws a try): on 10 x 10 the
// three longest words go into those rows, a fourth finds no place.
const std::vector<double> kRowsOneFourSeven{0.0, 0.0, 0.0, 0.3, 0.0, 0.0, 0.6, 0.0, 0.0};

// A channel name of the test's own, so that no program of the user's answers.
QString channelName(const QTemporaryDir &root)
{
#ifdef Q_OS_WIN
    return QStringLiteral("VerbaGrillo-test-") + QFileInfo(root.path()).fileName();
#else
    return root.filePath(QStringLiteral("channel"));
#endif
}

// Hands the path over from another thread, as another process would, while the window's thread
// goes on; the outcome once it is known.
bool handOverFromElsewhere(const QString &name, const QString &path)
{
    std::atomic<int> outcome{-1};
    std::thread later(
        [&] { outcome = OneWindow::handOver(name, path) == OneWindow::HandOver::Taken ? 1 : 0; });
    const bool answered = QTest::qWaitFor([&] { return outcome >= 0; }, 5000);
    later.join();
    return answered && outcome == 1;
}

// A caller that connects to the channel and says nothing, for as long as it lives.
class SilentCaller
{
public:
    explicit SilentCaller(const QString &name)
    {
#ifdef Q_OS_WIN
        const std::wstring pipe = (QStringLiteral("\\\\.\\pipe\\") + name).toStdWString();
        m_pipe = ::CreateFileW(pipe.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                               OPEN_EXISTING, 0, nullptr);
#else
        m_socket.connectToServer(name);
        m_socket.waitForConnected(1000);
#endif
    }
    ~SilentCaller()
    {
#ifdef Q_OS_WIN
        if (m_pipe != INVALID_HANDLE_VALUE)
            ::CloseHandle(m_pipe);
#endif
    }
    SilentCaller(const SilentCaller &) = delete;
    SilentCaller &operator=(const SilentCaller &) = delete;

    // Whether it is connected (on Windows: whether it connected).
    bool connected() const
    {
#ifdef Q_OS_WIN
        return m_pipe != INVALID_HANDLE_VALUE;
#else
        return m_socket.state() == QLocalSocket::ConnectedState;
#endif
    }

private:
#ifdef Q_OS_WIN
    HANDLE m_pipe = INVALID_HANDLE_VALUE;
#else
    QLocalSocket m_socket;
#endif
};

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestOpen : public QObject, public WindowDriver
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openedAsWhenCompleted();
    void theFieldsShowTheOpenedPuzzle();
    void questionBeforeTheWorkGoes_data();
    void questionBeforeTheWorkGoes();
    void notASavedPuzzle();
    void recentPuzzlesAcrossARestart();
    void twoFilesOfOneTitleInTheRecentPuzzles();
    void aRecentPuzzleOnAStickNotPluggedInStays();
    void aSmallerGridAfterALargerOne();
    void aDroppedFileOpens();
    void aLaterStartHandsOverItsFile();
    void noneListening();
    void aSilentCallerHoldsNobodyUp();
    void anOverlongRequestIsRefused();
    void startsAtTheSameMoment_data();
    void startsAtTheSameMoment();
#ifndef Q_OS_WIN
    void aSecondListenerLeavesTheFirstAlone();
    void whatStandsAtTheName_data();
    void whatStandsAtTheName();
#endif
#ifndef Q_OS_WIN
    void onlyAPathIsTaken();
#endif
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void deleteRemovesTheSelectedWord();
    void theGridShowsWhenItHasTheKeyboard();

private:
    // A 10 x 10 puzzle of the words, completed and saved as ZOO.txt; its path.
    QString savedPuzzle(const QStringList &words);
    void pressOpen();
};

void TestOpen::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("CUPS_SERVER"))
        qputenv("CUPS_SERVER", QDir::temp().filePath(QStringLiteral("vg-no-cups.sock")).toUtf8());
}

void TestOpen::init()
{
    QVERIFY(openWithFolder(std::make_unique<vg::ScriptedRandom>(kRowsOneFourSeven)));
}

void TestOpen::cleanup()
{
    closeWindow();
}

QString TestOpen::savedPuzzle(const QStringList &words)
{
    [&] {
        QVERIFY(setSize(QStringLiteral("10")));
        QVERIFY(enterWords(words));
        m_boxes.reset();
        if (words.size() > 3)
            m_boxes.answer({Button::Ok});
        click("cmdStart");
        click("cmdFinish");
        control<QLineEdit>("TextTitolo")->setText(QStringLiteral("ZOO"));
        m_boxes.reset();
        // Words not in the grid: yes; no printer; saved.
        if (words.size() > 3)
            m_boxes.answer({Button::Yes});
        m_boxes.answer({Button::Ok, Button::Ok});
        click("cmdExport");
        QCOMPARE(m_boxes.pending(), std::size_t(0));
    }();
    return folder() + QStringLiteral("ZOO.txt");
}

void TestOpen::pressOpen()
{
    QApplication::setActiveWindow(m_window.get());
    QTest::keySequence(m_window.get(), QKeySequence::Open);
}

// After opening, the window is as it was when that puzzle was completed; saved again unchanged,
// the file is the same, byte for byte, and no question comes.
void TestOpen::openedAsWhenCompleted()
{
    const QStringList words{QStringLiteral("zainetto"), QStringLiteral("elefante"),
                            QStringLiteral("gatto"), QStringLiteral("cane")};
    const QString path = savedPuzzle(words);
    const QByteArray bytes = readAll(path);
    QVERIFY(!bytes.isEmpty());
    const QString shown = display()->toPlainText();
    const QString count = wordCount();
    const QString left = available()->text();

    // Another puzzle, then the open key: the question, the dialog in the puzzles' folder.
    m_boxes.reset();
    m_boxes.answer({Button::Yes});
    click("cmdNew");
    QVERIFY(setSize(QStringLiteral("15")));
    QVERIFY(enterWords({QStringLiteral("mare")}));
    FileDialogAnswerer dialog(path);
    m_boxes.answer({Button::Yes});
    pressOpen();
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    QCOMPARE(m_boxes.seen()[0].text, vg::OpenQuestionText());
    QCOMPARE(m_boxes.seen()[0].defaultButton, Button::No);
    QVERIFY(dialog.seen);
    QCOMPARE(dialog.title, QStringLiteral("Apri un VerbaGrillo"));
    QCOMPARE(dialog.filters, QStringList{QStringLiteral("VerbaGrillo (*.txt)")});
    QCOMPARE(dialog.folder, QDir(folder()).absolutePath());

    QCOMPARE(control<QLineEdit>("TextTitolo")->text(), QStringLiteral("ZOO"));
    QCOMPARE(rows()->text(), QStringLiteral("10"));
    QCOMPARE(cols()->text(), QStringLiteral("10"));
    QVERIFY(!rows()->isEnabled() && !cols()->isEnabled());
    QCOMPARE(listed(), (QStringList{"CANE", "ELEFANTE", "GATTO", "ZAINETTO"}));
    QCOMPARE(wordCount(), count);
    QCOMPARE(available()->text(), left);
    QVERIFY(display()->isVisible());
    QCOMPARE(display()->toPlainText(), shown);
    QVERIFY(button("cmdExport")->isEnabled());
    QVERIFY(button("cmdStart")->isEnabled());
    QVERIFY(button("cmdNew")->isEnabled());
    QVERIFY(!button("cmdFinish")->isEnabled());
    for (const char *name : {"actShowSolution", "actPrintSolution", "actExportPdf"})
        QVERIFY2(m_window->findChild<QAction *>(QLatin1String(name))->isEnabled(), name);
    QVERIFY(control<QRadioButton>("optEasy")->isChecked());
    // CANE was left out: the solution lacks it.
    QVERIFY(list()->item(0)->font().italic());
    QVERIFY(!list()->item(1)->font().italic());

    m_boxes.reset();
    m_boxes.answer({Button::Yes, Button::Ok, Button::Ok});
    click("cmdExport");
    QCOMPARE(m_boxes.pending(), std::size_t(0));
    QCOMPARE(m_boxes.seen()[0].text, vg::MissingWordsQuestionText({QStringLiteral("CANE")}));
    QCOMPARE(m_boxes.seen().size(), std::size_t(3));
    QCOMPARE(readAll(path), bytes);
}

// Opened over a puzzle whose fields all hold something else, a word of the same name selected and
// a word waiting in the entry field: the fields show the opened puzzle's title, size and mode,
// with nothing selected or waiting.
void TestOpen::theFieldsShowTheOpenedPuzzle()
{
    const QString path = savedPuzzle({QStringLiteral("gatto"), QStringLiteral("cane")});
    m_boxes.reset();
    m_boxes.answer({Button::Yes});
    click("cmdNew");
    control<QLineEdit>("TextTitolo")->setText(QStringLiteral("MARE"));
    QTest::mouseClick(control<QRadioButton>("optHard"), Qt::LeftButton);
    QVERIFY(setSize(QStringLiteral("15")));
    QVERIFY(enterWords({QStringLiteral("cane"), QStringLiteral("gatto")}));
    selectWord(0);
    QVERIFY(button("cmdRemove")->isEnabled());
    type(entry(), QStringLiteral("orso"));

    m_boxes.answer({Button::Yes});
    m_window->openPuzzleFile(path);
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    QCOMPARE(control<QLineEdit>("TextTitolo")->text(), QStringLiteral("ZOO"));
    QCOMPARE(rows()->text(), QStringLiteral("10"));
    QCOMPARE(cols()->text(), QStringLiteral("10"));
    QVERIFY(control<QRadioButton>("optEasy")->isChecked());
    QCOMPARE(listed(), (QStringList{"CANE", "GATTO"}));
    QVERIFY(list()->selectedItems().isEmpty());
    QVERIFY(!button("cmdRemove")->isEnabled());
    QVERIFY(entry()->text().isEmpty());
}

// A puzzle saved is in Apri recenti at the next start, by its title, and opens from there; once
// moved away, choosing it says that it is not found, and it leaves the list.
void TestOpen::recentPuzzlesAcrossARestart()
{
    vg::ProgramSettings()->remove(QStringLiteral("recentPuzzles"));
    const QString path = savedPuzzle({QStringLiteral("gatto"), QStringLiteral("cane")});
    const auto entries = [this] {
        auto *recent = control<QMenu>("mnuRecent");
        emit recent->aboutToShow();
        QStringList texts;
        for (const QAction *entry : recent->actions())
            texts << entry->text() + (entry->isEnabled() ? QString() : QStringLiteral(" (off)"));
        return texts;
    };
    QCOMPARE(entries(), QStringList{QStringLiteral("ZOO")});

    m_boxes.reset();
    m_window.reset();
    QVERIFY(open(std::make_unique<frmMain>(nullptr, folder())));
    QCOMPARE(entries(), QStringList{QStringLiteral("ZOO")});
    control<QMenu>("mnuRecent")->actions().constFirst()->trigger();
    QTRY_COMPARE(listed(), (QStringList{"CANE", "GATTO"}));
    QVERIFY(m_boxes.seen().empty());

    m_boxes.answer({Button::Yes});
    click("cmdNew");
    QVERIFY(QFile::rename(path, path + QStringLiteral(".old")));
    m_boxes.reset();
    m_boxes.answer({Button::Ok});
    QCOMPARE(entries(), QStringList{QStringLiteral("ZOO")});
    control<QMenu>("mnuRecent")->actions().constFirst()->trigger();
    QTRY_COMPARE(m_boxes.seen().size(), std::size_t(1));
    vg::PuzzleDocument reader(folder());
    QCOMPARE(m_boxes.seen()[0].text, reader.open(path)->text);
    // Said as missing, and nothing else.
    QCOMPARE(m_boxes.seen()[0].text, vg::MissingFileText(QDir::toNativeSeparators(path)));
    QVERIFY(listed().isEmpty());
    QCOMPARE(entries(), QStringList{QStringLiteral("(nessuno) (off)")});
}

// Two files of one title in Apri recenti: each entry says where it is, and opens its own file.
void TestOpen::twoFilesOfOneTitleInTheRecentPuzzles()
{
    vg::ProgramSettings()->remove(QStringLiteral("recentPuzzles"));
    const QString path = savedPuzzle({QStringLiteral("gatto"), QStringLiteral("cane")});
    QVERIFY(QDir(m_root->path()).mkdir(QStringLiteral("chiavetta")));
    const QString copy = m_root->path() + QStringLiteral("/chiavetta/ZOO.txt");
    QVERIFY(QFile::copy(path, copy));
    m_window->openPuzzleFile(copy);
    auto *recent = control<QMenu>("mnuRecent");
    emit recent->aboutToShow();
    QStringList texts;
    for (const QAction *entry : recent->actions())
        texts << entry->text();
    QCOMPARE(texts,
             (QStringList{QStringLiteral("ZOO (chiavetta)"), QStringLiteral("ZOO (VerbaGrillo)")}));
    QCOMPARE(recent->actions().constLast()->toolTip(), QDir::toNativeSeparators(path));
}

// A puzzle saved on a USB stick that is not plugged in at the moment: choosing it says why it did
// not open, and it stays in Apri recenti, to open once the stick is back.
void TestOpen::aRecentPuzzleOnAStickNotPluggedInStays()
{
    vg::ProgramSettings()->remove(QStringLiteral("recentPuzzles"));
    const QString path = savedPuzzle({QStringLiteral("gatto"), QStringLiteral("cane")});
    m_boxes.reset();
    m_boxes.answer({Button::Yes});
    click("cmdNew");
    const QString stick = QDir(folder()).absolutePath();
    const QString away = stick + QStringLiteral("-away");
    QVERIFY(QDir().rename(stick, away));
    const auto chooseIt = [this] {
        auto *recent = control<QMenu>("mnuRecent");
        emit recent->aboutToShow();
        QCOMPARE(recent->actions().size(), 1);
        QCOMPARE(recent->actions().constFirst()->text(), QStringLiteral("ZOO"));
        recent->actions().constFirst()->trigger();
    };
    m_boxes.reset();
    m_boxes.answer({Button::Ok});
    chooseIt();
    QTRY_COMPARE(m_boxes.seen().size(), std::size_t(1));
    QCOMPARE(m_boxes.seen()[0].text, vg::PuzzleDocument(folder()).open(path)->text);
    QVERIFY(listed().isEmpty());

    QVERIFY(QDir().rename(away, stick));
    m_boxes.reset();
    chooseIt();
    QTRY_COMPARE(listed(), (QStringList{"CANE", "GATTO"}));
    QVERIFY(m_boxes.seen().empty());
}

void TestOpen::questionBeforeTheWorkGoes_data()
{
    QTest::addColumn<QString>("work");  // "listed", or "saved"
    QTest::addColumn<Button>("answer"); // to the question, when there is one
    QTest::newRow("no") << "listed" << Button::No;
    QTest::newRow("yes, then cancel") << "listed" << Button::Yes;
    // Its file holds it: nothing is lost, and nothing is asked.
    QTest::newRow("just saved") << "saved" << Button::No;
}

void TestOpen::questionBeforeTheWorkGoes()
{
    QFETCH(QString, work);
    QFETCH(Button, answer);
    if (work == QLatin1String("listed"))
        QVERIFY(enterWords({QStringLiteral("mare")}));
    else
        savedPuzzle({QStringLiteral("gatto"), QStringLiteral("cane")});
    const QStringList before = listed();
    const bool asked = work != QLatin1String("saved");
    FileDialogAnswerer dialog{QString()};
    m_boxes.reset();
    if (asked)
        m_boxes.answer({answer});
    pressOpen();
    QCOMPARE(m_boxes.seen().size(), std::size_t(asked ? 1 : 0));
    QCOMPARE(dialog.seen, !asked || answer == Button::Yes);
    QCOMPARE(listed(), before);
    if (!asked)
        return;
    const auto &question = m_boxes.seen()[0];
    QCOMPARE(question.text, vg::OpenQuestionText());
    QCOMPARE(question.icon, QMessageBox::Question);
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
}

void TestOpen::notASavedPuzzle()
{
    QVERIFY(enterWords({QStringLiteral("mare")}));
    const QString path = folder() + QStringLiteral("lettera.txt");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Cara Anna,\r\nti scrivo.\r\n");
    }
    m_boxes.answer({Button::Yes, Button::Ok});
    m_window->openPuzzleFile(path);
    QCOMPARE(m_boxes.seen().size(), std::size_t(2));
    const auto &box = m_boxes.seen()[1];
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.text, vg::NotAPuzzleText(QDir::toNativeSeparators(path),
                                          vg::ReadPuzzleFile(readAll(path)).problem));
    // The window is as it was.
    QCOMPARE(listed(), QStringList{"MARE"});
    QVERIFY(rows()->text() == QStringLiteral("21") && !rows()->isEnabled());
    QVERIFY(display()->isHidden());
}

// A 10 x 10 opened over a 21 x 21 on show: its lines are laid out at the box's new width, whole
// and centred, not at the width of the larger grid before.
void TestOpen::aSmallerGridAfterALargerOne()
{
    const QString path = savedPuzzle({QStringLiteral("gatto"), QStringLiteral("cane")});
    m_boxes.reset();
    m_boxes.answer({Button::Yes});
    click("cmdNew");
    QVERIFY(setSize(QStringLiteral("21")));
    QVERIFY(enterWords({QStringLiteral("elefante")}));
    click("cmdStart");
    click("cmdFinish");
    const int wide = display()->width();
    m_boxes.reset();
    m_boxes.answer({Button::Yes});
    m_window->openPuzzleFile(path);
    QCOMPARE(listed(), (QStringList{"CANE", "GATTO"}));
    QVERIFY(display()->width() < wide);
    QCOMPARE(display()->document()->textWidth(), qreal(display()->viewport()->width()));
    // The first row whole in the box, with as much room on its left as on its right.
    const QTextLine row = display()->document()->begin().layout()->lineAt(0);
    const QRectF text = row.naturalTextRect();
    const qreal right = display()->viewport()->width() - text.right();
    QVERIFY2(text.left() >= 0 && right >= 0 && qAbs(text.left() - right) <= 2,
             qPrintable(QStringLiteral("%1 %2").arg(text.left()).arg(right)));
}

void TestOpen::aDroppedFileOpens()
{
    const QString path = savedPuzzle({QStringLiteral("gatto"), QStringLiteral("cane")});
    m_boxes.reset();
    m_boxes.answer({Button::Yes});
    click("cmdNew");

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at(100, 100);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_window.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_window.get(), &drop);
    QTRY_COMPARE(listed(), (QStringList{"CANE", "GATTO"}));
    QVERIFY(button("cmdExport")->isEnabled());
    QCOMPARE(m_boxes.seen().size(), std::size_t(1)); // only the clear-all question
}

// A second start of the program hands its file to the window that is running, which comes to the
// front and opens it as if chosen in its own dialog: the question first, since there is work.
void TestOpen::aLaterStartHandsOverItsFile()
{
    const QString path = savedPuzzle({QStringLiteral("gatto"), QStringLiteral("cane")});
    m_boxes.reset();
    m_boxes.answer({Button::Yes});
    click("cmdNew");
    QVERIFY(enterWords({QStringLiteral("mare")}));

    OneWindow first;
    const QString name = channelName(*m_root);
    QVERIFY(first.listen(name));
#ifndef Q_OS_WIN
    // Only its owner may open it.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                    | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(QFileInfo(name).permissions() & others, QFile::Permissions());
#endif
    QStringList requests;
    connect(&first, &OneWindow::requested, this,
            [&](const QString &request) { requests << request; });
    // As the program connects it.
    connect(&first, &OneWindow::requested, m_window.get(), [this](const QString &request) {
        m_window->comeForward();
        if (!request.isEmpty())
            m_window->openPuzzleFileWhenFree(request);
    });
    m_boxes.reset();
    m_boxes.answer({Button::Yes});
    QVERIFY(handOverFromElsewhere(name, path));
    QTRY_COMPARE(listed(), (QStringList{"CANE", "GATTO"}));
    QCOMPARE(requests, QStringList{path});
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    QCOMPARE(m_boxes.seen()[0].text, vg::OpenQuestionText());

    // A start without a file only brings the window forward.
    QVERIFY(handOverFromElsewhere(name, QString()));
    QTRY_COMPARE(requests.size(), 2);
    QCOMPARE(listed(), (QStringList{"CANE", "GATTO"}));
}

// With no program listening, a start goes on as the first, without waiting long.
void TestOpen::noneListening()
{
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(OneWindow::handOver(channelName(*m_root), QString(), 1000),
             OneWindow::HandOver::NoneThere);
    QVERIFY(clock.elapsed() < 2000);
}

// A caller that connects and says nothing keeps neither the next start nor the program's end
// waiting.
void TestOpen::aSilentCallerHoldsNobodyUp()
{
    const QString name = channelName(*m_root);
    int requests = 0;
    std::optional<OneWindow> first(std::in_place);
    QVERIFY(first->listen(name));
    connect(&*first, &OneWindow::requested, this, [&] { ++requests; });
    const SilentCaller silent(name);
    QVERIFY(silent.connected());
    QVERIFY(handOverFromElsewhere(name, QString()));
    QTRY_COMPARE(requests, 1);
#ifndef Q_OS_WIN
    // Cut off once its time is up.
    QTRY_VERIFY(!silent.connected());
#endif
    // Another caller is connected, saying nothing, as the program ends: the end waits for no one
    // (a test that hangs here fails at its time limit).
    const SilentCaller another(name);
    QVERIFY(another.connected());
    first.reset();
    QCOMPARE(requests, 1);
}

// A request longer than any path is refused whole, never cut to a path it did not name.
void TestOpen::anOverlongRequestIsRefused()
{
    OneWindow first;
    const QString name = channelName(*m_root);
    QVERIFY(first.listen(name));
    QStringList requests;
    connect(&first, &OneWindow::requested, this,
            [&](const QString &request) { requests << request; });
    const QString tooLong = QStringLiteral("C:/") + QString(onewindow::kLongest, u'a');
    QVERIFY(!handOverFromElsewhere(name, tooLong));
    // Still listening: a path of a sensible length goes through.
    QVERIFY(handOverFromElsewhere(name, QStringLiteral("C:/a.txt")));
    QTRY_COMPARE(requests, QStringList{QStringLiteral("C:/a.txt")});
}

void TestOpen::startsAtTheSameMoment_data()
{
    QTest::addColumn<int>("starts");
    QTest::newRow("two starts") << 2;
    QTest::newRow("four starts") << 4;
}

// Starts that listen at the same moment ("Open with" on several files at once), each in a thread
// of its own with its event loop, as a program of its own would be: in every round exactly one
// takes the name, and each of the others hands its file over to it, as the program then does.
void TestOpen::startsAtTheSameMoment()
{
    QFETCH(int, starts);
    for (int round = 0; round < 25; ++round) {
        const QString name = channelName(*m_root) + QString::number(round);
        std::latch ready(starts);
        std::latch tried(starts);
        std::atomic<int> listening{0};
        std::mutex guard;
        QStringList requests;
        QSemaphore served;
        // Each thread is told to end, and waited for, on every way out of the round.
        const auto ended = [](QThread *thread) {
            thread->exit();
            thread->wait();
            delete thread;
        };
        const auto start = [&] {
            OneWindow window;
            ready.arrive_and_wait();
            const bool listens = window.listen(name);
            listening += listens ? 1 : 0;
            tried.count_down();
            if (!listens)
                return;
            connect(
                &window, &OneWindow::requested, &window,
                [&](const QString &path) {
                    const std::scoped_lock lock(guard);
                    requests << path;
                    served.release();
                },
                Qt::DirectConnection);
            // Serving until the thread is told to end.
            QEventLoop serving;
            serving.exec();
        };
        std::vector<std::unique_ptr<QThread, decltype(ended)>> threads;
        for (int n = 0; n < starts; ++n) {
            threads.emplace_back(QThread::create(start), ended);
            threads.back()->start();
        }
        tried.wait();
        QCOMPARE(listening.load(), 1);
        QStringList handed;
        for (int n = 1; n < starts; ++n) {
            handed << QStringLiteral("C:/%1.txt").arg(n);
            QCOMPARE(OneWindow::handOver(name, handed.constLast()), OneWindow::HandOver::Taken);
        }
        QVERIFY(served.tryAcquire(starts - 1, 5000));
        const std::scoped_lock lock(guard);
        QCOMPARE(requests, handed);
    }
}

#ifndef Q_OS_WIN
// Two starts at the same moment: the second to listen finds the name taken and leaves the first's
// socket file as it was, also as it ends. (A named pipe is the system's, and goes with its last
// handle.)
void TestOpen::aSecondListenerLeavesTheFirstAlone()
{
    const QString name = channelName(*m_root);
    OneWindow first;
    QVERIFY(first.listen(name));
    QStringList requests;
    connect(&first, &OneWindow::requested, this,
            [&](const QString &request) { requests << request; });
    {
        OneWindow second;
        QVERIFY(!second.listen(name));
    }
    QVERIFY(handOverFromElsewhere(name, QStringLiteral("C:/a.txt")));
    QTRY_COMPARE(requests, QStringList{QStringLiteral("C:/a.txt")});
}
#endif

#ifndef Q_OS_WIN
void TestOpen::whatStandsAtTheName_data()
{
    QTest::addColumn<QString>("there");
    QTest::addColumn<bool>("listens");
    // A program that ended without removing its socket: the next start takes the name.
    QTest::newRow("a socket nobody listens at") << "socket" << true;
    // Not the program's: it stays as it is, and the start goes on without listening.
    QTest::newRow("a file that is no socket") << "file" << false;
}

void TestOpen::whatStandsAtTheName()
{
    QFETCH(QString, there);
    QFETCH(bool, listens);
    const QString name = channelName(*m_root);
    if (there == QLatin1String("socket")) {
        const int left = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(left >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(name);
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
        const bool bound
            = ::bind(left, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
        ::close(left);
        QVERIFY(bound);
    } else {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("notes\n");
    }
    OneWindow first;
    QCOMPARE(first.listen(name), listens);
    QStringList requests;
    connect(&first, &OneWindow::requested, this,
            [&](const QString &request) { requests << request; });
    QCOMPARE(handOverFromElsewhere(name, QStringLiteral("C:/a.txt")), listens);
    if (listens)
        QTRY_COMPARE(requests, QStringList{QStringLiteral("C:/a.txt")});
    else
        QCOMPARE(readAll(name), QByteArray("notes\n"));
}

// What the channel takes is a path to open, nothing else.
void TestOpen::onlyAPathIsTaken()
{
    OneWindow first;
    const QString name = channelName(*m_root);
    QVERIFY(first.listen(name));
    int requests = 0;
    connect(&first, &OneWindow::requested, this, [&] { ++requests; });
    QLocalSocket socket;
    socket.connectToServer(name);
    QVERIFY(socket.waitForConnected(1000));
    socket.write("VerbaGrillo quit\n");
    QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);
    QCOMPARE(socket.readAll(), QByteArray());
    QCOMPARE(requests, 0);
}
#endif

void TestOpen::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    // The keypad's keys come with the keypad modifier.
    QTest::newRow("the keypad's Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void TestOpen::enterPressesTheFocusedButton()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QPushButton *exit = button("cmdExit");
    exit->setFocus();
    QVERIFY(exit->hasFocus());
    m_boxes.answer({Button::No});
    QTest::keyClick(exit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_COMPARE(m_boxes.seen().size(), std::size_t(1));
    QCOMPARE(m_boxes.seen()[0].text, vg::ExitQuestionText());
}

void TestOpen::deleteRemovesTheSelectedWord()
{
    QVERIFY(enterWords({QStringLiteral("casa"), QStringLiteral("mare")}));
    selectWord(1);
    QTest::keyClick(list(), Qt::Key_Delete);
    QCOMPARE(listed(), QStringList{"CASA"});
    QCOMPARE(available()->text(), QStringLiteral("437"));
    // Nothing selected: nothing happens.
    QTest::keyClick(list(), Qt::Key_Delete);
    QCOMPARE(listed(), QStringList{"CASA"});
}

// A dotted frame inside the grid while it has the keyboard: dots along its top edge, else only
// the yellow.
void TestOpen::theGridShowsWhenItHasTheKeyboard()
{
    QVERIFY(setSize(QStringLiteral("10")));
    QVERIFY(enterWords({QStringLiteral("gatto")}));
    click("cmdStart");
    const auto topEdgeDots = [this] {
        const QImage image = display()->viewport()->grab().toImage();
        int dots = 0;
        for (int x = 0; x < image.width(); ++x)
            dots += image.pixelColor(x, 0) != QColor(255, 255, 128);
        return dots;
    };
    // A message box leaves no window active on the offscreen platform; a user clicks back first.
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    control<QLineEdit>("TextTitolo")->setFocus();
    QCOMPARE(topEdgeDots(), 0);
    display()->setFocus(Qt::TabFocusReason);
    QVERIFY(display()->hasFocus());
    QVERIFY(topEdgeDots() > 10);
}

QTEST_MAIN(TestOpen)
#include "tst_open.moc"
