#include "codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace vg {

std::optional<QByteArray> EncodeForSystem(const QString &text)
{
    QStringEncoder encoder(QStringConverter::System);
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError()
        || QString(QStringDecoder(QStringConverter::System).decode(bytes)) != text)
        return std::nullopt;
    return bytes;
}

} // namespace vg
