// The tape window: the session's calculations, one line each, oldest first, as the main window's Tape holds
// them. It follows the newest line unless the user has scrolled up, and drops its first line when the tape
// drops its oldest entry. A line taken back (double-click, or Enter) is handed to the main window, which
// pastes its result into the entry; Copy and Copy All put lines on the clipboard, and Clear empties the tape.
// It computes nothing and never touches the calculator's state. The main window makes it the first time the
// user opens it, so that a session that never asks for the tape builds none of it.
#pragma once

#include "engine/tape.h"

#include <QString>
#include <QWidget>

class QListWidget;

namespace velmora::shell {

class TapeWindow : public QWidget {
    Q_OBJECT
public:
    // The window shows `tape`, which the main window (`owner`) keeps and outlives it; it stays above `owner`.
    TapeWindow(Tape& tape, QWidget* owner);

    // The tape has gained its newest entry, and may have dropped its oldest to make room: the list follows.
    void entryAdded();

    // Opens the window, beside the main window the first time, and gives it the keyboard focus.
    void open();

signals:
    // The user took back a line: `number` is its result (or the error text of a failed step), as the
    // calculator wrote it.
    void takeBackRequested(const QString& number);
    // The window was closed, by the user or by the main window.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fill();
    void takeBack(int row);
    void copySelected();
    void copyAll();
    void clearTape();

    Tape& tape_;
    QListWidget* list_ = nullptr;
    // Whether the list shows its last line and keeps showing it as lines arrive: true until the user
    // scrolls up, and again once the user scrolls back to the end.
    bool following_ = true;
    bool placed_ = false;
};

}  // namespace velmora::shell
