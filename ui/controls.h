#pragma once

// Two controls drawn the way the window was designed, with the colours it gives them, whatever
// the widget style: a command button and a frame; and the grid display with its context menu.

#include "design.h"
#include "grid.h"
#include "outline.h"
#include "readings.h"

#include <QGroupBox>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStringList>
#include <QTextEdit>
#include <QValidator>

#include <functional>

class GridKeyLayer;
class QLineEdit;
class QListWidget;

// A command button of the graphical style: its back colour, flat, in a raised bevel, and a caption
// that wraps onto as many lines as the width asks for (a plain QPushButton keeps one line and
// clips it).
class CaptionButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;
    // The zoom of the design the button is drawn in.
    void setScale(const vg::DesignScale &scale) { m_scale = scale; }

protected:
    void paintEvent(QPaintEvent *event) override;
    // Enter and the keypad's Enter press the focused button, as Space does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    vg::DesignScale m_scale;
};

// A frame: its back colour, flat, an etched border, and the caption at the top left over the
// border in the frame's fore colour. (A styled QGroupBox shades its inside, so labels of the
// frame's own colour would stand out as patches.)
class CaptionFrame : public QGroupBox
{
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;
    // The zoom of the design the frame is drawn in.
    void setScale(const vg::DesignScale &scale) { m_scale = scale; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    vg::DesignScale m_scale;
};

// The title field's rule: a line break or another control character becomes a blank as it is typed
// or pasted.
class TitleValidator : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;
    State validate(QString &input, int &position) const override;
};

// The grid display: a text box whose context menu (right click, or the menu key) holds the
// standard entries of a text box and, after them, the actions added to the widget. The answer
// key's outlines and numbers are drawn over it by a layer beside it in its parent, a little larger
// than the box: a number stands before its word's first letter, outside the cells when the word
// starts on the grid's edge, where the box would cut it off.
class GridDisplay : public QTextEdit
{
    Q_OBJECT

public:
    using QTextEdit::QTextEdit;

    // Shows a grid text (CR LF line breaks) plain, whatever was shown before, every line centred
    // and exactly lineHeight pixels high.
    void showGrid(const QString &gridText, double lineHeight);
    // Takes the size of the grid's cells and shows it plain, centred in the frame below its title.
    void showGridInFrame(const vg::Grid &grid, const QSize &frame, const vg::DesignScale &scale);
    // The grid as shown by showGridInFrame, with its answer key (the placed letters bold in the
    // placed colour, the fill in its grey, each word outlined, the chiave's cells on their own
    // background and underlined) or without. chiaveCells: (row, column) from 1.
    void showAnswerKey(const vg::Grid &grid, const vg::Grid &solution,
                       const std::vector<vg::KeyOutline> &outlines, bool shown,
                       const std::vector<std::pair<int, int>> &chiaveCells = {});
    // The outlines on show: none without the answer key.
    const std::vector<vg::KeyOutline> &outlines() const { return m_outlines; }
    // Where the answer key draws, in the parent's coordinates: the box, and the room round it
    // for the numbers of words that start on the grid's edge.
    QRect keyArea() const;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    // A dotted frame inside the box while it has the keyboard.
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // The key's layer follows the box.
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    friend class GridKeyLayer;

    // Each row of the grid shown exactly as high as the box gives it.
    double lineHeight(int rows) const;
    // The outlines on show and their numbers, the painter in the viewport's coordinates.
    void drawKey(QPainter &painter) const;
    // Puts the key's layer over the box with room round it for the numbers, shown while outlines
    // are; made the first time it is needed.
    void placeKeyLayer();

    std::vector<vg::KeyOutline> m_outlines;
    vg::Grid m_keyGrid;
    QPointer<GridKeyLayer> m_keyLayer; // a child of the box's parent
};

// The platform's style with its check and option indicators enlarged by the design's zoom: the
// option buttons' circles grow with their captions.
class ZoomedIndicators : public QProxyStyle
{
    Q_OBJECT

public:
    explicit ZoomedIndicators(const vg::DesignScale &scale) : m_scale(scale) { }
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

private:
    vg::DesignScale m_scale;
};

// The two size fields as one size: each mirrors the other as it is typed in; leaving one for
// another control of the window clamps it to the grid's limits; Enter takes it and moves on, as
// Tab does. Says when the texts change.
class SizeFields : public QObject
{
    Q_OBJECT

public:
    SizeFields(QLineEdit *rows, QLineEdit *cols, QObject *parent);

signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void mirror(QLineEdit *field, QLineEdit *other);

    QLineEdit *m_rows;
    QLineEdit *m_cols;
};

// Brings the list's items in line with the words: only the items that differ are replaced, so
// the others keep their selection, and no selection signal is sent. Each item not in the grid
// reads dark red and italic, and its tooltip says why.
void ShowWords(QListWidget &list, const QStringList &words,
               const std::function<bool(int)> &notInGrid);
