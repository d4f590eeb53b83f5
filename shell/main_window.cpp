#include "shell/main_window.h"

#include "engine/command_proc.h"
#include "shell/about_box.h"
#include "shell/display_edit.h"
#include "shell/fonts.h"
#include "shell/key_shortcuts.h"
#include "shell/keypad.h"
#include "shell/resources.h"
#include "shell/window_icon.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#ifndef VELMORA_WEB_ADDRESS
#define VELMORA_WEB_ADDRESS "https://velmora-calculator.example/"
#endif

namespace velmora::shell {
namespace {

// The base buttons, left to right.
struct BaseButton {
    NumberBase base;
    const char* face;
    const char* accessibleName;
};
constexpr std::array<BaseButton, 4> baseButtons{{
    {NumberBase::Decimal, "Dec", "Decimal"},
    {NumberBase::Hexadecimal, "Hex", "Hexadecimal"},
    {NumberBase::Octal, "Oct", "Octal"},
    {NumberBase::Binary, "Bin", "Binary"},
}};

// The calculator's texts end their lines with a carriage return and a line feed; Qt's labels break lines
// at the line feed alone and would show the carriage return as a stray mark.
QString shownText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QString shownText(std::string_view text)
{
    return shownText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

// The window's boxes are laid out to the pixel, with three pixels between a mark and its text; the
// toolkit's roomier default spacing would clip "Deg" and "Rad". Their marks are at most 13 pixels square,
// so that they fit the 15-pixel rows whole, with a pixel to spare at every scale, in any style.
class CompactBoxStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    static constexpr int boxHeight = 15;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing: return 3;
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight: return std::min(13, QProxyStyle::pixelMetric(metric, option, widget));
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

template <typename Widget>
Widget* place(Widget* widget, int x, int y, int width, int height)
{
    widget->setGeometry(x, y, width, height);
    widget->setFocusPolicy(Qt::NoFocus);
    return widget;
}

// Screen readers know a top-level window by its role: the window gets the role that QMainWindow would give
// it, not that of a mere area in a window, which a plain widget has.
QAccessibleInterface* accessibleMainWindow(const QString& className, QObject* object)
{
    if (className == QLatin1StringView(MainWindow::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

QLineEdit* makeIndicator(QWidget* parent, const QString& name, int x)
{
    auto* indicator = place(new QLineEdit(parent), x, 26, 25, 21);
    indicator->setReadOnly(true);
    indicator->setFont(signFont(indicator->font()));
    indicator->setAlignment(Qt::AlignCenter);
    indicator->setAccessibleName(name);
    return indicator;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      urlOpener_([](const QUrl& address) { return QDesktopServices::openUrl(address); })
{
    setWindowTitle(QStringLiteral(" Calculator v1.0"));
    // The window holds the focus between keys but is no stop of its own for Tab, which shows nothing there.
    setFocusPolicy(Qt::ClickFocus);
    // The window's texts keep their faces on every machine; the widgets made below take the font over, and
    // the menus and message boxes, which are windows of their own, are given it.
    setFont(textFont(font()));

    QAccessible::installFactory(accessibleMainWindow);

    auto* client = new QWidget(this);
    client->setFixedSize(clientSize);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    menuBar_ = new QMenuBar(this);
    column->setMenuBar(menuBar_);
    column->addWidget(client);
    client_ = client;
    buildControls(client);
    buildMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    render();
    // The keyboard acts on the window, not on the display, until the user clicks into the display.
    setFocus(Qt::OtherFocusReason);
    adjustSize();
    // Centred on the primary screen; a screen smaller than the window puts it at the screen's corner.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + std::max(0, (area.width() - width()) / 2),
             area.y() + std::max(0, (area.height() - height()) / 2));
    }
}

QString MainWindow::webAddress()
{
    return QStringLiteral(VELMORA_WEB_ADDRESS);
}

void MainWindow::buildMenu()
{
    // The shortcuts act from every window of the program, the About boxes included, and always on this
    // window's display. The menu shows each item's shortcut beside its name, which is the item's whole text,
    // so that a screen reader says "Cut" and not the keys.
    auto addShortcut = [this](QAction* action, QKeySequence keys) {
        action->setShortcut(keys);
        action->setShortcutContext(Qt::ApplicationShortcut);
    };
    QMenuBar* bar = menuBar();
    QAction* close = bar->addAction(QStringLiteral("&Close"), this, &QWidget::close);
    addShortcut(close, QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setFont(font());
    cutAction_ = edit->addAction(QStringLiteral("&Cut"), this, &MainWindow::cutCommand);
    addShortcut(cutAction_, QKeySequence(Qt::CTRL | Qt::Key_X));
    copyAction_ = edit->addAction(QStringLiteral("&Copy"), this, &MainWindow::copyCommand);
    addShortcut(copyAction_, QKeySequence(Qt::CTRL | Qt::Key_C));
    QAction* paste = edit->addAction(QStringLiteral("&Paste"), this, &MainWindow::pasteCommand);
    addShortcut(paste, QKeySequence(Qt::CTRL | Qt::Key_V));
    connect(edit, &QMenu::aboutToShow, this, &MainWindow::updateEditActions);

    QMenu* information = bar->addMenu(QStringLiteral("&Information"));
    information->setFont(font());
    QAction* info = information->addAction(QStringLiteral("&Info"), this, &MainWindow::infoCommand);
    addShortcut(info, QKeySequence(Qt::Key_F1));
    information->addAction(QStringLiteral("&About"), this, &MainWindow::aboutCommand);

    // Backspace is always the Back Space button, never an edit of the display's text.
    auto* backSpaceKey = new QAction(this);
    addShortcut(backSpaceKey, QKeySequence(Qt::Key_Backspace));
    connect(backSpaceKey, &QAction::triggered, this, engineAction(backSpace));
    addAction(backSpaceKey);
}

void MainWindow::buildControls(QWidget* client)
{
    const QFont font = controlFont();

    // The group boxes are made first so that they lie under the boxes they frame.
    place(new QGroupBox(client), 4, 43, 89, 28);
    place(new QGroupBox(client), 4, 65, 178, 28);

    floatBox_ =
        place(new QCheckBox(QStringLiteral("Floating Point"), client), 106, 53, 124, CompactBoxStyle::boxHeight);
    display_ = new DisplayEdit(client);
    display_->setGeometry(4, 0, 225, 22);
    display_->installEventFilter(this);
    connect(display_, &DisplayEdit::cutRequested, this, &MainWindow::cutCommand);
    connect(display_, &DisplayEdit::copyRequested, this, &MainWindow::copyCommand);
    connect(display_, &DisplayEdit::pasteRequested, this, &MainWindow::pasteCommand);
    connect(display_, &QLineEdit::selectionChanged, this, &MainWindow::updateEditActions);

    arcBox_ = place(new QCheckBox(QStringLiteral("Arc"), client), 8, 31, 40, CompactBoxStyle::boxHeight);
    memoryIndicator_ = makeIndicator(client, QStringLiteral("Memory indicator"), 65);
    auto* backSpaceButton = place(new QPushButton(QStringLiteral("Back Space"), client), 104, 26, 80, 20);
    operatorIndicator_ = makeIndicator(client, QStringLiteral("Operator indicator"), 203);
    auto* clearEntryButton = place(new QPushButton(QStringLiteral("CE"), client), 185, 73, 20, 20);
    auto* clearAllButton = place(new QPushButton(QStringLiteral("C"), client), 205, 73, 20, 20);
    degBox_ = place(new QCheckBox(QStringLiteral("Deg"), client), 8, 54, 39, CompactBoxStyle::boxHeight);
    radBox_ = place(new QCheckBox(QStringLiteral("Rad"), client), 48, 54, 39, CompactBoxStyle::boxHeight);

    auto* boxStyle = new CompactBoxStyle(QApplication::style()->name());
    boxStyle->setParent(this);
    for (QWidget* control : std::initializer_list<QWidget*>{floatBox_, arcBox_, backSpaceButton, clearEntryButton,
                                                            clearAllButton, degBox_, radBox_}) {
        control->setFont(font);
        control->setStyle(boxStyle);
    }
    backSpaceButton->setAccessibleName(QStringLiteral("Back Space"));
    clearEntryButton->setAccessibleName(QStringLiteral("Clear entry"));
    clearEntryButton->setToolTip(QStringLiteral("Clear the number being entered"));
    clearAllButton->setAccessibleName(QStringLiteral("Clear"));
    clearAllButton->setToolTip(QStringLiteral("Clear the calculation; the memory stays"));
    floatBox_->setAccessibleName(QStringLiteral("Floating Point"));
    arcBox_->setAccessibleName(QStringLiteral("Arc"));
    degBox_->setAccessibleName(QStringLiteral("Degrees"));
    radBox_->setAccessibleName(QStringLiteral("Radians"));

    for (std::size_t i = 0; i < baseButtons.size(); ++i) {
        const BaseButton& base = baseButtons[i];
        auto* button = place(new QRadioButton(QString::fromLatin1(base.face), client), 8 + 43 * static_cast<int>(i), 76,
                             40, CompactBoxStyle::boxHeight);
        button->setFont(font);
        button->setStyle(boxStyle);
        button->setAccessibleName(QString::fromLatin1(base.accessibleName));
        connect(button, &QRadioButton::clicked, this, [this, base = base.base] {
            switchBase(state_, base);
            render();
        });
        baseButtons_[i] = button;
    }

    keypad_ = new Keypad([this](CommandId command) { runCommand(command); }, client);
    keypad_->setGeometry(4, 94, clientSize.width() - 4, keypadRows * Keypad::rowPitch);

    connect(backSpaceButton, &QPushButton::clicked, this, engineAction(backSpace));
    connect(clearEntryButton, &QPushButton::clicked, this, engineAction(clearEntry));
    connect(clearAllButton, &QPushButton::clicked, this, engineAction(clearButton));
    connect(floatBox_, &QCheckBox::clicked, this, engineAction(clickFloatBox));
    connect(arcBox_, &QCheckBox::clicked, this, engineAction(clickArcBox));
    connect(degBox_, &QCheckBox::clicked, this, engineAction(clickDegBox));
    connect(radBox_, &QCheckBox::clicked, this, engineAction(clickRadBox));

    // Tab reaches every button and box in reading order after the display, then the keypad row by row. A
    // click gives none of them the focus, so that the keys typed next still find no selection to empty.
    std::vector<QWidget*> tabOrder{display_,        arcBox_,         backSpaceButton,  degBox_,
                                   radBox_,         floatBox_,       baseButtons_[0],  baseButtons_[1],
                                   baseButtons_[2], baseButtons_[3], clearEntryButton, clearAllButton};
    for (const KeypadKey& key : keypadKeys) tabOrder.push_back(keypad_->button(key.command));
    for (std::size_t i = 1; i < tabOrder.size(); ++i) tabOrder[i]->setFocusPolicy(Qt::TabFocus);
    for (std::size_t i = 0; i + 1 < tabOrder.size(); ++i) QWidget::setTabOrder(tabOrder[i], tabOrder[i + 1]);

    installShortcuts(*this, [&](ShortcutTarget target) -> QAbstractButton* {
        if (const auto* command = std::get_if<CommandId>(&target)) return keypad_->button(*command);
        switch (std::get<WindowControl>(target)) {
        case WindowControl::Clear: return clearAllButton;
        case WindowControl::ClearEntry: return clearEntryButton;
        case WindowControl::Degrees: return degBox_;
        case WindowControl::Radians: return radBox_;
        case WindowControl::Arc: return arcBox_;
        case WindowControl::FloatingPoint: return floatBox_;
        case WindowControl::Decimal: return baseButtons_[0];
        case WindowControl::Hexadecimal: return baseButtons_[1];
        case WindowControl::Octal: return baseButtons_[2];
        case WindowControl::Binary: return baseButtons_[3];
        }
        return nullptr;
    });
}

std::function<void()> MainWindow::engineAction(void (*action)(CalculatorState&))
{
    return [this, action] {
        action(state_);
        render();
    };
}

void MainWindow::runCommand(CommandId command)
{
    commandProc(state_, command, CommandSource::Keypad);
    render();
}

void MainWindow::cutCommand()
{
    display_->cut();
    cutDisplay(state_);
    render();
}

void MainWindow::copyCommand()
{
    // With nothing selected, Copy takes the whole number on the display.
    if (display_->hasSelectedText()) {
        display_->copy();
    } else if (display_->canCopy()) {
        QGuiApplication::clipboard()->setText(display_->text());
    }
}

void MainWindow::pasteCommand()
{
    pasteText(state_, QGuiApplication::clipboard()->text().toStdString());
    render();
}

void MainWindow::infoCommand()
{
    showMessage(QMessageBox::NoIcon, shownText(messageCaption),
                shownText(resourceText(QStringLiteral(":/velmora/help.txt"))));
}

void MainWindow::aboutCommand()
{
    // The picture is decoded for the first box only; every later box shows the same pixmap.
    if (aboutPicture_.isNull()) aboutPicture_ = aboutPicture(devicePixelRatioF());
    auto* box = new AboutBox(webAddress(), urlOpener_, aboutPicture_, this);
    box->show();
}

void MainWindow::updateEditActions()
{
    cutAction_->setEnabled(display_->hasSelectedText());
    copyAction_->setEnabled(display_->canCopy());
}

void MainWindow::showMessage(QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    // The box belongs to this window so that it opens above it: the window stays on top of all others.
    QMessageBox box(icon, caption, text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.setFont(font());
    box.exec();
}

void MainWindow::render()
{
    UiPort& ui = state_.ui;
    const QString displayText = QString::fromStdString(ui.display);
    // The caret moves only with a new text: a key that changed nothing must not drop the user's selection.
    if (display_->text() != displayText) {
        display_->showText(displayText, static_cast<int>(std::min<std::size_t>(
                                            ui.caret, static_cast<std::size_t>(displayText.size()))));
    }
    memoryIndicator_->setText(QString::fromStdString(ui.memoryIndicator));
    // The blank indicator is shown empty, so that a screen reader has nothing to read out after every key.
    const QString operatorText = QString::fromStdString(ui.operatorIndicator).trimmed();
    if (operatorIndicator_->text() != operatorText) operatorIndicator_->setText(operatorText);

    floatBox_->setChecked(ui.floatChecked);
    arcBox_->setChecked(ui.arcChecked);
    degBox_->setChecked(ui.degChecked);
    radBox_->setChecked(ui.radChecked);
    for (std::size_t i = 0; i < baseButtons.size(); ++i) {
        if (static_cast<unsigned>(baseButtons[i].base) == state_.modes.base) baseButtons_[i]->setChecked(true);
    }
    keypad_->enableKeys([this](CommandId command) { return isKeyOfCurrentBase(state_, command); });
    updateEditActions();

    // The calculator takes the focus back from the display, so that the next key finds no selection there;
    // a button or box that the user reached with Tab keeps it.
    if (ui.focusRequested) {
        ui.focusRequested = false;
        const QWidget* focused = QApplication::focusWidget();
        if (focused == nullptr || focused == display_ || !isAncestorOf(focused)) setFocus(Qt::OtherFocusReason);
    }
    // The events are taken before any is carried out: a warning box runs its own event loop.
    std::vector<UiEvent> events;
    events.swap(ui.events);
    for (const UiEvent& event : events) {
        switch (event.kind) {
        case UiEvent::Kind::Beep:
            QApplication::beep();
            emit beeped();
            break;
        case UiEvent::Kind::Warning:
            showMessage(QMessageBox::Warning, shownText(event.caption), shownText(event.text));
            break;
        }
    }
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    keyboard_.keyPressed(*event, display_->hasSelectedText() ? DisplaySelection::Present : DisplaySelection::Empty);
    render();
}

void MainWindow::keyReleaseEvent(QKeyEvent* event)
{
    keyboard_.keyReleased(*event);
    render();
}

void MainWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // The icon waits until the window has been painted once: converting its four pictures and handing them
    // to the window system would otherwise hold back the window's first appearance, which needs none of them.
    // That ends the start-up's work, and the memory it freed goes back to the system.
    if (iconPending_) {
        iconPending_ = false;
        QMetaObject::invokeMethod(
            this,
            [this] {
                setWindowIcon(makeWindowIcon());
                releaseFreedMemory();
            },
            Qt::QueuedConnection);
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Keys typed while the display holds the focus take the same road as those typed on the window; the
    // display itself then only moves its caret for them.
    if (watched == display_) {
        if (event->type() == QEvent::KeyPress) keyPressEvent(static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::KeyRelease) keyReleaseEvent(static_cast<QKeyEvent*>(event));
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace velmora::shell
