#include "boardview.h"

#include "messagebox.h"
#include "outline.h"
#include "texts.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointingDevice>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>
#include <QTimer>
#include <QTouchEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace vg;

namespace {

// Well apart from each other and from black letters, on a projector too.
const QColor kFoundColours[] = {
    QColor(255, 200, 0),   QColor(90, 200, 90),  QColor(90, 170, 255), QColor(255, 130, 130),
    QColor(200, 140, 255), QColor(255, 160, 60), QColor(80, 220, 220), QColor(240, 120, 220),
};
const QColor kDragColour(60, 120, 255, 110);
const QColor kWrongColour(150, 150, 150, 120);
// The chiave's cells once lit: unlike the found words' colours, and framed, which tells them apart
// without colour too.
const QColor kChiaveColour(170, 225, 255);
const QColor kChiaveFrame(0, 70, 160);
// The letters' share of a cell: the capitals' height, read from the back of the room, and the
// widest letter's width, with room left between neighbours.
constexpr double kCapHeight = 0.72;
constexpr double kLetterWidth = 0.86;

// A band over a reading's cells, filled.
void drawBand(QPainter &painter, const Reading &reading, const CellPlaces &cells,
              const QColor &fill, const QColor &line = Qt::transparent)
{
    painter.setPen(line == Qt::transparent ? QPen(Qt::NoPen) : QPen(line, cells.pitch() * 0.06));
    painter.setBrush(fill);
    painter.drawPath(OutlinePath(reading, cells));
}

// A mouse event that Qt made from a touch, which has the touch screen for its device: the touch
// itself is followed already.
bool fromTouch(const QMouseEvent &event)
{
    const QPointingDevice *device = event.pointingDevice();
    return device && device->type() == QInputDevice::DeviceType::TouchScreen;
}

// The word list at the board: the words to find in black, those found struck through in grey,
// those the grid lacks in italics; while the remaining words are outlined, each of those with the
// number of its outline. The play and the puzzle must outlive it.
class BoardWordList : public QWidget
{
public:
    BoardWordList(const Play &play, const Puzzle &puzzle, QWidget *parent)
        : QWidget(parent), m_play(play), m_puzzle(puzzle)
    { }

    void setNumbered(bool numbered)
    {
        m_numbered = numbered;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QStringList &words = m_puzzle.words();
        if (words.isEmpty())
            return;
        const std::vector<Play::WordState> states = m_play.wordStates();
        const int columns = words.size() > 16 ? 2 : 1;
        const int rows = int((words.size() + columns - 1) / columns);
        const double line = std::min(height() / double(rows), height() / 10.0);
        const double column = width() / double(columns);
        struct Entry
        {
            QString text;
            bool found = false;
            bool notInGrid = false;
        };
        std::vector<Entry> entries;
        for (int i = 0; i < words.size(); ++i) {
            const Play::WordState state = states[std::size_t(i)];
            const bool toFind = state == Play::WordState::ToFind;
            entries.push_back(
                {m_numbered && toFind ? NumberedWordText(i + 1, words.at(i)) : words.at(i),
                 state == Play::WordState::Found, state == Play::WordState::NotInGrid});
            if (entries.back().notInGrid)
                entries.back().text += kNotInGridNote;
        }
        const auto styled = [](QFont font, const Entry &entry) {
            font.setStrikeOut(entry.found);
            font.setItalic(entry.notInGrid);
            return font;
        };
        // One size for the whole list: the line's, or less, so that the longest entry reads in
        // full within its column with a little room to spare.
        const auto widest = [&](const QFont &font) {
            double widest = 0;
            for (const Entry &entry : entries) {
                const QFontMetricsF metrics(styled(font, entry));
                widest = std::max({widest, metrics.horizontalAdvance(entry.text),
                                   metrics.boundingRect(entry.text).right()});
            }
            return widest;
        };
        const double room = column * 0.96;
        QFont font = this->font();
        font.setPixelSize(std::max(8, int(line * 0.7)));
        if (const double wide = widest(font); wide > room) {
            font.setPixelSize(std::max(6, int(font.pixelSize() * room / wide)));
            while (font.pixelSize() > 6 && widest(font) > room)
                font.setPixelSize(font.pixelSize() - 1);
        }
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Entry &entry = entries[i];
            painter.setFont(styled(font, entry));
            painter.setPen(entry.found || entry.notInGrid ? Qt::gray : Qt::black);
            const QRectF place(int(i) / rows * column, int(i) % rows * line, column, line);
            painter.drawText(place, Qt::AlignLeft | Qt::AlignVCenter, entry.text);
        }
    }

private:
    const Play &m_play;
    const Puzzle &m_puzzle;
    bool m_numbered = false;
};

