// The window with the desktop's font at 9, 11, 14 and 18 points, run once at each of the screen scales 1,
// 1.5, 2 and 3 (QT_SCALE_FACTOR, set by the test's runs in CMakeLists.txt): at the usual 9 points it keeps
// its designed size, and at any size no menu hides behind the menu bar's "»" button, and no face or label
// is cut by its control's edges. The window stays fixed in size. Each window is saved as a picture under
// the build folder (screenshots/), named by its font size and scale, for a person to look at.

#include "window_fixture.h"

#include "shell/qt_text.h"
#include "shell/keypad.h"
#include "shell/palette_colours.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>

#include <cmath>

namespace velmora::shell::testing {
namespace {

class FontSizeTest : public WindowTest, public ::testing::WithParamInterface<int> {
protected:
    // The desktop's font is set before the window opens, as the desktop's settings are read at start-up.
    void SetUp() override
    {
        previous = QApplication::font();
        QFont desktop = previous;
        desktop.setPointSize(GetParam());
        QApplication::setFont(desktop);
        WindowTest::SetUp();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        QApplication::setFont(previous);
    }

    static QString trace(const QWidget& widget)
    {
        return widget.accessibleName().isEmpty() ? widget.metaObject()->className() : widget.accessibleName();
    }

    QFont previous;
};

TEST_P(FontSizeTest, EveryMenuShowsOnTheMenuBar)
{
    QMenuBar* bar = window->menuBar();
    for (QAction* action : bar->actions()) {
        SCOPED_TRACE(action->text().toStdString());
        const QRect place = bar->actionGeometry(action);
        EXPECT_FALSE(place.isEmpty());
        EXPECT_TRUE(bar->rect().contains(place)) << "the menu runs past the bar's end";
    }
    const auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    EXPECT_TRUE(more == nullptr || !more->isVisible()) << "a menu is hidden behind the \"»\" button";
}

TEST_P(FontSizeTest, EveryLabelFitsItsControl)
{
    QWidget* client = window->centralWidget();
    for (QAbstractButton* control : client->findChildren<QAbstractButton*>()) {
        if (control->text().isEmpty()) continue;  // the keypad's faces are drawn, and measured below
        SCOPED_TRACE(control->text().toStdString());
        const QFontMetrics metrics = control->fontMetrics();
        int room = control->width();
        if (qobject_cast<QCheckBox*>(control) != nullptr || qobject_cast<QRadioButton*>(control) != nullptr) {
            QStyleOptionButton option;
            option.initFrom(control);
            const auto element = qobject_cast<QRadioButton*>(control) != nullptr ? QStyle::SE_RadioButtonContents
                                                                                 : QStyle::SE_CheckBoxContents;
            room = control->style()->subElementRect(element, &option, control).width();
        }
        EXPECT_LE(metrics.horizontalAdvance(control->text()), room);
        EXPECT_LE(metrics.ascent() + metrics.descent(), control->height());
    }
    for (QLineEdit* field : client->findChildren<QLineEdit*>()) {
        SCOPED_TRACE(trace(*field).toStdString());
        const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
        EXPECT_LE(field->fontMetrics().height(), field->height() - 2 * frame) << "the field's text is cut";
    }
}

// The pixels of a keypad button's outer ring, `inset` pixels deep, hold none of the face's inks: the face
// lies whole inside its button.
TEST_P(FontSizeTest, EveryKeyFaceLiesInsideItsButton)
{
    for (const KeypadKey& key : keypadKeys) {
        const QString name = toQString(key.accessibleName);
        SCOPED_TRACE(name.toStdString());
        QAbstractButton* button = this->button(name);
        ASSERT_NE(button, nullptr);
        const QImage image = button->grab().toImage();
        const int ring = static_cast<int>(std::ceil(image.devicePixelRatio()));
        for (FaceInk ink : {FaceInk::Blue, FaceInk::Red}) {
            const QColor colour = faceInk(ink, button->palette());
            int touching = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const bool inRing = x < ring || y < ring || x >= image.width() - ring || y >= image.height() - ring;
                    if (inRing && image.pixelColor(x, y).rgb() == colour.rgb()) ++touching;
                }
            }
            EXPECT_EQ(touching, 0) << "the face reaches its button's edge";
        }
    }
}

TEST_P(FontSizeTest, TheWindowGrowsOnlyWithTheFontAndStaysFixed)
{
    const QSize client = window->centralWidget()->size();
    if (GetParam() <= 9) {
        EXPECT_EQ(client, MainWindow::clientSize);
    } else {
        EXPECT_GT(client.width(), MainWindow::clientSize.width());
        EXPECT_GT(client.height(), MainWindow::clientSize.height());
    }
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the user could resize the window";
    // The picture for a person to look at, under the build folder.
    const qreal scale = window->devicePixelRatioF();
    QDir().mkpath(QStringLiteral(VELMORA_SCREENSHOT_FOLDER));
    const QString file =
        QStringLiteral(VELMORA_SCREENSHOT_FOLDER "/window-%1pt-scale-%2.png").arg(GetParam()).arg(scale);
    EXPECT_TRUE(window->grab().save(file, "PNG")) << file.toStdString();
}

INSTANTIATE_TEST_SUITE_P(DesktopFonts, FontSizeTest, ::testing::Values(9, 11, 14, 18),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "points";
                         });

}  // namespace
}  // namespace velmora::shell::testing
