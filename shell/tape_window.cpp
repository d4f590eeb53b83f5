#include "shell/tape_window.h"

#include "shell/fonts.h"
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

// The list of lines. Enter takes the current line back and Ctrl+C copies the selected lines; both keys are
// claimed before the program's shortcuts see them, since Ctrl+C is also the main window's Copy, which acts
// from every window of the program.
class TapeList : public QListWidget {
public:
    TapeList(std::function<void()> takeBack, std::function<void()> copy, QWidget* parent)
        : QListWidget(parent), takeBack_(std::move(takeBack)), copy_(std::move(copy))
    {
    }

protected:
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
    static bool isEnter(const QKeyEvent& event)
    {
        return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
               && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    }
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
    return button;
}

}  // namespace

TapeWindow::TapeWindow(Tape& tape, QWidget* owner)
    // The main window's flags, so that the tape stays on top with it; unlike the main window it has no fixed
    // size, so the user can resize it.
    : QWidget(owner, calculatorWindowFlags), tape_(tape)
{
    setWindowTitle(QStringLiteral("Tape"));
    setFont(textFont(font()));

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

    resize(260, 280);
    fill();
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
    showNormal();
    raise();
    activateWindow();
    list_->setFocus(Qt::OtherFocusReason);
}

void TapeWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit closed();
}

void TapeWindow::takeBack(int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= tape_.entries().size()) return;
    emit takeBackRequested(toQString(tape_.entries()[static_cast<std::size_t>(row)].result));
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
