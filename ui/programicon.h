#pragma once

// The program's icon as the window shows it: PNG images drawn at build time by vg_icons with the
// drawing code of icon.h, loaded instead of drawn (drawing its letters looked up fonts at every
// start, a third of the start's work), once the window's first frame is on the screen.

#include <cstddef>
#include <vector>

class QIcon;

namespace vg {

struct IconImage
{
    const unsigned char *png;
    std::size_t size;
};
// One PNG image for each size, in the source that vg_icons writes.
extern const std::vector<IconImage> kProgramIconImages;

// The icon for every common size, for the window.
QIcon ProgramIcon();

} // namespace vg
