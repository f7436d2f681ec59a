// The statistics window in a meeting on the loopback call, on a real X
// display (Xvfb): the meeting engine joins through the RTC library and a
// local HTTPS stand-in into a room with two camera peers; the main window
// asks for the statistics, and the window fills with what the media
// stand-in really carries: the user's send rows, the bandwidth estimates
// and a row for each peer's stream, named as the peer. Captures go to
// $QUENLOR_SCREENSHOT_DIR when it is set.
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/ZQPaasEngineImpl.h"
#include "meetingui/settings/RAudioComponent.h"
#include "meetingui/settings/RPanelRecvStreamInfo.h"
#include "meetingui/settings/RPanelStatisticAudioItem.h"
#include "meetingui/settings/RPanelStatisticAudioPage.h"
#include "meetingui/settings/RPanelStatisticAudioTitle.h"
#include "meetingui/settings/RPanelStatisticVideoPage.h"
#include "meetingui/settings/RPanelStatisticsSynopsisPage.h"
#include "meetingui/settings/RStaticspageComponent.h"
#include "meetingui/settings/RVideoComponent.h"
#include "qtcore/reflect/RReflectFactory.h"
#include "qtcore/views/RIMainWindowView.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "testsupport/GtestWait.h"
#include "testsupport/LoopbackMeeting.h"
#include "testsupport/ScreenshotChecks.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <vector>

using testsupport::LoopbackMeeting;
using Zq::RDaveVOPresenter::Param;
using Zq::RDaveVOPresenter::ZQPaasEngineImpl;
using Zq::RDaveVOView::RPanelRecvStreamInfo;
using Zq::RDaveVOView::RPanelStatisticAudioItem;

namespace {

QImage capture(QWidget *widget, const char *name)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const QImage image = widget->grab().toImage();
    testsupport::screenshots::expectShot(widget, image, QString::fromLatin1(name));
    return image;
}

// The visible receive rows of the Video page whose frame rate was counted,
// by name.
std::set<QString> countedPeers(RPanelRecvStreamInfo *window)
{
    std::set<QString> names;
    for (RPanelStatisticAudioItem *row : window->videoPage()->recvRows())
        if (!row->isHidden() && row->columnText(4).toInt() > 0 && row->columnText(2).toInt() > 0)
            names.insert(row->columnText(1));
    return names;
}

