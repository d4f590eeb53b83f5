#include "shell/tape_window.h"

#include "engine/tape_line.h"
#include "shell/fonts.h"
#include "shell/keyboard_filter.h"
#include "shell/qt_text.h"
#include "shell/window_flags.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>

namespace velmora::shell {
namespace {

// The list of lines. While it holds the focus, Enter takes the current line back and Ctrl+C copies the
// selected lines; both keys are claimed before the program's shortcuts see them, since Ctrl+C is also the
// main window's Copy, which acts from every window of the program. Typed characters search nothing: they
// are the calculator's.
class TapeList : public QListWidget {
public:
    TapeList(std::function<void()> takeBack, std::function<void()> copy, QWidget* parent)
        : QListWidget(parent), takeBack_(std::move(takeBack)), copy_(std::move(copy))
    {
    }

    static bool isEnter(const QKeyEvent& event)
    {
        return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
               && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    }

    void keyboardSearch(const QString&) override {}

protected:
    // The user who comes to the list by Tab starts from the newest line; a click makes the line clicked the
    // current one, and coming back to the window leaves the line where it was.
    void focusInEvent(QFocusEvent* event) override
    {
        QListWidget::focusInEvent(event);
        const Qt::FocusReason reason = event->reason();
        const bool kept =
            reason == Qt::MouseFocusReason || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
        if (!kept && count() > 0) setCurrentRow(count() - 1, QItemSelectionModel::ClearAndSelect);
    }

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride && isOwnKey(*static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        return QListWidget::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Copy)) {
            copy_();
        } else if (isEnter(*event)) {
            takeBack_();
        } else {
            QListWidget::keyPressEvent(event);
        }
    }

private:
    static bool isOwnKey(const QKeyEvent& event) { return event.matches(QKeySequence::Copy) || isEnter(event); }

    std::function<void()> takeBack_;
    std::function<void()> copy_;
};

QListWidgetItem* makeLine(const TapeEntry& entry)
{
    auto* item = new QListWidgetItem(toQString(tapeLine(entry)));
    // A screen reader reads the line as a sentence, not its signs.
    item->setData(Qt::AccessibleTextRole, toQString(spokenLine(entry)));
    return item;
}

// Puts `lines` on the clipboard, one a line; no lines leave the clipboard as it was.
void copyLines(const QStringList& lines)
{
    if (!lines.isEmpty()) QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

QPushButton* makeButton(const QString& face, const QString& accessibleName, QWidget* parent)
{
    auto* button = new QPushButton(face, parent);
    button->setAccessibleName(accessibleName);
    // A button that holds the focus takes Enter, as Space.
    button->setAutoDefault(true);
    return button;
}

}  // namespace

TapeWindow::TapeWindow(Tape& tape, QWidget* owner, std::function<void(QKeyEvent&)> passKey)
    // The main window's flags, so that the tape stays on top with it; unlike the main window it has no fixed
    // size, so the user can resize it.
    : QWidget(owner, calculatorWindowFlags), tape_(tape), passKey_(std::move(passKey))
{
    setWindowTitle(QStringLiteral("Tape"));
    setFont(textFont(font()));
    // The window itself holds the focus when it is activated, so that the list has it only by Tab or a
    // click; it is no stop of its own for Tab. It opens without taking the keyboard.
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);

    list_ = new TapeList([this] { takeBack(list_->currentRow()); }, [this] { copySelected(); }, this);
    list_->setAccessibleName(QStringLiteral("Tape"));
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setUniformItemSizes(true);
    // The scroll bar counts lines, so that dropping the first line moves the view by exactly one.
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { takeBack(list_->row(item)); });
    QScrollBar* bar = list_->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) { following_ = value >= bar->maximum(); });
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
        if (following_) bar->setValue(maximum);
    });

    QPushButton* copy = makeButton(QStringLiteral("&Copy"), QStringLiteral("Copy lines"), this);
    QPushButton* copyAll = makeButton(QStringLiteral("Copy &All"), QStringLiteral("Copy all lines"), this);
    QPushButton* clear = makeButton(QStringLiteral("C&lear"), QStringLiteral("Clear tape"), this);
    connect(copy, &QPushButton::clicked, this, &TapeWindow::copySelected);
    connect(copyAll, &QPushButton::clicked, this, &TapeWindow::copyAll);
    connect(clear, &QPushButton::clicked, this, &TapeWindow::clearTape);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addWidget(copyAll);
    buttons->addStretch();
    buttons->addWidget(clear);
    auto* column = new QVBoxLayout(this);
    column->addWidget(list_);
    column->addLayout(buttons);
    // Tab goes from the list through the buttons in the order they stand.
    setTabOrder(list_, copy);
    setTabOrder(copy, copyAll);
    setTabOrder(copyAll, clear);

    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    escape->setShortcutContext(Qt::WindowShortcut);
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);

    // The calculator's keys typed anywhere in the window go to the calculator.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);

    resize(260, 280);
    fill();
    setFocus(Qt::OtherFocusReason);
}

