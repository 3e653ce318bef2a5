#pragma once

#include "outline.h"
#include "play.h"
#include "puzzle.h"

#include <QDialog>
#include <QList>
#include <QPointF>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;
class QTimer;
class QTouchEvent;

// The grid at the board: large letters, the words found in coloured bands, the band of a drag
// under way. A word is marked by dragging across it (finger, pen or mouse), by a tap on its first
// letter and another on its last, or from the keyboard: the arrows move a cursor cell and Space
// marks the start and then the end. The cursor cell shows once the keyboard is used, not before,
// where a class would take it for a hint, and goes again at a touch or a click.
//
// A drag follows the one touch point that began it, the first to leave its first cell; other
// points on the board (a palm resting, a second child's hand) change nothing while it lasts, and
// points still down when it ends stay out of the next one. Until a point leaves its cell, the last
// pressed is the one that shows, and its release is a tap: a palm that came down first neither
// holds the grid nor takes a finger's drag.
class BoardGrid : public QWidget
{
    Q_OBJECT

public:
    // The play and the puzzle are read for as long as the grid lives: they must outlive it.
    BoardGrid(vg::Play &play, const vg::Puzzle &puzzle, QWidget *parent = nullptr);

    // The middle of a cell on the widget, rows and columns from 1.
    QPointF cellCentre(int row, int col) const;
    double cellSize() const;
    // The remaining words outlined, or not.
    void showRemaining(bool shown);
    // The band of the last selection that read no word, while it fades; none once gone.
    const std::optional<vg::Reading> &fading() const { return m_fading; }
    // The band of the drag under way; none between drags.
    const std::optional<vg::Reading> &band() const { return m_band; }
    // The chiave's first cells lit, in reading order.
    void setChiaveLit(int lit);

signals:
    // A selection was marked: a word found, or none.
    void marked(vg::Play::Mark mark);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPointF toCells(QPointF point) const;
    QRectF gridRect() const;
    // The letters' face for cells of that size: bold, capitals about three quarters of the cell.
    QFont letterFont(double cell) const;
    void touch(const QTouchEvent &event);
    // Shows the cursor cell, or hides it.
    void useKeyboard(bool used);
    // Whether a touch may still drag or tap, when the mouse waits.
    bool touched() const { return m_finger || !m_pressed.empty(); }
    void press(QPointF point);
    void move(QPointF point);
    void release(QPointF point);
    void finish(const vg::Reading &selection);

    vg::Play &m_play;
    const vg::Puzzle &m_puzzle;
    bool m_showRemaining = false;
    // Every hidden word's outline, as the answer key draws it.
    std::vector<vg::KeyOutline> m_outlines;
    // A drag under way: where it began, and what it selects now.
    std::optional<QPointF> m_from;
    std::optional<vg::Reading> m_band;
    // The touch point a finger's drag follows, once it has left its first cell.
    std::optional<int> m_finger;
    // Before then: the points pressed since the last drag or tap, where each was pressed, in the
    // order they came.
    std::vector<std::pair<int, QPointF>> m_pressed;
    // A first letter tapped (or marked with Space), waiting for the last.
    std::optional<vg::Reading> m_anchor;
    std::optional<vg::Reading> m_fading;
    int m_cursorRow = 1;
    int m_cursorCol = 1;
    bool m_keyboardUsed = false;
    std::vector<std::pair<int, int>> m_chiaveCells;
    int m_chiaveLit = 0;
};

// "Gioca alla lavagna": the finished puzzle full screen, to play with the class. It never changes
// the puzzle. Its texts and buttons are sized from its height, which is the screen's.
class BoardView : public QDialog
{
    Q_OBJECT

public:
    explicit BoardView(const vg::Puzzle &puzzle, QWidget *parent = nullptr);
    ~BoardView() override;

    BoardGrid *grid() const { return m_grid; }
    const vg::Play &play() const { return m_play; }

    // The counter as it reads: "Trovate N di M".
    QString counterText() const;

    // The chiave: once every word is found its cells light up one after another, kChiaveStep
    // apart, in reading order, and then its phrase shows over the board; the teacher may show it
    // all at once before then. How many of its cells are lit, and the phrase on show (empty while
    // it is not).
    static constexpr int kChiaveStep = 120; // milliseconds
    int chiaveLit() const { return m_chiaveLit; }
    QString chiaveText() const;
    // Every cell lit and the phrase shown at once, as "Mostra la chiave" does once the teacher
    // says yes (it asks while words are still to be found).
    void showChiave();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void sizeTexts(int height);
    void showProgress();
    void marked(vg::Play::Mark mark);
    // Back to nothing found, once the teacher says yes when something was.
    void restartClicked();
    void lightChiave(int lit);
    // Every cell lit: the phrase shows, and at the end of the game the banner.
    void chiaveLitUp();
    void showBanner();

    vg::Puzzle m_puzzle;
    vg::Play m_play;
    BoardGrid *m_grid = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_counter = nullptr;
    QWidget *m_list = nullptr;
    QPushButton *m_remaining = nullptr;
    QList<QPushButton *> m_buttons;
    // "Bravi!", over the board once every word is found.
    QLabel *m_banner = nullptr;
    std::vector<std::pair<int, int>> m_chiaveCells;
    int m_chiaveLit = 0;
    QTimer *m_chiaveTimer = nullptr;
    QLabel *m_chiave = nullptr;
    QPushButton *m_showChiave = nullptr;
    // The unit the texts are sized in: a fortieth of the height.
    int m_unit = 0;
};
