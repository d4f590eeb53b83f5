#include "shell/fonts.h"

#include <QFontMetricsF>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace velmora::shell {
namespace {

// Characters of the keypad's faces and their advances in Liberation Sans, in ems, regular and bold alike (as
// in Arial): the digit that most faces are made of, and the equals sign, whose frame fills its button most.
struct DesignedAdvance {
    char character;
    double ems;
};
constexpr DesignedAdvance keyFaceAdvances[] = {{'0', 0.556}, {'=', 0.584}};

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

}  // namespace velmora::shell
