// What a user sees of the small-video strip in a meeting as Jolvern runs it,
// on the X display of scripts/test.sh: with the two peers in the strip, the
// strip shows inside the meeting window with both rectangles drawn in it;
// while the user shares a screen, the small window shows the others.
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/meetingcore/ZQPaasEngineImpl.h"
#include "meetingui/presenters/RMeetingPresenters.h"
#include "meetingui/presenters/RRenderBusiness.h"
#include "meetingui/sharewindow/PelmarkShareTopBarWidget.h"
#include "meetingui/video/RSmallVideoWidget.h"
#include "programs/meeting/tests/JoinedMeeting.h"
#include "programs/meeting/tests/ShownMeeting.h"
#include "programs/meeting/tests/StripLayout.h"
#include "qtcore/reflect/RReflectFactory.h"
#include "qtcore/views/RIMainWindowView.h"
#include "render/RRazUvodaRender.h"
#include "rtcbusiness/meeting/facade/LurmontCallBack.h"
#include "rtcbusiness/meeting/facade/LurmontMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "testsupport/GtestWait.h"
#include "testsupport/LoopbackMeeting.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

using testsupport::LoopbackMeeting;
using Zq::RDaveVOPresenter::Param;
using Zq::RDaveVOPresenter::ZQPaasEngineImpl;
using Zq::RDaveVOView::RMainWindow;
using Zq::RDaveVOView::RSmallVideoComponent;

namespace {

// The layout files the program ships, as they lie beside it in its folder,
// and the meeting program's own library settings, which choose the
// selection that subscribes the peers' cameras. Call it through
// ASSERT_NO_FATAL_FAILURE before join().
void placeShippedSettings(meetingtest::JoinedMeeting &m)
{
    ASSERT_TRUE(m.meeting.dir.isValid());
    const QDir shipped(QString::fromUtf8(QUENLOR_SHIPPED_LAYOUTXML));
    const QString folder = m.meeting.dir.filePath(QStringLiteral("config/layoutxml"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString &name : shipped.entryList({QStringLiteral("*.xml")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(shipped.filePath(name), QDir(folder).filePath(name)))
            << name.toStdString();
    const QDir rtc(QString::fromUtf8(QUENLOR_SHIPPED_RTC_CONFIG));
    const QString rtcFolder = m.meeting.dir.filePath(QStringLiteral("config/xml/RTCConfig"));
    ASSERT_TRUE(QDir().mkpath(rtcFolder));
    for (const QString &name : rtc.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(rtc.filePath(name), QDir(rtcFolder).filePath(name)))
            << name.toStdString();
}

// Where a picture of one colour lies in a shot, within an area: the rows
// that colour fills for a good part of the area's width (a few points of the
// colour elsewhere, in the own camera's test picture, count for nothing),
// as a box as wide as its widest row.
struct ColourBox
{
    QRect box;
    int count = 0;
};

ColourBox colourBox(const QImage &image, const QRect &area, QRgb colour)
{
    ColourBox out;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int first = -1;
        int last = -1;
        int inRow = 0;
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (std::abs(qRed(c) - qRed(colour)) <= 24 &&
                std::abs(qGreen(c) - qGreen(colour)) <= 24 &&
                std::abs(qBlue(c) - qBlue(colour)) <= 24) {
                first = first < 0 ? x : first;
                last = x;
                ++inRow;
            }
        }
        if (inRow * 5 < area.width() * 2)
            continue;
        out.box |= QRect(first, y, last - first + 1, 1);
        out.count += inRow;
    }
    return out;
}

} // namespace

TEST(SmallVideoScreen, TheStripShowsInTheWindowWithBothRectanglesDrawn)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X display of scripts/test.sh";
    LoopbackMeeting meeting;
    ASSERT_TRUE(meeting.dir.isValid());
    meeting.stage(meetingtest::kAdaAndBo);

    RSmallVideoComponent smallVideo;
    std::unique_ptr<RReflectBase> windowObject(
        RReflectFactory::getInstance().getObject("RMainWindow"));
    auto *window = dynamic_cast<RMainWindow *>(windowObject.get());
    ASSERT_NE(window, nullptr);
    meetingtest::StripLayout layout;
    Param views;
    views.mainWindowView = window;
    views.smallVideoView = &smallVideo;
    views.layoutSource = &layout;
    ZQPaasEngineImpl *engine = meeting.open(views);
    ASSERT_TRUE(engine->initialize(meeting.configuration()));
    Zq::RDaveVOView::RSmallVideoWidget *strip = smallVideo.window();
    ASSERT_NE(strip, nullptr);

