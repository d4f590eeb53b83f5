// A label that shows a web address as a link: underlined, blue, red while the pointer is over it and its
// window is the active one, with a pointing hand. Both inks are tinted to read on the window's colour (see
// linkInk), and follow a change of the desktop's palette. A click opens the address through the opener it was given
// (only http and https addresses) and leaves the link blue until the pointer has left and come back. The link
// is a stop for Tab, draws the focus frame while it has the focus, and opens with Enter or Space too. When the
// desktop cannot open the address, the label reports it and leaves telling the user to its box.
#pragma once

#include <QLabel>
#include <QUrl>

#include <functional>

namespace velmora::shell {

// Opens an address with the desktop; the window passes the real one, tests a recorder.
// It answers whether the desktop took the address.
using UrlOpener = std::function<bool(const QUrl&)>;

// The desktop's own opener: the program that the desktop has for web pages, or a handler that the program
// set for the address's scheme.
bool openWithDesktop(const QUrl& address);

// Whether an address may be handed to the desktop: a valid absolute http or https address with a host.
bool isOpenableWebAddress(const QUrl& address);

class HyperlinkLabel : public QLabel {
    Q_OBJECT
public:
    HyperlinkLabel(const QString& address, UrlOpener opener, QWidget* parent);

signals:
    // The opener refused `address`: no browser, no handler for it.
    void openFailed(const QUrl& address);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setHighlighted(bool highlighted);
    // Hands the label's address to the opener, and reports when it was refused.
    void openAddress();

    UrlOpener opener_;
    bool highlighted_ = false;
    bool clickedSinceEnter_ = false;
};

}  // namespace velmora::shell
