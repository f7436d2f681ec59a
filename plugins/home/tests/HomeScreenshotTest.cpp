// What a user sees, checked on a real X display (Xvfb at 1920x1080) with a
// pinned CJK font: sizes, places, texts and a few sampled colours of the
// home window, its tips and popups, the search page and the login window.
// Each capture is also written as a PNG into $QUENLOR_SCREENSHOT_DIR when set.
#include "plugins/home/HomePage.h"
#include "plugins/home/tests/FakeBus.h"
#include "plugins/home/tests/FakePlugin.h"
#include "plugins/home/widgets/VarnostMenu.h"
#include "plugins/login/RLoginWindow.h"
#include "testsupport/GtestWait.h"

#include "messages/PelmarkLists_t.h"
#include "messages/RPersonalInfo_t.h"
#include "messages/RPluginLoadedInfo_t.h"
#include "messages/RRemindInfo_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "messages/RSingleValue_int_t.h"
#include "platform/guikit/PelmarkRemind.h"
#include "plugins/home/search/RSearchLineEdit.h"
#include "plugins/home/search/SearchListView.h"
#include "plugins/home/search/SearchWidget.h"
#include "plugins/home/widgets/BelvordUploadPercentTip.h"
#include "plugins/home/widgets/CustomWidget.h"
#include "plugins/home/widgets/ListWidgetLabel.h"
#include "testsupport/TestMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The bus carries payloads as text, so the tests fill a typed message record and push what this
// returns instead of writing JSON by hand.
template <typename T> std::string json(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// Renders the widget into an image through QWidget::grab, which paints it afresh instead of
// reading the screen. Other windows, and what the X server shows at a popup's corners, are
// therefore absent; tests that care about those use QScreen::grabWindow. The image is returned
// whether or not a file is written, and an unset or empty folder variable means no file.
QImage capture(QWidget *widget, const char *name)
{
    const QImage image = widget->grab().toImage();
    const QByteArray dir = qgetenv("QUENLOR_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name) + ".png"));
    return image;
}

// The colour at a point of the widget, taken from its capture.
QColor colourAt(const QImage &image, QWidget *root, QWidget *child, QPoint at)
{
    // mapTo gives logical coordinates, while the image is indexed in device pixels, hence the
    // multiplication. At a ratio of 1 the point stays as it is. The child must lie inside root,
    // and the image must be a capture of that same root.
    const QPoint p = child->mapTo(root, at) * image.devicePixelRatio();
    return image.pixelColor(p);
}

// True as soon as one pixel in the area is within the tolerance on red, green and blue separately.
// With the default 24, a wanted #2576FF (37, 118, 255) accepts red 13 to 61, green 94 to 142 and
// blue from 231 up. The area is in image pixels, is not scaled as in colourAt, and must lie within
// the image. An empty area gives false.
bool hasColour(const QImage &image, const QRect &area, const QColor &wanted, int tolerance = 24)
{
    // QRect's bottom and right are the last row and column inside it, so the loops include them.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - wanted.red()) <= tolerance &&
                qAbs(c.green() - wanted.green()) <= tolerance &&
                qAbs(c.blue() - wanted.blue()) <= tolerance)
                return true;
        }
    return false;
}

// The home window with its pages filed and activated, on the display's screen.
struct HomeOnScreen : ::testing::Test
{
    FakeBus bus;
    // Declared after the bus because it is built with the bus's address.
    FakeConfig config{&bus};
    std::unique_ptr<HomePage> page;
    FakePlugin avatar{1, "ZQPersonal", "PersonalInfo"};
    FakePlugin meeting{2, "Jolvern", "Jolvern", 2};
    FakePlugin contacts{2, "RURivirerArod", "AddressBook"};
    FakePlugin live{2, "ZQLiveList", "LiveList"};
    FakePlugin settings{4, "ZQSystemSetting", "System Setting"};
    FakePlugin about{4, "ZQSorveni", "Sorveni"};

