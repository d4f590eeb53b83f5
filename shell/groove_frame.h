// The etched groove that frames a row of the window's boxes (Deg and Rad, and the four bases): a widget that
// only paints, laid under the boxes it frames. The groove is two lines, in the palette's dark and light
// colours, each the whole device pixels that fit in one logical pixel, so it stays crisp at any scale where a
// style's stretched picture blurs. It starts a little below the widget's top, where a titled frame would run
// through the middle of its title, so that in every style the frame keeps off the controls just above and
// below. It has no title, takes no input and is no stop for Tab; screen readers see it as a grouping.
#pragma once

#include <QWidget>

namespace velmora::shell {

class GrooveFrame : public QWidget {
    Q_OBJECT
public:
    explicit GrooveFrame(QWidget* parent = nullptr);

    // How far below its top the groove starts, in logical pixels, with the desktop's usual font; a larger
    // font moves it down in proportion.
    static constexpr int grooveInset = 6;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace velmora::shell
