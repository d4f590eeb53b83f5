// The window's boxes and frames drawn at the scales of common screens (1, 1.25, 1.5, 2 and 3 device pixels
// to the logical pixel) in the Fusion and the Windows style: every check box and radio button is drawn
// whole, with nothing of it beyond its own rectangle; the grooves framing rows of boxes have crisp lines of the
// palette's colours and no smoothed pixels; and no frame line runs through a control of the window.

#include "shell/groove_frame.h"
#include "shell/main_window.h"
#include "shell/plugin_free_style.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

namespace velmora::shell::testing {
namespace {

const char* const styleNames[] = {"fusion", "windows"};
const qreal scales[] = {1.0, 1.25, 1.5, 2.0, 3.0};

// `widget` drawn on an image of `scale` device pixels to the logical pixel, on its window colour, with or
// without its children.
QImage renderedAt(QWidget& widget, qreal scale, QWidget::RenderFlags flags)
{
    QImage image(widget.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::magenta);  // a colour no style draws, so that anything left unpainted shows
    widget.render(&image, QPoint(), QRegion(), flags);
    return image;
}

std::string traceOf(const char* style, qreal scale)
{
    return std::string(style) + " at " + std::to_string(scale) + "x";
}

// The window as it opens in the given base style.
class StyledWindow {
public:
    explicit StyledWindow(const char* style) : previousStyle_(QApplication::style()->name())
    {
        QApplication::setStyle(new PluginFreeStyle(QStyleFactory::create(QString::fromLatin1(style))));
        window_ = std::make_unique<MainWindow>();
        window_->show();
    }
    ~StyledWindow()
    {
        window_.reset();
        QApplication::setStyle(QStyleFactory::create(previousStyle_));
    }
    StyledWindow(const StyledWindow&) = delete;
    StyledWindow& operator=(const StyledWindow&) = delete;

    QWidget& client() const { return *window_->centralWidget(); }

private:
    QString previousStyle_;
    std::unique_ptr<MainWindow> window_;
};

TEST(DrawingTest, CheckBoxesAndRadioButtonsAreDrawnWholeInsideTheirRectangles)
{
    // Each box is drawn once as laid out and once with `spare` logical pixels of room above and below. With
    // room, everything must still fall inside the laid-out rows, and those rows must be what the box as laid
    // out shows: a mark or a letter cut at the box's edge fails one or the other.
    constexpr int spare = 4;  // four logical pixels are whole device pixels at every scale tried
    for (const char* style : styleNames) {
        StyledWindow styled(style);
        const auto boxes = styled.client().findChildren<QAbstractButton*>();
        int checked = 0;
        for (QAbstractButton* box : boxes) {
            if (qobject_cast<QCheckBox*>(box) == nullptr && qobject_cast<QRadioButton*>(box) == nullptr) continue;
            ++checked;
            SCOPED_TRACE(box->text().toStdString());
            QStyleOptionButton option;
            option.initFrom(box);
            const QStyle::SubElement mark = qobject_cast<QCheckBox*>(box) != nullptr ? QStyle::SE_CheckBoxIndicator
                                                                                     : QStyle::SE_RadioButtonIndicator;
            EXPECT_TRUE(box->rect().contains(box->style()->subElementRect(mark, &option, box)));
            EXPECT_TRUE(styled.client().rect().contains(box->geometry()));
            for (qreal scale : scales) {
                SCOPED_TRACE(traceOf(style, scale));
                const QSize laidOut = box->size();
                const QImage shown = renderedAt(*box, scale, QWidget::DrawWindowBackground);
                box->resize(laidOut.width(), laidOut.height() + 2 * spare);
                const QImage roomy = renderedAt(*box, scale, QWidget::DrawWindowBackground);
                box->resize(laidOut);

                // Rows wholly inside the laid-out box, and the one a fractional scale leaves half inside.
                const int shift = static_cast<int>(std::lround(spare * scale));
                const int whole = static_cast<int>(std::floor(laidOut.height() * scale));
                const int partial = static_cast<int>(std::ceil(laidOut.height() * scale)) - whole;
                const QRgb background = box->palette().color(QPalette::Window).rgb();
                int strayRows = 0;
                int differingRows = 0;
                for (int y = 0; y < roomy.height(); ++y) {
                    const bool inside = y >= shift && y < shift + whole;
                    const bool outside = y < shift || y >= shift + whole + partial;
                    bool stray = false;
                    bool differs = false;
                    for (int x = 0; x < roomy.width(); ++x) {
                        if (outside && roomy.pixel(x, y) != background) stray = true;
                        if (inside && roomy.pixel(x, y) != shown.pixel(x, y - shift)) differs = true;
                    }
                    strayRows += stray ? 1 : 0;
                    differingRows += differs ? 1 : 0;
                }
                EXPECT_EQ(strayRows, 0) << "drawn beyond the box's rows";
                EXPECT_EQ(differingRows, 0) << "the box as laid out does not show all that it draws";
            }
        }
        EXPECT_EQ(checked, 8) << "Floating Point, Arc, Deg, Rad and the four bases";
    }
}

TEST(DrawingTest, GrooveFramesAreCrispLinesAtEveryScale)
{
    GrooveFrame box;
    box.resize(89, 28);
    const QPalette& palette = box.palette();
    const std::set<QRgb> inks{palette.color(QPalette::Window).rgb(), palette.color(QPalette::Light).rgb(),
                              palette.color(QPalette::Dark).rgb()};
    for (qreal scale : scales) {
        SCOPED_TRACE(scale);
        const QImage image = renderedAt(box, scale, QWidget::DrawWindowBackground);
        int smoothed = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) smoothed += inks.count(image.pixel(x, y)) == 0 ? 1 : 0;
        }
        EXPECT_EQ(smoothed, 0) << "pixels of neither the window nor the frame's two colours";

