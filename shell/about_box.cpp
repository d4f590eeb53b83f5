#include "shell/about_box.h"

#include "shell/fonts.h"
#include "shell/resources.h"

#include <QLabel>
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

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    // The default button, so that Enter presses it; Escape closes the box as every dialog's does.
    ok->setDefault(true);
    ok->setGeometry(146, 89, 75, 23);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
}

}  // namespace velmora::shell
