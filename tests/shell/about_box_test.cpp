// The About box: its texts and picture, one more box for each About command, how it closes, and the
// link: its colours under the pointer, its click through the URL opener, and which addresses it opens; the
// keyboard's way to it, and the message with the address when the desktop cannot open it.

#include "window_fixture.h"

#include "shell/about_box.h"
#include "shell/palette_colours.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace velmora::shell::testing {

// Takes the place of the desktop's web browser: what a URL handler receives.
class AddressReceiver : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> received;
public slots:
    void open(const QUrl& address) { received.push_back(address); }
};

namespace {

const QUrl webAddress(QStringLiteral("https://velmora-calculator.example/"));

class AboutBoxTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window->setUrlOpener([this](const QUrl& address) {
            opened.push_back(address);
            return true;
        });
    }

    AboutBox* openAbout()
    {
        const auto before = window->findChildren<AboutBox*>();
        menuAction(QStringLiteral("&Information"), QStringLiteral("&About"))->trigger();
        for (AboutBox* box : window->findChildren<AboutBox*>()) {
            if (!before.contains(box)) {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(box));
                pointTo(box, QPoint(1, 1));  // the pointer starts away from the link
                return box;
            }
        }
        ADD_FAILURE() << "About opened no box";
        return nullptr;
    }

    // Moves the pointer as the window system would, so that the link also sees it enter and leave.
    static void pointTo(QWidget* widget, QPoint position)
    {
        QTest::mouseMove(widget->window()->windowHandle(), widget->mapTo(widget->window(), position));
    }

    static QPixmap pictureOf(const AboutBox* box)
    {
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (!label->pixmap().isNull()) return label->pixmap();
        }
        return {};
    }

    // The message a box shows about an address that did not open, if any.
    static QMessageBox* messageOf(const AboutBox* box) { return box->findChild<QMessageBox*>(); }

    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    static QColor shownInk(const AboutBox* box) { return box->link()->palette().color(QPalette::WindowText); }
    // The link's two colours on the box's palette (theme_test.cpp checks what they are).
    static QColor blue(const AboutBox* box) { return linkInk(LinkState::Normal, box->palette()); }
    static QColor red(const AboutBox* box) { return linkInk(LinkState::Highlighted, box->palette()); }

    std::vector<QUrl> opened;
};

TEST_F(AboutBoxTest, ShowsTitleCreditsPictureAndAddress)
{
    AboutBox* box = openAbout();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("About Velmora Calculator"));
    EXPECT_FALSE(box->isModal());

    QStringList credits;
    bool pictureFound = false;
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (label->text().startsWith(QStringLiteral("Velmora Calculator v")))
            credits = label->text().split(QLatin1Char('\n'));
        const QPixmap picture = label->pixmap();
        if (!picture.isNull()) {
            pictureFound = true;
            EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(65, 82));
        }
    }
    ASSERT_EQ(credits.size(), 3);
    // The version comes from project() in CMake, like that of velmora --version.
    EXPECT_EQ(credits[0], QStringLiteral("Velmora Calculator v" VELMORA_VERSION));
    EXPECT_TRUE(pictureFound);
    EXPECT_EQ(box->link()->text(), QStringLiteral("https://velmora-calculator.example/"));
    EXPECT_TRUE(box->link()->font().underline());
    EXPECT_EQ(box->link()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(shownInk(box), blue(box));
}

TEST_F(AboutBoxTest, EachAboutOpensOneMoreBoxAndOkTheCloseBoxEscapeOrEnterClosesIt)
{
    AboutBox* first = openAbout();
    AboutBox* second = openAbout();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(second->isVisible());

    QPushButton* ok = first->findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(first->isVisible());

    second->close();
    EXPECT_FALSE(second->isVisible());
    EXPECT_TRUE(window->isVisible());

    // The keys go to whatever has the focus in the active box.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        AboutBox* box = openAbout();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(activate(box));
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr && box->isAncestorOf(focused) ? focused : box, key);
        EXPECT_FALSE(box->isVisible());
        EXPECT_TRUE(window->isVisible());
    }
}

TEST_F(AboutBoxTest, EveryBoxShowsThePictureDecodedForTheFirst)
{
    AboutBox* first = openAbout();
    AboutBox* second = openAbout();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_FALSE(pictureOf(first).isNull());
    // Copies of one pixmap share its cache key; a picture decoded again would have a key of its own.
    EXPECT_EQ(pictureOf(second).cacheKey(), pictureOf(first).cacheKey());
}

TEST_F(AboutBoxTest, LinkIsRedUnderThePointerOfTheActiveBoxAndBlueOtherwise)
{
    AboutBox* box = openAbout();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(activate(box));
    HyperlinkLabel* link = box->link();
    const QPoint inside = link->rect().center();
    ASSERT_NE(blue(box), red(box));

    pointTo(link, inside);
    EXPECT_EQ(shownInk(box), red(box));
    pointTo(box, QPoint(2, 2));
    EXPECT_EQ(shownInk(box), blue(box));
    pointTo(link, inside);
    EXPECT_EQ(shownInk(box), red(box));

    // The link of a box that is not the active window does not light up.
    pointTo(box, QPoint(2, 2));
    ASSERT_TRUE(activate(window.get()));
    pointTo(link, inside);
    EXPECT_EQ(shownInk(box), blue(box));
}

