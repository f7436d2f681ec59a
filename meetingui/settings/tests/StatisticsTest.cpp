// The statistics window: records land in the right cells (codecs, "720P",
// the send estimate on the uplink line), receive rows grow and hide with
// the lists, one audio row per sender, and hiding clears the values and
// tells the presenter.
#include "meetingui/settings/RPanelRecvStreamInfo.h"
#include "meetingui/settings/RPanelStatisticAudioItem.h"
#include "meetingui/settings/RPanelStatisticAudioPage.h"
#include "meetingui/settings/RPanelStatisticVideoPage.h"
#include "meetingui/settings/RPanelStatisticsSynopsisPage.h"
#include "meetingui/settings/RStaticspageComponent.h"
#include "platform/guikit/RGraphicMenuButton.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace Zq::RDaveVOView;

namespace {

// The label is looked up by name and used unchecked, so a misspelt name crashes the test instead
// of failing an expectation.
QString text(RPanelStatisticsSynopsisPage *page, const char *name)
{
    return page->label(name)->text();
}

// Callers vary only what tells rows apart; the loss rate is fixed at 3, which is the "3" expected
// in column 5 of a receive row.
rudvane::RVideoRecvStats video(const std::string &name, int bitrate, int height)
{
    rudvane::RVideoRecvStats s;
    s.name = name;
    s.bitrate = bitrate;
    s.height = height;
    s.frameRate = 25;
    s.packetLossRate = 3;
    return s;
}

} // namespace

// Audio and video number their codecs separately: 1 is G711 in one and H264 in the other, and 3 to
// 5 have only audio names. The rows -1, 0 and 6 lie just outside the named range and must give an
// empty text, not a wrong name.
TEST(StatisticsTest, CodecNames)
{
    struct Row
    {
        int index;
        const char *audio, *video;
    } rows[] = {{-1, "", ""},    {0, "", ""},     {1, "G711", "H264"}, {2, "G722", "AV1X"},
                {3, "ILBC", ""}, {4, "ISAC", ""}, {5, "OPUS", ""},     {6, "", ""}};
    for (const Row &r : rows) {
        EXPECT_EQ(RPanelStatisticAudioItem::audioCodecName(r.index), QLatin1String(r.audio))
            << r.index;
        EXPECT_EQ(RPanelStatisticAudioItem::videoCodecName(r.index), QLatin1String(r.video))
            << r.index;
    }
}

