#include "shell/fonts.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QWidget>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace velmora::shell {
namespace {

// Characters of the keypad's faces and their advances in Liberation Sans, in ems, regular and bold alike (as
// in Arial): the digit that most faces are made of, and the equals sign, whose frame fills its button most.
struct DesignedAdvance {
    char character;
    double ems;
};
constexpr DesignedAdvance keyFaceAdvances[] = {{'0', 0.556}, {'=', 0.584}};

// The size of the text the window was laid out for: 9 points on a screen of 96 dots an inch.
constexpr double designedTextPixels = 12.0;

int zoomed(int length, double zoom)
{
    return static_cast<int>(std::lround(length * zoom));
}

// `base` in the first of `families` that is installed; the hint picks the kind of face where none is.
QFont inFaces(const QFont& base, const QStringList& families, QFont::StyleHint hint)
{
    QFont font = base;
    font.setFamilies(families);
    font.setStyleHint(hint);
    return font;
}

}  // namespace

QFont textFont(const QFont& base)
{
    return inFaces(base, {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}, QFont::SansSerif);
}

QFont signFont(const QFont& base)
{
    return inFaces(base, {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Mono")}, QFont::SansSerif);
}

QFont controlFont()
{
    // Where Courier New is missing, Liberation Mono has the same metrics, and DejaVu Sans Mono's letters are
    // as wide within a fiftieth of a pixel, so the texts fit their boxes in every one of them.
    QFont font = inFaces(
        QFont(), {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")},
        QFont::Monospace);
    font.setPixelSize(12);
    font.setWeight(QFont::Medium);
    return font;
}

QFont keyFaceFont(int pixelSize, QFont::Weight weight)
{
    QFont font = inFaces(QFont(), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}, QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    // DejaVu Sans is a quarter wider, its equals sign nearly half: the stretch narrows its letters to the
    // designed widths and keeps their height. Liberation Sans (and any face of Arial's widths) measures within
    // a few per cent and is left as it is.
    const QFontMetricsF metrics(font);
    double narrowest = 1.0;
    for (const DesignedAdvance& designed : keyFaceAdvances) {
        const double advance = metrics.horizontalAdvance(QLatin1Char(designed.character));
        if (advance > 0) narrowest = std::min(narrowest, designed.ems * pixelSize / advance);
    }
    if (narrowest < 0.95) font.setStretch(static_cast<int>(100 * narrowest));
    return font;
}

double layoutZoom(const QFont& text)
{
    return std::max(1.0, QFontInfo(text).pixelSize() / designedTextPixels);
}

void enlargeLayout(QWidget& client, double zoom)
{
    for (QWidget* widget : client.findChildren<QWidget*>()) {
        if (widget->isWindow()) continue;
        // Both corners are zoomed, so that widgets side by side stay side by side without gaps.
        const QRect place = widget->geometry();
        const QPoint topLeft(zoomed(place.left(), zoom), zoomed(place.top(), zoom));
        const QPoint end(zoomed(place.left() + place.width(), zoom), zoomed(place.top() + place.height(), zoom));
        widget->setGeometry(QRect(topLeft, end - QPoint(1, 1)));
        if (widget->testAttribute(Qt::WA_SetFont) && widget->font().pixelSize() > 0) {
            QFont font = widget->font();
            font.setPixelSize(zoomed(font.pixelSize(), zoom));
            widget->setFont(font);
        }
    }
    client.setFixedSize(zoomed(client.width(), zoom), zoomed(client.height(), zoom));
}

}  // namespace velmora::shell
