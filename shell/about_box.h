// The modeless About box: the credit lines, the program's picture, an OK button and the web-address link.
// Every About command opens one more box; OK and the close box close it, and Enter and Escape do not, so
// that keys typed while it is active cannot dismiss it by accident. It knows nothing of the calculator.
#pragma once

#include "shell/hyperlink_label.h"

#include <QDialog>

namespace velmora::shell {

class AboutBox : public QDialog {
    Q_OBJECT
public:
    AboutBox(const QString& webAddress, UrlOpener opener, QWidget* parent);

    HyperlinkLabel* link() const { return link_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    HyperlinkLabel* link_;
};

}  // namespace velmora::shell