// The window is never shown here: records must reach the cells of a hidden window as well, which
// lets a component fill it before opening it.
TEST(StatisticsTest, RecordsLandInTheirCells)
{
    RPanelRecvStreamInfo window;
    RPanelStatisticsSynopsisPage *general = window.generalPage();
    rudvane::RVideoCaptureCapability capture;
    capture.width = 1280;
    capture.height = 720;
    capture.frameRate = 30;
    capture.acquisitionTime = 12;
    capture.collectionType = "camera";
    capture.encodeType = 1;
    window.updateCaptureCapability(capture);
    // This label holds the value alone, while the labels below carry caption, three spaces and
    // value in one text, so the two kinds need different expectations.
    EXPECT_EQ(text(general, "label_resolutionratio_Num"), QStringLiteral("1280x720"));
    EXPECT_EQ(text(general, "label_framerate"), QStringLiteral("frame rate:   30"));
    EXPECT_EQ(text(general, "label_acquisitiontime"), QStringLiteral("acquisition time:   12"));
    EXPECT_EQ(text(general, "label_collectiontype"), QStringLiteral("collection type:   camera"));
    EXPECT_EQ(text(general, "label_encodingtype"), QStringLiteral("encoding type:   H264"));

    // What is sent is the uplink, what is received the downlink; 64-bit.
    rudvane::RVideoSendBweStats send;
    // The value is above 4294967296; if it were cut to 32 unsigned bits on the way, the label
    // would show 705032704.
    send.bandwidth = 5000000000LL;
    window.updateSendBweStats(send);
    rudvane::RVideoRecvBweStats recv;
    recv.bandwidth = 1200;
    window.updateRecvBweStats(recv);
    EXPECT_EQ(text(general, "label_uplinkbandwidth"),
              QStringLiteral("uplink bandwidth:   5000000000"));
    EXPECT_EQ(text(general, "label_downlinkbandwidth"),
              QStringLiteral("downlink bandwidth:   1200"));

    // Send rows: only the stream's own row; others and unknown types nothing.
    rudvane::RVideoSendStats mid;
    mid.bitrate = 800;
    mid.height = 720;
    mid.frameRate = 25;
    window.updateVideoSendStats(1, mid);
    // The send table has rows 0 to 3, so 7 must be dropped without touching a row or reading past
    // the table.
    window.updateVideoSendStats(7, mid);
    RPanelStatisticVideoPage *videoPage = window.videoPage();
    EXPECT_EQ(videoPage->sendRow(1)->columnText(2), QStringLiteral("800"));
    EXPECT_EQ(videoPage->sendRow(1)->columnText(3), QStringLiteral("720P"));
    EXPECT_EQ(videoPage->sendRow(1)->columnText(4), QStringLiteral("25"));
    // The stream's name in column 1 belongs to the row and does not come from the record, which
    // sets no name.
    EXPECT_EQ(videoPage->sendRow(1)->columnText(1), QStringLiteral("Mid stream"));
    for (int other : {0, 2, 3})
        EXPECT_EQ(videoPage->sendRow(other)->columnText(2), QString()) << other;
    // A screen share has its own record type but lands in the same table, in row 3. Row 0 is read
    // afterwards to show that the share did not spill into a camera stream's row.
    rudvane::RScreenSendStats share;
    share.bitrate = 1500;
    share.height = 1080;
    window.updateScreenSendStats(share);
    EXPECT_EQ(videoPage->sendRow(3)->columnText(3), QStringLiteral("1080P"));
    EXPECT_EQ(videoPage->sendRow(0)->columnText(3), QString());

    rudvane::RAudioSendStats audioSend;
    audioSend.codecType = 5;
    audioSend.bitrate = 32;
    audioSend.sampleRate = 48000;
    window.updateAudioSendStats(audioSend);
    EXPECT_EQ(window.audioPage()->sendRow()->columnText(1), QStringLiteral("OPUS"));
    EXPECT_EQ(window.audioPage()->sendRow()->columnText(3), QStringLiteral("48000"));
    EXPECT_EQ(window.audioPage()->sendRow()->columnText(4), QStringLiteral("--"));
}

// Rows are keyed by userId. The third update repeats the sender 9001 with a new bitrate, so it
// must change that row in place: the count stays 2, and codec and loss remain because the same
// record is sent again.
TEST(StatisticsTest, AudioReceiveRowsOnePerSender)
{
    RPanelStatisticAudioPage page;
    rudvane::RAudioRecvStats a;
    a.userId = 9001;
    a.codecType = 5;
    a.packetLossRate = 0.5f;
    page.updateRecvStats(a);
    rudvane::RAudioRecvStats b;
    // This is 2^33 + 1, which a 32-bit key would cut to 1; both the row lookup and the text in
    // column 5 must keep the whole number.
    b.userId = 8589934593LL; // past 32 bits
    b.codecType = 6;
    // The loss is printed without needless decimals: 12.0 becomes "12" and 0.5 stays "0.5".
    b.packetLossRate = 12.0f;
    page.updateRecvStats(b);
    a.bitrate = 64;
    page.updateRecvStats(a);
    EXPECT_EQ(page.recvRowCount(), 2);
    ASSERT_NE(page.recvRow(9001), nullptr);
    EXPECT_EQ(page.recvRow(9001)->columnText(1), QStringLiteral("OPUS"));
    EXPECT_EQ(page.recvRow(9001)->columnText(2), QStringLiteral("64"));
    EXPECT_EQ(page.recvRow(9001)->columnText(4), QStringLiteral("0.5"));
    EXPECT_EQ(page.recvRow(8589934593LL)->columnText(1), QString());
    EXPECT_EQ(page.recvRow(8589934593LL)->columnText(4), QStringLiteral("12"));
    EXPECT_EQ(page.recvRow(8589934593LL)->columnText(5), QStringLiteral("8589934593"));

    // The call's mixed audio (user 0) has a row of its own without a sender.
    rudvane::RAudioRecvStats mixed;
    // userId is not set here; the record's default is what recvRow(0) finds below.
    mixed.codecType = 5;
    mixed.bitrate = 40;
    page.updateRecvStats(mixed);
    EXPECT_EQ(page.recvRowCount(), 3);
    ASSERT_NE(page.recvRow(0), nullptr);
    EXPECT_EQ(page.recvRow(0)->columnText(5), QStringLiteral("--"));
    EXPECT_EQ(page.recvRow(0)->columnText(2), QStringLiteral("40"));
}