// The puzzle's title over the board: at most two lines of the width the board gives it, the rest
// cut with "…" and the whole title in its tooltip, so that a long title never widens the board
// past its screen.
class BoardTitle : public QLabel
{
public:
    BoardTitle(const QString &title, QWidget *parent) : QLabel(title, parent), m_title(title)
    {
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignCenter);
        setToolTip(title);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        fit();
    }
    void changeEvent(QEvent *event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            fit();
    }

private:
    void fit()
    {
        const int width = contentsRect().width();
        const QFontMetrics metrics(font());
        if (width <= 0 || metrics.horizontalAdvance(m_title) <= width) {
            setText(m_title);
            return;
        }
        QTextLayout layout(m_title, font());
        QTextOption wrap;
        wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(wrap);
        layout.beginLayout();
        QTextLine first = layout.createLine();
        first.setLineWidth(width);
        layout.endLayout();
        const qsizetype split = first.textLength();
        setText(m_title.left(split).trimmed() + QLatin1Char('\n')
                + metrics.elidedText(m_title.mid(split).trimmed(), Qt::ElideRight, width));
    }

    QString m_title;
};

// The end of the game over the whole board, the board faded behind it, in letters the back of the
// room reads. A tap, a click or any key puts it away and hands the keyboard to the grid.
class BoardBanner : public QLabel
{
public:
    BoardBanner(QWidget *keyboardAfter, QWidget *parent)
        : QLabel(parent), m_keyboardAfter(keyboardAfter)
    {
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignCenter);
        setWordWrap(true);
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_AcceptTouchEvents);
        hide();
    }

protected:
    bool event(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: {
            const QList<QEventPoint> &points = static_cast<QTouchEvent *>(event)->points();
            if (std::any_of(points.begin(), points.end(), [](const QEventPoint &point) {
                    return point.state() == QEventPoint::State::Released;
                }))
                dismiss();
            event->accept();
            return true;
        }
        default: return QLabel::event(event);
        }
    }
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *) override { dismiss(); }
    void keyPressEvent(QKeyEvent *) override { dismiss(); }
    void paintEvent(QPaintEvent *event) override
    {
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillRect(rect(), QColor(255, 255, 255, 200));
            const QRect words = fontMetrics().boundingRect(
                contentsRect(), int(alignment()) | Qt::TextWordWrap, text());
            const int pad = fontMetrics().height() / 2;
            painter.setPen(QPen(QColor(230, 150, 0), pad / 4.0));
            painter.setBrush(QColor(255, 225, 110));
            painter.drawRoundedRect(words.adjusted(-pad, -pad, pad, pad), pad, pad);
        }
        QLabel::paintEvent(event);
    }

private:
    void dismiss()
    {
        hide();
        m_keyboardAfter->setFocus();
    }

    QWidget *m_keyboardAfter;
};

} // namespace

BoardGrid::BoardGrid(Play &play, const Puzzle &puzzle, QWidget *parent)
    : QWidget(parent), m_play(play), m_puzzle(puzzle),
      m_outlines(KeyOutlines(puzzle.solution(), puzzle.words())),
      m_chiaveCells(puzzle.chiaveCells())
{
    setObjectName(QStringLiteral("boardGrid"));
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
}

