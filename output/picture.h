#pragma once

// Pictures of a sheet, for worksheets and presentations made in other programs: a PNG at print
// resolution, or an SVG that scales as far as it is stretched; in a file, or on the clipboard.

#include "classsheet.h"
#include "puzzle.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

class QMimeData;

namespace vg {

enum class PictureFormat { Png, Svg };

// The resolution of the PNG, dots an inch: a printer's, so that the grid prints as sharp as on
// the program's own sheets.
inline constexpr int kPictureResolution = 300;

// Whether this build writes SVG: only where Qt has its Svg module.
bool SvgPictures();
// The save dialog's filters: PNG first, then SVG where the build writes it.
QStringList PictureFilters();
// The format the file's name asks for: SVG for ".svg" (whatever its case), PNG otherwise.
PictureFormat PictureFormatOf(const QString &path);
// The name proposed for the picture of the sheet, or of its key, of a puzzle so titled.
QString PictureFileName(const QString &title, bool key);

// The sheet (its key with key) as SheetPictureSize and DrawSheetPicture have it, at
// kPictureResolution: an image that knows its resolution, its PNG, its SVG (empty where the build
// has none, or when it cannot be drawn).
QImage SheetPictureImage(const Puzzle &puzzle, bool key,
                         const QPageLayout &page = DefaultPageLayout());
QByteArray SheetPicturePng(const Puzzle &puzzle, bool key,
                           const QPageLayout &page = DefaultPageLayout());
QByteArray SheetPictureSvg(const Puzzle &puzzle, bool key,
                           const QPageLayout &page = DefaultPageLayout());
// The picture in the format.
QByteArray SheetPictureBytes(const Puzzle &puzzle, bool key, PictureFormat format,
                             const QPageLayout &page = DefaultPageLayout());

// The sheet for the clipboard: as an image, as "image/png" and, where the build has SVG, as
// "image/svg+xml"; a word processor takes the richest it reads.
std::unique_ptr<QMimeData> SheetPictureMimeData(const Puzzle &puzzle, bool key = false);

} // namespace vg
