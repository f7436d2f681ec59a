// The meeting window on the road, on a real X display: the main program's
// meeting client starts the built Jolvern against an in-process local
// service, joins 80018001 (two simulated peers) and leaves again; root-window
// grabs show the window's main page centred on the screen with a tile for
// the user and each peer where the RTC library lays them out, the own
// camera's picture from the join on; Video off puts the camera-off picture
// into the own tile and Video on the camera's picture; a layout picked in
// the layout window moves the tiles; nothing once the meeting is left, and
// a second meeting starts clean. The buttons are clicked where the window's
// own widget tree puts them, at the display's ratio.
#include "meeting/MeetingFacts.h"
#include "meetingui/chat/RChatComponent.h"
#include "meetingui/chat/RRealtimesubtitleComponent.h"
#include "meetingui/chat/RSignComponent.h"
#include "meetingui/chat/RVoteComponent.h"
#include "meetingui/layout/LurmontComponent.h"
#include "meetingui/layout/MeetLayoutWidget.h"
#include "meetingui/layout/RItemLayoutWidget.h"
#include "meetingui/mainwindow/RHandupComponent.h"
#include "meetingui/mainwindow/RModeratorManageComponent.h"
#include "meetingui/mainwindow/RRecordComponent.h"
#include "meetingui/participants/RAudientComponent.h"
#include "meetingui/participants/RParticipantComponent.h"
#include "meetingui/settings/RAudioComponent.h"
#include "meetingui/settings/RDeviceSettingComponent.h"
#include "meetingui/settings/RStaticspageComponent.h"
#include "meetingui/settings/RVideoComponent.h"
#include "meetingui/sharing/component/RShareComponent.h"
#include "messages/RSandripLoginReq_t.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "platform/plugincore/VideoClientCallBack.h"
#include "platform/service/RLocalService.h"
#include "platform/system/RXcbWindowSource.h"
#include "platform/tls/RTlsPolicy.h"
#include "qtcore/reflect/RReflectFactory.h"
#include "qtcore/views/RIMainWindowView.h"
#include "restclient/operations/RRazUvodaRestfulMgr.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include <dlfcn.h>

namespace {

class Answers : public VideoClientCallBack
{
public:
    void joinMeetingCallback(RResult result, RRoomInfo *) override
    {
        joined += result.bSuccess ? 1 : 0;
        answered += 1;
    }
    void leaveMeetingCallback(RResult) override { left += 1; }

    std::atomic<int> answered{0};
    std::atomic<int> joined{0};
    std::atomic<int> left{0};
};

QImage grabRoot(const char *name)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QImage image = screen->grabWindow(0).toImage();
    const QByteArray dir = qgetenv("QUENLOR_SCREENSHOT_DIR");
    if (!dir.isEmpty() && name)
        image.save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name) + ".png"));
    return image;
}

bool near(const QColor &a, const QColor &b, int tolerance = 10)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

// Samples the screen until the point shows the colour (or 30 s pass).
bool waitForColour(QPoint at, const QColor &colour, bool wanted, const char *name)
{
    const bool seen = QTest::qWaitFor(
        [&] { return near(grabRoot(nullptr).pixelColor(at), colour) == wanted; }, 30000);
    grabRoot(name);
    return seen;
}

// Of a 6x6 grid of points in the area, how many are strongly coloured (the
// camera's test pattern; the camera-off picture and black are grey).
int colourfulPoints(const QImage &image, const QRect &area)
{
    int n = 0;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            const QColor c = image.pixelColor(area.left() + area.width() * (2 * i + 1) / 12,
                                              area.top() + area.height() * (2 * j + 1) / 12);
            const int hi = qMax(c.red(), qMax(c.green(), c.blue()));
            const int lo = qMin(c.red(), qMin(c.green(), c.blue()));
            n += hi - lo > 100 ? 1 : 0;
        }
    return n;
}

// The bounding box of the points of the area (every fourth pixel) that show
// the colour: where a peer's picture is drawn.
QRect colourBox(const QImage &image, const QRect &area, const QColor &colour)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); y += 4)
        for (int x = area.left(); x <= area.right(); x += 4)
            if (near(image.pixelColor(x, y), colour, 24))
                box |= QRect(x, y, 4, 4);
    return box;
}

