#include "shell/main_window.h"

#include "engine/command_proc.h"
#include "engine/control_id.h"
#include "engine/entry.h"
#include "engine/take_back.h"
#include "shell/about_box.h"
#include "shell/display_edit.h"
#include "shell/fonts.h"
#include "shell/groove_frame.h"
#include "shell/key_shortcuts.h"
#include "shell/keypad.h"
#include "shell/number_conventions.h"
#include "shell/plugin_free_style.h"
#include "shell/qt_text.h"
#include "shell/resources.h"
#include "shell/tape_window.h"
#include "shell/window_controls.h"
#include "shell/window_flags.h"
#include "shell/window_icon.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QVBoxLayout>

#include <utility>

#ifndef VELMORA_WEB_ADDRESS
#define VELMORA_WEB_ADDRESS "https://velmora-calculator.example/"
#endif

namespace velmora::shell {
namespace {

// The calculator's texts end their lines with a carriage return and a line feed; Qt's labels break lines
// at the line feed alone and would show the carriage return as a stray mark.
QString shownText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QString shownText(std::string_view text)
{
    return shownText(toQString(text));
}

// The window's boxes are laid out to the pixel, with three pixels between a mark and its text; the
// toolkit's roomier default spacing would clip "Deg" and "Rad". Their marks are at most 13 pixels square,
// so that they fit the rows of boxHeight pixels whole, with a pixel to spare at every scale, in any style.
class CompactBoxStyle : public PluginFreeStyle {
public:
    using PluginFreeStyle::PluginFreeStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing: return 3;
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight: return std::min(13, PluginFreeStyle::pixelMetric(metric, option, widget));
        default: return PluginFreeStyle::pixelMetric(metric, option, widget);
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

// Screen readers know a top-level window by its role: the calculator and its tape get the role that
// QMainWindow would give them, not that of a mere area in a window, which a plain widget has.
QAccessibleInterface* accessibleWindow(const QString& className, QObject* object)
{
    const bool window = className == QLatin1StringView(MainWindow::staticMetaObject.className())
                        || className == QLatin1StringView(TapeWindow::staticMetaObject.className());
    if (window && object->isWidgetType())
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

MainWindow::MainWindow(QWidget* parent) : QWidget(parent, calculatorWindowFlags), urlOpener_(openWithDesktop)
{
    // The window keeps the session's tape, so the engine reports every step it computes.
    state_.ui.tapeWanted = true;
    // Once for the program, and before the title is set: a newer Qt tells assistive technology of the new
    // title at once, which makes it pick the window's accessibility interface then, and keep it.
    [[maybe_unused]] static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleWindow);
        return true;
    }();
    setWindowTitle(QStringLiteral(" Calculator v1.0"));
    // The window holds the focus between keys but is no stop of its own for Tab, which shows nothing there.
    setFocusPolicy(Qt::ClickFocus);
    // The window's texts keep their faces on every machine; the widgets made below take the font over, and
    // the menus and message boxes, which are windows of their own, are given it.
    setFont(textFont(font()));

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
    // A desktop font larger than the one the window was drawn for enlarges the whole window with it.
    if (const double zoom = layoutZoom(font()); zoom > 1) enlargeLayout(*client, zoom);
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

MainWindow::~MainWindow()
{
    // The tape window goes before the tape it shows.
    delete tapeWindow_;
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
    QMenuBar* bar = menuBar();
    const WindowItem& closeItem = windowItem(WindowAction::Close);
    QAction* close = bar->addAction(toQString(closeItem.face), this, &QWidget::close);
    setShortcuts(*close, closeItem.keys, closeItem.scope);

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setFont(font());
    for (const WindowControl& row : windowControls) {
        if (row.place.kind != ControlKind::EditMenuItem) continue;
        QAction* item =
            edit->addAction(toQString(row.face), this, [this, control = row.control] { runWindowControl(control); });
        setShortcuts(*item, row.keys, row.scope);
        if (row.control == ControlId::Cut) cutAction_ = item;
        if (row.control == ControlId::Copy) copyAction_ = item;
    }
    // The tape is no control of the calculator: its item comes after the clipboard's.
    const WindowItem& tapeItem = windowItem(WindowAction::Tape);
    QAction* tape = edit->addAction(toQString(tapeItem.face), this, &MainWindow::toggleTape);
    setShortcuts(*tape, tapeItem.keys, tapeItem.scope);
    connect(edit, &QMenu::aboutToShow, this, &MainWindow::updateEditActions);

    QMenu* information = bar->addMenu(QStringLiteral("&Information"));
    information->setFont(font());
    const WindowItem& infoItem = windowItem(WindowAction::Info);
    QAction* info = information->addAction(toQString(infoItem.face), this, &MainWindow::infoCommand);
    setShortcuts(*info, infoItem.keys, infoItem.scope);
    information->addAction(QStringLiteral("&About"), this, &MainWindow::aboutCommand);

    // The menu key opens the menu bar at the Edit menu, as in the desktop's other programs; the calculation
    // stays.
    const WindowItem& menuBarKey = windowItem(WindowAction::OpenMenuBar);
    auto* menuKey = new QAction(this);
    setShortcuts(*menuKey, menuBarKey.keys, menuBarKey.scope);
    connect(menuKey, &QAction::triggered, this, [bar, edit] { bar->setActiveAction(edit->menuAction()); });
    addAction(menuKey);
}

void MainWindow::buildControls(QWidget* client)
{
    // The frames are made first so that they lie under the boxes they frame.
    place(new GrooveFrame(client), 4, 43, 89, 28);
    place(new GrooveFrame(client), 4, 65, 178, 28);

    display_ = new DisplayEdit(client);
    display_->setGeometry(4, 0, 225, 22);
    display_->installEventFilter(this);
    connect(display_, &DisplayEdit::cutRequested, this, [this] { runWindowControl(ControlId::Cut); });
    connect(display_, &DisplayEdit::copyRequested, this, [this] { runWindowControl(ControlId::Copy); });
    connect(display_, &DisplayEdit::pasteRequested, this, [this] { runWindowControl(ControlId::Paste); });
    // A middle click pastes the primary selection, by the same rules as Paste.
    connect(display_, &DisplayEdit::selectionPasteRequested, this, [this] { pasteFrom(QClipboard::Selection); });
    connect(display_, &QLineEdit::selectionChanged, this, &MainWindow::updateEditActions);

    memoryIndicator_ = makeIndicator(client, QStringLiteral("Memory indicator"), 65);
    operatorIndicator_ = makeIndicator(client, QStringLiteral("Operator indicator"), 203);

    // Tab reaches every button and box in reading order after the display, then the keypad row by row. A
    // click gives none of them the focus, so that the keys typed next still find no selection to empty.
    std::vector<QWidget*> tabOrder{display_};
    const QFont font = controlFont();
    auto* boxStyle = new CompactBoxStyle(QApplication::style()->name());
    boxStyle->setParent(this);
    for (const WindowControl& row : windowControls) {
        QAbstractButton* button = makeControlButton(row, client);
        if (button == nullptr) continue;
        button->setFont(font);
        button->setStyle(boxStyle);
        connect(button, &QAbstractButton::clicked, this, [this, control = row.control] { runWindowControl(control); });
        installShortcut(*this, *button, row.keys, row.scope);
        controlButtons_[static_cast<std::size_t>(row.control)] = button;
        tabOrder.push_back(button);
    }

    keypad_ = new Keypad([this](CommandId command) { runCommand(command); }, client);
    keypad_->setGeometry(4, 94, clientSize.width() - 4, keypadRows * Keypad::rowPitch);
    for (const KeypadKey& key : keypadKeys) tabOrder.push_back(keypad_->button(key.command));
    for (std::size_t i = 1; i < tabOrder.size(); ++i) tabOrder[i]->setFocusPolicy(Qt::TabFocus);
    for (std::size_t i = 0; i + 1 < tabOrder.size(); ++i) QWidget::setTabOrder(tabOrder[i], tabOrder[i + 1]);

    installShortcuts(*this, [this](CommandId command) -> QAbstractButton* { return keypad_->button(command); });
}

void MainWindow::runCommand(CommandId command)
{
    commandProc(state_, command, CommandSource::Keypad);
    render();
}

void MainWindow::runWindowControl(ControlId control)
{
    if (control == ControlId::Paste) {
        pasteFrom(QClipboard::Clipboard);
        return;
    }
    // The display puts its selection on the clipboard before Cut clears the calculator.
    if (control == ControlId::Cut) display_->cut();
    if (control == ControlId::Copy) copyDisplay();
    runControl(state_, control);
    render();
}

void MainWindow::copyDisplay()
{
    // With nothing selected, Copy takes the whole number on the display.
    if (display_->hasSelectedText()) {
        display_->copy();
    } else if (display_->canCopy()) {
        QGuiApplication::clipboard()->setText(display_->text());
    }
}

void MainWindow::pasteFrom(QClipboard::Mode mode)
{
    pasteText(QGuiApplication::clipboard()->text(mode));
}

void MainWindow::pasteText(const QString& text)
{
    // The text is read as the desktop writes numbers now: the user may have changed the locale since the
    // window opened.
    runControl(state_, ControlId::Paste, text.toStdString(), numberConventions(QLocale::system()));
    render();
}

void MainWindow::toggleTape()
{
    if (tapeWindow_ == nullptr) {
        // The calculator's keys typed in the tape window act here, as typed here.
        tapeWindow_ = new TapeWindow(tape_, this, [this](QKeyEvent& key) {
            if (key.type() == QEvent::KeyPress) {
                keyPressEvent(&key);
            } else {
                keyReleaseEvent(&key);
            }
        });
        // So do the keypad's and the window's shortcuts, all but Esc, which closes the tape there.
        for (QAction* action : actions()) {
            if (!action->shortcuts().contains(QKeySequence(Qt::Key_Escape))) tapeWindow_->addAction(action);
        }
        // A number taken back is entered as the number its line records, and the calculator has the
        // keyboard again, so that the calculation goes on from the keys typed next.
        connect(tapeWindow_, &TapeWindow::takeBackRequested, this, [this](int index) {
            takeBack(state_, tape_.entries().at(static_cast<std::size_t>(index)));
            render();
            activateWindow();
        });
        connect(tapeWindow_, &TapeWindow::closed, this, [this] { activateWindow(); });
    }
    if (tapeWindow_->isVisible() && !tapeWindow_->isMinimized()) {
        tapeWindow_->close();
    } else {
        tapeWindow_->open();
    }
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
        // A result or the error text is read out to the user; typed digits the screen reader echoes itself.
        const bool typed = isEntryTyped(state_) && !state_.errorShown;
        if (!typed && !displayText.isEmpty()) display_->announce();
    }
    // A blank indicator is shown empty, so that a screen reader reads nothing there rather than its spaces.
    const QString memoryText = QString::fromStdString(ui.memoryIndicator).trimmed();
    if (memoryIndicator_->text() != memoryText) memoryIndicator_->setText(memoryText);
    const QString operatorText = QString::fromStdString(ui.operatorIndicator).trimmed();
    if (operatorIndicator_->text() != operatorText) operatorIndicator_->setText(operatorText);

    // A base button is unmarked by marking the next one, as radio buttons are.
    for (std::size_t i = 0; i < controlCount; ++i) {
        QAbstractButton* control = controlButtons_[i];
        if (control != nullptr && control->isCheckable())
            control->setChecked(isControlMarked(state_, controlByIndex(i)));
    }
    keypad_->enableKeys([this](CommandId command) { return isKeyOfCurrentBase(state_, command); });
    display_->setNumberShown(canCopyDisplay(state_));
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
    for (UiEvent& event : events) {
        switch (event.kind) {
        case UiEvent::Kind::Beep:
            QApplication::beep();
            emit beeped();
            break;
        case UiEvent::Kind::Warning:
            showMessage(QMessageBox::Warning, shownText(event.caption), shownText(event.text));
            break;
        case UiEvent::Kind::Tape:
            tape_.add(std::move(event.tape));
            if (tapeWindow_ != nullptr) tapeWindow_->entryAdded();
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
