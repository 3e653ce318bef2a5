#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vg {

// The text in the system's 8-bit encoding (UTF-8 on Linux); nothing when the encoding lacks one
// of its characters, which would go out as a stand-in (a question mark) and a file would not
// hold the text that was meant.
std::optional<QByteArray> EncodeForSystem(const QString &text);
// The first character of the text that the system's encoding lacks; empty when it has them all.
QString FirstNotEncodable(const QString &text);

} // namespace vg
