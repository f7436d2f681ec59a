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
#include "messages/RSandripLoginReq_t.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "platform/plugincore/VideoClientCallBack.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"
#include "programs/meeting/tests/VideoClientAnswers.h"
#include "restclient/operations/RRazUvodaRestfulMgr.h"
#include "testsupport/MeetingWindowReplica.h"
#include "testsupport/RootImage.h"
#include "testsupport/ScreenshotChecks.h"
#include "testsupport/XTestInput.h"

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
#include <functional>
#include <memory>
#include <vector>

namespace {

QImage grabRoot(const char *name)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QImage image = screen->grabWindow(0).toImage();
    // Jolvern's windows are another process's: the capture is checked as
    // pixels (drawn, not black), its texts by the test's own checks.
    if (name)
        testsupport::screenshots::expectShot(nullptr, image, QString::fromLatin1(name));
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

// The bounding box of the largest connected patch of points of the area
// (every fourth pixel) that show the colour: where a peer's picture is
// drawn. Small marks of a like colour elsewhere (a muted microphone's red
// mark on a tile) are patches of their own and do not count.
QRect colourBox(const QImage &image, const QRect &area, const QColor &colour)
{
    const int columns = (area.width() + 3) / 4;
    const int rows = (area.height() + 3) / 4;
    if (columns <= 0 || rows <= 0)
        return QRect();
    std::vector<char> shows(static_cast<size_t>(columns) * rows, 0);
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i)
            shows[static_cast<size_t>(j) * columns + i] =
                near(image.pixelColor(area.left() + 4 * i, area.top() + 4 * j), colour, 24);
    QRect best;
    int bestCount = 0;
    std::vector<int> stack;
    for (int start = 0; start < columns * rows; ++start) {
        if (!shows[static_cast<size_t>(start)])
            continue;
        QRect box;
        int count = 0;
        stack.assign(1, start);
        shows[static_cast<size_t>(start)] = 0;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            const int i = at % columns, j = at / columns;
            box |= QRect(area.left() + 4 * i, area.top() + 4 * j, 4, 4);
            ++count;
            const int next[4][2] = {{i - 1, j}, {i + 1, j}, {i, j - 1}, {i, j + 1}};
            for (const auto &n : next) {
                if (n[0] < 0 || n[0] >= columns || n[1] < 0 || n[1] >= rows)
                    continue;
                const size_t k = static_cast<size_t>(n[1]) * columns + n[0];
                if (shows[k]) {
                    shows[k] = 0;
                    stack.push_back(n[1] * columns + n[0]);
                }
            }
        }
        if (count > bestCount) {
            bestCount = count;
            best = box;
        }
    }
    return best;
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

// Whether the screen's area shows the picture: nearly all of its opaque
// pixels (what a widget paints itself: where it lets the window's background
// through, the picture is transparent and the screen may show anything).
bool shows(const QImage &screen, const QRect &area, const QImage &picture)
{
    if (picture.isNull() || picture.size() != area.size() || !screen.rect().contains(area))
        return false;
    const QImage wanted = picture.convertToFormat(QImage::Format_ARGB32);
    int opaque = 0, seen = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            const QRgb pixel = wanted.pixel(x, y);
            if (qAlpha(pixel) < 255)
                continue;
            ++opaque;
            seen +=
                near(screen.pixelColor(area.left() + x, area.top() + y), QColor(pixel), 24) ? 1 : 0;
        }
    return opaque >= 20 && seen * 100 >= opaque * 85;
}

// Whether the screen's area shows nearly what it showed in `before` (a
// picture of the same area).
bool showsAgain(const QImage &screen, const QRect &area, const QImage &before)
{
    if (before.size() != area.size() || !screen.rect().contains(area))
        return false;
    int same = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            same += near(screen.pixelColor(area.left() + x, area.top() + y),
                         before.pixelColor(x, y), 24)
                        ? 1
                        : 0;
    return same * 10 >= area.width() * area.height() * 9;
}

using testsupport::WindowTarget;

