#pragma once

#include <QByteArray>
#include <QString>
#include <QStringConverter>

#include <optional>

namespace vg {

// The 8-bit encoding a puzzle's file is written in. By default the system's: on Windows its code
// page, which lacks many letters (Ł, Ω), elsewhere UTF-8, which has them all. Another can be
// named, to decide what a system of that encoding would make of a text.
class CodePage
{
public:
    CodePage() = default;
    explicit CodePage(QStringConverter::Encoding encoding) : m_encoding(encoding) { }
    // An encoding by its name ("windows-1252"); Latin-1, which has the same accented letters,
    // where this Qt knows no such name.
    explicit CodePage(const char *name);

    // The text in this encoding; nothing when it lacks one of its characters, which would go out
    // as a stand-in (a question mark) and a file would not hold the text that was meant.
    std::optional<QByteArray> encode(const QString &text) const;
    // The first character of the text that the encoding lacks; empty when it has them all.
    QString firstLacking(const QString &text) const;
    // Whether it has every character a text can hold: then no character needs looking at.
    bool holdsEverything() const;

private:
    QStringConverter::Encoding m_encoding = QStringConverter::System;
    QByteArray m_name; // when given by name
};

} // namespace vg