TEST(StatisticsTest, AnUnknownPictureSizeShowsNoZeroSize)
{
    RPanelRecvStreamInfo window;
    RPanelStatisticsSynopsisPage *general = window.generalPage();
    // One missing or negative side is enough for the dashes, so {1280, 0} must not show "1280x0".
    // The same window serves every case, and the valid size comes last to show that the label
    // recovers from "--".
    const struct
    {
        int width, height;
        const char *shown;
    } cases[] = {
        {0, 0, "--"}, {1280, 0, "--"}, {0, 720, "--"}, {-1, 720, "--"}, {640, 360, "640x360"}};
    for (const auto &c : cases) {
        rudvane::RVideoCaptureCapability capture;
        capture.width = c.width;
        capture.height = c.height;
        window.updateCaptureCapability(capture);
        EXPECT_EQ(text(general, "label_resolutionratio_Num"), QLatin1String(c.shown))
            << c.width << "x" << c.height;
    }
}

TEST(StatisticsTest, VideoReceiveRowsGrowAndHide)
{
    RPanelStatisticVideoPage page;
    // isVisible() is false for a child of a hidden parent, so the page must be shown before the
    // row checks below can mean anything.
    page.show();
    // Rows follow the order of the list. The third record has an empty name, which must show as
    // "--" while its figures still appear.
    page.updateRecvStatsList({video("Ada", 100, 720), video("Bo", 200, 360), video("", 300, 180)});
    ASSERT_EQ(page.recvRows().size(), 3);
    EXPECT_EQ(page.recvRows()[0]->columnText(1), QStringLiteral("Ada"));
    EXPECT_EQ(page.recvRows()[0]->columnText(3), QStringLiteral("720P"));
    EXPECT_EQ(page.recvRows()[2]->columnText(1), QStringLiteral("--"));
    EXPECT_EQ(page.recvRows()[2]->columnText(5), QStringLiteral("3"));
    // A shorter list reuses row 0 and hides rows 1 and 2 but does not delete them. The row count
    // is therefore the largest list so far, and code that walks recvRows() must skip the hidden
    // ones.
    page.updateRecvStatsList({video("Cy", 400, 1080)});
    ASSERT_EQ(page.recvRows().size(), 3);
    EXPECT_TRUE(page.recvRows()[0]->isVisible());
    EXPECT_FALSE(page.recvRows()[1]->isVisible());
    EXPECT_FALSE(page.recvRows()[2]->isVisible());
    EXPECT_EQ(page.recvRows()[0]->columnText(1), QStringLiteral("Cy"));
    // Growing back within the three existing rows makes no new one: row 1 is shown again with
    // Eve's figures instead of Bo's, and row 2 stays hidden.
    page.updateRecvStatsList({video("Dee", 1, 720), video("Eve", 2, 720)});
    EXPECT_EQ(page.recvRows().size(), 3);
    EXPECT_TRUE(page.recvRows()[1]->isVisible());
    EXPECT_EQ(page.recvRows()[1]->columnText(1), QStringLiteral("Eve"));
    EXPECT_FALSE(page.recvRows()[2]->isVisible());

    // A long remote name is elided; markup stays text.
    const std::string longName(80, 'W');
    page.updateRecvStatsList({video(longName, 1, 720), video("<b>x</b>", 1, 720)});
    EXPECT_TRUE(page.recvRows()[0]->columnText(1).endsWith(QChar(0x2026)));
    EXPECT_EQ(page.recvRows()[1]->columnText(1), QStringLiteral("<b>x</b>"));
    // The text alone cannot prove this, since QLabel returns the same string in either format.
    // With the default automatic format the label would draw a bold x, so a remote user could
    // style the table through a name.
    EXPECT_EQ(
        page.recvRows()[1]->findChild<QLabel *>(QStringLiteral("label_namedis"))->textFormat(),
        Qt::PlainText);
    // The limit is 128 times the scale: 1.5 gives 192.
    EXPECT_EQ(RPanelStatisticAudioItem::nameLimit(1.0f), 128);
    EXPECT_EQ(RPanelStatisticAudioItem::nameLimit(1.5f), 192);
}

