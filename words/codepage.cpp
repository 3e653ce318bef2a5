/*
 * Converts text to the system's 8-bit encoding, accepting only what survives the way back.
 */
#include "codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace vg {

std::optional<QByteArray> EncodeForSystem(const QString &text)
{
    QStringEncoder encoder(QStringConverter::System);
    QByteArray bytes = encoder.encode(text);
    // Decoding again catches a character replaced without an error being reported.
    if (encoder.hasError()
        || QString(QStringDecoder(QStringConverter::System).decode(bytes)) != text)
        return std::nullopt;
    return bytes;
}

QString FirstNotEncodable(const QString &text)
{
    // Goes by code points, so a surrogate pair is tested whole.
    for (const char32_t c : text.toStdU32String()) {
        const QString character = QString::fromUcs4(&c, 1);
        if (!EncodeForSystem(character))
            return character;
    }
    return {};
}

} // namespace vg
