#include "controls.h"

#include "design.h"
#include "document.h"
#include "entry.h"
#include "outline.h"
#include "sizefields.h"
#include "texts.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <qdrawutil.h>

#include <cmath>

void CaptionButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &colours = palette();
    const bool down = isDown() || isChecked();

    // The back colour, flat, in a raised bevel that sinks while the button is pressed.
    qDrawWinButton(&painter, rect(), colours, down, &colours.brush(QPalette::Button));

    // The insets grow with the design.
    const auto scaled = [this](int pixels) { return m_scale.scaled(pixels); };
    QRect area = rect().adjusted(scaled(3), scaled(2), -scaled(3), -scaled(2));
    if (down)
        area.translate(1, 1);
    constexpr int flags = Qt::AlignCenter | Qt::TextWordWrap;
    if (isEnabled()) {
        painter.setPen(colours.color(QPalette::Active, QPalette::ButtonText));
        painter.drawText(area, flags, text());
    } else {
        // Engraved: a light copy one pixel down and right, the caption in a dark grey over it.
        painter.setPen(colours.color(QPalette::Light));
        painter.drawText(area.translated(1, 1), flags, text());
        painter.setPen(colours.color(QPalette::Dark));
        painter.drawText(area, flags, text());
    }

    if (hasFocus()) {
        painter.setPen(QPen(colours.color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(scaled(4), scaled(4), -scaled(4) - 1, -scaled(4) - 1));
    }
}

void CaptionButton::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        animateClick();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CaptionFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Window));

    const QFontMetrics metrics(font());
    const QString caption = title();
    const int top = caption.isEmpty() ? 0 : metrics.height() / 2;
    qDrawShadeRect(&painter, rect().adjusted(0, top, 0, 0), colours, true, 1);
    if (caption.isEmpty())
        return;
    const QRect captionBox(m_scale.scaled(6), 0,
                           metrics.horizontalAdvance(caption) + m_scale.scaled(4),
                           metrics.height());
    painter.fillRect(captionBox, colours.color(QPalette::Window));
    painter.setPen(
        colours.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(captionBox.adjusted(m_scale.scaled(2), 0, 0, 0),
                     Qt::AlignLeft | Qt::AlignVCenter, caption);
}