    void SetUp() override
    {
        slothjson::RPersonalInfo_t info;
        info.nickname = "Alice";
        // The reply is filed before the page is built, so it is ready whenever the page asks. The
        // record is captured by copy because the local one is gone once SetUp returns, while the
        // bus keeps the lambda. The avatar test relies on this nickname for its letter "A".
        bus.replies["rrazuvoda:rapp:action:personalinfo"] = [info](const slothjson::RMessage_t &) {
            return json(info);
        };
        page = std::make_unique<HomePage>(&config);
        slothjson::RPluginLoadedInfo_t loaded;
        loaded.meetingSubPluginsInfo.meetingListIsLoader = true;
        loaded.addressBookDllIsLoader = true;
        loaded.liveListDllIsLoader = true;
        // The load flags are handed over before the plugins are added, in the same order as in the
        // picture tests.
        page->setPluginLoadedInfo(json(loaded));
        // The order matters to the tests: the navigation bar's entry 0 is taken to be the meeting
        // tile and entry 1 the contacts tile.
        for (FakePlugin *p : {&avatar, &meeting, &contacts, &live, &settings, &about})
            ASSERT_TRUE(page->add(p));
        page->setActive(QStringLiteral("Jolvern"), false, -1);
        page->showWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get(), ::testsupport::kWaitLimitMs));
        // Keeps events running until both pages have their widgets. Without this, a test comparing
        // the current page with contacts.widget() could be comparing it with null.
        ASSERT_TRUE(QTest::qWaitFor([&] { return contacts.widget() && live.widget(); },
                                    testsupport::kWaitLimitMs));
    }
};

struct Screens : HomeOnScreen
{
    void SetUp() override
    {
        // The tests on this fixture pin absolute positions and sizes, which hold for this screen
        // alone. A failed ASSERT leaves SetUp before the page is built, and gtest then does not
        // run the test body, so no test meets a null page.
        ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1920, 1080))
            << "run under scripts/start-xvfb.sh";
        HomeOnScreen::SetUp();
    }
};

// Display ratio 1.5: a primary screen wider than 1920 pixels (2880x1620).
struct HdScreens : HomeOnScreen
{
    void SetUp() override
    {
        // Skipping here also leaves SetUp before the page is built, and the body is not run. One
        // run can satisfy just one of the two fixtures: on a 1920 pixel screen these tests skip,
        // while on a wider one those of Screens fail instead of skipping.
        if (QGuiApplication::primaryScreen()->geometry().width() <= 1920)
            GTEST_SKIP() << "needs a screen wider than 1920 pixels (display ratio 1.5)";
        HomeOnScreen::SetUp();
    }
};

} // namespace

TEST_F(HdScreens, HomeWindowScalesByOneAndAHalf)
{
    EXPECT_FLOAT_EQ(page->ratio(), 1.5f);
    // The window is not exactly 1.5 times its 990x674 at ratio 1, which would be 1485x1011, so its
    // size is pinned as a number of its own. The inner parts do scale exactly: the list column
    // from 260 to 390, a tile from 60x54 to 90x81, the avatar from 36 to 54.
    EXPECT_EQ(page->size(), QSize(1469, 1004));
    EXPECT_EQ(page->form("wrongwidget")->height(), 54);
    EXPECT_EQ(page->form("leftWidget")->width(), 90);
    EXPECT_EQ(page->pageStack()->width(), 390);
    // The height is three tiles of 81, one for each of the meeting, contacts and live entries.
    EXPECT_EQ(page->navigationBar()->size(), QSize(96, 243));
    EXPECT_EQ(page->navigationBar()->entry(0)->size(), QSize(90, 81));
    QLabel *avatarText = page->personalEntry()->findChild<QLabel *>(QStringLiteral("textLabel"));
    ASSERT_NE(avatarText, nullptr);
    EXPECT_EQ(avatarText->size(), QSize(54, 54));
    const QImage shot = capture(page.get(), "home-meeting-hd");
    // Sampled near the corner, to meet the avatar's background and not its letter.
    EXPECT_EQ(colourAt(shot, page.get(), avatarText, QPoint(3, 3)), QColor(0x3A, 0x7E, 0xFF));
}

