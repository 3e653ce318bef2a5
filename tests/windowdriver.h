#pragma once

// Drives the real window as a user does: keys and clicks through QTest, with its modal message
// boxes answered as they come. Test classes inherit it next to QObject.
#include "frmMain.h"
#include "messagebox.h"
#include "random.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>

using Button = QMessageBox::StandardButton;

class WindowDriver
{
protected:
    // Shows the window and makes it the active one, as a user finds it at start-up.
    bool open(std::unique_ptr<frmMain> window)
    {
        // The window keeps its settings (the recent puzzles, the class sheet's choices) in the
        // tests' own folder, never the user's.
        QStandardPaths::setTestModeEnabled(true);
        m_window = std::move(window);
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        return QTest::qWaitForWindowActive(m_window.get());
    }
    // Opens the window with a folder of the test's own for its puzzles: VerbaGrillo/ in a new
    // temporary folder, m_root. False (and the test failed) when either could not be made.
    bool openWithFolder(std::unique_ptr<vg::RandomSource> random);
    // That folder, ending with "/".
    QString folder() const { return m_root->path() + QStringLiteral("/VerbaGrillo/"); }
    // Closes the window without a question, and removes its folder with everything in it.
    void closeWindow();
    template<typename T> T *control(const char *name)
    {
        T *found = m_window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QLineEdit *rows() { return control<QLineEdit>("txtGridRows"); }
    QLineEdit *cols() { return control<QLineEdit>("txtGridCol"); }
    QLineEdit *entry() { return control<QLineEdit>("txtInputWord"); }
    QListWidget *list() { return control<QListWidget>("lstInputWord"); }
    QLabel *available() { return control<QLabel>("lblDisponibilita"); }
    QTextEdit *display() { return control<QTextEdit>("txtWord"); }
    QPushButton *button(const char *name) { return control<QPushButton>(name); }
    QAction *action(const char *name) { return control<QAction>(name); }

    // Types text key by key; a character beyond ASCII (accents, emoji) arrives as a key event
    // that carries its text, as an input method delivers it.
    static void type(QWidget *widget, const QString &text);
    QStringList listed();
    QString wordCount();
    void replaceText(QLineEdit *field, const QString &text);
    // Moves the focus on from the field, as Tab does. False (and the test failed) when the field
    // could not be left.
    bool leave(QLineEdit *field);
    // Types a word and presses Enter, answering the size confirmation with OK while it comes.
    void enterWord(const QString &word, std::initializer_list<Button> answers = {});
    // False (and the test failed) when a word asked for a box the test did not expect.
    bool enterWords(const QStringList &words);
    bool setSize(const QString &size);
    void click(const char *name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    void selectWord(int row);
    // Opens the grid display's context menu as a right click does, and clicks the entry with that
    // text (none: closes the menu). Returns the menu's entries as "text|enabled|checked" ("-" for
    // a separator), none when no menu came.
    QStringList useMenu(const QString &choose = {});
    // Chooses the grid menu's entry and, once the modal dialog of that kind it opens is up, runs
    // the steps in it, which close it. A dialog that the steps leave open (a failed check ends
    // them early) is rejected, or the test would wait in it until its time ran out. False (and
    // the test failed) when the dialog did not come, or did not go.
    template<typename Dialog>
    bool inMenuDialog(const QString &entry, const std::function<void(Dialog &)> &steps);
    // The same for a dialog that open() brings up, once the window system has made it active.
    template<typename Dialog>
    bool inDialog(const std::function<bool()> &open, const std::function<void(Dialog &)> &steps);

    std::unique_ptr<frmMain> m_window;
    MessageBoxAnswerer m_boxes;
    std::unique_ptr<QTemporaryDir> m_root;
};

inline bool WindowDriver::openWithFolder(std::unique_ptr<vg::RandomSource> random)
{
    m_root = std::make_unique<QTemporaryDir>();
    [&] {
        QVERIFY(m_root->isValid());
        // The program never creates its folder; an installer (here, the test) does.
        QVERIFY(QDir(m_root->path()).mkdir(QStringLiteral("VerbaGrillo")));
        QVERIFY(open(std::make_unique<frmMain>(std::move(random), folder())));
    }();
    return !QTest::currentTestFailed();
}

inline void WindowDriver::closeWindow()
{
    m_boxes.reset();
    m_window.reset();
    m_root.reset();
}

inline void WindowDriver::type(QWidget *widget, const QString &text)
{
    for (const char32_t c : text.toUcs4()) {
        if (c < 128)
            QTest::keyClick(widget, char(c));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString::fromUcs4(&c, 1),
                                Qt::NoModifier);
    }
}

inline QStringList WindowDriver::listed()
{
    QStringList words;
    for (int i = 0; i < list()->count(); ++i)
        words << list()->item(i)->text();
    return words;
}

inline QString WindowDriver::wordCount()
{
    return control<QLabel>("lblNumeroParole1")->text() + QLatin1Char('|')
         + control<QLabel>("lblNumeroParole")->text() + QLatin1Char('|')
         + control<QLabel>("lblNumeroParole3")->text();
}

inline void WindowDriver::replaceText(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        type(field, text);
}

inline bool WindowDriver::leave(QLineEdit *field)
{
    // A message box leaves no window active on the offscreen platform; a user clicks back first.
    QApplication::setActiveWindow(m_window.get());
    [&] {
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        field->setFocus();
        QVERIFY(field->hasFocus());
        QTest::keyClick(field, Qt::Key_Tab);
        QVERIFY(!field->hasFocus());
    }();
    return !QTest::currentTestFailed();
}

inline void WindowDriver::enterWord(const QString &word, std::initializer_list<Button> answers)
{
    m_boxes.reset();
    if (answers.size() == 0 && cols()->isEnabled())
        m_boxes.answer({Button::Ok});
    else
        m_boxes.answer(answers);
    entry()->setFocus();
    type(entry(), word);
    QTest::keyClick(entry(), Qt::Key_Return);
}

inline bool WindowDriver::enterWords(const QStringList &words)
{
    for (const QString &word : words) {
        enterWord(word);
        if (m_boxes.pending() != 0) {
            QTest::qFail(qPrintable(QStringLiteral("no size confirmation for %1").arg(word)),
                         __FILE__, __LINE__);
            return false;
        }
        if (QTest::currentTestFailed())
            return false;
    }
    m_boxes.reset();
    return true;
}

inline bool WindowDriver::setSize(const QString &size)
{
    replaceText(rows(), size);
    return leave(rows());
}

inline void WindowDriver::selectWord(int row)
{
    const QRect rect = list()->visualItemRect(list()->item(row));
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rect.center());
}

