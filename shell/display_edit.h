// The one-line display. It shows the calculator's display text and lets the user select it, move the
// caret and use the clipboard, but it never changes its own text: typed keys go to the window's keyboard
// filter (through an event filter the window installs), and cut, copy and paste are the window's commands.
// Its context menu offers exactly Cut, Copy, Paste and Select All. Focus that arrives by Tab selects
// nothing, since a key typed over a selection empties the entry.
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

    // Whether Copy has something to copy: the selection, or else a number on the display (not the error
    // text, which starts with "*").
    bool canCopy() const;

signals:
    void cutRequested();
    void copyRequested();
    void pasteRequested();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
};

}  // namespace velmora::shell
