// An invitation pushed while the user sits in a meeting, in the interface
// Jolvern's own set-up makes: the push the library delivers rings the
// meeting program's incoming-call window; Reject only closes it, Answer
// leaves this meeting for the other.
#include "meetingui/meetingcore/RMeetingFeatureReport.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/settings/MeetingCallInWindow.h"
#include "meetingui/settings/RDeviceSettingComponent.h"
#include "programs/meeting/tests/JoinedMeeting.h"
#include "testsupport/GtestWait.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Zq::RDaveVOView::MeetingCallInWindow;
using Zq::RDaveVOView::MeetingRing;

struct RingCount
{
    int played = 0;
    int stopped = 0;
    QString media;
};

class CountingRing : public MeetingRing
{
public:
    explicit CountingRing(RingCount *count)
        : m_count(count)
    {}
    void setMedia(const QString &file) override { m_count->media = file; }
    void play() override { ++m_count->played; }
    void stop() override { ++m_count->stopped; }

private:
    RingCount *m_count;
};

void countRings(MeetingCallInWindow *window, RingCount *count)
{
    window->setRingFactory([count] { return std::make_unique<CountingRing>(count); });
}

// The push as the library's thread hands it to the meeting's room listener.
void deliverPush(Zq::RDaveVOPresenter::RRtcRoomCallBack *room, const std::string &text)
{
    Zq::RDaveVOPresenter::RMeetingFeatureReport report;
    report.kind = Zq::RDaveVOPresenter::RMeetingFeatureReport::PushMessage;
    report.text = text;
    std::thread library([&] { room->onMeetingFeature(report); });
    library.join();
}

const std::string kInvitation =
    R"({"type":"InviteToMeeting","content":{"confId":"9002"},)"
    R"("data":{"subject":"9002","nickname":"Bo","confPwd":"pw-9002","companyID":"acme"}})";

} // namespace

TEST(InvitationRingWiring, APushDuringTheMeetingRingsRejectClosesAnswerLeavesForTheOther)
{
    meetingtest::JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    auto *settings =
        dynamic_cast<Zq::RDaveVOView::RDeviceSettingComponent *>(m.ui->views().deviceSettingView);
    ASSERT_NE(settings, nullptr);
    MeetingCallInWindow *window = settings->callInWindow();
    ASSERT_NE(window, nullptr);
    RingCount rings;
    countRings(window, &rings);
    Zq::RDaveVOPresenter::RRtcRoomCallBack *room = m.engine->param()->roomCallBack;
    ASSERT_NE(room, nullptr);
    QUENLOR_EXPECT_WAIT_UNTIL(window->joined()) << "the join never marked the window";

    std::vector<std::string> joins;
    std::atomic<int> leaves{0};
    settings->signal_inviteJoinMeetting.connect(
        [&](rudvane::RRoomConfiguration &config, const std::string &conference) {
            joins.push_back(conference + " " + config.roomPwd);
        });
    settings->signal_inviteLeaveMeeting.connect([&] { ++leaves; });

    // Rings, with the inviter's name, for up to 30 seconds.
    deliverPush(room, kInvitation);
    QUENLOR_WAIT_UNTIL(window->isVisible());
    EXPECT_EQ(window->nicknameLabel()->text(), QStringLiteral("Bo"));
    EXPECT_EQ(rings.played, 1);
    EXPECT_TRUE(rings.media.endsWith(QStringLiteral("/CallInSound.mp3")));
    EXPECT_TRUE(window->ringing());
    EXPECT_TRUE(window->timeoutTimer()->isActive());
    EXPECT_EQ(window->timeoutTimer()->interval(), MeetingCallInWindow::kRingTimeoutMs);
    // A second push while it rings does not ring again.
    deliverPush(room, kInvitation);
    QCoreApplication::processEvents();
    EXPECT_EQ(rings.played, 1);

    // Reject: the ring stops, the window closes, nothing leaves or joins.
    QTest::mouseClick(window->rejectButton(), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->ringing());
    EXPECT_FALSE(window->timeoutTimer()->isActive());
    EXPECT_EQ(leaves, 0);
    EXPECT_TRUE(joins.empty());
    EXPECT_TRUE(Zq::RDaveVOPresenter::RDaveVOContext::instance().isInMeeting());

    // Rung again and answered: this meeting is left, the other asked for
    // with its company and password.
    deliverPush(room, kInvitation);
    QUENLOR_WAIT_UNTIL(window->isVisible());
    EXPECT_EQ(rings.played, 2);
    QTest::mouseClick(window->answerButton(), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->ringing());
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(joins, std::vector<std::string>{"9002@acme pw-9002"});
    QUENLOR_EXPECT_WAIT_UNTIL(m.meeting.answers.left > 0) << "the meeting was not left";
    QUENLOR_EXPECT_WAIT_UNTIL(!window->joined()) << "the leave did not clear the mark";
}

// Pushes that are not invitations the window can show leave it hidden.
TEST(InvitationRingWiring, APushThatNamesNoMeetingDoesNotRing)
{
    MeetingCallInWindow window;
    RingCount rings;
    countRings(&window, &rings);
    for (const char *text :
         {"not json", "[1,2]", R"({"type":"InviteToMeeting"})",
          R"({"type":"InviteToMeeting","data":{"nickname":"Bo"}})",
          R"({"type":"InviteToMeeting","data":{"subject":"  ","nickname":"Bo"}})"}) {
        window.showInvitation(QString::fromUtf8(text));
        EXPECT_FALSE(window.isVisible()) << text;
    }
    EXPECT_EQ(rings.played, 0);
    // A name that is markup is shown as text.
    window.showInvitation(QStringLiteral(R"({"data":{"subject":"7","nickname":"<b>Eve</b>"}})"));
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.nicknameLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(window.nicknameLabel()->text(), QStringLiteral("<b>Eve</b>"));
    window.close();
    EXPECT_EQ(rings.stopped, 1);
}