void GridDisplay::contextMenuEvent(QContextMenuEvent *event)
{
    // As the text box does it: the menu is a child of the box and deletes itself once closed.
    QMenu *menu = createStandardContextMenu();
    if (!actions().isEmpty()) {
        menu->addSeparator();
        menu->addActions(actions());
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void GridDisplay::showGrid(const QString &gridText, double lineHeight)
{
    // The document takes CR LF as one paragraph break.
    setPlainText(gridText);
    // A plain text takes the format at the box's cursor, which a click may have put beside a
    // coloured letter; the text is plain whatever was shown before.
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.setCharFormat(QTextCharFormat());
    setCurrentCharFormat(QTextCharFormat());
    vg::CentreParagraphs(*document(), lineHeight);
    m_outlines.clear();
    placeKeyLayer();
}

QValidator::State TitleValidator::validate(QString &input, int &) const
{
    input = vg::TitleText(input);
    return Acceptable;
}

void GridDisplay::paintEvent(QPaintEvent *event)
{
    QTextEdit::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
    painter.drawRect(viewport()->rect().adjusted(0, 0, -1, -1));
}

// Over the grid display and round it, transparent, letting every click and tooltip through to
// the box.
class GridKeyLayer : public QWidget
{
public:
    GridKeyLayer(GridDisplay &display, QWidget *parent) : QWidget(parent), m_display(&display)
    {
        setObjectName(QStringLiteral("txtWordKey"));
        setAccessibleName(QStringLiteral("Soluzione della griglia"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_display)
            return;
        QPainter painter(this);
        const QWidget &viewport = *m_display->viewport();
        painter.translate(QPointF(viewport.mapTo(parentWidget(), QPoint()) - pos()
                                  - QPoint(m_display->horizontalScrollBar()->value(),
                                           m_display->verticalScrollBar()->value())));
        m_display->drawKey(painter);
    }

private:
    QPointer<GridDisplay> m_display;
};

void GridDisplay::drawKey(QPainter &painter) const
{
    vg::DrawOutlines(painter, m_outlines, vg::CellPlaces::inDocument(*document(), 0, m_keyGrid));
}

QRect GridDisplay::keyArea() const
{
    if (m_keyGrid.rows() == 0 || m_keyGrid.cols() == 0)
        return geometry();
    // A number stands at most a little past the cells' edge (where its first place is taken),
    // and reaches its radius and its ring's line beyond that; on a screen the disc is never less
    // than a few pixels across, however small the cells.
    const double pitch = std::min(viewport()->width() / double(m_keyGrid.cols()),
                                  viewport()->height() / double(m_keyGrid.rows()));
    const int room = int(std::ceil(vg::NumberRadius(pitch, 1) + 0.15 * pitch)) + 2;
    return geometry().adjusted(-room, -room, room, room);
}

void GridDisplay::placeKeyLayer()
{
    if (m_outlines.empty() || m_keyGrid.rows() == 0 || m_keyGrid.cols() == 0) {
        if (m_keyLayer)
            m_keyLayer->hide();
        return;
    }
    if (!m_keyLayer) {
        if (!parentWidget())
            return;
        m_keyLayer = new GridKeyLayer(*this, parentWidget());
    }
    m_keyLayer->setGeometry(keyArea());
    m_keyLayer->raise();
    m_keyLayer->setVisible(!isHidden());
    m_keyLayer->update();
}

void GridDisplay::moveEvent(QMoveEvent *event)
{
    QTextEdit::moveEvent(event);
    placeKeyLayer();
}

void GridDisplay::resizeEvent(QResizeEvent *event)
{
    QTextEdit::resizeEvent(event);
    placeKeyLayer();
}

void GridDisplay::showEvent(QShowEvent *event)
{
    QTextEdit::showEvent(event);
    placeKeyLayer();
}

void GridDisplay::hideEvent(QHideEvent *event)
{
    QTextEdit::hideEvent(event);
    placeKeyLayer();
}

void GridDisplay::focusInEvent(QFocusEvent *event)
{
    QTextEdit::focusInEvent(event);
    viewport()->update();
}

void GridDisplay::focusOutEvent(QFocusEvent *event)
{
    QTextEdit::focusOutEvent(event);
    viewport()->update();
}

void GridDisplay::showGridInFrame(const vg::Grid &grid, const QSize &frame,
                                  const vg::DesignScale &scale)
{
    using namespace vg;
    clear();
    resize(scale.pixels(grid.cols() * kCellWidthTwips),
           scale.pixels(grid.rows() * kCellHeightTwips));
    // Centred in the frame by the size the box reports back (whole pixels).
    const double boxWidth = scale.twips(width());
    const double boxHeight = scale.twips(height());
    const double left = std::floor(scale.twips(frame.width()) - boxWidth) / 2;
    const double top
        = std::floor(scale.twips(frame.height()) - boxHeight) / 2 + kGridDisplayDropTwips;
    move(scale.pixels(left), scale.pixels(top));
    // The box lays its text out at its new width only once its resize event comes: until then
    // the lines would be centred at the width of a larger grid shown before, and cut off.
    document()->setTextWidth(viewport()->width());
    showGrid(GridText(grid), lineHeight(grid.rows()));
}

namespace {

// The chiave's cells on the answer key: a background of their own, unlike the display's yellow,
// and underlined, which tells them apart without colour too; their letters as dark as the words'.
const QColor kChiaveBackground(170, 225, 255);

// The grid text's range for a cell: one line a row from the document's first block, a blank after
// every cell, a cell beyond the BMP two UTF-16 units.
std::pair<int, int> cellRange(const QTextDocument &document, const vg::Grid &grid, int row, int col)
{
    int position = document.findBlockByNumber(row - 1).position();
    for (int c = 1; c < col; ++c)
        position += int(vg::FromCell(grid.at(row, c)).size()) + 1;
    return {position, position + int(vg::FromCell(grid.at(row, col)).size())};
}

} // namespace

void GridDisplay::showAnswerKey(const vg::Grid &grid, const vg::Grid &solution,
                                const std::vector<vg::KeyOutline> &outlines, bool shown,
                                const std::vector<std::pair<int, int>> &chiaveCells)
{
    // The plain finished grid first; the answer key only changes how its letters look, never
    // the text that is printed and saved.
    showGrid(vg::GridText(grid), lineHeight(grid.rows()));
    if (shown) {
        vg::ColourSolution(*document(), 0, grid, solution, vg::kDarkBlue, vg::kFillGrey);
        m_outlines = outlines;
        m_keyGrid = grid;
        QTextCharFormat chiave;
        chiave.setBackground(kChiaveBackground);
        chiave.setForeground(vg::kDarkRed);
        chiave.setFontUnderline(true);
        QTextCursor cursor(document());
        cursor.beginEditBlock();
        for (const auto &[row, col] : chiaveCells) {
            if (row < 1 || row > grid.rows() || col < 1 || col > grid.cols())
                continue;
            const auto [from, to] = cellRange(*document(), grid, row, col);
            cursor.setPosition(from);
            cursor.setPosition(to, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(chiave);
        }
        cursor.endEditBlock();
    }
    placeKeyLayer();
    viewport()->update();
}

double GridDisplay::lineHeight(int rows) const
{
    // The box is kCellHeightTwips high a row; a font's own line spacing may be taller (the
    // stand-in for Courier New is), which would push the last rows out of sight. One pixel is
    // left over for the text layout's rounding of line positions.
    return rows > 0 ? double(height() - 1) / rows : 0;
}

int ZoomedIndicators::pixelMetric(PixelMetric metric, const QStyleOption *option,
                                  const QWidget *widget) const
{
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_RadioButtonLabelSpacing: return m_scale.scaled(base);
    default: return base;
    }
}

SizeFields::SizeFields(QLineEdit *rows, QLineEdit *cols, QObject *parent)
    : QObject(parent), m_rows(rows), m_cols(cols)
{
    connect(rows, &QLineEdit::textChanged, this, [this] { mirror(m_rows, m_cols); });
    connect(cols, &QLineEdit::textChanged, this, [this] { mirror(m_cols, m_rows); });
    rows->installEventFilter(this);
    cols->installEventFilter(this);
}

void SizeFields::mirror(QLineEdit *field, QLineEdit *other)
{
    // Only a text that differs is copied, which ends the mirroring after one nested step; setting
    // a field, even to the text it holds, would move its caret to the end and drop its undo.
    if (other->text() != field->text())
        other->setText(field->text());
    emit changed();
}

bool SizeFields::eventFilter(QObject *watched, QEvent *event)
{
    auto *field = qobject_cast<QLineEdit *>(watched);
    if (field != m_rows && field != m_cols)
        return false;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(field, &tab);
            return true;
        }
    }
    if (event->type() == QEvent::FocusOut) {
        // Only a move to another control of the window leaves the field: a context menu (to
        // paste, say) or another program taking the keyboard gives it back as it was.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            if (const std::optional<QString> clamped = vg::ClampedSizeText(field->text()))
                field->setText(*clamped);
        }
    }
    return false;
}

