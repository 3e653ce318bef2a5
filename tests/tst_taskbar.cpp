// Windows only, on the real windows platform: the frameless window keeps out of the task bar.
#include "frmMain.h"

#include <QGuiApplication>
#include <QTest>

#include "winapi.h"

class TestTaskBar : public QObject
{
    Q_OBJECT

private slots:
    void toolWindowWithoutFrame();
};

void TestTaskBar::toolWindowWithoutFrame()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
    frmMain window;
    window.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto hwnd = reinterpret_cast<HWND>(window.winId());
    const LONG_PTR extended = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    // The task bar lists a window with the app-window style, or one that is not a tool window.
    QVERIFY(extended & WS_EX_TOOLWINDOW);
    QVERIFY(!(extended & WS_EX_APPWINDOW));
    const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
    QVERIFY(!(style & WS_CAPTION));
    QVERIFY(!(style & WS_THICKFRAME));
    QVERIFY(IsZoomed(hwnd));
}

QTEST_MAIN(TestTaskBar)
#include "tst_taskbar.moc"