QRectF BoardGrid::gridRect() const
{
    const Grid &grid = m_puzzle.grid();
    const double cell = cellSize();
    const QSizeF size(grid.cols() * cell, grid.rows() * cell);
    return QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

double BoardGrid::cellSize() const
{
    const Grid &grid = m_puzzle.grid();
    if (grid.rows() == 0 || grid.cols() == 0)
        return 0;
    // Room round the grid for the rings of the remaining words' numbers, and their lines, which
    // stand before the first letters of words starting on its edge.
    const double room = 2 * (NumberRadius(1) + 0.05);
    return std::floor(std::min(width() / (grid.cols() + room), height() / (grid.rows() + room)));
}

QPointF BoardGrid::cellCentre(int row, int col) const
{
    const double cell = cellSize();
    return gridRect().topLeft() + QPointF((col - 0.5) * cell, (row - 0.5) * cell);
}

QPointF BoardGrid::toCells(QPointF point) const
{
    const double cell = cellSize();
    return cell > 0 ? (point - gridRect().topLeft()) / cell : QPointF(-1, -1);
}

QFont BoardGrid::letterFont(double cell) const
{
    QFont letter = font();
    letter.setBold(true);
    // Measured large, where rounding to whole pixels hardly shows.
    letter.setPixelSize(100);
    const double capShare = QFontMetricsF(letter).capHeight() / 100;
    letter.setPixelSize(
        std::max(6, int(std::lround(cell * kCapHeight / (capShare > 0 ? capShare : 0.7)))));
    return letter;
}

void BoardGrid::setChiaveLit(int lit)
{
    m_chiaveLit = std::clamp(lit, 0, int(m_chiaveCells.size()));
    update();
}

void BoardGrid::showRemaining(bool shown)
{
    m_showRemaining = shown;
    update();
}

void BoardGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    const Grid &grid = m_puzzle.grid();
    const double cell = cellSize();
    if (cell <= 0)
        return;
    const CellPlaces cells = CellPlaces::regular(grid.rows(), grid.cols(), cellCentre(1, 1), cell);

    // Bands first, letters over them.
    const std::vector<int> &found = m_play.found();
    for (std::size_t k = 0; k < found.size(); ++k)
        drawBand(painter, m_play.targets()[std::size_t(found[k])], cells,
                 kFoundColours[k % std::size(kFoundColours)]);
    if (m_chiaveLit > 0) {
        painter.save();
        painter.setPen(QPen(kChiaveFrame, std::max(2.0, cell * 0.05)));
        painter.setBrush(kChiaveColour);
        const double inset = cell * 0.08;
        for (int k = 0; k < m_chiaveLit; ++k) {
            const auto [row, col] = m_chiaveCells[std::size_t(k)];
            const QPointF centre = cellCentre(row, col);
            painter.drawRoundedRect(QRectF(centre.x() - cell / 2 + inset,
                                           centre.y() - cell / 2 + inset, cell - 2 * inset,
                                           cell - 2 * inset),
                                    cell * 0.15, cell * 0.15);
        }
        painter.restore();
    }
    if (m_fading)
        drawBand(painter, *m_fading, cells, kWrongColour);
    if (m_band)
        drawBand(painter, *m_band, cells, kDragColour);
    if (m_anchor)
        drawBand(painter, *m_anchor, cells, kDragColour);
    if (m_showRemaining) {
        // As on the printed key, numbered as the list numbers them while they show.
        const std::vector<Reading> remaining = m_play.remaining();
        std::vector<KeyOutline> outlined;
        std::copy_if(m_outlines.begin(), m_outlines.end(), std::back_inserter(outlined),
                     [&](const KeyOutline &outline) {
                         return std::find(remaining.begin(), remaining.end(), outline.reading)
                             != remaining.end();
                     });
        DrawOutlines(painter, outlined, cells);
    }

    const QFont letter = letterFont(cell);
    const QFontMetricsF metrics(letter);
    painter.setFont(letter);
    painter.setPen(Qt::black);
    // The capitals' height in the middle of the cell, whatever the face's ascent and descent.
    const double baseline = (cell + metrics.capHeight()) / 2;
    const double room = cell * kLetterWidth;
    QHash<QString, QRectF> inks;
    for (int r = 1; r <= grid.rows(); ++r) {
        for (int c = 1; c <= grid.cols(); ++c) {
            const QString text = FromCell(grid.at(r, c));
            auto ink = inks.constFind(text);
            if (ink == inks.constEnd())
                ink = inks.insert(text, metrics.tightBoundingRect(text));
            // A letter too wide for its cell (a bold W) is narrowed to it, not every letter shrunk.
            const double squeeze = ink->width() > room ? room / ink->width() : 1.0;
            const QPointF centre = cellCentre(r, c);
            const QPointF at(centre.x() - ink->center().x() * squeeze,
                             centre.y() - cell / 2 + baseline);
            if (squeeze < 1) {
                painter.save();
                painter.translate(at);
                painter.scale(squeeze, 1);
                painter.drawText(QPointF(0, 0), text);
                painter.restore();
            } else {
                painter.drawText(at, text);
            }
        }
    }
    if (hasFocus() && m_keyboardUsed) {
        // The keyboard's cell.
        const QPointF centre = cellCentre(m_cursorRow, m_cursorCol);
        painter.setPen(QPen(QColor(0, 0, 160), std::max(2.0, cell * 0.06)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(centre.x() - cell / 2, centre.y() - cell / 2, cell, cell));
    }
}

bool BoardGrid::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
        useKeyboard(false);
        // No point is down before the first: whatever a lost end left behind goes.
        m_finger.reset();
        m_pressed.clear();
        touch(*static_cast<QTouchEvent *>(event));
        event->accept();
        return true;
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        touch(*static_cast<QTouchEvent *>(event));
        event->accept();
        return true;
    case QEvent::TouchCancel:
        m_finger.reset();
        m_pressed.clear();
        m_from.reset();
        m_band.reset();
        update();
        return true;
    default: return QWidget::event(event);
    }
}

