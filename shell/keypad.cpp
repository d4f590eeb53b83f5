/*
 * Builds the keypad's buttons from the keypadKeys table and places each at a fixed spot computed
 * from its row and column. Each button paints the style's bevel, then its face through the
 * keypad's single face painter, which facePainter() creates on its first call, and then a focus
 * frame when it has the focus. A click forwards the button's command to the callback passed to the
 * keypad, and button() and enableKeys() find buttons by command in table order.
 */
#include "shell/keypad.h"

#include "shell/qt_text.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

namespace velmora::shell {
namespace {

QPoint buttonPosition(const KeypadKey& key)
{
    // Columns from 3 on sit past the group gap: column 3 lands at 3*23+16 = 85, column 2 at 46,
    // and row 1 at 24+2 = 26.
    const int gap = key.column >= 3 ? Keypad::groupGap : 0;
    return {key.column * Keypad::buttonWidth + gap, key.row * Keypad::rowPitch + Keypad::rowTopMargin};
}

}  // namespace

KeypadButton::KeypadButton(const KeypadKey& key, Keypad* keypad)
    : QAbstractButton(keypad),
      keypad_(keypad),
      command_(key.command),
      text_(toQString(key.face.text)),
      superscript_(toQString(key.face.superscript)),
      style_(key.face.style)
{
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(toQString(key.accessibleName));
    setToolTip(toQString(key.toolTip));
}

QSize KeypadButton::sizeHint() const
{
    return {Keypad::buttonWidth, Keypad::buttonHeight};
}

void KeypadButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
    // A pressed face moves with the bevel, one pixel down and right.
    const QRect area = isDown() ? rect().translated(1, 1) : rect();
    // A greyed key keeps its face, faded, so that the keypad keeps its look in every base.
    if (!isEnabled()) painter.setOpacity(0.35);
    keypad_->facePainter().paint(painter, area, palette(), text_, superscript_, style_);
    if (hasFocus()) {
        // Full opacity again, so the focus frame stays clear even on a greyed key.
        painter.setOpacity(1.0);
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        focus.backgroundColor = palette().color(QPalette::Button);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

Keypad::Keypad(std::function<void(CommandId)> onCommand, QWidget* parent) : QWidget(parent)
{
    for (const KeypadKey& key : keypadKeys) {
        auto* button = new KeypadButton(key, this);
        buttons_.push_back(button);
        button->setGeometry(QRect(buttonPosition(key), button->sizeHint()));
        // The command is captured by value, so each connection reports its own button's command.
        connect(button, &QAbstractButton::clicked, this, [onCommand, command = key.command] { onCommand(command); });
    }
}

QSize Keypad::sizeHint() const
{
    // Nine 23-pixel columns plus one gap give 223 wide; five 24-pixel rows give 120 high.
    return {keypadColumns * buttonWidth + groupGap, keypadRows * rowPitch};
}

KeypadButton* Keypad::button(CommandId command) const
{
    for (KeypadButton* candidate : buttons_) {
        if (candidate->command() == command) return candidate;
    }
    // No button carries that command; with duplicates, the first in table order wins.
    return nullptr;
}

void Keypad::enableKeys(const std::function<bool(CommandId)>& accepted)
{
    for (KeypadButton* key : buttons_) key->setEnabled(accepted(key->command()));
}

const KeyFacePainter& Keypad::facePainter()
{
    if (!facePainter_) facePainter_.emplace();
    return *facePainter_;
}

}  // namespace velmora::shell