inline QStringList WindowDriver::useMenu(const QString &choose)
{
    QStringList entries;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll.stop();
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->isSeparator()) {
                entries << QStringLiteral("-");
                continue;
            }
            const QString text = action->text().remove(QLatin1Char('&'));
            entries << QStringLiteral("%1|%2|%3")
                           .arg(text)
                           .arg(action->isEnabled())
                           .arg(action->isChecked());
            if (text == choose && action->isEnabled())
                chosen = action;
        }
        if (chosen)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        else
            menu->close();
    });
    poll.start();
    const QPoint at = display()->viewport()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, display()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(display()->viewport(), &event);
    if (!QTest::qWaitFor([&] { return !poll.isActive(); }, 2000))
        return {};
    if (!QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 2000))
        return {};
    // The chosen entry does its work once the menu is gone, from the event it posted.
    QCoreApplication::processEvents();
    return entries;
}

template<typename Dialog>
bool WindowDriver::inMenuDialog(const QString &entry, const std::function<void(Dialog &)> &steps)
{
    return inDialog<Dialog>([&] { return !useMenu(entry).isEmpty(); }, steps);
}

template<typename Dialog>
bool WindowDriver::inDialog(const std::function<bool()> &open,
                            const std::function<void(Dialog &)> &steps)
{
    bool opened = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        opened = true;
        const auto close = qScopeGuard([dialog] {
            if (dialog->isVisible())
                dialog->reject();
        });
        // Modal at once, but focused only once the window system has made it active.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        steps(*dialog);
    });
    poll.start();
    if (!open())
        return false;
    const bool closed
        = QTest::qWaitFor([&] { return opened && !QApplication::activeModalWidget(); }, 10000);
    [&] { QVERIFY(opened && closed); }();
    return !QTest::currentTestFailed();
}
