// What the GUI tests share: a fresh main window for each test, finding its controls by accessible name or
// menu text, typing keys to whichever widget holds the focus, answering the modal message boxes that a
// command opens, and telling whether the engine can already calculate what a test needs.
#pragma once

#include "engine/calculator_state.h"
#include "shell/display_edit.h"
#include "shell/main_window.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string_view>

// Failure messages show a QString as its text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace velmora::shell::testing {

// What a modal message box showed before the test answered it with OK.
struct BoxSeen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton*>::size_type buttonCount = 0;
    bool everyLineFits = true;  // no line of the text is wider than the box's label
    QFont labelFont = {};       // the font the text is drawn in
};

// Watches for the next modal message box, records it and presses its OK button, so that a command that
// opens one returns to the test. Create it before the command.
class ModalBoxAnswerer {
public:
    ModalBoxAnswerer();
    const std::optional<BoxSeen>& seen() const { return seen_; }

private:
    QTimer timer_;
    std::optional<BoxSeen> seen_;
};

// Activates a window and waits until the application has taken the change in.
bool activate(QWidget* window);

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QAbstractButton* button(const QString& accessibleName) const;
    void click(std::initializer_list<const char*> accessibleNames) const;
    DisplayEdit* display() const;
    QString displayText() const { return display()->text(); }
    QString indicatorText(const char* accessibleName) const;
    QAction* menuAction(const QString& menuTitle, const QString& text) const;
    // Presses and releases a key on the widget that has the keyboard focus.
    void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    void typeKeys(std::string_view characters) const;

    std::unique_ptr<MainWindow> window;
};

}  // namespace velmora::shell::testing