// Where each column's label of a table row begins, in the window.
std::vector<int> columnLefts(QWidget *row, QWidget *window)
{
    std::vector<int> lefts;
    for (QLabel *label : row->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        lefts.push_back(label->mapTo(window, QPoint()).x());
    return lefts;
}

// The captions of a title row that do not fit their columns.
QStringList cutCaptions(QWidget *title)
{
    QStringList cut;
    for (QLabel *label : title->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        if (label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width())
            cut << label->text();
    return cut;
}

} // namespace

TEST(StatisticsMeetingScreen, TheWindowShowsTheOwnAndThePeersStreamsOfTheLoopbackCall)
{
    LoopbackMeeting meeting;
    ASSERT_TRUE(meeting.dir.isValid());
    meeting.stage(R"({"*": {"entry": "admit", "peers": [
             {"suid": 9001, "name": "Ada", "colour": "#d04040", "mic": true, "camera": true},
             {"suid": 9002, "name": "Bo", "colour": "#4060d0", "mic": false, "camera": true}]}})");
    // As the meeting program ships: the version-4 selection subscribes to
    // the peers' streams.
    const QTemporaryDir &dir = meeting.dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("config/xml/RTCConfig"));
    std::ofstream(dir.filePath("config/xml/RTCConfig/layout.prop.ini").toStdString())
        << "[common]\nversion=\n";
    std::ofstream(dir.filePath("config/xml/RTCConfig/RTC.xml").toStdString())
        << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<RTC>\n"
        << "<module name=\"Lurmont\" type=\"layout\">"
        << "<property name=\"version\">v4</property></module>\n</RTC>\n";

    // As the meeting program makes them: the components, then the window.
    Zq::RDaveVOView::RAudioComponent audio;
    Zq::RDaveVOView::RVideoComponent video;
    Zq::RDaveVOView::RStaticspageComponent statistics;
    std::unique_ptr<RReflectBase> windowObject(
        RReflectFactory::getInstance().getObject("RMainWindow"));
    auto *window = dynamic_cast<RIMainWindowView *>(windowObject.get());
    ASSERT_NE(window, nullptr);

    Param views;
    views.mainWindowView = window;
    views.audioView = &audio;
    views.videoView = &video;
    views.staticsPageView = &statistics;
    ZQPaasEngineImpl *engine = meeting.open(views);
    ASSERT_TRUE(engine->initialize(meeting.configuration()));
    ASSERT_NE(engine->param()->staticsPageCallBack, nullptr);

    meeting.joinRoom();
    ASSERT_TRUE(QTest::qWaitFor([&] { return meeting.answers.answered > 0; }, 30000));
    ASSERT_EQ(meeting.answers.joined, 1);
    Zq::RDaveVOPresenter::RDaveVOContext &context =
        Zq::RDaveVOPresenter::RDaveVOContext::instance();
    ASSERT_TRUE(QTest::qWaitFor([&] { return context.isInMeeting(); }, 30000));

    // The meeting window asks for the statistics: the window opens and its
    // presenter switches the library's statistics on.
    window->signal_showStaticspageWidget();
    RPanelRecvStreamInfo *panel = statistics.window();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel, ::testsupport::kWaitLimitMs));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return countedPeers(panel) == std::set<QString>{"Ada", "Bo"};
        },
        30000))
        << countedPeers(panel).size() << " peers' streams counted";
    // The user's own audio and the estimates of the link.
    RPanelStatisticAudioItem *audioSent = panel->audioPage()->sendRow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return audioSent->columnText(3) == "48000"; }, 30000))
        << audioSent->columnText(3).toStdString();
    EXPECT_EQ(audioSent->columnText(1), "OPUS");
    EXPECT_TRUE(panel->generalPage()->label("label_uplinkbandwidth")->text().endsWith("4000"))
        << panel->generalPage()->label("label_uplinkbandwidth")->text().toStdString();
    EXPECT_TRUE(panel->generalPage()->label("label_downlinkbandwidth")->text().endsWith("4000"));
    // The peers' audio, one row each.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return panel->audioPage()->recvRow(9001) && panel->audioPage()->recvRow(9002); },
        30000));
    // The call's mixed audio names no sender.
    if (RPanelStatisticAudioItem *mixed = panel->audioPage()->recvRow(0)) {
        EXPECT_EQ(mixed->columnText(5), "--");
    }
    // The general tab's picture size: the camera's, or "--" while the
    // device manager cannot tell it; never "0x0".
    QLabel *size = panel->generalPage()->label("label_resolutionratio_Num");
    const QRegularExpression picture(QStringLiteral("^([1-9][0-9]*x[1-9][0-9]*|--)$"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return picture.match(size->text()).hasMatch(); }, 30000))
        << size->text().toStdString();

    panel->slot_BtnGeneralClicked();
    ASSERT_EQ(panel->currentTab(), 2);
    for (RPanelStatisticAudioItem *row : panel->videoPage()->recvRows()) {
        if (!row->isHidden()) {
            EXPECT_TRUE(row->columnText(3).endsWith("P")) << row->columnText(3).toStdString();
        }
    }
    const QImage videoTab = capture(panel, "statistics-meeting-video");
    EXPECT_EQ(videoTab.size(), panel->size() * panel->devicePixelRatioF());
    // A finished card: white, the current tab in the meeting's blue; every
    // table's figures stand under their captions, and no caption is cut.
    const qreal dpr = videoTab.devicePixelRatio();
    EXPECT_EQ(videoTab.pixelColor(QPoint(panel->width() / 2, panel->height() - 30) * dpr),
              QColor(Qt::white));
    QWidget *tab = panel->findChild<QWidget *>(QStringLiteral("Btn_general"));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(videoTab.pixelColor(tab->mapTo(panel, QPoint(6, tab->height() / 2)) * dpr),
              QColor(0x25, 0x76, 0xFF));
    {
        Zq::RDaveVOView::RPanelStatisticVideoPage *page = panel->videoPage();
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(columnLefts(page->sendRow(r), panel), columnLefts(page->sendTitle(), panel))
                << "send row " << r;
        for (RPanelStatisticAudioItem *row : page->recvRows()) {
            if (!row->isHidden()) {
                EXPECT_EQ(columnLefts(row, panel), columnLefts(page->recvTitle(), panel));
            }
        }
        EXPECT_EQ(cutCaptions(page->sendTitle()), QStringList());
        EXPECT_EQ(cutCaptions(page->recvTitle()), QStringList());
    }
    panel->slot_BtnVideoClicked();
    capture(panel, "statistics-meeting-audio");
    {
        Zq::RDaveVOView::RPanelStatisticAudioPage *page = panel->audioPage();
        EXPECT_EQ(columnLefts(page->sendRow(), panel), columnLefts(page->sendTitle(), panel));
        EXPECT_EQ(cutCaptions(page->sendTitle()), QStringList());
        EXPECT_EQ(cutCaptions(page->recvTitle()), QStringList());
    }
    panel->slot_BtnAudioClicked();
    capture(panel, "statistics-meeting-general");

    // The library's statistics run while the window is open (a second
    // start is refused) and stop when it is hidden (a second stop is); the
    // window keeps the peers' rows but not the send values.
    rudvane::RRoomControlMgr *control = engine->param()->roomControlMgr;
    ASSERT_NE(control, nullptr);
    EXPECT_FALSE(control->startMediaStats().bSuccess) << "the statistics were not running";
    panel->hide();
    EXPECT_TRUE(audioSent->columnText(3).isEmpty());
    EXPECT_FALSE(control->stopMediaStats().bSuccess) << "hiding did not stop the statistics";

    // Opened again, it shows the latest figures at once, before the library
    // sends its next ones.
    window->signal_showStaticspageWidget();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(audioSent->columnText(3), "48000");
    EXPECT_EQ(audioSent->columnText(1), "OPUS");
    EXPECT_TRUE(panel->generalPage()->label("label_uplinkbandwidth")->text().endsWith("4000"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel, ::testsupport::kWaitLimitMs));
    capture(panel, "statistics-meeting-reopened");
    panel->hide();

    engine->leaveRoom();
    EXPECT_TRUE(QTest::qWaitFor([&] { return meeting.answers.left > 0; }, 30000));
    meeting.close();
}
