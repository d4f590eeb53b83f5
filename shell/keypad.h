// The keypad: five rows of nine painted buttons built from the keypadKeys table, with the gap between the
// function keys and the number pad. A click hands the button's CommandId to the window's callback; the
// keypad computes nothing and never takes the keyboard focus, as a row of tool buttons would not. The
// keypad holds the one face painter of its buttons, made when the first button is painted.
#pragma once

#include "engine/command_id.h"
#include "shell/key_face.h"
#include "shell/keypad_keys.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>
#include <optional>

namespace velmora::shell {

class Keypad;

class KeypadButton : public QAbstractButton {
    Q_OBJECT
public:
    KeypadButton(const KeypadKey& key, Keypad* keypad);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Keypad* keypad_;
    QString text_;
    QString superscript_;
    FaceStyle style_;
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

    const KeyFacePainter& facePainter();

private:
    // Made on the first paint, not with the keypad: measuring the fonts loads them, and the window can be
    // shown before that.
    std::optional<KeyFacePainter> facePainter_;
};

}  // namespace velmora::shell