    ASSERT_NO_FATAL_FAILURE(meetingtest::showAndJoin(meeting, window));
    window->showTransitionPage(RIMainWindowView::ePage_Main, 2);
    window->showMainPage(std::string(), std::string(), false);
    const std::shared_ptr<Param> param = engine->param();
    layout.own = param->roomControlMgr->getUserId(rudvane::eRUserIdType(4));
    ASSERT_NE(layout.own, 0);
    rudvane::LurmontMgr *layouts = param->rtcRoot->getLayoutMgr();
    ASSERT_NE(layouts, nullptr);
    ASSERT_NE(layouts->getCallBack(), nullptr);
    Zq::RDaveVOPresenter::RRenderBusiness *render = engine->presenters()->render();
    ASSERT_TRUE(QTest::qWaitFor([&] { return render->smallVideoWanted(); }, 30000))
        << "the library's layout never wanted the strip";
    layouts->getCallBack()->onWindowsChannelCountChanged(2);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return strip->isVisible() && strip->rectCount() == 2; }, 30000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(strip, ::testsupport::kWaitLimitMs));
    // The strip took its size for the two rectangles; the layout is laid
    // out again at that size, as the library does when a view's size changes.
    render->slot_LayoutChanged();

    // The strip's video area as the X server shows it: the outline of each
    // of its two rectangles drawn across it, the upper one's along its top
    // and the lower one's across its middle, and no outline between them.
    QWidget *video = strip->findChild<QWidget *>(QStringLiteral("LectureScreen"));
    ASSERT_NE(video, nullptr);
    const auto whiteIn = [](const QImage &shot, int x, int fromY, int toY) {
        for (int y = fromY; y <= toY; ++y)
            if (shot.valid(x, y) && qGray(shot.pixel(x, y)) > 230)
                return true;
        return false;
    };
    QImage shot;
    const bool drawn = QTest::qWaitFor(
        [&] {
            shot = strip->screen()->grabWindow(strip->winId()).toImage();
            const QRect area(video->mapTo(strip, QPoint(0, 0)), video->size());
            const int x = area.center().x();
            const int half = area.top() + area.height() / 2;
            return whiteIn(shot, x, area.top(), area.top() + 3) &&
                   whiteIn(shot, x, half - 3, half + 3) &&
                   !whiteIn(shot, x, area.top() + area.height() / 4 - 3,
                            area.top() + area.height() / 4 + 3);
        },
        30000);
    if (!drawn && !qEnvironmentVariableIsEmpty("QUENLOR_SCREENSHOT_DIR"))
        shot.save(QDir(qEnvironmentVariable("QUENLOR_SCREENSHOT_DIR")).filePath("strip.png"));
    EXPECT_TRUE(drawn) << "the strip's two rectangles are not drawn in it";
    // Inside the meeting window.
    EXPECT_TRUE(window->frameGeometry().contains(strip->frameGeometry()));

    window->signal_leaveMeet();
    engine->leaveRoom();
    EXPECT_TRUE(QTest::qWaitFor([&] { return meeting.answers.left > 0; }, 30000));
    meeting.close();
    window->hide();
}