        // Down the middle: the window colour, then the dark line and the light one, each as many whole
        // device pixels as fit in a logical pixel, starting where the frame is inset.
        const int line = std::max(1, static_cast<int>(std::floor(scale)));
        const int top = static_cast<int>(std::lround(GrooveFrame::grooveInset * scale));
        const int x = image.width() / 2;
        for (int y = 0; y < top + 2 * line; ++y) {
            const QPalette::ColorRole expected = y < top          ? QPalette::Window
                                                 : y < top + line ? QPalette::Dark
                                                                  : QPalette::Light;
            EXPECT_EQ(image.pixel(x, y), palette.color(expected).rgb()) << "row " << y;
        }
    }
}

TEST(DrawingTest, NoFrameLineRunsThroughAControl)
{
    for (const char* style : styleNames) {
        StyledWindow styled(style);
        QWidget& client = styled.client();
        const auto frames = client.findChildren<GrooveFrame*>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(frames.size(), 2);
        for (qreal scale : scales) {
            SCOPED_TRACE(traceOf(style, scale));
            for (GrooveFrame* frame : frames) {
                const QImage image = renderedAt(*frame, scale, QWidget::DrawWindowBackground);
                const QRgb background = frame->palette().color(QPalette::Window).rgb();
                for (QWidget* control : client.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (qobject_cast<GrooveFrame*>(control) != nullptr) continue;
                    // The control's rectangle in the frame's device pixels, every pixel it touches.
                    const QRectF area(QRectF(control->geometry()).translated(-frame->pos()));
                    const QRect pixels(QPoint(static_cast<int>(std::floor(area.left() * scale)),
                                              static_cast<int>(std::floor(area.top() * scale))),
                                       QPoint(static_cast<int>(std::ceil(area.right() * scale)) - 1,
                                              static_cast<int>(std::ceil(area.bottom() * scale)) - 1));
                    int crossing = 0;
                    const QRect overlap = pixels.intersected(image.rect());
                    for (int y = overlap.top(); y <= overlap.bottom(); ++y) {
                        for (int x = overlap.left(); x <= overlap.right(); ++x)
                            crossing += image.pixel(x, y) != background ? 1 : 0;
                    }
                    EXPECT_EQ(crossing, 0) << "the frame runs through " << control->accessibleName().toStdString()
                                           << " " << control->metaObject()->className();
                }
            }
        }
    }
}

}  // namespace
}  // namespace velmora::shell::testing
