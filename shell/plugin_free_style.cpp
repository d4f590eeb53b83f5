#include "shell/plugin_free_style.h"

#include "shell/resources.h"

#include <QGroupBox>
#include <QIconEngine>
#include <QPainter>
#include <QStyleOption>
#include <qdrawutil.h>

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

bool isTitlelessGroupBox(const QWidget* widget)
{
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    return box != nullptr && box->title().isEmpty() && !box->isCheckable();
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
    // The Fusion style frames a group box with a picture stretched by its 6-pixel borders; without a title
    // the frame starts 3 pixels below the box's top. The test of this style checks the pixels against
    // Fusion's own drawing, so a Qt that draws it differently is noticed.
    if (element == PE_FrameGroupBox && isTitlelessGroupBox(widget)
        && baseStyle()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) == 0) {
        if (!groupBoxFrame_)
            groupBoxFrame_ =
                resourcePng(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
        qDrawBorderPixmap(painter, option->rect.adjusted(0, 3, 0, 0), QMargins(6, 6, 6, 6), *groupBoxFrame_);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

}  // namespace velmora::shell
