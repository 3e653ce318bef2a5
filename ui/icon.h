#pragma once

// The program's icon: a small letter grid with one word found, in the window's colours.

class QImage;

namespace vg {

// The drawing at one size, for the icon files that installers put on the desktop and for the
// window's icon (programicon.h), both made at build time.
QImage ProgramIconImage(int size);

} // namespace vg
