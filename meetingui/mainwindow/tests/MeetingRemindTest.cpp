// Reminders of started meetings in the meeting window: one window per
// meeting number and start time, a join click asks for that meeting and
// closes the reminder, a second reminder of the same meeting replaces the
// first (which closes), and each window is left out of a screen share
// while it shows.
#include "meetingui/mainwindow/RMainWindow.h"
#include "platform/guikit/MostrelTitleBar.h"
#include "platform/guikit/PelmarkRemind.h"
#include "rtcrecords/RCallBackRecords.h"
#include "testsupport/ScreenshotChecks.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace Zq::RDaveVOView;

namespace {

struct Scene
{
    RMainWindow window;
    RIMainWindowView *view = &window;
    std::vector<rudvane::PelmarkRemindInfo> joins;
    std::vector<std::pair<HWND, bool>> excluded;
    std::vector<boost::signals2::scoped_connection> links;
    Scene()
    {
        links.emplace_back(view->signal_meetingRemindJoin.connect(
            [this](rudvane::PelmarkRemindInfo &info) { joins.push_back(info); }));
        links.emplace_back(view->signal_excludedWindowListChanged.connect(
            [this](HWND w, bool on) { excluded.emplace_back(w, on); }));
    }
    bool excludedNow(QWidget *w) const
    {
        bool on = false;
        for (const auto &[id, shown] : excluded)
            if (id == reinterpret_cast<HWND>(w->winId()))
                on = shown;
        return on;
    }
};

// 2026-03-04 05:06:07 local time, in milliseconds.
const qint64 kStart = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)).toMSecsSinceEpoch();

rudvane::PelmarkRemindInfo reminder(const std::string &num, qint64 start = kStart)
{
    rudvane::PelmarkRemindInfo info;
    info.theme = "Weekly <b>review</b>";
    info.starttime = std::to_string(start);
    info.host = "Ada";
    info.num = num;
    info.conferenceId = "900000000001";
    info.bstartvideo = false;
    info.bstartaudio = true;
    info.pwd = "a&b#c";
    return info;
}

} // namespace

TEST(MeetingRemind, AReminderShowsTheMeetingAndAJoinClickAsksForIt)
{
    Scene s;
    s.window.updateMeetingRemindInfo(reminder("80018001"));
    const auto open = s.window.meetingReminders();
    ASSERT_EQ(open.size(), 1);
    const QString key = QStringLiteral("800180012026-03-04 05:06:07");
    ASSERT_TRUE(open.contains(key)) << open.firstKey().toStdString();
    PelmarkRemind *remind = open.value(key);
    EXPECT_TRUE(remind->isVisible());
    EXPECT_TRUE(s.excludedNow(remind));
    EXPECT_EQ(remind->valueLabel(0)->toolTip(),
              QStringLiteral("Weekly <b>review</b>").toHtmlEscaped());
    EXPECT_EQ(remind->valueLabel(0)->textFormat(), Qt::PlainText);
    EXPECT_EQ(remind->valueLabel(1)->text(), QStringLiteral("2026-03-04 05:06:07"));
    EXPECT_EQ(remind->valueLabel(2)->text(), QStringLiteral("Ada"));
    EXPECT_EQ(remind->valueLabel(3)->text(), QStringLiteral("80018001"));

    QTest::mousePress(remind->joinLabel(), Qt::LeftButton);
    ASSERT_EQ(s.joins.size(), 1u);
    const rudvane::PelmarkRemindInfo &asked = s.joins.front();
    EXPECT_EQ(asked.theme, "Weekly <b>review</b>");
    EXPECT_EQ(asked.starttime, "2026-03-04 05:06:07") << "the join carries the shown time";
    EXPECT_EQ(asked.host, "Ada");
    EXPECT_EQ(asked.num, "80018001");
    EXPECT_EQ(asked.conferenceId, "900000000001");
    EXPECT_FALSE(asked.bstartvideo);
    EXPECT_TRUE(asked.bstartaudio);
    EXPECT_EQ(asked.pwd, "a&b#c");
    EXPECT_TRUE(s.window.meetingReminders().isEmpty());
    EXPECT_FALSE(s.excludedNow(remind));
}

