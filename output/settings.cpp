/*
 * Opens the program's INI settings in the configuration folder Qt reports, or a QSettings with an
 * empty file name when it reports none.
 */
#include "settings.h"

#include <QStandardPaths>

namespace vg {

std::unique_ptr<QSettings> ProgramSettings()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (folder.isEmpty())
        return std::make_unique<QSettings>(QString(), QSettings::IniFormat);
    return std::make_unique<QSettings>(folder + QStringLiteral("/verbagrillo.ini"),
                                       QSettings::IniFormat);
}

} // namespace vg
