// The guide as the teacher meets it: its window opened (once) over the program's, at a section;
// every link of its page leading somewhere and every picture there; the search, which finds what
// the guide says, goes round past its end, and says in the window when there is nothing to find.
#include "guide.h"
#include "texts.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>

#include <memory>

using namespace vg;

namespace {

// What a page of the guide points at and names: the anchors' names, the links and the pictures.
struct PageParts
{
    QSet<QString> anchors;
    QStringList links;
    QStringList pictures;
};

PageParts partsOf(const QTextDocument &document)
{
    PageParts parts;
    // Every block, those of the tables' cells included, in the order of the page.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            for (const QString &name : format.anchorNames())
                parts.anchors.insert(name);
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                parts.links << format.anchorHref();
            if (format.isImageFormat())
                parts.pictures << format.toImageFormat().name();
        }
    }
    return parts;
}

} // namespace

class TestGuide : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOnceOverTheWindow();
    void opensWithTheKeyboardInTheSearch();
    void opensAtSection_data();
    void opensAtSection();
    void theIndexListsEverySection();
    void everyLinkLeadsSomewhere();
    void everyPictureLoads();
    void searchFindsWhatTheGuideSays_data();
    void searchFindsWhatTheGuideSays();
    void searchGoesRoundPastTheEnd();
    void searchSaysWhenNothingIsThere();
    void escapeCloses();

private:
    QDialog *guide() const
    {
        return m_window->findChild<QDialog *>(QStringLiteral("GuideWindow"),
                                              Qt::FindDirectChildrenOnly);
    }
    QTextBrowser *browser() const
    {
        return guide()->findChild<QTextBrowser *>(QStringLiteral("guideBrowser"));
    }
    QLineEdit *search() const
    {
        return guide()->findChild<QLineEdit *>(QStringLiteral("guideSearch"));
    }
    QLabel *note() const { return guide()->findChild<QLabel *>(QStringLiteral("guideNote")); }
    // Types the text into the search field and presses Enter as often as asked.
    void find(const QString &text, int enters = 1)
    {
        search()->clear();
        QTest::keyClicks(search(), text);
        for (int i = 0; i < enters; ++i)
            QTest::keyClick(search(), Qt::Key_Return);
    }

    // The program's window, as far as the guide is concerned.
    std::unique_ptr<QWidget> m_window;
};

void TestGuide::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(800, 600);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    ShowGuide(m_window.get());
    QVERIFY(guide());
    QVERIFY(QTest::qWaitForWindowExposed(guide()));
}

void TestGuide::cleanup()
{
    m_window.reset();
}

void TestGuide::opensOnceOverTheWindow()
{
    QCOMPARE(guide()->windowTitle(), kGuideTitle);
    QVERIFY(!guide()->isModal());
    // Asked again, the same guide comes forward, where it was.
    guide()->hide();
    ShowGuide(m_window.get(), guide::kBoard);
    QCOMPARE(m_window->findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    QVERIFY(guide()->isVisible());
    // Over the program's window, not over the whole screen.
    const QRect screen = guide()->screen()->availableGeometry();
    QVERIFY(guide()->width() < screen.width() && guide()->height() < screen.height());
}

// What the teacher types goes into the search at once, opened again too; the page's keys still
// move the page from there.
void TestGuide::opensWithTheKeyboardInTheSearch()
{
    QCOMPARE(guide()->focusWidget(), search());
    QTest::keyClicks(guide()->focusWidget(), QStringLiteral("lavagna"));
    QTest::keyClick(guide()->focusWidget(), Qt::Key_Return);
    QCOMPARE(browser()->textCursor().selectedText().toLower(), QStringLiteral("lavagna"));
    const int shown = browser()->verticalScrollBar()->value();
    QTest::keyClick(search(), Qt::Key_PageDown);
    QVERIFY(browser()->verticalScrollBar()->value() > shown);
    QCOMPARE(guide()->focusWidget(), search());

    browser()->setFocus();
    guide()->hide();
    ShowGuide(m_window.get());
    QCOMPARE(guide()->focusWidget(), search());
}

void TestGuide::opensAtSection_data()
{
    QTest::addColumn<QString>("section");
    for (const QString &section :
         {guide::kMaking, guide::kFair, guide::kChiave, guide::kPrinting, guide::kSolution,
          guide::kClassSheets, guide::kBoard, guide::kOpening, guide::kUndo, guide::kMenus})
        QTest::newRow(qPrintable(section)) << section;
}

void TestGuide::opensAtSection()
{
    QFETCH(QString, section);
    ShowGuide(m_window.get(), section);
    QTextDocument *document = browser()->document();
    QTextBlock heading;
    for (QTextBlock block = document->begin(); block.isValid() && !heading.isValid();
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(section))
                heading = block;
        }
    }
    QVERIFY2(heading.isValid(), "the guide has no such section");
    // The heading is in view: at the top, or lower down once the page can scroll no further.
    QRectF shown(QPointF(0, browser()->verticalScrollBar()->value()),
                 QSizeF(browser()->viewport()->size()));
    const QRectF place = document->documentLayout()->blockBoundingRect(heading);
    QVERIFY2(shown.contains(place), qPrintable(heading.text()));
}