TEST_F(Screens, HomeWindowIsCentredWithItsColumnAndTiles)
{
    // Centred on 1920x1080: (1920 - 990) / 2 = 465 and (1080 - 674) / 2 = 203.
    EXPECT_EQ(page->geometry(), QRect(465, 203, 990, 674));
    QWidget *left = page->form("leftWidget");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->size(), QSize(60, 668));
    EXPECT_EQ(page->pageStack()->width(), 260) << "level 2: the meeting page's list column";
    EXPECT_EQ(page->thirdLevelStack()->size(), QSize(656, 668));
    const QImage shot = capture(page.get(), "home-meeting");
    EXPECT_EQ(colourAt(shot, page.get(), left, QPoint(30, 640)), QColor(0xF5, 0xF6, 0xF8));
    // The avatar: the nickname's first letter, white on blue.
    QLabel *avatarText = page->personalEntry()->findChild<QLabel *>(QStringLiteral("textLabel"));
    ASSERT_NE(avatarText, nullptr);
    EXPECT_EQ(avatarText->text(), QStringLiteral("A"));
    EXPECT_EQ(avatarText->size(), QSize(36, 36));
    EXPECT_EQ(colourAt(shot, page.get(), avatarText, QPoint(2, 2)), QColor(0x3A, 0x7E, 0xFF));
    // Tiles: the selected one in blue, the others grey.
    CustomWidget *first = page->navigationBar()->entry(0);
    CustomWidget *second = page->navigationBar()->entry(1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->size(), QSize(60, 54));
    EXPECT_TRUE(hasColour(shot, QRect(first->mapTo(page.get(), QPoint(0, 0)), first->size()),
                          QColor(0x25, 0x76, 0xFF)));
    // The check for absence uses a tolerance of 10 instead of 24, so that a pixel merely near the
    // blue does not count as the selected colour.
    EXPECT_FALSE(hasColour(shot, QRect(second->mapTo(page.get(), QPoint(0, 0)), second->size()),
                           QColor(0x25, 0x76, 0xFF), 10));
    EXPECT_TRUE(hasColour(shot, QRect(second->mapTo(page.get(), QPoint(0, 0)), second->size()),
                          QColor(0x63, 0x65, 0x6A)));

    // The click is sent to the list's viewport, where a QListWidget takes its mouse events, at the
    // tile's place mapped into it. (30, 27) is the middle of a 60x54 tile.
    QTest::mouseClick(
        page->navigationBar()->listWidget()->viewport(), Qt::LeftButton, {},
        second->mapTo(page->navigationBar()->listWidget()->viewport(), QPoint(30, 27)));
    EXPECT_EQ(page->pageStack()->currentWidget(), contacts.widget());
    EXPECT_TRUE(page->thirdLevelStack()->isHidden());
    // The earlier capture is a still from before the click, so the moved highlight needs a new
    // one.
    const QImage switched = capture(page.get(), "home-contacts");
    EXPECT_TRUE(hasColour(switched, QRect(second->mapTo(page.get(), QPoint(0, 0)), second->size()),
                          QColor(0x25, 0x76, 0xFF)));
}

TEST_F(Screens, TheMoreMenuOpensBesideItsButtonWithNoBlackCorners)
{
    auto *more = page->findChild<QWidget *>(QStringLiteral("moreBtn"));
    ASSERT_TRUE(more && more->isVisible());
    QTest::mouseClick(more, Qt::LeftButton);
    QWidget *menu = page->moreMenu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, ::testsupport::kWaitLimitMs));
    const QRect button(more->mapToGlobal(QPoint(0, 0)), more->size());
    // QRect::right() is the last column inside the button, so one more is the first column beyond
    // it: the menu touches the button with neither gap nor overlap.
    EXPECT_EQ(menu->geometry().left(), button.right() + 1);
    QCoreApplication::processEvents();
    QScreen *screen = QGuiApplication::primaryScreen();
    // The window and its menu as a user sees them.
    const QRect area = page->frameGeometry().united(menu->geometry());
    // Window 0 is the whole screen, so this reads the pixels really shown, with both windows in
    // one picture. A grab of the menu widget alone would not tell what the X server puts in its
    // corners.
    const QImage shot =
        screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    const QByteArray dir = qgetenv("QUENLOR_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        shot.save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("home-more-menu.png")));
    // The menu's place within the shot: its screen position less the top left of the united area,
    // since the shot's own origin is there.
    const QRect local(menu->geometry().topLeft() - area.topLeft(), menu->size());
    EXPECT_TRUE(hasColour(shot, local, QColor(0x61, 0x68, 0x76), 4)) << "the menu's own colour";
    EXPECT_NE(shot.pixelColor(local.topLeft()), QColor(Qt::black))
        << "no compositing manager: no black corners";
    // The menu is a separate window that is still open; it is closed before the fixture goes.
    page->moreMenu()->hide();
}