bool TapeWindow::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::KeyPress;
    if (!press && event->type() != QEvent::KeyRelease) return QWidget::eventFilter(watched, event);
    auto& key = *static_cast<QKeyEvent*>(event);
    // Enter is the list's (take back) or a button's (click) while one of them holds the focus.
    const QWidget* focused = focusWidget();
    const bool ownEnter = TapeList::isEnter(key) && focused != nullptr && focused != this;
    if (watched != focused || ownEnter || !isCalculatorKey(key)) return QWidget::eventFilter(watched, event);
    passKey_(key);
    return true;
}

void TapeWindow::fill()
{
    list_->clear();
    for (const TapeEntry& entry : tape_.entries()) list_->addItem(makeLine(entry));
    following_ = true;
    list_->scrollToBottom();
}

void TapeWindow::entryAdded()
{
    if (tape_.entries().empty()) return;
    list_->addItem(makeLine(tape_.entries().back()));
    int dropped = 0;
    while (static_cast<std::size_t>(list_->count()) > tape_.entries().size()) {
        delete list_->takeItem(0);
        ++dropped;
    }
    // A user who scrolled up keeps the lines in view when the first ones go.
    if (!following_ && dropped > 0) {
        QScrollBar* bar = list_->verticalScrollBar();
        bar->setValue(bar->value() - dropped);
    }
    if (following_) list_->scrollToBottom();
}

void TapeWindow::open()
{
    if (!placed_) {
        placed_ = true;
        // Beside the main window, on its right where the screen has room, else on its left.
        if (const QWidget* owner = parentWidget()) {
            const QRect main = owner->frameGeometry();
            const QScreen* screen = owner->screen();
            const QRect area = screen != nullptr ? screen->availableGeometry() : QRect();
            constexpr int gap = 8;
            int x = main.right() + 1 + gap;
            if (area.isValid() && x + width() > area.right()) x = std::max(area.left(), main.left() - gap - width());
            move(x, main.top());
        }
    }
    // The window the user was typing in keeps the keyboard. A platform may activate a window as it is shown
    // all the same (Qt's offscreen platform does, in an event of its own): that event is taken in first, and
    // the keyboard handed back.
    QWidget* active = QApplication::activeWindow();
    showNormal();
    raise();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (active != nullptr && QApplication::activeWindow() != active) active->activateWindow();
}

void TapeWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit closed();
}

void TapeWindow::takeBack(int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= tape_.entries().size()) return;
    emit takeBackRequested(row);
}

void TapeWindow::copySelected()
{
    QStringList lines;
    for (int row = 0; row < list_->count(); ++row) {
        if (list_->item(row)->isSelected()) lines << list_->item(row)->text();
    }
    copyLines(lines);
}

void TapeWindow::copyAll()
{
    QStringList lines;
    for (const TapeEntry& entry : tape_.entries()) lines << toQString(tapeLine(entry));
    copyLines(lines);
}

void TapeWindow::clearTape()
{
    tape_.clear();
    fill();
}

}  // namespace velmora::shell
