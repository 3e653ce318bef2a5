// Writes the program's icon, drawn by the same code as the window's, as the files that installers
// put on a desktop:
//
//   vg_icons --ico FILE        a Windows icon holding every size from 16 to 256 pixels
//   vg_icons --png DIR NAME    DIR/<size>x<size>/apps/NAME.png for the hicolor theme's sizes
//   vg_icons --cpp FILE        a C++ source holding the window's sizes as PNG data, so that the
//                              program loads its icon instead of drawing it at every start
#include "icon.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QtEndian>

#include <cstdio>

namespace {

template<typename T> void appendLittleEndian(QByteArray &out, T value)
{
    const T stored = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&stored), sizeof stored);
}

// The icon at one size as a PNG stream; empty when it cannot be encoded.
QByteArray pngOf(int size)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    return vg::ProgramIconImage(size).save(&buffer, "PNG") ? png : QByteArray();
}

// An .ico file whose images are PNG streams, which every Windows since Vista reads.
bool writeIco(const QString &path, const QList<int> &sizes)
{
    QList<QByteArray> images;
    for (const int size : sizes) {
        images << pngOf(size);
        if (images.last().isEmpty())
            return false;
    }
    QByteArray ico;
    const auto put16 = [&ico](quint16 value) { appendLittleEndian(ico, value); };
    const auto put32 = [&ico](quint32 value) { appendLittleEndian(ico, value); };
    put16(0); // reserved
    put16(1); // an icon
    put16(static_cast<quint16>(sizes.size()));
    quint32 offset = 6 + 16 * static_cast<quint32>(sizes.size());
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        // 0 stands for 256.
        ico.append(char(sizes[i] >= 256 ? 0 : sizes[i]));
        ico.append(char(sizes[i] >= 256 ? 0 : sizes[i]));
        ico.append(char(0)); // no palette
        ico.append(char(0)); // reserved
        put16(1);            // colour planes
        put16(32);           // bits per pixel
        put32(static_cast<quint32>(images[i].size()));
        put32(offset);
        offset += static_cast<quint32>(images[i].size());
    }
    for (const QByteArray &image : images)
        ico += image;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(ico) == ico.size() && file.flush();
}

bool writePngs(const QString &dir, const QString &name, const QList<int> &sizes)
{
    for (const int size : sizes) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(dir, QString::number(size));
        if (!QDir().mkpath(folder)
            || !vg::ProgramIconImage(size).save(folder + QLatin1Char('/') + name + ".png", "PNG"))
            return false;
    }
    return true;
}

// The PNG streams as arrays of bytes, and the table ProgramIcon() reads (programicon.h).
bool writeCpp(const QString &path, const QList<int> &sizes)
{
    QByteArray cpp = "// Written by vg_icons at build time.\n#include \"programicon.h\"\n\n"
                     "namespace {\n";
    for (const int size : sizes) {
        const QByteArray png = pngOf(size);
        if (png.isEmpty())
            return false;
        cpp += "const unsigned char png" + QByteArray::number(size) + "[] = {";
        for (qsizetype i = 0; i < png.size(); ++i)
            cpp += (i % 16 == 0 ? "\n    " : " ")
                 + QByteArray::number(static_cast<unsigned char>(png[i])) + ',';
        cpp += "\n};\n";
    }
    cpp += "} // namespace\n\nnamespace vg {\n\nconst std::vector<IconImage> kProgramIconImages = "
           "{\n";
    for (const int size : sizes)
        cpp += "    {png" + QByteArray::number(size) + ", sizeof png" + QByteArray::number(size)
             + "},\n";
    cpp += "};\n\n} // namespace vg\n";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(cpp) == cpp.size() && file.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing needs fonts, not a display: also where the build runs it (under Wine, say).
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();

    if (args.size() == 3 && args[1] == QLatin1String("--ico"))
        return writeIco(args[2], {16, 20, 24, 32, 40, 48, 64, 128, 256}) ? 0 : 1;
    if (args.size() == 4 && args[1] == QLatin1String("--png"))
        return writePngs(args[2], args[3], {16, 22, 24, 32, 48, 64, 128, 256}) ? 0 : 1;
    if (args.size() == 3 && args[1] == QLatin1String("--cpp"))
        return writeCpp(args[2], {16, 24, 32, 48, 64, 128, 256}) ? 0 : 1;
    std::fputs("usage: vg_icons --ico FILE | --png DIR NAME | --cpp FILE\n", stderr);
    return 2;
}
