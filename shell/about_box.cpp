#include "shell/about_box.h"

#include "shell/fonts.h"
#include "shell/resources.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace velmora::shell {

QPixmap aboutPicture(qreal devicePixelRatio)
{
    const bool dense = devicePixelRatio > 1.0;
    QPixmap image =
        resourcePng(dense ? QStringLiteral(":/velmora/about@2x.png") : QStringLiteral(":/velmora/about.png"));
    image.setDevicePixelRatio(dense ? 2.0 : 1.0);
    return image;
}

AboutBox::AboutBox(const QString& webAddress, UrlOpener opener, const QPixmap& picture, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QStringLiteral("About Velmora Calculator"));
    // A small dialog face, so that the three credit lines and the address fit beside the picture in every
    // face the window names.
    QFont dialogFont = textFont(font());
    dialogFont.setPixelSize(11);
    setFont(dialogFont);
    setFixedSize(290, 124);

    auto* frame = new QLabel(this);
    frame->setPixmap(picture);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(2);
    frame->setGeometry(6, 14, 65 + 4, 82 + 4);
    frame->setAccessibleName(QStringLiteral("Velmora Calculator picture"));

    auto* credits = new QLabel(resourceText(QStringLiteral(":/velmora/credits.txt")).trimmed(), this);
    credits->setTextFormat(Qt::PlainText);
    credits->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    credits->setGeometry(82, 12, 202, 44);

    link_ = new HyperlinkLabel(webAddress, std::move(opener), this);
    link_->setGeometry(82, 57, 202, 18);
    link_->setAccessibleName(QStringLiteral("Web address"));
    connect(link_, &HyperlinkLabel::openFailed, this, &AboutBox::tellAddressNotOpened);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    // The default button, so that Enter presses it; Escape closes the box as every dialog's does.
    ok->setDefault(true);
    ok->setGeometry(146, 89, 75, 23);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
    // The box opens with the focus on OK, so that Enter closes it; Tab then reaches the link.
    ok->setFocus(Qt::OtherFocusReason);
    setTabOrder(ok, link_);
}

void AboutBox::tellAddressNotOpened(const QUrl& address)
{
    // The message waits on this box alone, so the calculator stays usable while it is shown.
    auto* message = new QMessageBox(QMessageBox::Information, windowTitle(),
                                    QStringLiteral("No web browser could open the address. To visit it, copy it "
                                                   "from here into a browser:\n\n%1")
                                        .arg(address.toString()),
                                    QMessageBox::Ok, this);
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->setTextFormat(Qt::PlainText);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tab reaches the text too, so that the address can be selected and copied without a mouse.
    if (auto* text = message->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        text->setFocusPolicy(Qt::StrongFocus);
    // In the window's face, which reads larger than the box's own small one.
    message->setFont(parentWidget() != nullptr ? parentWidget()->font() : font());
    message->open();
}

}  // namespace velmora::shell