void BoardGrid::touch(const QTouchEvent &event)
{
    const Grid &grid = m_puzzle.grid();
    for (const QEventPoint &point : event.points()) {
        const int id = point.id();
        const auto pressed = std::find_if(m_pressed.begin(), m_pressed.end(),
                                          [id](const auto &p) { return p.first == id; });
        switch (point.state()) {
        case QEventPoint::State::Pressed:
            if (!m_finger) {
                m_pressed.emplace_back(id, point.position());
                press(point.position());
            }
            break;
        case QEventPoint::State::Updated:
            if (m_finger) {
                if (id == *m_finger)
                    move(point.position());
            } else if (pressed != m_pressed.end()) {
                const std::optional<Reading> reach
                    = SelectionBetween(toCells(pressed->second), toCells(point.position()),
                                       grid.rows(), grid.cols(), m_puzzle.gridEasy());
                if (reach && reach->length > 1) {
                    // The drag is this point's; the others are resting.
                    m_finger = id;
                    press(pressed->second);
                    move(point.position());
                    m_pressed.clear();
                }
            }
            break;
        case QEventPoint::State::Released:
            if (m_finger) {
                if (id == *m_finger) {
                    m_finger.reset();
                    release(point.position());
                }
            } else if (pressed != m_pressed.end()) {
                if (pressed + 1 == m_pressed.end()) {
                    // A tap, by the point that showed; the points pressed before it were resting.
                    release(point.position());
                    m_pressed.clear();
                } else {
                    m_pressed.erase(pressed);
                }
            }
            break;
        default: break;
        }
    }
    if (event.type() == QEvent::TouchEnd && (m_finger || !m_pressed.empty())) {
        // Every point is up, yet some were never seen to lift: nothing is marked, and the next
        // touch begins afresh.
        m_finger.reset();
        m_pressed.clear();
        m_from.reset();
        m_band.reset();
        update();
    }
}

void BoardGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && !fromTouch(*event) && !touched()) {
        useKeyboard(false);
        press(event->position());
    }
}

void BoardGrid::mouseMoveEvent(QMouseEvent *event)
{
    if (!fromTouch(*event) && !touched())
        move(event->position());
}

void BoardGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && !fromTouch(*event) && !touched())
        release(event->position());
}

void BoardGrid::press(QPointF point)
{
    const Grid &grid = m_puzzle.grid();
    const QPointF at = toCells(point);
    m_band = SelectionBetween(at, at, grid.rows(), grid.cols(), m_puzzle.gridEasy());
    m_from = m_band ? std::optional<QPointF>(at) : std::nullopt;
    update();
}

void BoardGrid::move(QPointF point)
{
    if (!m_from)
        return;
    const Grid &grid = m_puzzle.grid();
    m_band
        = SelectionBetween(*m_from, toCells(point), grid.rows(), grid.cols(), m_puzzle.gridEasy());
    update();
}

void BoardGrid::release(QPointF point)
{
    if (!m_from)
        return;
    move(point);
    const std::optional<Reading> selection = m_band;
    m_from.reset();
    m_band.reset();
    if (!selection)
        return;
    if (selection->length > 1) {
        m_anchor.reset();
        finish(*selection);
        return;
    }
    // A tap: the first letter of a word, or its last once the first is marked.
    if (!m_anchor || (m_anchor->row == selection->row && m_anchor->col == selection->col)) {
        m_anchor = m_anchor ? std::nullopt : selection;
        update();
        return;
    }
    const Grid &grid = m_puzzle.grid();
    const std::optional<Reading> between
        = SelectionBetween(QPointF(m_anchor->col - 0.5, m_anchor->row - 0.5),
                           QPointF(selection->col - 0.5, selection->row - 0.5), grid.rows(),
                           grid.cols(), m_puzzle.gridEasy());
    m_anchor.reset();
    if (between)
        finish(*between);
}

void BoardGrid::finish(const Reading &selection)
{
    const Play::Mark mark = m_play.mark(selection);
    if (mark.outcome == Play::Outcome::NotAWord) {
        // Shown a moment, so that the class sees what was tried.
        m_fading = selection;
        QTimer::singleShot(600, this, [this, selection] {
            if (m_fading && *m_fading == selection) {
                m_fading.reset();
                update();
            }
        });
    }
    update();
    emit marked(mark);
}

void BoardGrid::useKeyboard(bool used)
{
    if (used == m_keyboardUsed)
        return;
    m_keyboardUsed = used;
    update();
}

void BoardGrid::keyPressEvent(QKeyEvent *event)
{
    const Grid &grid = m_puzzle.grid();
    switch (event->key()) {
    case Qt::Key_Left: m_cursorCol = std::max(1, m_cursorCol - 1); break;
    case Qt::Key_Right: m_cursorCol = std::min(grid.cols(), m_cursorCol + 1); break;
    case Qt::Key_Up: m_cursorRow = std::max(1, m_cursorRow - 1); break;
    case Qt::Key_Down: m_cursorRow = std::min(grid.rows(), m_cursorRow + 1); break;
    case Qt::Key_Space: {
        const QPointF centre = cellCentre(m_cursorRow, m_cursorCol);
        press(centre);
        release(centre);
        break;
    }
    default: QWidget::keyPressEvent(event); return;
    }
    useKeyboard(true);
    update();
}

