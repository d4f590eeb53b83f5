// The keypad: five rows of nine painted buttons built from the keypadKeys table, with the gap between the
// function keys and the number pad. A click hands the button's CommandId to the window's callback; the
// keypad computes nothing. Its buttons take the keyboard focus by Tab only, never by a click, and Space
// presses the focused one. The window greys the keys that the calculator would refuse (the digits outside
// the base). The keypad holds the one face painter of its buttons, made when the first button is painted.
#pragma once

#include "engine/command_id.h"
#include "shell/key_face.h"
#include "shell/keypad_keys.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace velmora::shell {

class Keypad;

class KeypadButton : public QAbstractButton {
    Q_OBJECT
public:
    KeypadButton(const KeypadKey& key, Keypad* keypad);
    QSize sizeHint() const override;
    CommandId command() const { return command_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Keypad* keypad_;
    CommandId command_;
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

    KeypadButton* button(CommandId command) const;
    // Enables the buttons whose command `accepted` takes and greys the others.
    void enableKeys(const std::function<bool(CommandId)>& accepted);

private:
    std::vector<KeypadButton*> buttons_;  // in the order of keypadKeys
    // Made on the first paint, not with the keypad: measuring the fonts loads them, and the window can be
    // shown before that.
    std::optional<KeyFacePainter> facePainter_;
};

}  // namespace velmora::shell
