#include "shell/about_box.h"

#include "shell/resources.h"

#include <QKeyEvent>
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
    // A small dialog face, so that the three credit lines and the address fit beside the picture.
    QFont dialogFont = font();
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
    ok->setAutoDefault(false);
    ok->setGeometry(146, 89, 75, 23);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
}

void AboutBox::keyPressEvent(QKeyEvent* event)
{
    // The dialog's own Enter and Escape handling is left out on purpose (see the class comment).
    event->ignore();
}

}  // namespace velmora::shell
