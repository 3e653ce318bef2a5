/*
 * Draws the sheet or its key once through DrawSheetPicture and delivers the result as a QImage,
 * PNG bytes, SVG bytes or clipboard-style mime data. The PNG path goes through SheetPictureImage,
 * while the SVG path paints straight into a generator; both take size and resolution from the same
 * calls, so their layouts agree. Failure travels as an empty value, a null image or an empty byte
 * array, which callers have to test. SVG support is settled at build time by VG_HAS_SVG.
 */
#include "picture.h"

#include "puzzlefile.h"
#include "texts.h"

#include <QBuffer>
#include <QFileInfo>
#include <QMimeData>

#ifdef VG_HAS_SVG
#include <QSvgGenerator>
#endif

namespace vg {

bool SvgPictures()
{
#ifdef VG_HAS_SVG
    return true;
#else
    return false;
#endif
}

QStringList PictureFilters()
{
    QStringList filters{kPngPictureFilter};
    if (SvgPictures())
        filters << kSvgPictureFilter;
    return filters;
}

PictureFormat PictureFormatOf(const QString &path)
{
    // Only the part after the last dot counts, in either case: "a.SVG" gives Svg, while
    // "a.svg.png" and a name without a suffix give Png.
    return QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0
             ? PictureFormat::Svg
             : PictureFormat::Png;
}

QString PictureFileName(const QString &title, bool key)
{
    return FileNameOf(title) + (key ? kKeyPictureNameEnd : QString()) + QStringLiteral(".png");
}

QImage SheetPictureImage(const Puzzle &puzzle, bool key, const QPageLayout &page)
{
    // Dots per inch become dots per metre below, an inch being 0.0254 m: 300 would give 11811.
    QImage image(SheetPictureSize(puzzle, key, kPictureResolution, page), QImage::Format_RGB32);
    // Placed in a document, the picture takes the size it has on the sheet.
    const int dotsPerMetre = qRound(kPictureResolution / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    if (image.isNull() || !DrawSheetPicture(puzzle, key, image, kPictureResolution, page))
        return {};
    return image;
}

QByteArray SheetPicturePng(const Puzzle &puzzle, bool key, const QPageLayout &page)
{
    const QImage image = SheetPictureImage(puzzle, key, page);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG"))
        return {};
    return png;
}

QByteArray SheetPictureSvg([[maybe_unused]] const Puzzle &puzzle, [[maybe_unused]] bool key,
                           [[maybe_unused]] const QPageLayout &page)
{
#ifdef VG_HAS_SVG
    QByteArray svg;
    {
        // The inner scope destroys the generator and then the buffer before the bytes are
        // returned, so nothing still writes to them.
        QBuffer buffer(&svg);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        // The same resolution as the PNG: the same layout, and a size in millimetres that matches.
        generator.setResolution(kPictureResolution);
        const QSize size = SheetPictureSize(puzzle, key, kPictureResolution, page);
        // Size and view box are equal, so one drawing unit is one dot; both must be set before
        // painting begins.
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(key ? puzzle.title() + kSolutionTitleEnd : puzzle.title());
        generator.setDescription(kProgramName);
        if (!DrawSheetPicture(puzzle, key, generator, kPictureResolution, page))
            return {};
    }
    return svg;
#else
    return {};
#endif
}

QByteArray SheetPictureBytes(const Puzzle &puzzle, bool key, PictureFormat format,
                             const QPageLayout &page)
{
    // Without SVG support, asking for Svg gives empty bytes, not a PNG instead.
    return format == PictureFormat::Svg ? SheetPictureSvg(puzzle, key, page)
                                        : SheetPicturePng(puzzle, key, page);
}

std::unique_ptr<QMimeData> SheetPictureMimeData(const Puzzle &puzzle, bool key)
{
    const QPageLayout page = DefaultPageLayout();
    auto data = std::make_unique<QMimeData>();
    const QImage image = SheetPictureImage(puzzle, key, page);
    data->setImageData(image);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Encodes the image already drawn, since SheetPicturePng would draw the sheet again.
    if (image.save(&buffer, "PNG"))
        data->setData(QStringLiteral("image/png"), png);
    if (const QByteArray svg = SheetPictureSvg(puzzle, key, page); !svg.isEmpty())
        data->setData(QStringLiteral("image/svg+xml"), svg);
    return data;
}

} // namespace vg
