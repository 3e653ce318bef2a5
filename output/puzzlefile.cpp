#include "puzzlefile.h"

#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>

#include <string_view>

namespace vg {

QString DefaultPuzzleFolder()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:/Programmi/VerbaGrillo/");
#else
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    return documents + QStringLiteral("/VerbaGrillo/");
#endif
}

bool IsPlainFileName(const QString &title)
{
    if (title.isEmpty())
        return false;
    for (const char32_t c : title.toUcs4()) {
        if (c == U'/' || c == U'\\')
            return false;
        switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph: return false;
        default: break;
        }
#ifdef Q_OS_WIN
        if (std::u32string_view(U"<>:\"|?*").find(c) != std::u32string_view::npos)
            return false;
#endif
    }
    return true;
}

QString PuzzleFilePath(const QString &folder, const QString &title)
{
    return folder + title + QStringLiteral(".txt");
}

bool SavePuzzleFile(const QString &folder, const QString &title, const QString &text)
{
    // The title is only ever the name of a file in the folder, never a way out of it.
    if (!IsPlainFileName(title))
        return false;
    QStringEncoder encoder(QStringConverter::System);
    const QByteArray bytes = encoder.encode(text);
    // A character that the system's code page lacks would go out as a stand-in (a question
    // mark), and the file would not hold the puzzle that was printed: nothing is written.
    if (encoder.hasError()
        || QString(QStringDecoder(QStringConverter::System).decode(bytes)) != text)
        return false;
    // Written beside the target and renamed over it at commit, so a failure anywhere leaves the
    // older file whole.
    QSaveFile file(PuzzleFilePath(folder, title));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // commit() renames even when the flush inside it fails (a full disk, a size limit), so the
    // last bytes are flushed and checked first. An uncommitted file is removed on destruction.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return false;
    return file.commit();
}

} // namespace vg