TEST_F(Screens, NoEmptyBandAboveTheFrameWithoutACompositor)
{
    // Xvfb has no compositing manager: the window is opaque. While no banner
    // shows, the frame starts at the window's top: its first rows are the
    // frame's grey border and the left column, neither an empty white strip
    // nor the black of unfilled pixels.
    ASSERT_TRUE(page->property("opaqueFrame").toBool());
    // A visible banner would change what the top rows hold, so its absence is checked before they
    // are read.
    EXPECT_FALSE(page->form("wrongwidget")->isVisible());
    QWidget *frame = page->form("homePageWidget");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->geometry(), QRect(QPoint(0, 0), page->size()));
    // The X server shows the window's rows once it has painted them: the
    // screen is read until the frame's border is there (a busy machine paints
    // late), and then checked row by row.
    const QRect top(page->mapToGlobal(QPoint(0, 0)), QSize(page->width(), 6));
    QImage shot;
    // Each call replaces the shot captured by reference, so after the wait the checks below read
    // the last grab. The condition looks at the middle of the first row alone; the other pixels
    // are left to those checks. If the wait times out, the test goes on and they report on that
    // last grab.
    const auto grabTop = [&] {
        shot = QGuiApplication::primaryScreen()
                   ->grabWindow(0, top.x(), top.y(), top.width(), top.height())
                   .toImage();
        return shot.pixelColor(shot.width() / 2, 0) == QColor(0xE5, 0xE6, 0xE8);
    };
    EXPECT_TRUE(QTest::qWaitFor(grabTop, testsupport::kWaitLimitMs))
        << "the top rows never showed the frame";
    const QByteArray dir = qgetenv("QUENLOR_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        shot.save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("home-top-rows.png")));
    const QRect all(QPoint(0, 0), shot.size());
    // With a tolerance of 8, a single nearly black pixel anywhere in the six rows fails the test.
    EXPECT_FALSE(hasColour(shot, all, QColor(Qt::black), 8));
    // The frame's border (#E5E6E8) runs along the first row.
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, 0), QColor(0xE5, 0xE6, 0xE8));
    // The left column's grey (#F5F6F8) reaches up to just below it.
    EXPECT_EQ(shot.pixelColor(20, 3), QColor(0xF5, 0xF6, 0xF8));
}

TEST_F(Screens, BannerShowsOnAHeartbeatError)
{
    // The same message drives both halves of the test: false brings the banner up and true takes
    // it away.
    slothjson::RSingleValue_bool_t value;
    value.value = false;
    bus.push("endpoint:ws:status:heart:error", json(value));
    QWidget *box = page->form("wrcenterwidget");
    QLabel *text = static_cast<QLabel *>(page->form("wtiplabel"));
    ASSERT_TRUE(box && text);
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(text->text(), QStringLiteral("消息服务重连中…"));
    EXPECT_EQ(box->size(), QSize(152, 36));
    // Over the top of the frame, centred, above the pages.
    EXPECT_EQ(box->mapTo(page.get(), QPoint(0, 0)), QPoint((990 - 152) / 2, 0));
    // childAt returns the topmost child at a point. Getting the box itself shows that no page
    // covers it, and that (3, 18), by its left edge at half of its 36 pixels, lies clear of the
    // label.
    EXPECT_EQ(page->childAt(box->mapTo(page.get(), QPoint(3, 18))), box);
    const QImage shot = capture(page.get(), "home-banner");
    EXPECT_EQ(colourAt(shot, page.get(), box, QPoint(3, 18)), QColor(Qt::white));
    // The CJK text is drawn: dark pixels inside the label.
    EXPECT_TRUE(hasColour(shot, QRect(text->mapTo(page.get(), QPoint(0, 0)), text->size()),
                          QColor(0x40, 0x40, 0x40), 40));

    // The link back: the banner goes and takes no room again.
    value.value = true;
    bus.push("endpoint:ws:status:heart:error", json(value));
    EXPECT_FALSE(page->form("wrongwidget")->isVisible());
    EXPECT_FALSE(text->isVisible());
}