// The near-white runs (the tiles' outlines) along row y between x0 and x1.
int outlineRuns(const QImage &image, int y, int x0, int x1)
{
    int runs = 0;
    bool inRun = false;
    for (int x = x0; x <= x1; ++x) {
        const bool white = near(image.pixelColor(x, y), QColor(255, 255, 255), 40);
        if (white && !inRun)
            ++runs;
        inRun = white;
    }
    return runs;
}

// Real pointer input on the X display (the XTEST extension, loaded at run
// time: the build carries no headers of it): the meeting program's window
// belongs to another process, so its buttons are clicked as a person would.
class FakePointer
{
public:
    FakePointer()
    {
        m_x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        m_xtst = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!m_x11 || !m_xtst)
            return;
        m_open = reinterpret_cast<Open>(dlsym(m_x11, "XOpenDisplay"));
        m_close = reinterpret_cast<Close>(dlsym(m_x11, "XCloseDisplay"));
        m_flush = reinterpret_cast<Close>(dlsym(m_x11, "XFlush"));
        m_motion = reinterpret_cast<Motion>(dlsym(m_xtst, "XTestFakeMotionEvent"));
        m_button = reinterpret_cast<Button>(dlsym(m_xtst, "XTestFakeButtonEvent"));
        if (m_open && m_close && m_flush && m_motion && m_button)
            m_display = m_open(nullptr);
    }
    ~FakePointer()
    {
        if (m_display)
            m_close(m_display);
        if (m_xtst)
            dlclose(m_xtst);
        if (m_x11)
            dlclose(m_x11);
    }
    bool ready() const { return m_display != nullptr; }
    void click(QPoint at)
    {
        // The control bar hides while the pointer rests: the first move
        // brings it back, the second lands on the shown button.
        m_motion(m_display, -1, at.x() - 1, at.y(), 0);
        m_flush(m_display);
        QTest::qWait(500);
        m_motion(m_display, -1, at.x(), at.y(), 0);
        m_flush(m_display);
        QTest::qWait(200);
        m_button(m_display, 1, 1, 0);
        m_button(m_display, 1, 0, 0);
        m_flush(m_display);
    }

private:
    using Open = void *(*)(const char *);
    using Close = int (*)(void *);
    using Motion = int (*)(void *, int, int, int, unsigned long);
    using Button = int (*)(void *, unsigned int, int, unsigned long);
    void *m_x11 = nullptr;
    void *m_xtst = nullptr;
    void *m_display = nullptr;
    Open m_open = nullptr;
    Close m_close = nullptr;
    Close m_flush = nullptr;
    Motion m_motion = nullptr;
    Button m_button = nullptr;
};