BoardView::BoardView(const Puzzle &puzzle, QWidget *parent)
    : QDialog(parent), m_puzzle(puzzle), m_play(m_puzzle)
{
    setObjectName(QStringLiteral("BoardView"));
    setWindowTitle(kBoardTitle);
    // On a second screen when there is one: the board's, while the teacher keeps the laptop's.
    QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    for (QScreen *other : QGuiApplication::screens()) {
        if (other != screen) {
            screen = other;
            break;
        }
    }
    if (screen)
        setGeometry(screen->geometry());

    // Plain sans-serif letters, read from the back of the room, whatever the system's own font.
    QFont plain = font();
    plain.setFamilies({QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"),
                       QStringLiteral("Liberation Sans")});
    plain.setStyleHint(QFont::SansSerif);
    setFont(plain);

    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);

    m_title = new BoardTitle(m_puzzle.title(), this);
    m_title->setObjectName(QStringLiteral("boardTitle"));

    m_grid = new BoardGrid(m_play, m_puzzle, this);
    m_counter = new QLabel(this);
    m_counter->setObjectName(QStringLiteral("boardCounter"));
    auto *list = new BoardWordList(m_play, m_puzzle, this);
    m_list = list;
    m_list->setObjectName(QStringLiteral("boardList"));

    m_remaining = new QPushButton(kShowRemainingCaption, this);
    m_remaining->setObjectName(QStringLiteral("cmdShowRemaining"));
    m_remaining->setCheckable(true);
    auto *restart = new QPushButton(kRestartCaption, this);
    restart->setObjectName(QStringLiteral("cmdRestart"));
    auto *close = new QPushButton(kCloseBoardCaption, this);
    close->setObjectName(QStringLiteral("cmdCloseBoard"));
    // Over the rest, once every word is found.
    m_banner = new BoardBanner(m_grid, this);
    m_banner->setText(AllFoundText());
    m_banner->setObjectName(QStringLiteral("boardCongratulations"));

    // The chiave's phrase, across the board under the title once its cells are lit.
    m_chiaveCells = m_puzzle.chiaveCells();
    m_chiave = new QLabel(this);
    m_chiave->setObjectName(QStringLiteral("boardChiave"));
    m_chiave->setTextFormat(Qt::PlainText);
    m_chiave->setAlignment(Qt::AlignCenter);
    m_chiave->setWordWrap(true);
    m_chiave->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QPalette phrase = m_chiave->palette();
    phrase.setColor(QPalette::WindowText, kChiaveFrame);
    m_chiave->setPalette(phrase);
    m_chiave->hide();
    m_showChiave = new QPushButton(kShowChiaveCaption, this);
    m_showChiave->setObjectName(QStringLiteral("cmdShowChiave"));
    m_showChiave->setVisible(!m_chiaveCells.empty());
    m_chiaveTimer = new QTimer(this);
    m_chiaveTimer->setInterval(kChiaveStep);

    m_buttons = {m_remaining, m_showChiave, restart, close};
    for (QPushButton *button : m_buttons) {
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
    }
    sizeTexts(height());

    auto *side = new QVBoxLayout;
    side->addWidget(m_counter);
    side->addWidget(m_list, 1);
    side->addWidget(m_remaining);
    side->addWidget(m_showChiave);
    side->addWidget(restart);
    side->addWidget(close);
    auto *middle = new QHBoxLayout;
    middle->addWidget(m_grid, 3);
    middle->addLayout(side, 1);
    auto *all = new QVBoxLayout(this);
    all->addWidget(m_title);
    all->addWidget(m_chiave);
    all->addLayout(middle, 1);

    connect(m_grid, &BoardGrid::marked, this, &BoardView::marked);
    connect(m_remaining, &QPushButton::toggled, m_grid, &BoardGrid::showRemaining);
    connect(m_remaining, &QPushButton::toggled, list,
            [list](bool shown) { list->setNumbered(shown); });
    connect(restart, &QPushButton::clicked, this, &BoardView::restartClicked);
    connect(m_showChiave, &QPushButton::clicked, this, [this] {
        // While words are still to be found the chiave gives the answer away in front of the
        // class: a tap meant for the button beside it must not. Once they are, it is lighting
        // up anyway.
        if (m_play.complete() || AskAll(this, {ShowChiaveQuestionText()}))
            showChiave();
        m_grid->setFocus();
    });
    connect(m_chiaveTimer, &QTimer::timeout, this, [this] { lightChiave(m_chiaveLit + 1); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    showProgress();
    m_grid->setFocus();
    setWindowState(Qt::WindowFullScreen);
}

BoardView::~BoardView()
{
    // The grid and the list read m_play and m_puzzle, which are destroyed before ~QWidget deletes
    // the children: they go first, while what they read is still there.
    delete m_grid;
    delete m_list;
}

void BoardView::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    sizeTexts(height());
    m_banner->setGeometry(rect());
}

