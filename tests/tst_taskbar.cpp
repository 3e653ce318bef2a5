// Windows only, on the real windows platform: the frameless window keeps out of the task bar.
#include "frmMain.h"

#include <QGuiApplication>
#include <QTest>

#include "winapi.h"

class TestTaskBar : public QObject
{
    Q_OBJECT

private slots:
    void ownedWindowWithoutFrame();
};

void TestTaskBar::ownedWindowWithoutFrame()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
    frmMain window;
    window.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto hwnd = reinterpret_cast<HWND>(window.winId());
    // The task bar lists a window that is not owned and not a tool window, or one with the
    // app-window style; Alt+Tab lists an owned one whose owner is hidden.
    const HWND owner = GetWindow(hwnd, GW_OWNER);
    QVERIFY(owner != nullptr);
    QVERIFY(!IsWindowVisible(owner));
    const LONG_PTR extended = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    QVERIFY(!(extended & WS_EX_APPWINDOW));
    QVERIFY(!(extended & WS_EX_TOOLWINDOW));
    const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
    QVERIFY(!(style & WS_CAPTION));
    QVERIFY(!(style & WS_THICKFRAME));
    QVERIFY(IsZoomed(hwnd));
}

QTEST_MAIN(TestTaskBar)
#include "tst_taskbar.moc"