// Every heading the page can be opened at has its line in the index at the top, before the first
// section.
void TestGuide::theIndexListsEverySection()
{
    QStringList headings;
    QStringList indexed;
    bool inIndex = true;
    const QTextDocument &document = *browser()->document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const bool heading = block.blockFormat().headingLevel() > 1;
        inIndex = inIndex && !heading;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (heading)
                headings << format.anchorNames();
            if (inIndex && format.isAnchor() && format.anchorHref().startsWith(u'#'))
                indexed << format.anchorHref().mid(1);
        }
    }
    QVERIFY(headings.contains(guide::kChiave));
    for (const QString &section : std::as_const(headings))
        QVERIFY2(indexed.contains(section), qPrintable(section));
}

void TestGuide::everyLinkLeadsSomewhere()
{
    const QUrl page = browser()->source();
    const PageParts parts = partsOf(*browser()->document());
    QVERIFY(!parts.links.isEmpty());
    for (const QString &link : parts.links) {
        const QUrl target = page.resolved(QUrl(link));
        // The guide is read in a classroom without a network: it leads nowhere outside the
        // program.
        QCOMPARE(target.scheme(), QStringLiteral("qrc"));
        QVERIFY2(QFile::exists(QLatin1Char(':') + target.path()), qPrintable(link));
        if (target.adjusted(QUrl::RemoveFragment) == page.adjusted(QUrl::RemoveFragment))
            QVERIFY2(parts.anchors.contains(target.fragment()), qPrintable(link));
    }
}

void TestGuide::everyPictureLoads()
{
    const PageParts parts = partsOf(*browser()->document());
    QVERIFY(!parts.pictures.isEmpty());
    for (const QString &picture : parts.pictures) {
        const QVariant loaded
            = browser()->loadResource(QTextDocument::ImageResource, QUrl(picture));
        QImage image;
        if (loaded.typeId() == QMetaType::QByteArray)
            image.loadFromData(loaded.toByteArray());
        else
            image = loaded.value<QImage>();
        QVERIFY2(!image.isNull(), qPrintable(picture));
        // No wider than the window makes room for.
        QVERIFY2(image.width() <= 720, qPrintable(picture));
    }
}

void TestGuide::searchFindsWhatTheGuideSays_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("a caption") << QStringLiteral("Mostra la soluzione");
    QTest::newRow("any case") << QStringLiteral("lavagna interattiva");
    QTest::newRow("accented") << QStringLiteral("CITTÀ");
    // With a chiave the fill places no decoy: the guide says what the dialog then advises.
    QTest::newRow("the letters a chiave lets give words away")
        << QStringLiteral("quali lettere aggiungere e quante volte");
}

void TestGuide::searchFindsWhatTheGuideSays()
{
    QFETCH(QString, text);
    find(text);
    QCOMPARE(browser()->textCursor().selectedText().toLower(), text.toLower());
    QVERIFY(note()->text().isEmpty());
}

void TestGuide::searchGoesRoundPastTheEnd()
{
    const QString text = QStringLiteral("VerbaGrillo");
    const int matches = int(browser()->document()->toPlainText().count(text, Qt::CaseInsensitive));
    QVERIFY(matches > 1);
    find(text);
    const int first = browser()->textCursor().selectionStart();
    // Every match in turn, then the first again.
    for (int i = 1; i < matches; ++i) {
        QTest::keyClick(search(), Qt::Key_Return);
        QVERIFY(browser()->textCursor().selectionStart() > first);
        QVERIFY(note()->text().isEmpty());
    }
    QTest::keyClick(search(), Qt::Key_Return);
    QCOMPARE(browser()->textCursor().selectionStart(), first);
    QCOMPARE(note()->text(), kGuideWrappedNote);
}

void TestGuide::searchSaysWhenNothingIsThere()
{
    find(QStringLiteral("lavagna"));
    const QTextCursor found = browser()->textCursor();
    const QString missing = QStringLiteral("ippopotamo volante");
    find(missing);
    QCOMPARE(note()->text(), GuideNotFoundText(missing));
    // In the window, no box in the way; the last match stays selected.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(browser()->textCursor(), found);
    // Typing again clears it.
    QTest::keyClick(search(), Qt::Key_Backspace);
    QVERIFY(note()->text().isEmpty());
}

void TestGuide::escapeCloses()
{
    QTest::keyClick(search(), Qt::Key_Escape);
    QVERIFY(!guide()->isVisible());
    QVERIFY(m_window->isVisible());
}

QTEST_MAIN(TestGuide)
#include "tst_guide.moc"