void BoardView::sizeTexts(int height)
{
    const int unit = std::max(10, height / 40);
    if (unit == m_unit)
        return;
    m_unit = unit;
    QFont titleFont = font();
    titleFont.setPixelSize(unit * 2);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    QFont large = font();
    large.setPixelSize(unit * 3 / 2);
    m_counter->setFont(large);
    m_list->setFont(large);
    QFont buttonFont = font();
    buttonFont.setPixelSize(unit);
    for (QPushButton *button : m_buttons) {
        button->setFont(buttonFont);
        // A finger's width on the board.
        button->setMinimumHeight(unit * 2);
    }
    QFont bannerFont = font();
    bannerFont.setPixelSize(unit * 3);
    bannerFont.setBold(true);
    m_banner->setFont(bannerFont);
    QFont phraseFont = font();
    phraseFont.setPixelSize(unit * 5 / 2);
    phraseFont.setBold(true);
    m_chiave->setFont(phraseFont);
    m_banner->setContentsMargins(unit * 3, unit * 3, unit * 3, unit * 3);
}

QString BoardView::counterText() const
{
    return m_counter->text();
}

void BoardView::showProgress()
{
    m_counter->setText(FoundCountText(int(m_play.found().size()), m_play.total()));
    m_list->update();
}

void BoardView::restartClicked()
{
    // A tap that meant "Mostra le parole rimaste", just above, must not wipe out the class's work.
    if (!m_play.found().empty() && !AskAll(this, {RestartQuestionText()})) {
        m_grid->setFocus();
        return;
    }
    m_play.restart();
    m_banner->hide();
    m_chiaveTimer->stop();
    lightChiave(0);
    m_remaining->setChecked(false);
    showProgress();
    m_grid->update();
    m_grid->setFocus();
}

void BoardView::marked(Play::Mark mark)
{
    showProgress();
    if (mark.outcome != Play::Outcome::Found || !m_play.complete())
        return;
    // The leftover letters light up for the class to read before the end is said.
    if (m_chiaveLit < int(m_chiaveCells.size()))
        m_chiaveTimer->start();
    else
        showBanner();
}

void BoardView::showBanner()
{
    m_banner->setText(m_chiaveCells.empty() ? AllFoundText()
                                            : AllFoundText() + QLatin1Char('\n') + chiaveText());
    m_banner->setGeometry(rect());
    m_banner->raise();
    m_banner->show();
    m_banner->setFocus();
}

QString BoardView::chiaveText() const
{
    return m_chiave->isHidden() ? QString() : m_chiave->text();
}

void BoardView::showChiave()
{
    m_chiaveTimer->stop();
    lightChiave(int(m_chiaveCells.size()));
}

void BoardView::lightChiave(int lit)
{
    m_chiaveLit = std::clamp(lit, 0, int(m_chiaveCells.size()));
    m_grid->setChiaveLit(m_chiaveLit);
    const bool all = !m_chiaveCells.empty() && m_chiaveLit == int(m_chiaveCells.size());
    m_showChiave->setEnabled(!all);
    if (!all) {
        m_chiave->hide();
        return;
    }
    if (!m_chiave->isHidden())
        return;
    m_chiaveTimer->stop();
    chiaveLitUp();
}

void BoardView::chiaveLitUp()
{
    m_chiave->setText(ChiaveOnBoardText(m_puzzle.chiave().phrase));
    m_chiave->show();
    if (m_play.complete())
        showBanner();
}
