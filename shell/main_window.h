// The calculator's main window: the menu, the display and indicators, the window's own buttons and boxes,
// and the keypad. It owns the one calculator state; every click, key and clipboard action calls the engine
// and then render(), which shows what the state's UiPort asks for (texts, marks, beeps, warnings, focus).
// It computes nothing itself; the layout is fixed and the window cannot be resized. It is a plain widget
// with its menu bar above its content, not a QMainWindow, whose room for tool bars and docks it has no use
// for: that code would only be read into memory at start.
#pragma once

#include "engine/calculator_state.h"
#include "engine/command_id.h"
#include "engine/window_commands.h"
#include "shell/hyperlink_label.h"
#include "shell/keyboard_filter.h"

#include <QMessageBox>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QLineEdit;
class QMenuBar;
class QRadioButton;

namespace velmora::shell {

class DisplayEdit;
class Keypad;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // The size of the window's content below the menu bar, in logical pixels.
    static constexpr QSize clientSize{232, 214};

    explicit MainWindow(QWidget* parent = nullptr);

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

    // A slot that runs one of the engine's window commands and renders its outcome.
    std::function<void()> engineAction(void (*action)(CalculatorState&));
    void runCommand(CommandId command);
    void cutCommand();
    void copyCommand();
    void pasteCommand();
    void infoCommand();
    void aboutCommand();
    void updateEditActions();
    void render();
    void showMessage(QMessageBox::Icon icon, const QString& caption, const QString& text);

    CalculatorState state_;
    KeyboardFilter keyboard_{state_};
    UrlOpener urlOpener_;

    QMenuBar* menuBar_ = nullptr;
    QWidget* client_ = nullptr;
    DisplayEdit* display_ = nullptr;
    QLineEdit* memoryIndicator_ = nullptr;
    QLineEdit* operatorIndicator_ = nullptr;
    QCheckBox* floatBox_ = nullptr;
    QCheckBox* arcBox_ = nullptr;
    QCheckBox* degBox_ = nullptr;
    QCheckBox* radBox_ = nullptr;
    std::array<QRadioButton*, 4> baseButtons_{};
    Keypad* keypad_ = nullptr;
    QAction* cutAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    bool iconPending_ = true;
    QPixmap aboutPicture_;
};

}  // namespace velmora::shell