TEST_F(Screens, AddressBookPercentTip)
{
    // The first push carries the record's default value and the second 40, so the label must
    // follow an update and not just show the first figure.
    slothjson::RSingleValue_int_t percent;
    bus.push("rrazuvoda:rrosters:percent", json(percent));
    percent.value = 40;
    bus.push("rrazuvoda:rrosters:percent", json(percent));
    BelvordUploadPercentTip *tip = page->percentTip();
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tip, ::testsupport::kWaitLimitMs));
    EXPECT_EQ(tip->size(), QSize(400, 174));
    EXPECT_EQ(tip->progressBar()->size(), QSize(320, 6));
    EXPECT_EQ(tip->percentLabel()->text(), QStringLiteral("40%"));
    EXPECT_EQ(tip->hideButton()->text(), QStringLiteral("The background to download"));
    const QImage shot = capture(tip, "percent-tip");
    // At 40 percent, the 320 pixel bar is filled up to about 128. Column 20 therefore lies in the
    // filled part and column 300 in the empty one, both at half of the bar's height of 6.
    EXPECT_EQ(colourAt(shot, tip, tip->progressBar(), QPoint(20, 3)), QColor(0x60, 0x90, 0xFF));
    EXPECT_EQ(colourAt(shot, tip, tip->progressBar(), QPoint(300, 3)), QColor(0xED, 0xEF, 0xF3));
}

TEST_F(Screens, ReminderPopupAtTheBottomRight)
{
    slothjson::RRemindInfo_t info;
    info.num = "90001001";
    info.starttime = "2026-12-19 14:00";
    // The markup is there to show that the theme reaches the label character for character,
    // neither stripped nor escaped.
    info.theme = "Weekly <b>sync</b>";
    info.host = "Bob";
    bus.push("conferences:pelmarkremind:remind", json(info));
    // The key is the number followed directly by the start time; the two literals join into one
    // string with no separator. An unknown key would give null, which the next check catches.
    PelmarkRemind *remind = page->reminders().value("90001001"
                                                    "2026-12-19 14:00");
    ASSERT_NE(remind, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(remind, ::testsupport::kWaitLimitMs));
    EXPECT_EQ(remind->size(), QSize(340, 222));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The popup is 340x222, so the offsets of 350 and 232 leave 10 pixels at the right and at the
    // bottom. With the full 1920x1080 available, that is (1570, 848).
    EXPECT_EQ(remind->pos(), QPoint(area.width() - 350, area.height() - 232));
    EXPECT_EQ(remind->valueLabel(0)->text(), QStringLiteral("Weekly <b>sync</b>"));
    EXPECT_EQ(remind->joinLabel()->text(), QStringLiteral("Click to join the meeting>"));
    const QImage shot = capture(remind, "reminder");
    EXPECT_TRUE(hasColour(
        shot, QRect(remind->joinLabel()->mapTo(remind, QPoint(0, 0)), remind->joinLabel()->size()),
        QColor(0x60, 0x90, 0xFF), 30));
}

TEST_F(Screens, SearchPageMarksEscapedMatches)
{
    // The search page exists once the address book started loading.
    bus.push("rrazuvoda:rrosters:percent", json(slothjson::RSingleValue_int_t()));
    bus.push("homepage:globalsearch", "");
    ASSERT_NE(page->searchWidget(), nullptr);
    slothjson::PelmarkLists_t lists;
    // Four of the five names contain "Plan" and "Retro" does not. The first also holds markup,
    // which must not spoil the marking of its match.
    for (const char *name :
         {"<b>Plan</b> review", "Plan budget", "Design Plan", "Plan hiring", "Retro"}) {
        slothjson::RMeetListItem_t item;
        item.meetoption.confName = name;
        item.meetoption.thirdConfId = "9000 1001";
        lists.meetlists.push_back(item);
    }
    bus.push("conferences:meetlist:meets", json(lists));
    page->searchWidget()->searchLineEdit()->setText(QStringLiteral("Plan"));
    // Lets events posted by the text change run before the list is measured and captured.
    QApplication::processEvents();
    SearchListView *view = page->searchWidget()->view("meetinginfo");
    ASSERT_NE(view, nullptr);
    // The list is 144 pixels high, room for three rows of 48. Of the four matches, the fourth is
    // therefore left to the button, which reads "show more (1)".
    EXPECT_EQ(view->listView()->size(), QSize(258, 144));
    EXPECT_EQ(view->moreButton()->text(), QStringLiteral("show more (1)"));
    const QImage shot = capture(page.get(), "search");
    QListView *list = view->listView();
    // Limited to the first row, so that a marked match further down cannot satisfy the check.
    const QRect firstRow(list->viewport()->mapTo(page.get(), QPoint(0, 0)), QSize(240, 48));
    EXPECT_TRUE(hasColour(shot, firstRow, QColor(0x60, 0x90, 0xFF), 30))
        << "matches drawn in the accent colour";
}

