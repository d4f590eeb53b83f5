// The modeless About box: the credit lines, the program's picture, an OK button and the web-address link.
// Every About command opens one more box; OK, the close box, Enter and Escape close it. Tab moves between
// OK and the link. When the desktop cannot open the address, a message says so and shows the address as
// text to select and copy. It knows nothing of the calculator.
#pragma once

#include "shell/hyperlink_label.h"

#include <QDialog>
#include <QPixmap>

namespace velmora::shell {

// The About picture for a screen of `devicePixelRatio`: drawn twice as large as well, for high-density screens.
// The window reads it once and hands it to every box it opens.
QPixmap aboutPicture(qreal devicePixelRatio);

class AboutBox : public QDialog {
    Q_OBJECT
public:
    AboutBox(const QString& webAddress, UrlOpener opener, const QPixmap& picture, QWidget* parent);

    HyperlinkLabel* link() const { return link_; }

private:
    void tellAddressNotOpened(const QUrl& address);

    HyperlinkLabel* link_;
};

}  // namespace velmora::shell
