// What the start-up benchmark compares the program with: Qt's own start, an empty window of the
// whole screen shown as the program shows its own, and its first frame.
#include "firstframe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    vg::ExitAfterFirstFrameWhenAsked(window);
    window.showMaximized();
    return QApplication::exec();
}
