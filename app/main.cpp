#include "frmMain.h"
#include "toolkit.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(vg::kProgramName);
    vg::InstallItalianTranslation(app);

    frmMain window;
    window.showMaximized();
    return QApplication::exec();
}
