// The calculator's main window: the menu, the display and indicators, the window's own buttons and boxes,
// and the keypad. It owns the one calculator state; every click, key and clipboard action calls the engine
// and then render(), which shows what the state's UiPort asks for (texts, marks, beeps, warnings, focus).
// It computes nothing itself; the layout is fixed and the window cannot be resized. It keeps the session's
// tape beside the state, and opens the tape window (shell/tape_window.h) on it from the Edit menu. It is a
// plain widget with its menu bar above its content, not a QMainWindow, whose room for tool bars and docks
// it has no use for: that code would only be read into memory at start.
#pragma once

#include "engine/calculator_state.h"
#include "engine/command_id.h"
#include "engine/control_id.h"
#include "engine/tape.h"
#include "shell/hyperlink_label.h"
#include "shell/keyboard_filter.h"

#include <QClipboard>
#include <QMessageBox>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <utility>

class QAbstractButton;
class QAction;
class QLineEdit;
class QMenuBar;

namespace velmora::shell {

class DisplayEdit;
class Keypad;
class TapeWindow;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // The size of the window's content below the menu bar, in logical pixels.
    static constexpr QSize clientSize{232, 214};

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The address the About box links to; a build setting, validated again before it is opened.
    static QString webAddress();
    // Replaces the desktop's URL handler for the About boxes opened from now on.
    void setUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }

    const CalculatorState& state() const { return state_; }

    // The menu bar at the top, and the content below it: the display, the controls and the keypad.
    QMenuBar* menuBar() const { return menuBar_; }
    QWidget* centralWidget() const { return client_; }

signals:
    // After each beep the window sounds; lets tests and accessibility tools observe it.
    void beeped();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Sets the window icon just after the first paint.
    void paintEvent(QPaintEvent* event) override;

private:
    void buildMenu();
    void buildControls(QWidget* client);

    void runCommand(CommandId command);
    // Carries out a control of the window: its clipboard half here, then the calculator's, then render().
    void runWindowControl(ControlId control);
    // Copy's clipboard half: the selection, or with nothing selected the whole number on the display.
    void copyDisplay();
    void pasteFrom(QClipboard::Mode mode);
    // Paste's calculator half for `text`, read as the desktop writes numbers, then render().
    void pasteText(const QString& text);
    // Edit > Tape: opens the tape window, made the first time, or closes it when open.
    void toggleTape();
    void infoCommand();
    void aboutCommand();
    void updateEditActions();
    void render();
    void showMessage(QMessageBox::Icon icon, const QString& caption, const QString& text);

    CalculatorState state_;
    // The session's calculations, kept beside the state so that copying a state never copies them.
    Tape tape_;
    KeyboardFilter keyboard_{state_};
    UrlOpener urlOpener_;

    QMenuBar* menuBar_ = nullptr;
    QWidget* client_ = nullptr;
    DisplayEdit* display_ = nullptr;
    QLineEdit* memoryIndicator_ = nullptr;
    QLineEdit* operatorIndicator_ = nullptr;
    // The button or box of each ControlId, by its number; none for the Edit menu's items.
    std::array<QAbstractButton*, controlCount> controlButtons_{};
    Keypad* keypad_ = nullptr;
    TapeWindow* tapeWindow_ = nullptr;  // none until the user first opens the tape
    QAction* cutAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    bool iconPending_ = true;
    QPixmap aboutPicture_;
};

}  // namespace velmora::shell