TEST_F(AboutBoxTest, ClickingTheLinkOpensTheAddressAndLeavesItBlue)
{
    AboutBox* box = openAbout();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(activate(box));
    HyperlinkLabel* link = box->link();
    pointTo(link, link->rect().center());
    ASSERT_EQ(shownInk(box), red(box));

    QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, link->rect().center());

    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened.front(), QUrl(QStringLiteral("https://velmora-calculator.example/")));
    EXPECT_EQ(shownInk(box), blue(box));
    // Still over the link: it stays blue until the pointer has left and come back.
    pointTo(link, link->rect().center() + QPoint(1, 0));
    EXPECT_EQ(shownInk(box), blue(box));
    pointTo(box, QPoint(2, 2));
    pointTo(link, link->rect().center());
    EXPECT_EQ(shownInk(box), red(box));
}

TEST_F(AboutBoxTest, TabReachesTheLinkAndEnterOrSpaceOpensIt)
{
    AboutBox* box = openAbout();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(activate(box));
    // The box opens on OK, so that Enter closes it.
    ASSERT_TRUE(qobject_cast<QPushButton*>(QApplication::focusWidget()) != nullptr);
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), box->link());

    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        opened.clear();
        press(key);
        ASSERT_EQ(opened.size(), 1U);
        EXPECT_EQ(opened.front(), webAddress);
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(messageOf(box), nullptr);
    }
    // A held key opens the address once.
    opened.clear();
    QTest::sendKeyEvent(QTest::KeyAction::Press, box->link(), Qt::Key_Space, ' ', Qt::NoModifier);
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(box->link(), &repeated);
    EXPECT_EQ(opened.size(), 1U);

    press(Qt::Key_Tab);
    EXPECT_TRUE(qobject_cast<QPushButton*>(QApplication::focusWidget()) != nullptr);
}

TEST_F(AboutBoxTest, TheDesktopsOpenerHandsTheAddressToTheHandlerForWebPages)
{
    AddressReceiver browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    window->setUrlOpener(openWithDesktop);
    AboutBox* box = openAbout();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(activate(box));
    QTest::mouseClick(box->link(), Qt::LeftButton, Qt::NoModifier, box->link()->rect().center());
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    EXPECT_EQ(browser.received, (std::vector<QUrl>{webAddress, webAddress}));
    EXPECT_EQ(messageOf(box), nullptr);
}

TEST_F(AboutBoxTest, AnAddressTheDesktopCannotOpenIsShownToCopy)
{
    window->setUrlOpener([](const QUrl&) { return false; });
    const std::pair<const char*, std::function<void(AboutBox*)>> ways[] = {
        {"click",
         [](AboutBox* box) {
             QTest::mouseClick(box->link(), Qt::LeftButton, Qt::NoModifier, box->link()->rect().center());
         }},
        {"Tab and Enter",
         [](AboutBox*) {
             press(Qt::Key_Tab);
             press(Qt::Key_Return);
         }},
    };
    for (const auto& [way, open] : ways) {
        SCOPED_TRACE(way);
        AboutBox* box = openAbout();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(activate(box));
        open(box);

        QMessageBox* message = messageOf(box);
        ASSERT_NE(message, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(message));
        EXPECT_TRUE(message->text().startsWith(QStringLiteral("No web browser could open the address.")));
        // A keyboard user reaches the message's text with Tab and selects the address in it to copy it.
        auto* label = message->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        ASSERT_TRUE(activate(message));
        for (int tab = 0; tab < 2 && QApplication::focusWidget() != label; ++tab) press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), label);
        // The address is the last line.
        press(Qt::Key_End, Qt::ControlModifier);
        press(Qt::Key_Home, Qt::ShiftModifier);
        EXPECT_EQ(label->selectedText(), webAddress.toString());

        // The box's OK closes the message; the About box stays.
        message->button(QMessageBox::Ok)->click();
        EXPECT_TRUE(QTest::qWaitFor([box] { return messageOf(box) == nullptr; }));
        EXPECT_TRUE(box->isVisible());
        box->close();
    }
}

TEST(WebAddress, OnlyWebPagesAreOpened)
{
    const std::pair<const char*, bool> rows[] = {
        {"https://velmora-calculator.example/", true},
        {"http://velmora-calculator.example/help", true},
        {"HTTPS://velmora-calculator.example/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@velmora-calculator.example", false},
        {"https://", false},
        {"velmora-calculator.example", false},
        {"", false},
    };
    for (const auto& [address, openable] : rows) {
        SCOPED_TRACE(address);
        EXPECT_EQ(isOpenableWebAddress(QUrl(QString::fromUtf8(address), QUrl::StrictMode)), openable);
    }
}

TEST(WebAddress, ALinkToAnythingElseIsNotHandedToTheOpener)
{
    int calls = 0;
    HyperlinkLabel link(QStringLiteral("file:///etc/passwd"), [&calls](const QUrl&) { return ++calls > 0; }, nullptr);
    link.resize(150, 18);
    link.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&link));
    QTest::mouseClick(&link, Qt::LeftButton, Qt::NoModifier, link.rect().center());
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace velmora::shell::testing

#include "about_box_test.moc"