TEST(StatisticsTest, ComponentOpensOnceReportsVisibilityAndClearsOnHide)
{
    QWidget main;
    main.setObjectName(QStringLiteral("RMainWindow"));
    main.resize(800, 600);
    main.show();
    RStaticspageComponent component;
    // Collects the reported states in order, 0 for opened and 1 for hidden, so that a repeated or
    // missing report shows up in the comparisons below.
    std::vector<int> states;
    component.signal_staticsPageState.connect(
        [&states](RIStaticspageView::eStaticspageState s) { states.push_back(int(s)); });
    std::vector<bool> excluded;
    component.signal_excludedWindowListChanged.connect(
        [&excluded](HWND, bool add) { excluded.push_back(add); });
    // Before the window exists everything is a no-op.
    component.closeStaticspageWidget();
    component.clearStaticspageWidget();
    component.updateAudioSendStats({});
    component.setDisplayedWidgetTop();
    // None of the calls above may create the window; it comes into being only with the first
    // opening.
    EXPECT_EQ(component.window(), nullptr);

    // The cast is unchecked, so getHomePageButton must really return an RGraphicMenuButton. The
    // later call with another parent has to give the same button, not a second one.
    auto *button = static_cast<RGraphicMenuButton *>(component.getHomePageButton(nullptr));
    EXPECT_EQ(button->text(), QStringLiteral("statistical information"));
    EXPECT_EQ(component.getHomePageButton(&main), button);
    QTest::mouseClick(button, Qt::LeftButton);
    RPanelRecvStreamInfo *window = component.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(states, std::vector<int>{0});
    EXPECT_EQ(excluded, std::vector<bool>{true});
    // A second opening reuses the window.
    window->setCurrentTab(2);
    // The window is already visible, so this call must not report state 0 again; the list {0, 1}
    // checked after closing proves it.
    component.showStaticspageWidget();
    EXPECT_EQ(component.window(), window);

    rudvane::RVideoCaptureCapability capture;
    capture.width = 640;
    capture.height = 360;
    component.updateCaptureCapability(capture);
    rudvane::RAudioRecvStats a;
    a.userId = 5;
    a.bitrate = 40;
    component.updateAudioRecvStats(a);
    rudvane::RVideoSendStats low;
    low.bitrate = 90;
    // The low stream is row 0, captioned "Min stream".
    component.updateVideoSendStats(rudvane::eRStreamLow, low);
    // Leaves a tab other than 0 current, so that the check for tab 0 after reopening shows a real
    // reset.
    window->setCurrentTab(1);

    component.closeStaticspageWidget();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(states, (std::vector<int>{0, 1}));
    EXPECT_EQ(text(window->generalPage(), "label_resolutionratio_Num"), QString());
    EXPECT_EQ(window->videoPage()->sendRow(0)->columnText(2), QString());
    // Clearing empties the figures but keeps the stream's name, which no later record would bring
    // back.
    EXPECT_EQ(window->videoPage()->sendRow(0)->columnText(1), QStringLiteral("Min stream"));
    // The receive row keeps its last record for the next opening.
    EXPECT_EQ(window->audioPage()->recvRow(5)->columnText(2), QStringLiteral("40"));
    component.showStaticspageWidget();
    EXPECT_EQ(window->currentTab(), 0);
    EXPECT_EQ(states, (std::vector<int>{0, 1, 0}));
    // The close button of the title bar closes it.
    window->slot_WgtMinClose(4);
    EXPECT_FALSE(window->isVisible());
    // The window pointer is read again after this call, so clearing must keep the window object
    // alive.
    component.clearStaticspageWidget();
    EXPECT_EQ(window->currentTab(), 0);
}