// The meeting window as Jolvern makes it (the layout component, the
// tool-bar components, then the window by name), on its main page but never
// mapped on the screen: its widget tree says where the buttons of the
// program's own window lie, at the display's ratio.
class WindowReplica
{
public:
    WindowReplica()
        : m_layout(RReflectFactory::getInstance().getObject("LurmontComponent"))
        , m_window(RReflectFactory::getInstance().getObject("RMainWindow"))
    {
        m_view = dynamic_cast<RIMainWindowView *>(m_window.get());
        m_widget = dynamic_cast<QWidget *>(m_window.get());
        feedSignRecordFacts(m_sign);
        if (!m_view || !m_widget)
            return;
        m_widget->setAttribute(Qt::WA_DontShowOnScreen);
        m_view->showTransitionPage(RIMainWindowView::ePage_Main, rudvane::eRoomState(2));
        m_view->showMainPage(std::string(), std::string(), false);
    }
    bool ready() const { return m_fed && m_widget && m_widget->isVisible(); }
    QSize size() const { return m_widget->size(); }
    // The centre of a button of the window, from the window's top left.
    QPoint offsetOf(QWidget *button) const
    {
        return button ? button->mapTo(m_widget, button->rect().center()) : QPoint(-1, -1);
    }
    QPoint videoButton() const { return offsetOf(m_video.cameraButton()); }
    QPoint layoutButton() const
    {
        auto *layout = dynamic_cast<Zq::RDaveVOView::LurmontComponent *>(m_layout.get());
        return offsetOf(layout ? layout->layoutButton() : nullptr);
    }
    // The layout window over the window as the Layout button opens it,
    // offering the layouts the meeting offers (the fixed ones, in the
    // layout presenter's order): the centre of its Change button, and of
    // the miniature of the layout at the index on the page Change opens,
    // from the window's top left.
    QPoint changeButton()
    {
        QWidget *dialog = openLayoutWindow();
        auto *change = dialog ? dialog->findChild<QWidget *>("changepushButton") : nullptr;
        return change ? offsetInDialog(dialog, change) : QPoint(-1, -1);
    }
    QPoint closeButton()
    {
        QWidget *dialog = openLayoutWindow();
        auto *close = dialog ? dialog->findChild<QWidget *>("btnClose") : nullptr;
        return close ? offsetInDialog(dialog, close) : QPoint(-1, -1);
    }
    QPoint layoutMiniature(int index)
    {
        QWidget *dialog = openLayoutWindow();
        auto *change = dialog ? dialog->findChild<QAbstractButton *>("changepushButton") : nullptr;
        if (!change)
            return QPoint(-1, -1);
        change->click();
        QList<QWidget *> items;
        for (auto *item : dialog->findChildren<RItemLayoutWidget *>())
            if (item->isVisibleTo(dialog))
                items.append(item);
        return index < items.size() ? offsetInDialog(dialog, items[index]) : QPoint(-1, -1);
    }

private:
    QWidget *openLayoutWindow()
    {
        auto *layout = dynamic_cast<Zq::RDaveVOView::LurmontComponent *>(m_layout.get());
        if (!layout)
            return nullptr;
        QWidget *dialog = layout->layoutWindow();
        dialog->setAttribute(Qt::WA_DontShowOnScreen);
        std::vector<rudvane::RRtcLayoutInfo> offered;
        for (int type : {0, 104, 1, 2, 3, 4, 1001, 6, 7, 8, 9, 10, 30, 13, 16}) {
            rudvane::RRtcLayoutInfo info;
            info.layoutStyle = type;
            rudvane::RRtcLayoutRect cell;
            cell.width = 94;
            cell.height = 56;
            cell.fwidth = cell.fheight = 1;
            info.rects.push_back(cell);
            offered.push_back(info);
        }
        layout->setAllLayouts(offered);
        // The layout shown now (the library's lecture layout): its preview
        // takes the window's middle.
        rudvane::RCurrentLayoutInfo current;
        current.layoutType = 104;
        layout->updateLayout(current, offered[1]);
        layout->showLayoutWidget(false);
        return dialog;
    }
    bool feedFacts()
    {
        // Which tool-bar buttons exist follows the program's own settings
        // file beside it: the replica reads that one, so its buttons lie
        // where the program's do.
        const QString programSettings =
            QFileInfo(QStringLiteral(JOLVERN)).dir().filePath(QStringLiteral("config/davevo.ini"));
        m_chat.setSettingsFile(programSettings);
        m_sign.setSettingsFile(programSettings);
        m_vote.setSettingsFile(programSettings);
        m_subtitle.setSettingsFile(programSettings);
        feedMeetingFacts(m_handup);
        feedMeetingFacts(m_chat);
        feedMeetingFacts(m_share);
        feedMeetingFacts(m_sign);
        feedMeetingFacts(m_vote);
        feedMeetingFacts(m_subtitle);
        feedMeetingFacts(m_moderator);
        feedMeetingFacts(m_audience);
        return true;
    }
    // The dialog is centred over the window.
    QPoint offsetInDialog(QWidget *dialog, QWidget *child) const
    {
        return child->mapTo(dialog, child->rect().center()) + dialog->pos() - m_widget->pos();
    }

