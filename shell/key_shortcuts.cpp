#include "shell/key_shortcuts.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QStringList>
#include <QWidget>

namespace velmora::shell {
namespace {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The sequences that one row's keys stand for. A key without a modifier acts with Shift as well: a letter
// then acts whatever the state of Caps Lock, and "^" acts on the layouts that report it with Shift.
QList<QKeySequence> sequencesOf(const KeyShortcut& shortcut)
{
    QList<QKeySequence> sequences;
    for (std::string_view keys : shortcut.keys) {
        if (keys.empty()) continue;
        const QKeySequence sequence = QKeySequence::fromString(toQString(keys), QKeySequence::PortableText);
        sequences << sequence;
        const QKeyCombination combination = sequence[0];
        if (combination.keyboardModifiers() == Qt::NoModifier && combination.key() < Qt::Key_Escape) {
            sequences << QKeySequence(QKeyCombination(Qt::ShiftModifier, combination.key()));
        }
    }
    return sequences;
}

QString describedKeys(const KeyShortcut& shortcut)
{
    QStringList names;
    for (std::string_view keys : shortcut.keys) {
        if (!keys.empty()) {
            names << QKeySequence::fromString(toQString(keys), QKeySequence::PortableText)
                         .toString(QKeySequence::NativeText);
        }
    }
    return names.join(QStringLiteral(" or "));
}

}  // namespace

void installShortcuts(QWidget& window, const std::function<QAbstractButton*(ShortcutTarget)>& buttonFor)
{
    for (const KeyShortcut& shortcut : keyShortcuts) {
        QAbstractButton* button = buttonFor(shortcut.target);
        if (button == nullptr) continue;
        auto* action = new QAction(&window);
        action->setShortcuts(sequencesOf(shortcut));
        action->setShortcutContext(Qt::WindowShortcut);
        // A click is a no-op on a greyed button, as it would be with the mouse.
        QObject::connect(action, &QAction::triggered, button, &QAbstractButton::click);
        window.addAction(action);

        const QString keys = QStringLiteral("Key: ") + describedKeys(shortcut);
        button->setToolTip(button->toolTip().isEmpty() ? keys : button->toolTip() + QLatin1Char('\n') + keys);
    }
}

}  // namespace velmora::shell