// The window opens with the latest figures in its cells, not empty until
// the presenter's next records: the first time, and again after it was
// closed (which cleared it); a finished meeting's figures are not shown in
// the next one.
TEST(StatisticsTest, TheWindowOpensWithTheLatestFigures)
{
    QWidget main;
    main.setObjectName(QStringLiteral("RMainWindow"));
    main.resize(800, 600);
    main.show();
    RStaticspageComponent component;
    rudvane::RVideoCaptureCapability capture;
    capture.width = 1280;
    capture.height = 720;
    capture.frameRate = 30;
    rudvane::RVideoSendBweStats send;
    send.bandwidth = 900;
    rudvane::RVideoSendStats high;
    high.bitrate = 1100;
    high.height = 720;
    rudvane::RAudioSendStats audioSend;
    audioSend.codecType = 5;
    audioSend.sampleRate = 48000;
    rudvane::RScreenSendStats share;
    share.height = 1080;
    // Sends one record of each kind the checks read, through the component and not the window, so
    // it works whether or not a window exists. Only the bandwidth differs between calls and tells
    // older figures from newer ones.
    auto give = [&](int bandwidth) {
        send.bandwidth = bandwidth;
        component.updateCaptureCapability(capture);
        component.updateVideoSendBweStats(send);
        component.updateVideoSendStats(rudvane::eRStreamHigh, high);
        component.updateAudioSendStats(audioSend);
        component.updateScreenSendStats(share);
        component.updateVideoRecvStats({video("Alice", 300, 360)});
    };
    // An ASSERT inside the lambda leaves only the lambda, so the test goes on after a failure
    // here. The lambda must return nothing, as the fatal macros need a void function.
    auto expectFilled = [&](const QString &uplink) {
        RPanelRecvStreamInfo *window = component.window();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isVisible());
        EXPECT_EQ(text(window->generalPage(), "label_resolutionratio_Num"),
                  QStringLiteral("1280x720"));
        EXPECT_EQ(text(window->generalPage(), "label_uplinkbandwidth"),
                  QStringLiteral("uplink bandwidth:   ") + uplink);
        // Row 2 is the high stream and row 3 the screen share, so the two records given side by
        // side must not overwrite each other.
        EXPECT_EQ(window->videoPage()->sendRow(2)->columnText(2), QStringLiteral("1100"));
        EXPECT_EQ(window->videoPage()->sendRow(3)->columnText(3), QStringLiteral("1080P"));
        EXPECT_EQ(window->audioPage()->sendRow()->columnText(1), QStringLiteral("OPUS"));
        ASSERT_GE(window->videoPage()->recvRows().size(), 1);
        EXPECT_EQ(window->videoPage()->recvRows()[0]->columnText(1), QStringLiteral("Alice"));
    };

    // Records before the window was ever opened.
    give(900);
    component.showStaticspageWidget();
    expectFilled(QStringLiteral("900"));

    // Closed, it is empty; newer records meanwhile; opened again: the newest.
    component.closeStaticspageWidget();
    EXPECT_EQ(text(component.window()->generalPage(), "label_resolutionratio_Num"), QString());
    // The window is closed and empty at this point. Reopening must show 700; a 900 would mean that
    // the component replayed its first record instead of its last.
    give(700);
    component.showStaticspageWidget();
    expectFilled(QStringLiteral("700"));

    // The meeting ends; the next meeting's window starts empty.
    component.closeStaticspageWidget();
    // Closing alone keeps the remembered records, as the reopening above showed; this call is what
    // drops them. Without it the next opening would show 1280x720 and the bitrate 1100 again.
    component.clearStaticspageWidget();
    component.showStaticspageWidget();
    EXPECT_EQ(text(component.window()->generalPage(), "label_resolutionratio_Num"), QString());
    EXPECT_EQ(component.window()->videoPage()->sendRow(2)->columnText(2), QString());
}
