#include "shell/display_edit.h"

#include "shell/display_accessible.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionFrame>

namespace velmora::shell {
namespace {

// Keys that only move the caret or the selection; the display handles these itself.
bool isCaretKey(QKeyEvent* event)
{
    static constexpr QKeySequence::StandardKey caretKeys[] = {
        QKeySequence::MoveToNextChar,     QKeySequence::MoveToPreviousChar, QKeySequence::MoveToNextWord,
        QKeySequence::MoveToPreviousWord, QKeySequence::MoveToStartOfLine,  QKeySequence::MoveToEndOfLine,
        QKeySequence::MoveToStartOfBlock, QKeySequence::MoveToEndOfBlock,   QKeySequence::SelectNextChar,
        QKeySequence::SelectPreviousChar, QKeySequence::SelectNextWord,     QKeySequence::SelectPreviousWord,
        QKeySequence::SelectStartOfLine,  QKeySequence::SelectEndOfLine,    QKeySequence::SelectStartOfBlock,
        QKeySequence::SelectEndOfBlock,   QKeySequence::SelectAll,
    };
    for (QKeySequence::StandardKey key : caretKeys) {
        if (event->matches(key)) return true;
    }
    return false;
}

}  // namespace

DisplayEdit::DisplayEdit(QWidget* parent) : QLineEdit(parent)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Once for the program, and first of all: setting the accessible name below already makes Qt pick the
    // display's accessibility interface, and keep it.
    [[maybe_unused]] static const bool factoryInstalled = [] {
        QAccessible::installFactory(displayAccessibleFactory);
        return true;
    }();
#endif
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAccessibleName(QStringLiteral("Display"));
    fullFont_ = font();
    connect(this, &QLineEdit::selectionChanged, this, &DisplayEdit::offerSelection);
}

void DisplayEdit::offerSelection()
{
    // However the text was selected (the mouse, Shift with the arrow keys, Select All), other programs'
    // middle click pastes it, and so does the display's own. A selection that goes away leaves the primary
    // selection as it was, as in other programs.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection() && hasSelectedText()) clipboard->setText(selectedText(), QClipboard::Selection);
}

void DisplayEdit::announce()
{
    if (!QAccessible::isActive()) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(this, text());
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
#else
    // Qt's AT-SPI bridge sends this as object:property-change:accessible-value, which screen readers speak.
    QAccessibleValueChangeEvent event(this, text());
#endif
    QAccessible::updateAccessibility(&event);
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
QRect DisplayEdit::characterRect(int offset) const
{
    const QString shown = text();
    if (offset < 0 || offset >= shown.size()) return {};
    // The caret's rectangle places the text as the line edit scrolled and aligned it; the character lies
    // the width of the text between them away from it.
    const QFontMetrics metrics = fontMetrics();
    const QRect caret = cursorRect();
    const int x = caret.center().x() + metrics.horizontalAdvance(shown.left(offset))
                  - metrics.horizontalAdvance(shown.left(cursorPosition()));
    return {x, caret.top(), metrics.horizontalAdvance(shown.at(offset)), caret.height()};
}
#endif

QMenu* DisplayEdit::createContextMenu()
{
    auto* menu = new QMenu(this);
    // The menu is a window of its own and takes the window's font, not the display's, which shrinks with a
    // long number.
    menu->setFont(window()->font());
    QAction* cut = menu->addAction(tr("Cu&t"), this, &DisplayEdit::cutRequested);
    QAction* copy = menu->addAction(tr("&Copy"), this, &DisplayEdit::copyRequested);
    menu->addAction(tr("&Paste"), this, &DisplayEdit::pasteRequested);
    menu->addSeparator();
    menu->addAction(tr("Select &All"), this, &QLineEdit::selectAll);
    cut->setEnabled(hasSelectedText());
    copy->setEnabled(canCopy());
    return menu;
}

bool DisplayEdit::canCopy() const
{
    return hasSelectedText() || numberShown_;
}

bool DisplayEdit::event(QEvent* event)
{
    // The line edit would claim Backspace and the clipboard keys before the window's shortcuts see them;
    // here they must always reach the window, which treats them as its own commands.
    if (event->type() == QEvent::ShortcutOverride) {
        event->ignore();
        return false;
    }
    return QLineEdit::event(event);
}

void DisplayEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // The line edit selects its whole text when Tab brings the focus; here the next key would then empty the
    // entry, so the caret only goes to the end.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
        deselect();
        end(false);
    }
}

void DisplayEdit::keyPressEvent(QKeyEvent* event)
{
    if (isCaretKey(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Every other key has been handed to the keyboard filter already; the text is never typed into.
    event->accept();
}

void DisplayEdit::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
}

void DisplayEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void DisplayEdit::mousePressEvent(QMouseEvent* event)
{
    // The middle button pastes on its release; its press must not move the caret or drop the selection that
    // is about to be pasted.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void DisplayEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The line edit would insert the primary selection into its text itself; the window pastes it through
    // the calculator's paste instead.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        if (QGuiApplication::clipboard()->supportsSelection()) emit selectionPasteRequested();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void DisplayEdit::inputMethodEvent(QInputMethodEvent* event)
{
    event->accept();
}

void DisplayEdit::showText(const QString& text, int caret)
{
    setText(text);
    fitText();
    setCursorPosition(cut_ ? 0 : caret);
}

QRect DisplayEdit::textArea() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    // QLineEdit keeps two pixels free on either side of its text.
    constexpr int lineEditMargin = 2;
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, this)
        .marginsRemoved(textMargins())
        .adjusted(lineEditMargin, 0, -lineEditMargin, 0);
}

void DisplayEdit::fitText()
{
    // One pixel for the caret and one for rounding: the line edit measures with its own text layout.
    const int room = textArea().width() - 2;
    const QString shown = text();
    int size = QFontInfo(fullFont_).pixelSize();
    QFont fitted = fullFont_;
    fitted.setPixelSize(size);
    while (size > minimumPixelSize && QFontMetrics(fitted).horizontalAdvance(shown) > room) {
        fitted.setPixelSize(--size);
    }
    cut_ = QFontMetrics(fitted).horizontalAdvance(shown) > room;
    if (size == QFontInfo(fullFont_).pixelSize()) fitted = fullFont_;
    if (font() != fitted) setFont(fitted);
    setToolTip(cut_ ? shown : QString());
}

void DisplayEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!cut_) return;
    // Where the line edit has scrolled the text to: any character beyond an edge of the text area is hidden,
    // and that edge gets the mark, an ellipsis on the selection colour that no digit can be mistaken for.
    const QRect area = textArea();
    const int middle = area.center().y();
    const bool hiddenBefore = cursorPositionAt(QPoint(area.left(), middle)) > 0;
    const bool hiddenAfter = cursorPositionAt(QPoint(area.right(), middle)) < text().size();

    QPainter painter(this);
    const QString ellipsis(QChar(0x2026));
    const int markWidth = fontMetrics().horizontalAdvance(ellipsis) + 4;
    auto drawMark = [&](int left) {
        const QRect mark(left, area.top(), markWidth, area.height());
        painter.fillRect(mark, palette().color(QPalette::Highlight));
        painter.setPen(palette().color(QPalette::HighlightedText));
        painter.drawText(mark, Qt::AlignCenter, ellipsis);
    };
    // A mark covers the line edit's margin as well, where a sliver of the next digit would show.
    if (hiddenBefore) drawMark(area.left() - 2);
    if (hiddenAfter) drawMark(area.right() + 3 - markWidth);
}

}  // namespace velmora::shell
