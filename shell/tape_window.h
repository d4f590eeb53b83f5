// The tape window: the session's calculations, one line each, oldest first, as the main window's Tape holds
// them. It follows the newest line unless the user has scrolled up, and drops its first line when the tape
// drops its oldest entry. A line taken back (double-click, or Enter) is handed to the main window, which
// enters the number it records; Copy and Copy All put lines on the clipboard, and Clear empties the tape.
// The keyboard stays the calculator's: opening the window leaves the focus where it was, and the keys of
// the display's table typed here are handed to the main window, except Enter while the list or a button
// holds the focus. It computes nothing and never touches the calculator's state. The main window makes it
// the first time the user opens it, so that a session that never asks for the tape builds none of it.
#pragma once

#include "engine/tape.h"

#include <QString>
#include <QWidget>

#include <functional>

class QListWidget;

namespace velmora::shell {

class TapeWindow : public QWidget {
    Q_OBJECT
public:
    // The window shows `tape`, which the main window (`owner`) keeps and outlives it; it stays above `owner`.
    // `passKey` takes the presses and releases of the calculator's keys typed in this window.
    TapeWindow(Tape& tape, QWidget* owner, std::function<void(QKeyEvent&)> passKey);

    // The tape has gained its newest entry, and may have dropped its oldest to make room: the list follows.
    void entryAdded();

    // Opens the window, beside the main window the first time, leaving the keyboard focus where it was.
    void open();

signals:
    // The user took back the line of the tape's entry at `index`.
    void takeBackRequested(int index);
    // The window was closed, by the user or by the main window.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill();
    void takeBack(int row);
    void copySelected();
    void copyAll();
    void clearTape();

    Tape& tape_;
    std::function<void(QKeyEvent&)> passKey_;
    QListWidget* list_ = nullptr;
    // Whether the list shows its last line and keeps showing it as lines arrive: true until the user
    // scrolls up, and again once the user scrolls back to the end.
    bool following_ = true;
    bool placed_ = false;
};

}  // namespace velmora::shell
