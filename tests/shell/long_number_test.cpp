// A number wider than the display: shown whole in a smaller font while a legible size holds it, and past
// that cut with its leading digits showing, a mark on the side where more digits lie, and the whole number
// in the tooltip.

#include "window_fixture.h"

#include <QTest>

#include <string>

namespace velmora::shell::testing {
namespace {

class LongNumberTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        fullPixelSize = QFontInfo(display()->font()).pixelSize();
    }

    // What the display shows of its text: whether its first and its last character are in view. A cut text
    // has characters under the edges of the display. The line edit scrolls its text as it paints.
    bool firstCharacterShown() const
    {
        display()->grab();
        return display()->cursorPositionAt(QPoint(0, middle())) == 0;
    }
    bool lastCharacterShown() const
    {
        display()->grab();
        return display()->cursorPositionAt(QPoint(display()->width() - 1, middle())) == displayText().size();
    }
    int middle() const { return display()->height() / 2; }

    // Pixels of the selection colour, which only the mark is drawn in while nothing is selected, in the
    // first or the last third of the display (its frame left out).
    enum class Side { Start, End };
    int markPixels(Side side) const
    {
        const QImage image = display()->grab().toImage();
        const QRgb mark = display()->palette().color(QPalette::Highlight).rgb();
        const qreal scale = image.devicePixelRatio();
        const int width = image.width();
        const int from = side == Side::Start ? static_cast<int>(4 * scale) : width * 2 / 3;
        const int to = side == Side::Start ? width / 3 : width - static_cast<int>(4 * scale);
        int count = 0;
        for (int y = static_cast<int>(4 * scale); y < image.height() - static_cast<int>(4 * scale); ++y) {
            for (int x = from; x < to; ++x) count += image.pixel(x, y) == mark ? 1 : 0;
        }
        return count;
    }

    int fullPixelSize = 0;
};

TEST_F(LongNumberTest, ShrinkToTheLeastLegibleSizeThenCutWithAMarkAndATooltip)
{
    enum class Shown { InFullFont, WholeInASmallerFont, Cut };
    struct Case {
        const char* keys;
        const char* clicks;  // a base button clicked after the keys, or nothing
        Shown shown;
    };
    const Case cases[] = {
        {"1234567890", nullptr, Shown::InFullFont},
        // 34 digits: 9899999999999998020000000000000099, too wide for the full font in every face the
        // display names.
        {"9999999999999999*9999999999999999=*99=", nullptr, Shown::WholeInASmallerFont},
        {"1234567890123456789012345678901234", nullptr, Shown::WholeInASmallerFont},
        // The 34 digits in binary are 110.
        {"1234567890123456789012345678901234", "Binary", Shown::Cut},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.keys);
        click({"Clear", "Decimal"});
        typeKeys(row.keys);
        if (row.clicks != nullptr) click({row.clicks});
        const QString number = displayText();
        ASSERT_GE(number.size(), 10);

        const int pixelSize = QFontInfo(display()->font()).pixelSize();
        EXPECT_GE(pixelSize, DisplayEdit::minimumPixelSize);
        EXPECT_TRUE(firstCharacterShown());
        switch (row.shown) {
        case Shown::InFullFont:
        case Shown::WholeInASmallerFont:
            EXPECT_EQ(pixelSize == fullPixelSize, row.shown == Shown::InFullFont) << pixelSize;
            EXPECT_TRUE(lastCharacterShown());
            EXPECT_EQ(display()->toolTip(), QString());
            EXPECT_EQ(markPixels(Side::End), 0);
            break;
        case Shown::Cut:
            EXPECT_EQ(pixelSize, DisplayEdit::minimumPixelSize);
            EXPECT_FALSE(lastCharacterShown());
            EXPECT_EQ(display()->toolTip(), number);
            EXPECT_GT(markPixels(Side::End), 20);
            break;
        }
        EXPECT_EQ(markPixels(Side::Start), 0);
    }
    // An empty display takes the full font back.
    click({"Clear"});
    EXPECT_EQ(QFontInfo(display()->font()).pixelSize(), fullPixelSize);
    EXPECT_EQ(display()->toolTip(), QString());
}

TEST_F(LongNumberTest, TheMarkFollowsTheHiddenDigitsAsTheCaretMoves)
{
    typeKeys("1234567890123456789012345678901234");
    click({"Binary"});
    display()->setFocus();
    typeKey(Qt::Key_End);
    EXPECT_FALSE(firstCharacterShown());
    EXPECT_TRUE(lastCharacterShown());
    EXPECT_GT(markPixels(Side::Start), 20);
    EXPECT_EQ(markPixels(Side::End), 0);

    // The calculator takes the focus back after a key it has no use for; the user clicks into the display.
    display()->setFocus();
    typeKey(Qt::Key_Home);
    EXPECT_TRUE(firstCharacterShown());
    EXPECT_EQ(markPixels(Side::Start), 0);
    EXPECT_GT(markPixels(Side::End), 20);
}

}  // namespace
}  // namespace velmora::shell::testing
