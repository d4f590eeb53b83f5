// The window's texts keep their faces whichever sans-serif the machine maps: the display, the menus, the
// message boxes and the About box are drawn in one proportional face, never in a fixed-pitch one, which
// fontconfig picks for sans-serif where fonts-liberation is the only font package and which does not fit.
// ctest runs these tests also with only fonts-liberation and with only fonts-dejavu-core installed.

#include "window_fixture.h"

#include "shell/about_box.h"

#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <vector>

namespace velmora::shell::testing {
namespace {

class WindowFontTest : public WindowTest {};

struct Text {
    QString where;
    QFont font;
};

TEST_F(WindowFontTest, EveryTextIsInTheDisplaysProportionalFace)
{
    const QFontInfo displayFace(display()->font());
    EXPECT_FALSE(displayFace.fixedPitch()) << displayFace.family().toStdString();

    std::vector<Text> texts{{QStringLiteral("the menu bar"), window->menuBar()->font()}};
    for (QAction* top : window->menuBar()->actions()) {
        if (top->menu() != nullptr) texts.push_back({top->text() + QStringLiteral(" menu"), top->menu()->font()});
    }
    const std::unique_ptr<QMenu> contextMenu(display()->createContextMenu());
    texts.push_back({QStringLiteral("the display's menu"), contextMenu->font()});

    ModalBoxAnswerer answerer;
    menuAction(QStringLiteral("&Information"), QStringLiteral("&Info"))->trigger();
    ASSERT_TRUE(answerer.seen().has_value());
    texts.push_back({QStringLiteral("the Info box"), answerer.seen()->labelFont});

    menuAction(QStringLiteral("&Information"), QStringLiteral("&About"))->trigger();
    auto* about = window->findChild<AboutBox*>();
    ASSERT_NE(about, nullptr);
    for (const QLabel* label : about->findChildren<QLabel*>()) {
        if (label->pixmap().isNull()) texts.push_back({QStringLiteral("About: ") + label->text(), label->font()});
    }
    texts.push_back({QStringLiteral("About: OK"), about->findChild<QPushButton*>()->font()});
    about->close();

    for (const Text& text : texts) {
        SCOPED_TRACE(text.where.toStdString());
        EXPECT_EQ(QFontInfo(text.font).family(), displayFace.family());
    }
}

}  // namespace
}  // namespace velmora::shell::testing
