// The one-line display. It shows the calculator's display text and lets the user select it, move the
// caret and use the clipboard, but it never changes its own text: typed keys go to the window's keyboard
// filter (through an event filter the window installs), and cut, copy and paste are the window's commands.
// Its context menu offers exactly Cut, Copy, Paste and Select All. Focus that arrives by Tab selects
// nothing, since a key typed over a selection empties the entry. Where the desktop has a primary selection
// (X11), the text selected in the display becomes it, and a middle click asks the window to paste it.
//
// A number wider than the display is shown whole in a smaller font, down to a legible least size. Past that
// it is cut: it shows from its first digit, a mark at an edge tells that more digits lie beyond it (on
// either side, as the user moves the caret through it), and the tooltip holds the whole number.
//
// For screen readers it is the "Display": its text, caret and selection, and on request an announcement of
// the shown text, which the window makes for a result or the error text.
#pragma once

#include <QLineEdit>

class QMenu;

namespace velmora::shell {

class DisplayEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DisplayEdit(QWidget* parent);

    // The context menu, built anew each time; the caller owns it. Cut is greyed without a selection, Copy
    // when there is nothing to copy.
    QMenu* createContextMenu();

    // Whether Copy has something to copy: the selection, or else the number on the display. The window
    // says whether the display shows a number, since only the calculator knows its error text.
    bool canCopy() const;
    void setNumberShown(bool shown) { numberShown_ = shown; }

    // The least pixel size the display's font shrinks to for a long number.
    static constexpr int minimumPixelSize = 9;

    // Shows `text` with the caret at `caret`, in the largest font up to the display's own that shows it
    // whole. A text that is cut even in the least font gets its caret at the start, so that its leading
    // digits show.
    void showText(const QString& text, int caret);

    // Tells assistive technology the shown text, politely (after what it is reading): as an announcement
    // where Qt has one (6.8 and later), else as a change of the display's value.
    void announce();

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Where the character at `offset` is drawn, in the display's coordinates; empty past the text's end. Only
    // the display's own accessibility interface asks, which a Qt before 6.8 needs (shell/display_accessible.h).
    QRect characterRect(int offset) const;
#endif

signals:
    void cutRequested();
    void copyRequested();
    void pasteRequested();
    // A middle click, on a desktop with a primary selection.
    void selectionPasteRequested();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The area that QLineEdit lays the text out in: inside the frame, the text margins and its own margin.
    QRect textArea() const;
    // Chooses the font for the current text and whether the text is cut.
    void fitText();
    // Makes the selected text the desktop's primary selection, where there is one.
    void offerSelection();

    QFont fullFont_;
    bool cut_ = false;
    bool numberShown_ = false;
};

}  // namespace velmora::shell