// A channel's difference from the background that a faint drawing makes.
constexpr int kFaint = 12;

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
    meetingtest::VideoClientAnswers answers;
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
    // The title bar's colour: the home window's light bars.
    const QColor bar(255, 255, 255);
    const QPoint titleBar(window.center().x(), window.top() + 8);
    // Left of the peers' strip nothing is drawn.
    const QPoint emptyCell(window.left() + window.width() / 10,
                           window.top() + window.height() * 12 / 100);
    const QColor ada(0xd0, 0x40, 0x40);
    const QColor bo(0x40, 0x60, 0xd0);
    // The replica takes the program's catalogue of texts, as the program.
    bool textsLoaded = false;
    testsupport::MeetingWindowReplica replica{QStringLiteral(JOLVERN), &textsLoaded};
    ASSERT_TRUE(textsLoaded);
    ASSERT_TRUE(replica.ready());
    ASSERT_EQ(replica.size(), window.size()) << "the replica is not the program's window";
    ASSERT_TRUE(QRect(QPoint(0, 0), window.size()).contains(replica.videoButton().area));
    ASSERT_TRUE(QRect(QPoint(0, 0), window.size()).contains(replica.besideTheButtons()));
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
            // The buttons where the window's own widget tree puts them, each
            // clicked once the screen shows it drawn (the layout window's
            // while the screen also shows that window up).
            testsupport::XTestInput pointer;
            const auto screenNow = [] { return grabRoot(nullptr); };
            const QPoint wake = window.topLeft() + replica.besideTheButtons();
            const auto onTheBar = [&](const WindowTarget &target) {
                const QRect area = target.area.translated(window.topLeft());
                return [area](const QImage &now) { return testsupport::drawnOver(now, area); };
            };
            const auto clickOnTheBar = [&](const WindowTarget &target, const char *name) {
                EXPECT_TRUE(pointer.clickWhenShown(wake, window.topLeft() + target.centre(),
                                                   screenNow, onTheBar(target)))
                    << "the control bar did not show its " << name << " button";
            };
            const WindowTarget videoButton = replica.videoButton();
            const QColor cameraOff(43, 47, 54);
            ASSERT_TRUE(pointer.ready()) << "no XTEST on the display";
            clickOnTheBar(videoButton, "Video");
            EXPECT_TRUE(waitForColour(ownTile, cameraOff, true, "road-camera-off"))
                << "the own tile did not show the camera-off picture";
            // Video on again: the camera opens and its moving colour pattern
            // replaces the picture.
            clickOnTheBar(videoButton, "Video");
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
            // The layout window is up while the screen shows its title bar
            // as the replica draws it (the replica's buttons take other
            // colours than the program's skin gives them, the title bar
            // the same).
            const WindowTarget close = replica.closeButton();
            ASSERT_FALSE(close.picture.isNull());
            const auto layoutWindowUp = [&](const QImage &now) {
                return shows(now, close.area.translated(window.topLeft()), close.picture);
            };
            const auto pick = [&](int index, const char *name) {
                clickOnTheBar(replica.layoutButton(), "Layout");
                const WindowTarget change = replica.changeButton();
                const QRect changeArea = change.area.translated(window.topLeft());
                EXPECT_TRUE(pointer.clickWhenShown(
                    wake, window.topLeft() + change.centre(), screenNow,
                    [&](const QImage &now) {
                        return layoutWindowUp(now) && testsupport::drawnOver(now, changeArea);
                    }))
                    << name << ": the layout window did not show its Change button";
                const QImage changeShown = pointer.seen().copy(changeArea);
                const WindowTarget miniature = replica.layoutMiniature(index);
                ASSERT_TRUE(QRect(QPoint(0, 0), window.size()).contains(miniature.area))
                    << name << " " << miniature.area.x() << "," << miniature.area.y() << " "
                    << miniature.area.width() << "x" << miniature.area.height();
                // The page of miniatures is up once the Change button has
                // left its place and the miniature is drawn (light grey panes
                // on the white body: a faint drawing).
                const QRect miniatureArea = miniature.area.translated(window.topLeft());
                EXPECT_TRUE(pointer.clickWhenShown(
                    wake, window.topLeft() + miniature.centre(), screenNow,
                    [&](const QImage &now) {
                        return layoutWindowUp(now) && !showsAgain(now, changeArea, changeShown) &&
                               testsupport::drawnOver(now, miniatureArea, kFaint);
                    }))
                    << name << ": the layout window did not show its miniatures";
            };
            pick(5, "four cells");
            // The own picture takes the first cell; the peers take the two
            // cells beside and below it, the speaking one (Ada) the earlier.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return peersSeen(grabRoot(nullptr)) &&
                           adaBox.height() > 2 * stripAda.height() &&
                           boBox.height() > 2 * stripBo.height() && boBox.top() > adaBox.bottom() &&
                           boBox.right() < adaBox.left();
                },
                30000))
                << "the tiles did not move to the four cells: Ada at " << adaBox.x() << ","
                << adaBox.y() << " " << adaBox.width() << "x" << adaBox.height() << ", Bo at "
                << boBox.x() << "," << boBox.y() << " " << boBox.width() << "x" << boBox.height();
            grabRoot("road-layout-four");
            // And back to the lecture layout (the second offered), which
            // the next meeting starts with; the layout window closed.
            pick(1, "lecture");
            EXPECT_TRUE(pointer.clickWhenShown(wake, window.topLeft() + close.centre(), screenNow,
                                               layoutWindowUp))
                << "the layout window did not show its close button";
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
        // Left, the window is gone and the screen bare: nothing to keep.
        EXPECT_TRUE(waitForColour(titleBar, bar, false, nullptr)) << "meeting " << meeting;
    }

    RDaveVOClient::destoryVideoClient();
    service.stop();
    QSslConfiguration::setDefaultConfiguration(previousTls);
    Zq::Tls::setExtraCaFile("");
}
