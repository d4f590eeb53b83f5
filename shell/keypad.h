// The keypad: five rows of nine painted buttons built from the keypadKeys table, with the gap between the
// function keys and the number pad. A click hands the button's CommandId to the window's callback; the
// keypad computes nothing and never takes the keyboard focus, as a row of tool buttons would not.
#pragma once

#include "engine/command_id.h"
#include "shell/keypad_keys.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>

namespace velmora::shell {

class KeypadButton : public QAbstractButton {
    Q_OBJECT
public:
    KeypadButton(const KeypadKey& key, QWidget* parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    KeyFace face_;
};

class Keypad : public QWidget {
    Q_OBJECT
public:
    // Size and spacing of one button in logical pixels, as a row of 16-pixel tool images lays them out.
    static constexpr int buttonWidth = 23;
    static constexpr int buttonHeight = 22;
    static constexpr int rowPitch = 24;
    static constexpr int rowTopMargin = 2;
    static constexpr int groupGap = 16;  // between the third and the fourth button of each row

    Keypad(std::function<void(CommandId)> onCommand, QWidget* parent);
    QSize sizeHint() const override;
};

}  // namespace velmora::shell