// While the user shares a screen, the small video window in front of the
// share shows the others' videos, laid out by the library from the layout
// files the program ships (as they lie beside it in its folder).
TEST(SmallVideoScreen, WhileSharingTheSmallWindowShowsTheOthersVideos)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X display of scripts/test.sh";
    meetingtest::JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(placeShippedSettings(m));
    ASSERT_NO_FATAL_FAILURE(m.join());
    ASSERT_NO_FATAL_FAILURE(m.shareFirstScreen());

    Zq::RDaveVOView::RSmallVideoWidget *strip = m.ui->smallVideo.window();
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip->isVisible(); }, 30000))
        << "the small video window never showed during the share";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(strip, ::testsupport::kWaitLimitMs));
    QWidget *video = strip->findChild<QWidget *>(QStringLiteral("LectureScreen"));
    ASSERT_NE(video, nullptr);

    // The window's video area as the X server shows it (read from the root
    // window: the small window is a tool window over the share): a good
    // part of it the tiles' pictures and outlines, not the black of an
    // empty render area.
    QImage shot;
    double lit = 0;
    const bool shown = QTest::qWaitFor(
        [&] {
            shot = strip->screen()->grabWindow(0).toImage();
            const QRect area =
                QRect(video->mapToGlobal(QPoint(0, 0)) - strip->screen()->geometry().topLeft(),
                      video->size()) &
                shot.rect();
            if (area.isEmpty())
                return false;
            int count = 0;
            int all = 0;
            for (int y = area.top(); y <= area.bottom(); y += 2)
                for (int x = area.left(); x <= area.right(); x += 2, ++all)
                    if (qGray(shot.pixel(x, y)) > 24)
                        ++count;
            lit = static_cast<double>(count) / all;
            return lit > 0.15;
        },
        30000);
    EXPECT_TRUE(shown) << "the small video window stays dark during the share (lit part " << lit
                       << ")";

    // And the others' pictures in their tiles, not only their outlines and
    // names over black: the scene's peers send their colours, each filling a
    // good part of one of the window's three tiles (the own camera's test
    // picture holds a few points of either colour too).
    const auto bestTile = [&](const QImage &image, QRgb colour) {
        const QRect area =
            QRect(video->mapToGlobal(QPoint(0, 0)) - strip->screen()->geometry().topLeft(),
                  video->size()) &
            image.rect();
        double best = 0;
        const int tileHeight = area.height() / 3;
        for (int tile = 0; tile < 3 && tileHeight > 0; ++tile) {
            int seen = 0;
            int all = 0;
            for (int y = area.top() + tile * tileHeight; y < area.top() + (tile + 1) * tileHeight;
                 y += 2)
                for (int x = area.left(); x <= area.right(); x += 2, ++all) {
                    const QRgb c = image.pixel(x, y);
                    seen += std::abs(qRed(c) - qRed(colour)) <= 24 &&
                                    std::abs(qGreen(c) - qGreen(colour)) <= 24 &&
                                    std::abs(qBlue(c) - qBlue(colour)) <= 24
                                ? 1
                                : 0;
                }
            best = std::max(best, all ? static_cast<double>(seen) / all : 0.0);
        }
        return best;
    };
    double ada = 0;
    double bo = 0;
    const bool peers = QTest::qWaitFor(
        [&] {
            shot = strip->screen()->grabWindow(0).toImage();
            ada = bestTile(shot, qRgb(0xd0, 0x40, 0x40));
            bo = bestTile(shot, qRgb(0x40, 0x60, 0xd0));
            return ada > 0.3 && bo > 0.3;
        },
        30000);
    if ((!shown || !peers) && !qEnvironmentVariableIsEmpty("QUENLOR_SCREENSHOT_DIR"))
        shot.save(QDir(qEnvironmentVariable("QUENLOR_SCREENSHOT_DIR")).filePath("share-strip.png"));
    EXPECT_TRUE(peers)
        << "the peers' tiles in the small video window show no picture (Ada's colour " << ada
        << " of her best tile, Bo's " << bo << ")";
}

