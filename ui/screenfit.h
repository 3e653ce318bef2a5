#pragma once

// Every dialog the window opens fits the free area of its screen (the screen less its task bars),
// frame and buttons included, whatever the zoom: sized and placed there as it shows, its contents
// scrolled when even their least size is larger than the screen.

#include <QMargins>
#include <QRect>
#include <QSize>

class QDialog;

namespace vg {

// Where a dialog goes: the rectangle of its contents on the screen, inside its frame, and whether
// they scroll there.
struct DialogPlace
{
    QRect geometry;
    bool scrolls = false;
};

// A dialog that asks to be `wanted` large and cannot be smaller than `least`, in a frame of
// `frame`, placed in the free area `area`: centred over `over` (the window it belongs to), then
// moved and shrunk until its frame lies within the area. When its least size does not fit, its
// contents scroll, and it takes what the area leaves it (no more than it asks for).
DialogPlace PlaceDialog(const QSize &wanted, const QSize &least, const QMargins &frame,
                        const QRect &area, const QRect &over);

// Fits the dialog to its screen, the one its window is on, each time it shows: from the size it
// takes for itself as it shows (a message box measures itself only then), at first centred over
// that window, later where it was. A dialog shown full screen is left as the system shows it.
// Contents that scroll keep the dialog's buttons in view below them.
void FitToScreen(QDialog &dialog);

} // namespace vg
