#include "shell/key_shortcuts.h"

#include "shell/qt_text.h"

#include <QAbstractButton>
#include <QAction>
#include <QStringList>
#include <QWidget>

namespace velmora::shell {
namespace {

QKeySequence sequenceOf(std::string_view keys)
{
    return QKeySequence::fromString(toQString(keys), QKeySequence::PortableText);
}

}  // namespace

QList<QKeySequence> shortcutSequences(const ShortcutKeys& keys)
{
    // A key without a modifier acts with Shift as well: a letter then acts whatever the state of Caps Lock,
    // and "^" acts on the layouts that report it with Shift.
    QList<QKeySequence> sequences;
    for (std::string_view key : keys) {
        if (key.empty()) continue;
        const QKeySequence sequence = sequenceOf(key);
        sequences << sequence;
        const QKeyCombination combination = sequence[0];
        if (combination.keyboardModifiers() == Qt::NoModifier && combination.key() < Qt::Key_Escape) {
            sequences << QKeySequence(QKeyCombination(Qt::ShiftModifier, combination.key()));
        }
    }
    return sequences;
}

void setShortcuts(QAction& action, const ShortcutKeys& keys, KeyScope scope)
{
    action.setShortcuts(shortcutSequences(keys));
    switch (scope) {
    case KeyScope::Window: action.setShortcutContext(Qt::WindowShortcut); return;
    case KeyScope::Application: action.setShortcutContext(Qt::ApplicationShortcut); return;
    }
}

QString toolTipWithKeys(const QString& toolTip, const ShortcutKeys& keys)
{
    QStringList names;
    for (std::string_view key : keys) {
        if (!key.empty()) names << sequenceOf(key).toString(QKeySequence::NativeText);
    }
    if (names.isEmpty()) return toolTip;
    const QString keysLine = QStringLiteral("Key: ") + names.join(QStringLiteral(" or "));
    return toolTip.isEmpty() ? keysLine : toolTip + QLatin1Char('\n') + keysLine;
}

void installShortcut(QWidget& window, QAbstractButton& button, const ShortcutKeys& keys, KeyScope scope)
{
    if (shortcutSequences(keys).isEmpty()) return;
    auto* action = new QAction(&window);
    setShortcuts(*action, keys, scope);
    // A click is a no-op on a greyed button, as it would be with the mouse.
    QObject::connect(action, &QAction::triggered, &button, &QAbstractButton::click);
    window.addAction(action);
    button.setToolTip(toolTipWithKeys(button.toolTip(), keys));
}

void installShortcuts(QWidget& window, const std::function<QAbstractButton*(CommandId)>& buttonFor)
{
    for (const KeyShortcut& shortcut : keyShortcuts) {
        if (QAbstractButton* button = buttonFor(shortcut.command)) {
            installShortcut(window, *button, shortcut.keys, KeyScope::Window);
        }
    }
}

}  // namespace velmora::shell
