// A label that shows a web address as a link: underlined, blue, red while the pointer is over it and its
// window is the active one, with a pointing hand. Both inks are tinted to read on the window's colour (see
// linkInk), and follow a change of the desktop's palette. A click opens the address through the opener it was given
// (only http and https addresses) and leaves the link blue until the pointer has left and come back.
#pragma once

#include <QLabel>
#include <QUrl>

#include <functional>

namespace velmora::shell {

// Opens an address with the desktop; the window passes the real one, tests a recorder.
using UrlOpener = std::function<bool(const QUrl&)>;

// Whether an address may be handed to the desktop: a valid absolute http or https address with a host.
bool isOpenableWebAddress(const QUrl& address);

class HyperlinkLabel : public QLabel {
    Q_OBJECT
public:
    HyperlinkLabel(const QString& address, UrlOpener opener, QWidget* parent);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setHighlighted(bool highlighted);

    UrlOpener opener_;
    bool highlighted_ = false;
    bool clickedSinceEnter_ = false;
};

}  // namespace velmora::shell
