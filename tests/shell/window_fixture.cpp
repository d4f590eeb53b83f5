/*
 * Shared GUI test helpers: each test gets a fresh main window, shown and made active with the
 * clipboard emptied, and drops it afterwards. Controls, indicators and menu items are found by
 * searching the window's children for a matching accessible name or text; a miss adds a test
 * failure and returns null or empty, so the test goes on. Keys go to the focused widget, or to the
 * window when nothing has focus.
 */
#include "window_fixture.h"

#include "engine/command_proc.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace velmora::shell::testing {

ModalBoxAnswerer::ModalBoxAnswerer()
{
    timer_.setInterval(5);
    // The timer belongs to this thread, so it keeps firing inside the nested event loop that a
    // modal box runs.
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        seen_ = BoxSeen{box->windowTitle(), box->text(), box->icon(), box->buttons().size()};
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        // A box without the label named qt_msgbox_label counts as not fitting.
        seen_->everyLineFits = label != nullptr;
        if (label != nullptr) seen_->labelFont = label->font();
        for (const QString& line : box->text().split(QLatin1Char('\n'))) {
            if (label != nullptr && label->fontMetrics().horizontalAdvance(line) > label->contentsRect().width())
                seen_->everyLineFits = false;
        }
        // Stopping first means only the first box is recorded and answered.
        timer_.stop();
        box->button(QMessageBox::Ok)->click();
    });
    timer_.start();
}

bool activate(QWidget* window)
{
    window->activateWindow();
    // Returns false if the window is not active before qWaitFor's timeout; SetUp asserts on it.
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

void WindowTest::SetUp()
{
    // An emptied clipboard keeps one test's copy from reaching another's paste.
    QGuiApplication::clipboard()->clear();
    window = std::make_unique<MainWindow>();
    window->show();
    ASSERT_TRUE(activate(window.get()));
}

void WindowTest::TearDown()
{
    window.reset();
}

QAbstractButton* WindowTest::button(const QString& accessibleName) const
{
    const auto buttons = window->findChildren<QAbstractButton*>();
    for (QAbstractButton* candidate : buttons) {
        if (candidate->accessibleName() == accessibleName) return candidate;
    }
    // ADD_FAILURE marks the test failed without stopping it.
    ADD_FAILURE() << "no button named " << accessibleName.toStdString();
    return nullptr;
}

void WindowTest::click(std::initializer_list<const char*> accessibleNames) const
{
    for (const char* name : accessibleNames) {
        // Names that are not found are skipped; button() has already recorded the failure.
        if (QAbstractButton* found = button(QString::fromUtf8(name))) QTest::mouseClick(found, Qt::LeftButton);
    }
}

DisplayEdit* WindowTest::display() const
{
    return window->findChild<DisplayEdit*>();
}

QString WindowTest::indicatorText(const char* accessibleName) const
{
    const auto edits = window->findChildren<QLineEdit*>();
    for (QLineEdit* edit : edits) {
        if (edit->accessibleName() == QString::fromUtf8(accessibleName)) return edit->text();
    }
    ADD_FAILURE() << "no indicator named " << accessibleName;
    return {};
}

QAction* WindowTest::menuAction(const QString& menuTitle, const QString& text) const
{
    const auto barActions = window->menuBar()->actions();
    for (QAction* top : barActions) {
        // An empty menu title matches an item on the menu bar itself.
        if (menuTitle.isEmpty() && top->text() == text) return top;
        if (top->text() != menuTitle || top->menu() == nullptr) continue;
        const auto items = top->menu()->actions();
        for (QAction* item : items) {
            if (item->text() == text) return item;
        }
    }
    ADD_FAILURE() << "no menu item " << text.toStdString();
    return nullptr;
}

void WindowTest::typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : window.get(), key, modifiers);
}

void WindowTest::typeKeys(std::string_view characters) const
{
    for (char c : characters) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target != nullptr ? target : window.get(), c);
    }
}

}  // namespace velmora::shell::testing