    std::unique_ptr<RReflectBase> m_layout;
    Zq::RDaveVOView::RAudioComponent m_audio;
    Zq::RDaveVOView::RHandupComponent m_handup;
    Zq::RDaveVOView::RVideoComponent m_video;
    Zq::RDaveVOView::RChatComponent m_chat;
    // Every component Jolvern makes, in its order: each one the window
    // places moves the buttons after it.
    Zq::RDaveVOView::RParticipantComponent m_participants;
    Zq::RXcbWindowSource m_windowSource;
    Zq::RDaveVOView::RShareComponent m_share{&m_windowSource};
    Zq::RDaveVOView::RSignComponent m_sign;
    Zq::RDaveVOView::RVoteComponent m_vote;
    Zq::RDaveVOView::RRealtimesubtitleComponent m_subtitle;
    Zq::RDaveVOView::RDeviceSettingComponent m_deviceSetting;
    Zq::RDaveVOView::RStaticspageComponent m_statistics;
    Zq::RDaveVOView::RModeratorManageComponent m_moderator;
    Zq::RDaveVOView::RRecordComponent m_record;
    // Its button stays hidden outside the audience page.
    Zq::RDaveVOView::RAudientComponent m_audience;
    // As Jolvern, the components ask the meeting context before the window
    // is made.
    bool m_fed = feedFacts();
    std::unique_ptr<RReflectBase> m_window;
    RIMainWindowView *m_view = nullptr;
    QWidget *m_widget = nullptr;
};

} // namespace

