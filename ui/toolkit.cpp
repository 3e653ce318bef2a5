#include "toolkit.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTranslator>

#include <cmath>

namespace vg {

int TwipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

double PixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

QMessageBox::StandardButton ShowMessage(QWidget *parent, const QString &text,
                                        QMessageBox::Icon icon,
                                        QMessageBox::StandardButtons buttons, const QString &title)
{
    QMessageBox box(icon, title, text, buttons, parent);
    // Qt names the buttons through its own translation; without it they would read in English.
    const struct
    {
        QMessageBox::StandardButton button;
        const char *english;
        QString italian;
    } names[] = {
        {QMessageBox::Ok, "OK", QStringLiteral("OK")},
        {QMessageBox::Cancel, "Cancel", QStringLiteral("Annulla")},
        {QMessageBox::Yes, "&Yes", QStringLiteral("&Sì")},
        {QMessageBox::No, "&No", QStringLiteral("&No")},
    };
    for (const auto &name : names) {
        QAbstractButton *button = box.button(name.button);
        if (button && button->text() == QLatin1String(name.english))
            button->setText(name.italian);
    }
    box.exec();
    return box.standardButton(box.clickedButton());
}

bool InstallItalianTranslation(QCoreApplication &app)
{
    auto *translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

QString PlainTextCrLf(const QTextEdit &box)
{
    // The raw text, since the plain text would turn non-breaking spaces into blanks.
    QString text = box.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    text.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    return text;
}

void SetPlainTextCrLf(QTextEdit &box, const QString &text)
{
    // The document takes CR LF as one paragraph break.
    box.setPlainText(text);
}

} // namespace vg

namespace vg {

void CentreParagraphs(QTextEdit &box, double lineHeight)
{
    QTextCursor cursor(box.document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignHCenter);
    if (lineHeight > 0)
        format.setLineHeight(lineHeight, QTextBlockFormat::FixedHeight);
    cursor.mergeBlockFormat(format);
}

} // namespace vg
