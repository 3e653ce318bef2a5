#pragma once

// The program's icon: a small letter grid with one word found, in the window's colours.

class QIcon;
class QImage;

namespace vg {

// The icon for every common size, for the window.
QIcon ProgramIcon();
// The same drawing at one size, for the icon files that installers put on the desktop.
QImage ProgramIconImage(int size);

} // namespace vg
