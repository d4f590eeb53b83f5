/*
 * Exposes the display to assistive technology through one object that is at once the widget's
 * interface, its text interface and its value interface. Every query reads the DisplayEdit as it
 * is now, and only the caret and selection setters act on it. Qt creates this object through the
 * factory at the end.
 */
#include "shell/display_accessible.h"

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)

#include "shell/display_edit.h"

#include <QAccessibleWidget>

namespace velmora::shell {
namespace {

class DisplayAccessible : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleValueInterface {
public:
    explicit DisplayAccessible(DisplayEdit* display) : QAccessibleWidget(display, QAccessible::EditableText) {}

    // Qt asks the object for each interface by type; returning this, cast to the matching base, is
    // how the text and value queries reach the methods below.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State shown = QAccessibleWidget::state();
        // The user selects and copies the text; the keys that change it go to the calculator.
        shown.editable = true;
        shown.selectableText = true;
        return shown;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value) return display()->text();
        return QAccessibleWidget::text(kind);
    }

    // The text, as the screen reader reads it by character, word and line.
    QString text(int startOffset, int endOffset) const override
    {
        return display()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(display()->text().size()); }
    int cursorPosition() const override { return display()->cursorPosition(); }
    void setCursorPosition(int position) override { display()->setCursorPosition(position); }
    // A null rectangle from the display means an offset outside the text; otherwise the rectangle
    // is moved to screen coordinates, which is what the interface reports.
    QRect characterRect(int offset) const override
    {
        const QRect local = display()->characterRect(offset);
        return local.isNull() ? QRect() : QRect(display()->mapToGlobal(local.topLeft()), local.size());
    }
    // A point off the display gives -1 rather than the nearest offset.
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = display()->mapFromGlobal(point);
        return display()->rect().contains(local) ? display()->cursorPositionAt(local) : -1;
    }
    // Moving the caret is the only scrolling done here; the line edit scrolls to keep its caret in
    // view.
    void scrollToSubstring(int startIndex, int /*endIndex*/) override { display()->setCursorPosition(startIndex); }
    // With the text "123", offset 1 gives the run 0 to 3 and offset 4 gives -1 to -1; offset 3,
    // just past the end, still counts as inside.
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        // One run of plain text without attributes.
        *startOffset = offset < 0 || offset > characterCount() ? -1 : 0;
        *endOffset = *startOffset < 0 ? -1 : characterCount();
        return {};
    }

    // The display has at most one selection.
    int selectionCount() const override { return display()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = 0;
        if (selectionIndex != 0 || !display()->hasSelectedText()) return;
        *startOffset = display()->selectionStart();
        *endOffset = display()->selectionEnd();
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0) display()->deselect();
    }
    // QLineEdit takes a start and a length, so offsets 2 and 5 select three characters; any index
    // but 0 is ignored.
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0) display()->setSelection(startOffset, endOffset - startOffset);
    }

    // The value is the shown text: a number in the current base, or the error text. It has no range.
    QVariant currentValue() const override { return display()->text(); }
    // The value is read-only: setting it changes nothing.
    void setCurrentValue(const QVariant& /*value*/) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }

private:
    // widget() is the DisplayEdit passed to the constructor, which only the factory below calls.
    DisplayEdit* display() const { return static_cast<DisplayEdit*>(widget()); }
};

}  // namespace

QAccessibleInterface* displayAccessibleFactory(const QString& className, QObject* object)
{
    // The class name must match DisplayEdit's exactly as well as the cast succeeding, so a
    // subclass of DisplayEdit gets nullptr here.
    if (auto* display = qobject_cast<DisplayEdit*>(object);
        display != nullptr && className == QLatin1String(DisplayEdit::staticMetaObject.className()))
        return new DisplayAccessible(display);
    return nullptr;
}

}  // namespace velmora::shell

#endif
