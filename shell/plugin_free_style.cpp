#include "shell/plugin_free_style.h"

#include "shell/device_pixels.h"
#include "shell/palette_colours.h"

#include <QAbstractItemView>
#include <QIconEngine>
#include <QPainter>
#include <QStyleOption>

#include <optional>

namespace velmora::shell {
namespace {

// An icon that asks `style` for its standard icon the first time it is drawn, measured or copied out.
// The style outlives the icon: it is the application's, and the application ends last.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // Known not to be null without reading anything: the base style has an icon for both arrows.
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon& icon()
    {
        if (!icon_) icon_ = style_->standardIcon(which_);
        return *icon_;
    }

    const QStyle* style_;
    QStyle::StandardPixmap which_;
    std::optional<QIcon> icon_;
};

// An outline of one line around `frame` in `colour`, in whole device pixels (see DevicePixelFrame).
void drawOutline(QPainter& painter, const QRect& frame, const QColor& colour)
{
    DevicePixelFrame(painter, frame).outline(painter, QMargins(), colour);
}

// A smoothed ring just inside `frame`: the edge of a radio button. It is two pixels wide, so that the
// smoothing leaves at least one pixel of every side in the full colour.
void drawRing(QPainter& painter, const QRect& frame, const QColor& colour)
{
    constexpr qreal width = 2.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(colour, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(frame).adjusted(width / 2, width / 2, -width / 2, -width / 2));
    painter.restore();
}

}  // namespace

QIcon PluginFreeStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
        return QIcon(new DeferredIconEngine(baseStyle(), icon));
    return QProxyStyle::standardIcon(icon, option, widget);
}

void PluginFreeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    switch (element) {
    case PE_IndicatorCheckBox: drawOutline(*painter, option->rect, edgeInk(option->palette)); break;
    case PE_IndicatorRadioButton: drawRing(*painter, option->rect, edgeInk(option->palette)); break;
    case PE_Frame:
        // The frame of a list, such as the tape's.
        if (qobject_cast<const QAbstractItemView*>(widget) != nullptr)
            drawOutline(*painter, option->rect, edgeInk(option->palette));
        break;
    case PE_PanelLineEdit:
        // A line edit without a frame (the one inside a spin box or a combo box) has no edge of its own.
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option); frame && frame->lineWidth > 0)
            drawOutline(*painter, option->rect, edgeInk(option->palette));
        break;
    default: break;
    }
}

}  // namespace velmora::shell
