/*
 * Builds the window's icon from embedded PNG data, leaving out any image that fails to load.
 */
#include "programicon.h"

#include <QIcon>
#include <QPixmap>

namespace vg {

QIcon ProgramIcon()
{
    QIcon icon;
    for (const IconImage &image : kProgramIconImages) {
        QPixmap pixmap;
        if (pixmap.loadFromData(image.png, static_cast<uint>(image.size), "PNG"))
            icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace vg