void ShowWords(QListWidget &list, const QStringList &words,
               const std::function<bool(int)> &notInGrid)
{
    const auto differs = [&list, &words](int item, qsizetype word) {
        return list.item(item)->text() != words[word];
    };
    int first = 0;
    while (first < list.count() && first < words.size() && !differs(first, first))
        ++first;
    int itemEnd = list.count();
    qsizetype wordEnd = words.size();
    while (itemEnd > first && wordEnd > first && !differs(itemEnd - 1, wordEnd - 1)) {
        --itemEnd;
        --wordEnd;
    }
    {
        const QSignalBlocker blocker(&list);
        // A word taken out while selected (an undo can do that) leaves none selected: the view
        // would move the selection on to a neighbour the user never chose.
        const QList<QListWidgetItem *> selected = list.selectedItems();
        bool selectedGone = false;
        while (itemEnd > first) {
            QListWidgetItem *item = list.takeItem(--itemEnd);
            selectedGone = selectedGone || selected.contains(item);
            delete item;
        }
        for (qsizetype i = first; i < wordEnd; ++i)
            list.insertItem(int(i), words[i]);
        if (selectedGone)
            list.clearSelection();
    }
    QFont italic = list.font();
    italic.setItalic(true);
    for (int i = 0; i < list.count(); ++i) {
        const bool missing = notInGrid(i);
        QListWidgetItem &item = *list.item(i);
        item.setData(Qt::ForegroundRole, missing ? QVariant(QBrush(vg::kDarkRed)) : QVariant());
        item.setData(Qt::FontRole, missing ? QVariant(italic) : QVariant());
        item.setData(Qt::ToolTipRole, missing ? QVariant(vg::kUnplacedWordTip) : QVariant());
    }
}