TEST(LoginScreen, LoginWindowLooksLikeALoginWindow)
{
    // Bus, config and window are declared in order of use, so the window is destroyed first, while
    // the other two still exist.
    FakeBus bus;
    FakeConfig config(&bus);
    RLoginWindow window(&config, "rloginModule");
    window.showLogin();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ::testsupport::kWaitLimitMs));
    EXPECT_EQ(window.size(), QSize(380, 460));
    // Centred on a 1920x1080 screen, at (770, 310).
    EXPECT_EQ(window.pos(), QPoint((1920 - 380) / 2, (1080 - 460) / 2));
    EXPECT_EQ(window.passwordEdit()->echoMode(), QLineEdit::Password);
    window.domainEdit()->setText(QStringLiteral("127.0.0.1:18443"));
    window.accountEdit()->setText(QStringLiteral("alice"));
    window.passwordEdit()->setText(QStringLiteral("wrong"));
    // The fields are filled before the click, and the refusal is pushed after it, as an answer
    // would arrive.
    window.loginButton()->click();
    slothjson::RMessage_t push;
    bus.push("rrazuvoda:rapp:login:loginlogin",
             R"({"code":"30004","des":"wrong account or password"})");
    const QImage shot = capture(&window, "login-refused");
    // A refused login must leave the window open for another try.
    EXPECT_TRUE(window.isVisible());
    // The label differs from the pushed "des" text in its capital letter, so it is not a plain
    // copy of that field.
    EXPECT_EQ(window.errorLabel()->text(), QStringLiteral("Wrong account or password"));
    EXPECT_EQ(colourAt(shot, &window, window.loginButton(), QPoint(10, 20)),
              QColor(0x25, 0x76, 0xFF));
    EXPECT_TRUE(hasColour(
        shot, QRect(window.errorLabel()->mapTo(&window, QPoint(0, 0)), window.errorLabel()->size()),
        QColor(0xF5, 0x6C, 0x6C), 40));
}

int main(int argc, char **argv)
{
    testsupport::TestMainOptions options;
    options.app = testsupport::TestApp::Widgets;
    // Runs before the application object exists, because both settings are environment variables
    // read while Qt and fontconfig start up. Set later, they would not reach the fonts and scaling
    // already chosen.
    options.beforeApp = [](const QString &folder) {
        // "Microsoft YaHei" is the name the style sheets ask for: alias it to
        // the CJK font this machine has, so the texts and sizes are stable.
        const QString conf = QDir(folder).filePath(QStringLiteral("fonts.conf"));
        QFile file(conf);
        // If the file cannot be written, the variable stays unset and fontconfig uses its usual
        // configuration, so text may come out in another font.
        if (file.open(QIODevice::WriteOnly)) {
            // FONTCONFIG_FILE replaces the system's configuration, so the file includes that one
            // to keep its font folders. The alias then prefers the first listed family that is
            // installed.
            file.write(
                "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>"
                "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>"
                "<alias binding=\"same\"><family>Microsoft YaHei</family>"
                "<prefer><family>WenQuanYi Micro Hei</family><family>Noto Sans CJK "
                "SC</family></prefer>"
                "</alias></fontconfig>");
            file.close();
            // Set after the file is closed, so that its whole content is on disk when fontconfig
            // opens it.
            qputenv("FONTCONFIG_FILE", conf.toLocal8Bit());
        }
        // An inherited scale factor would change the device pixel ratio, and with it the pinned
        // sizes and the match between widget coordinates and image pixels that hasColour's callers
        // count on.
        qunsetenv("QT_SCALE_FACTOR");
    };
    return testsupport::runTests(argc, argv, options);
}