TEST(JolvernRoadScreenTest, JoinShowsTheWindowLeaveHidesItAndASecondMeetingStartsClean)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X display of scripts/test.sh";

    // The loopback call's scene run.sh hands the meeting program: two peers
    // in every meeting (the program inherits the variable).
    qputenv("QUENLOR_LOOPBACK_SCENE", QUENLOR_LOOPBACK_SCENE);
    QTemporaryDir data;
    RLocalService service;
    RLocalService::Options options;
    options.dataDir = data.path();
    options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
    QString error;
    ASSERT_TRUE(service.start(options, error)) << qPrintable(error);
    const QSslConfiguration previousTls = QSslConfiguration::defaultConfiguration();
    QSslConfiguration tls = previousTls;
    tls.setCaCertificates(QSslCertificate::fromPath(service.caFile()));
    QSslConfiguration::setDefaultConfiguration(tls);
    Zq::Tls::setExtraCaFile(service.caFile().toStdString());
    RRazUvodaRestfulMgr::setRestfulDomain(service.address().toStdString());

    RDaveVOClient::destoryVideoClient();
    RDaveVOClient *client = RDaveVOClient::getInstance();
    client->setProgramPath(JOLVERN);
    Answers answers;
    client->setCallBack(&answers);
    slothjson::RSandripLoginReq_t request;
    request.account = "alice";
    request.password = "alice-local-1";
    request.type = "1";
    const slothjson::RSandripLoginRsp_t login = RRazUvodaRestfulMgr::update_loginV3Qt(request);
    ASSERT_EQ(login.result.code, "200") << login.result.des;
    RAccountInfo info;
    info.suid = login.suid;
    info.nickname = login.nickname;
    info.token = login.token;
    info.serverAddress = service.address().toStdString();
    client->setLoginInfo(info);

    // The window is centred on the screen: its title bar on top, its control
    // bar at the bottom, and between them the video area, the render widget
    // (black until a picture is drawn, as the screen around the window).
    const QRect g = screen->geometry();
    const QSize size = g.width() <= 1366 ? QSize(1056, 706) : QSize(1186, 782);
    const float r = g.width() > 1920 ? 1.5f : 1.0f;
    const QRect window(QPoint(g.center().x() - int(size.width() * r) / 2,
                              g.center().y() - int(size.height() * r) / 2),
                       QSize(int(size.width() * r), int(size.height() * r)));
    const QColor bar(30, 34, 38);
    const QPoint titleBar(window.center().x(), window.top() + 8);
    // Left of the peers' strip nothing is drawn.
    const QPoint emptyCell(window.left() + window.width() / 10,
                           window.top() + window.height() * 12 / 100);
    const QColor ada(0xd0, 0x40, 0x40);
    const QColor bo(0x40, 0x60, 0xd0);
    WindowReplica replica;
    ASSERT_TRUE(replica.ready());
    ASSERT_EQ(replica.size(), window.size()) << "the replica is not the program's window";
    ASSERT_TRUE(QRect(QPoint(0, 0), window.size()).contains(replica.videoButton()));
    for (int meeting = 1; meeting <= 2; ++meeting) {
        RoomConfiguration room;
        room.nickName = "Alice";
        ASSERT_EQ(client->joinMeeting("80018001", room), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return answers.answered >= meeting; }, 60000));
        ASSERT_EQ(answers.joined.load(), meeting);
        // The main page: the title bar over the video area, black where no
        // tile is (the joining page fills the middle with its own colour).
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const QImage now = grabRoot(nullptr);
                return near(now.pixelColor(titleBar), bar) &&
                       near(now.pixelColor(emptyCell), QColor(0, 0, 0));
            },
            30000))
            << "meeting " << meeting;
        // The library's lecture layout: the own tile large below, the two
        // peers' tiles side by side in a strip above it, each peer's
        // picture in his scene colour (the library subscribes to their
        // cameras and binds them to its rectangles).
        QRect adaBox, boBox;
        // Above the control bar (its Leave button is red too).
        const QRect videoArea(window.topLeft(), QSize(window.width(), window.height() * 78 / 100));
        const auto peersSeen = [&](const QImage &now) {
            adaBox = colourBox(now, videoArea, ada);
            boBox = colourBox(now, videoArea, bo);
            return adaBox.width() > 40 * r && adaBox.height() > 30 * r && boBox.width() > 40 * r &&
                   boBox.height() > 30 * r && !adaBox.intersects(boBox);
        };
        // Side by side in one row in the top quarter, one as tall as the
        // other.
        const auto inStrip = [&] {
            return qAbs(adaBox.center().y() - boBox.center().y()) < 8 * r &&
                   qAbs(adaBox.height() - boBox.height()) < 8 * r &&
                   adaBox.bottom() < window.top() + window.height() / 4 &&
                   boBox.bottom() < window.top() + window.height() / 4;
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return peersSeen(grabRoot(nullptr)); }, 30000))
            << "meeting " << meeting << ": the peers' pictures were not seen in their tiles";
        // (The library may lay the screen out more than once while the
        // room fills.)
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return peersSeen(grabRoot(nullptr)) && inStrip(); }, 30000))
            << "meeting " << meeting << ": the peers are not in one strip on top: Ada at "
            << adaBox.x() << "," << adaBox.y() << " " << adaBox.width() << "x" << adaBox.height()
            << ", Bo at " << boBox.x() << "," << boBox.y() << " " << boBox.width() << "x"
            << boBox.height();
        grabRoot(meeting == 1 ? "road-strip" : "road-strip-2");
        // Each tile has its outline: the strip's row crosses two, a row
        // through the own tile one.
        const int strip = adaBox.center().y();
        const int ownRow = window.top() + window.height() * 60 / 100;
        const int x0 = window.left() - 2;
        const int x1 = window.right() + 2;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const QImage now = grabRoot(nullptr);
                return outlineRuns(now, strip, x0, x1) == 4 &&
                       outlineRuns(now, ownRow, x0, x1) == 2;
            },
            30000))
            << "meeting " << meeting << ": the tiles' outlines were not seen";
        // The own tile's picture lies in the middle of the video area: the
        // camera the join asked for is open, its moving colour pattern
        // there.
        const QRect ownArea(window.left() + window.width() * 20 / 100,
                            window.top() + window.height() * 25 / 100, window.width() * 60 / 100,
                            window.height() * 50 / 100);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return colourfulPoints(grabRoot(nullptr), ownArea) >= 10; }, 30000))
            << "meeting " << meeting << ": the own tile shows no camera picture at the join";
        const QImage shot = grabRoot(meeting == 1 ? "road-main-page" : "road-main-page-2");
        if (meeting == 1) {
            // Video off: the own tile shows the skin's camera-off picture,
            // which the meeting program lays beside itself.
            const QPoint ownTile(window.left() + window.width() * 30 / 100,
                                 window.top() + window.height() * 60 / 100);
            // The Video button, where the window's own widget tree puts it.
            const QPoint videoButton = window.topLeft() + replica.videoButton();
            const QColor cameraOff(43, 47, 54);
            FakePointer pointer;
            ASSERT_TRUE(pointer.ready()) << "no XTEST on the display";
            pointer.click(videoButton);
            EXPECT_TRUE(waitForColour(ownTile, cameraOff, true, "road-camera-off"))
                << "the own tile did not show the camera-off picture";
            // Video on again: the camera opens and its moving colour pattern
            // replaces the picture.
            pointer.click(videoButton);
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return colourfulPoints(grabRoot(nullptr), ownArea) >= 10; }, 30000))
                << "the own tile shows no camera picture";
            const QImage on = grabRoot("road-camera-on");
            EXPECT_GE(colourfulPoints(on, ownArea), 10);
            EXPECT_FALSE(near(on.pixelColor(ownTile), cameraOff))
                << "the camera-off picture stayed";

            // Layout, Change, then the four-equal-cells layout (the sixth
            // offered) in the layout window: the library lays the screen
            // out again, and the peers' tiles leave the strip for cells of
            // their own, Bo's beside the own one on top, Ada's below.
            const QRect stripAda = adaBox;
            const QRect stripBo = boBox;
            const auto pick = [&](int index, const char *name) {
                pointer.click(window.topLeft() + replica.layoutButton());
                pointer.click(window.topLeft() + replica.changeButton());
                const QPoint miniature = replica.layoutMiniature(index);
                ASSERT_TRUE(QRect(QPoint(0, 0), window.size()).contains(miniature)) << name;
                pointer.click(window.topLeft() + miniature);
            };
            pick(5, "four cells");
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return peersSeen(grabRoot(nullptr)) &&
                           adaBox.height() > 2 * stripAda.height() &&
                           boBox.height() > 2 * stripBo.height() && adaBox.top() > boBox.bottom() &&
                           adaBox.right() < boBox.left();
                },
                30000))
                << "the tiles did not move to the four cells: Ada at " << adaBox.x() << ","
                << adaBox.y() << " " << adaBox.width() << "x" << adaBox.height() << ", Bo at "
                << boBox.x() << "," << boBox.y() << " " << boBox.width() << "x" << boBox.height();
            grabRoot("road-layout-four");
            // And back to the lecture layout (the second offered), which
            // the next meeting starts with; the layout window closed.
            pick(1, "lecture");
            pointer.click(window.topLeft() + replica.closeButton());
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return peersSeen(grabRoot(nullptr)) && inStrip() &&
                           adaBox.height() < stripAda.height() + 8 * r &&
                           colourfulPoints(grabRoot(nullptr), ownArea) >= 10;
                },
                30000))
                << "the tiles did not return to the lecture layout";
            grabRoot("road-layout-lecture");
        }
        EXPECT_EQ(outlineRuns(shot, strip, x0, x1), 4) << "the strip's row";
        EXPECT_EQ(outlineRuns(shot, ownRow, x0, x1), 2) << "the own tile's row";
        EXPECT_TRUE(near(shot.pixelColor(titleBar), bar)) << "title bar";
        EXPECT_TRUE(near(shot.pixelColor(window.left() - 4, window.center().y()), QColor(0, 0, 0)))
            << "outside the window";

        client->leaveMeeting();
        ASSERT_TRUE(QTest::qWaitFor([&] { return answers.left >= meeting; }, 60000));
        EXPECT_TRUE(waitForColour(titleBar, bar, false, meeting == 1 ? "road-left" : nullptr))
            << "meeting " << meeting;
    }

    RDaveVOClient::destoryVideoClient();
    service.stop();
    QSslConfiguration::setDefaultConfiguration(previousTls);
    Zq::Tls::setExtraCaFile("");
}