// With four in the meeting the small window during the own share holds four
// tiles, each whole: the window is as tall as four tiles, and the last of
// them (Alice's) is not cut off at the window's bottom edge.
TEST(SmallVideoScreen, WhileSharingWithFourInTheMeetingEveryTileIsWhole)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X display of scripts/test.sh";
    meetingtest::JoinedMeeting m;
    m.scene = R"({"*": {"entry": "admit", "peers": [
             {"suid": 9001, "name": "Ada", "colour": "#d04040", "mic": true, "camera": true},
             {"suid": 9002, "name": "Bo", "colour": "#4060d0", "mic": false, "camera": true},
             {"suid": 9003, "name": "Alice", "colour": "#30b040", "mic": false, "camera": true}]}})";
    ASSERT_NO_FATAL_FAILURE(placeShippedSettings(m));
    ASSERT_NO_FATAL_FAILURE(m.join());
    ASSERT_NO_FATAL_FAILURE(m.shareFirstScreen());

    Zq::RDaveVOView::RSmallVideoWidget *strip = m.ui->smallVideo.window();
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip->isVisible(); }, 30000))
        << "the small video window never showed during the share";
    EXPECT_TRUE(QTest::qWaitFor([&] { return strip->rectCount() == 4; }, 30000))
        << "the small window holds " << strip->rectCount() << " tiles, not the four";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(strip, ::testsupport::kWaitLimitMs));
    QWidget *video = strip->findChild<QWidget *>(QStringLiteral("LectureScreen"));
    ASSERT_NE(video, nullptr);

    // Each peer's picture fills a tile of the tiles' shape (16:9 within the
    // outline), and the tile ends inside the video area.
    const struct Peer
    {
        const char *name;
        QRgb colour;
    } peers[] = {{"Ada", qRgb(0xd0, 0x40, 0x40)},
                 {"Bo", qRgb(0x40, 0x60, 0xd0)},
                 {"Alice", qRgb(0x30, 0xb0, 0x40)}};
    QImage shot;
    QRect area;
    ColourBox seen[3];
    const auto allShown = [&] {
        shot = strip->screen()->grabWindow(0).toImage();
        area = QRect(video->mapToGlobal(QPoint(0, 0)) - strip->screen()->geometry().topLeft(),
                     video->size()) &
               shot.rect();
        if (area.isEmpty())
            return false;
        bool all = true;
        for (int i = 0; i < 3; ++i) {
            seen[i] = colourBox(shot, area, peers[i].colour);
            all = all && seen[i].count > area.width() * area.width() / 8;
        }
        return all;
    };
    const bool shown = QTest::qWaitFor(allShown, 30000);
    if (!qEnvironmentVariableIsEmpty("QUENLOR_SCREENSHOT_DIR"))
        shot.copy(area.adjusted(-4, -40, 4, 4))
            .save(QDir(qEnvironmentVariable("QUENLOR_SCREENSHOT_DIR"))
                      .filePath("share-strip-four.png"));
    ASSERT_TRUE(shown) << "not every peer's picture shows in the small window";
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(peers[i].name);
        const QRect &box = seen[i].box;
        EXPECT_LT(box.bottom(), area.bottom()) << "the tile runs into the window's bottom edge";
        EXPECT_GE(box.height(), box.width() * 9 / 16 - 6)
            << "the tile is cut off: " << box.width() << " x " << box.height();
    }
}

// After the own share, stopped by the share bar's stop as the user clicks
// it, the meeting window is back in the library's speaker layout, whose
// strip its own video area draws: the small window, which held the others
// during the share, goes rather than stand empty over the video area.
TEST(SmallVideoScreen, AfterTheShareTheSmallWindowGoesWhenTheVideoAreaDrawsTheStrip)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X display of scripts/test.sh";
    meetingtest::JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(placeShippedSettings(m));
    ASSERT_NO_FATAL_FAILURE(m.join());
    RMainWindow *window = m.ui->meetingWindow();
    ASSERT_NO_FATAL_FAILURE(m.shareFirstScreen());
    Zq::RDaveVOView::RSmallVideoWidget *strip = m.ui->smallVideo.window();
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return strip->isVisible() && strip->rectCount() > 0; }, 30000))
        << "the small video window never showed during the share";

    QWidget *top = m.ui->shareWindow()->shareBar()->topBar();
    auto *stop = top->findChild<QWidget *>(QStringLiteral("stopButton"));
    ASSERT_NE(stop, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stop->isVisible(); }, 30000));
    QTest::mouseClick(stop, Qt::LeftButton, {}, stop->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }, 30000))
        << "the meeting window stayed hidden after the share stopped";

    // The peers are back in the video area's strip, none in the small window's.
    Zq::RRazUvodaRender *small = m.engine->smallRender();
    Zq::RRazUvodaRender *main = m.engine->mainRender();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return small->rects().empty() && main->rects().size() >= 3; }, 30000))
        << "the small window draws " << small->rects().size() << " rectangles, the video area "
        << main->rects().size();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !strip->isVisible(); }, 30000))
        << "an empty small window of " << strip->rectCount() << " rectangles stands over the "
        << "video area";
    EXPECT_FALSE(strip->isVisible());
}
