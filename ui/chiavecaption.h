#pragma once

// Where the chiave's phrase reads over the answer key on the screen, whole however long it is, as
// far as the frame has room for it.

#include <QFont>
#include <QRect>
#include <QString>

namespace vg {

// The places the frame has for the phrase, in its coordinates.
struct ChiaveCaptionRooms
{
    // On the frame's top edge, right of its caption: one line as high as the caption's.
    QRect edge;
    // From the frame's top down to the title field, as wide as edge: two lines of a smaller type.
    QRect aboveTitle;
    // Between the title field and the grid's answer key (empty on the largest grids).
    QRect belowTitle;
};

// The caption as it shows: its type, its lines (a line break apart) and its place.
struct ChiaveCaption
{
    QFont font;
    QString text;
    QRect place;
    // False only when not even the smallest type on two lines holds it: the last line then ends
    // in "…".
    bool whole = true;
};

// Places the caption: on one line of the edge, as it was designed, in a type down to two thirds of
// the given one; else wrapped at the given type onto as many lines as the room below the title
// holds; else on two lines over the edge, down to two thirds of the type; else below the title in
// a type down to two thirds; else cut on two lines over the edge. pad: the blank space at either
// end of each line. The place is as wide as its longest line and no wider, right-aligned on the
// edge, centred below the title.
ChiaveCaption PlaceChiaveCaption(const QString &caption, const QFont &font,
                                 const ChiaveCaptionRooms &rooms, int pad);

} // namespace vg
