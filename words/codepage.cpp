/*
 * Tests whether a text survives being written in one encoding, chosen by name or by Qt's
 * enumeration. encode does the conversion, and firstLacking repeats it character by character to
 * find the one that fails. A non-empty m_name takes precedence over m_encoding throughout.
 */
#include "codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace vg {

CodePage::CodePage(const char *name)
{
    if (QStringEncoder(name).isValid())
        m_name = name;
    else
        m_encoding = QStringConverter::Latin1;
}

std::optional<QByteArray> CodePage::encode(const QString &text) const
{
    QStringEncoder encoder
        = m_name.isEmpty() ? QStringEncoder(m_encoding) : QStringEncoder(m_name.constData());
    QStringDecoder decoder
        = m_name.isEmpty() ? QStringDecoder(m_encoding) : QStringDecoder(m_name.constData());
    QByteArray bytes = encoder.encode(text);
    // Decoding back catches a character that was replaced without the encoder reporting an error.
    if (encoder.hasError() || QString(decoder.decode(bytes)) != text)
        return std::nullopt;
    return bytes;
}

QString CodePage::firstLacking(const QString &text) const
{
    if (encode(text))
        return {};
    for (const char32_t c : text.toStdU32String()) {
        const QString character = QString::fromUcs4(&c, 1);
        if (!encode(character))
            return character;
    }
    return {};
}

bool CodePage::holdsEverything() const
{
    // A named encoding answers no whatever it is, even UTF-8, so the text itself gets checked.
    if (!m_name.isEmpty())
        return false;
    switch (m_encoding) {
    case QStringConverter::Utf8:
    case QStringConverter::Utf16:
    case QStringConverter::Utf16LE:
    case QStringConverter::Utf16BE:
    case QStringConverter::Utf32:
    case QStringConverter::Utf32LE:
    case QStringConverter::Utf32BE: return true;
#ifndef Q_OS_WIN
    // UTF-8 wherever Qt runs but on Windows.
    case QStringConverter::System: return true;
#endif
    default: return false;
    }
}

} // namespace vg
