#include "shell/key_face.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QString>

namespace velmora::shell {
namespace {

// The two inks of the keypad. The blue is dark enough to read on the grey bevel at small sizes; the red
// marks everything that combines two numbers or raises one.
const QColor faceBlue(0, 0, 139);
const QColor faceRed(200, 0, 0);

QFont faceFont(FaceStyle style)
{
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    switch (style) {
    case FaceStyle::Name:
        font.setPixelSize(9);
        font.setWeight(QFont::DemiBold);
        break;
    case FaceStyle::Digit:
        font.setPixelSize(14);
        font.setWeight(QFont::Bold);
        break;
    case FaceStyle::Sign:
    case FaceStyle::Framed:
        font.setPixelSize(14);
        font.setWeight(QFont::Bold);
        break;
    }
    return font;
}

QFont superscriptFont()
{
    QFont font = faceFont(FaceStyle::Name);
    font.setPixelSize(8);
    font.setWeight(QFont::Bold);
    return font;
}

QColor inkOf(FaceStyle style)
{
    return style == FaceStyle::Name || style == FaceStyle::Digit ? faceBlue : faceRed;
}

}  // namespace

void paintKeyFace(QPainter& painter, const QRect& area, const KeyFace& face)
{
    const QString text = QString::fromUtf8(face.text.data(), static_cast<qsizetype>(face.text.size()));
    const QString superscript =
        QString::fromUtf8(face.superscript.data(), static_cast<qsizetype>(face.superscript.size()));
    const QFont mainFont = faceFont(face.style);
    const QFont smallFont = superscriptFont();
    const QFontMetrics mainMetrics(mainFont);
    const QFontMetrics smallMetrics(smallFont);

    const int textWidth = mainMetrics.horizontalAdvance(text);
    const int superscriptWidth = superscript.isEmpty() ? 0 : smallMetrics.horizontalAdvance(superscript);
    // A face with a superscript sits a little lower so that the raised letter stays inside the button.
    const int raise = superscript.isEmpty() ? 0 : smallMetrics.ascent() / 2;
    const int left = area.left() + (area.width() - textWidth - superscriptWidth) / 2;
    const int baseline = area.top() + (area.height() + mainMetrics.capHeight()) / 2 + raise / 2;

    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(mainFont);
    painter.setPen(inkOf(face.style));
    painter.drawText(left, baseline, text);
    if (face.style == FaceStyle::Framed) {
        const QRect frame(left - 3, baseline - mainMetrics.capHeight() - 3, textWidth + 5, mainMetrics.capHeight() + 6);
        painter.drawRect(frame);
    }
    if (!superscript.isEmpty()) {
        painter.setFont(smallFont);
        painter.setPen(faceRed);
        painter.drawText(left + textWidth,
                         baseline - mainMetrics.capHeight() + smallMetrics.capHeight() / 2 - raise / 2, superscript);
    }
    painter.restore();
}

}  // namespace velmora::shell