TEST(MeetingRemind, RemindersCloseIndependentlyAndTheSameMeetingReplaces)
{
    Scene s;
    s.window.updateMeetingRemindInfo(reminder("1"));
    s.window.updateMeetingRemindInfo(reminder("2"));
    ASSERT_EQ(s.window.meetingReminders().size(), 2);
    PelmarkRemind *first = s.window.meetingReminders().first();
    PelmarkRemind *second = s.window.meetingReminders().last();
    EXPECT_EQ(first->pos(), second->pos()) << "reminders open at the same corner";
    // The title bar's close button.
    first->slot_BtnTitleClicked(4);
    ASSERT_EQ(s.window.meetingReminders().size(), 1);
    EXPECT_EQ(s.window.meetingReminders().first(), second);
    EXPECT_TRUE(second->isVisible());

    // The same meeting again: the earlier window closes, the new one is kept,
    // and a late close from the earlier one leaves the new one in place.
    QPointer<PelmarkRemind> replaced = second;
    const QString key = second->remindKey();
    s.window.updateMeetingRemindInfo(reminder("2"));
    ASSERT_EQ(s.window.meetingReminders().size(), 1);
    PelmarkRemind *now = s.window.meetingReminders().value(key);
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, second);
    EXPECT_TRUE(replaced.isNull() || !replaced->isVisible()) << "the replaced reminder stayed open";
    if (replaced)
        emit replaced->sign_CloseWgt(key);
    EXPECT_EQ(s.window.meetingReminders().value(key), now);
}

TEST(MeetingRemind, OddTimesAndUnreadableJoinTexts)
{
    Scene s;
    rudvane::PelmarkRemindInfo info = reminder("3");
    info.starttime = "tomorrow";
    s.window.updateMeetingRemindInfo(info);
    ASSERT_EQ(s.window.meetingReminders().size(), 1);
    EXPECT_EQ(s.window.meetingReminders().first()->valueLabel(1)->text(),
              QStringLiteral("tomorrow"));
    EXPECT_TRUE(s.window.meetingReminders().contains(QStringLiteral("3tomorrow")));
    // A join text that does not parse asks for a meeting of defaults.
    ASSERT_TRUE(QMetaObject::invokeMethod(&s.window, "slot_meetingremind_joinin",
                                          Q_ARG(QString, QStringLiteral("not json"))));
    ASSERT_EQ(s.joins.size(), 1u);
    EXPECT_TRUE(s.joins.front().num.empty());
    EXPECT_TRUE(s.joins.front().conferenceId.empty());
}

// The reminder speaks the meeting program's language: it reads the meeting
// catalogue beside the program (the window's own), not another program's.
TEST(MeetingRemind, TheReminderReadsTheMeetingCatalogue)
{
    const QString folder =
        QString::fromLocal8Bit(qgetenv("QUENLOR_APP_DIR")) + QStringLiteral("/translations");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString placed = folder + QStringLiteral("/Mivarex_zh.qm");
    QFile::remove(placed);
    ASSERT_TRUE(QFile::copy(QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")) +
                                QStringLiteral("/translations/Mivarex_zh.qm"),
                            placed));
    {
        PelmarkRemind remind(true);
        auto *tip = remind.findChild<QLabel *>(QStringLiteral("label_tip"));
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->text(), QStringLiteral("您的会议已到开始时间"));
        EXPECT_EQ(remind.joinLabel()->text(), QStringLiteral("点击加入会议 >"));
        EXPECT_EQ(remind.titleBar()->titleLabel()->text(), QStringLiteral("Tolvane"));
        remind.setConferenceTheme(QStringLiteral("季度评审"));
        remind.setConferenceStartTime(QStringLiteral("2026-03-04 05:06:07"));
        remind.setConferenceHost(QStringLiteral("Ada"));
        remind.setConferenceNum(QStringLiteral("80018001"));
        remind.show();
        QCoreApplication::processEvents();
        testsupport::screenshots::expectShot(&remind, remind.grab().toImage(),
                                             QStringLiteral("meeting-reminder-zh"));
    }
    QFile::remove(placed);
}
