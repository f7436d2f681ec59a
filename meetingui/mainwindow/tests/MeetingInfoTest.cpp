// The meeting window's meeting-information panel: the rows the invitation
// template names, filled from the room (join links with their placeholders
// replaced), a second opening hides it, copies go to the clipboard without
// blanks and close the panel, and the whole invitation is copied under
// "meeting info". The panel is a small one of the test's own behind the
// window's panel interface.
#include "meetingui/mainwindow/IMeetingInfoDisplay.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/mainwindow/RTitleBarWidget.h"
#include "platform/guikit/RTipDialog.h"
#include "rtcrecords/RFacadeRecords.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

using namespace Zq::RDaveVOView;

namespace {

class Display : public IMeetingInfoDisplay
{
public:
    using IMeetingInfoDisplay::IMeetingInfoDisplay;
    std::map<std::string, QString> rows;
    QString templateText;
    void clearDisplay() override { rows.clear(); }
    void setMeetingNumber(const QString &t) override { rows["number"] = t; }
    void setInviteCode(const QString &t) override { rows["code"] = t; }
    void setPassword(const QString &t) override { rows["password"] = t; }
    void setHost(const QString &t) override { rows["host"] = t; }
    void setStartTime(const QString &t) override { rows["start"] = t; }
    void setClientLink(const QString &t) override { rows["client"] = t; }
    void setWebLink(const QString &t) override { rows["web"] = t; }
    void setSubject(const QString &t) override { rows["subject"] = t; }
    void setTemplate(const QString &t) override { templateText = t; }
    QString meetingNumberText() const override { return value("number"); }
    QString clientLinkText() const override { return value("client"); }
    QString webLinkText() const override { return value("web"); }
    void fitToRows() override { resize(300, 40 * int(rows.size())); }
    QString value(const std::string &key) const
    {
        const auto it = rows.find(key);
        return it == rows.end() ? QString() : it->second;
    }
};

struct Scene
{
    RMainWindow window;
    Display *display = nullptr;
    RMainWindow::InviteTemplate invite;
    rudvane::RRoomInfo room;
    Scene()
    {
        room.roomId = "800 1800 1";
        room.roomName = "weekly";
        room.roomPwd = "a&b#c";
        room.inviteCode = "XY12";
        room.companyId = "33";
        room.startTime = "2026-03-04 05:06";
        invite.meetingNumber = invite.subject = invite.password = true;
        invite.clientLink = "https://m.example/j?c={thirdConfId}&p={confPwd}&co={companyID}";
        invite.webLink = "https://w.example/{companyID}/{inviteCode}";
        RMainWindow::MeetingInfoHooks hooks;
        hooks.inviteTemplate = [this] { return invite; };
        hooks.roomInfo = [this](rudvane::RRoomInfo &r) {
            r = room;
            return true;
        };
        hooks.hostName = [] { return QStringLiteral("Ada"); };
        hooks.inviteText = [](QString &text, bool &flag) {
            text = QStringLiteral("Join weekly: 80018001");
            flag = true;
            return true;
        };
        window.setMeetingInfoHooks(std::move(hooks));
        window.setMeetingInfoDisplayFactory([this](QWidget *parent) {
            display = new Display(parent);
            return display;
        });
    }
    QString tip() const
    {
        for (RTipDialog *d : window.findChildren<RTipDialog *>())
            if (d->isVisible())
                return d->tipMessage();
        return QString();
    }
};

} // namespace

TEST(MeetingInfo, TheTemplateDecidesTheRowsAndTheLinksAreFilled)
{
    Scene s;
    s.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s.window, 30000));
    s.window.getMeetInfo(true);
    ASSERT_NE(s.display, nullptr);
    EXPECT_TRUE(s.display->isVisible());
    EXPECT_EQ(s.display->value("number"), QStringLiteral("800 1800 1"));
    EXPECT_EQ(s.display->value("subject"), QStringLiteral("weekly"));
    EXPECT_EQ(s.display->value("password"), QStringLiteral("a&b#c"));
    EXPECT_EQ(s.display->value("host"), QStringLiteral("Ada"));
    EXPECT_EQ(s.display->rows.count("code"), 0u) << "a row the template does not name";
    EXPECT_EQ(s.display->rows.count("start"), 0u);
    EXPECT_EQ(s.display->value("client"),
              QStringLiteral("https://m.example/j?c=800 1800 1&p=a&b#c&co=33"));
    EXPECT_EQ(s.display->value("web"), QStringLiteral("https://w.example/33/XY12"));

    // The second opening hides it.
    s.window.getMeetInfo(true);
    EXPECT_FALSE(s.display->isVisible());
}

TEST(MeetingInfo, CopiesGoToTheClipboardWithoutBlanksAndCloseThePanel)
{
    const struct
    {
        const char *what;
        void (IMeetingInfoDisplay::*request)();
        const char *copied;
        bool numberRow;
    } cases[] = {
        {"number", &IMeetingInfoDisplay::sig_CopyMeetCode, "80018001", true},
        {"no number row", &IMeetingInfoDisplay::sig_CopyMeetCode, "", false},
        {"web link", &IMeetingInfoDisplay::sig_ctrlWebIn, "https://w.example/33/XY12", true},
    };
    for (const auto &c : cases) {
        Scene s;
        s.invite.meetingNumber = c.numberRow;
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        s.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&s.window, 30000));
        s.window.getMeetInfo(true);
        ASSERT_NE(s.display, nullptr);
        ASSERT_TRUE(s.display->isVisible());
        emit(s.display->*c.request)();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(c.copied)) << c.what;
        EXPECT_EQ(s.tip(), QStringLiteral("Copy to clipboard")) << c.what;
        EXPECT_FALSE(s.display->isVisible()) << c.what;
    }
}

TEST(MeetingInfo, TheWholeInvitationIsCopiedUnderItsHeading)
{
    Scene s;
    s.window.getMeetInfo(true);
    emit s.display->sig_CopyMeetInfo();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("meeting info\nJoin weekly: 80018001"));
    EXPECT_FALSE(s.display->isVisible());

    // Without an invitation only the heading and a line break.
    RMainWindow bare;
    QMetaObject::invokeMethod(&bare, "slot_CopyMeetInfo");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("meeting info\n"));
    // And no panel: nothing to open.
    bare.getMeetInfo(true);
    EXPECT_EQ(bare.meetingInfoDisplay(), nullptr);
}

// With "/rmainwindow/TitleBarVisible" at its default 0 the title bar offers
// no meeting information, whatever the invitation.
TEST(MeetingInfo, NoInformationButtonWhileTheTitleBarHidesIt)
{
    Scene s;
    s.window.updateMeetingInfoState(true);
    auto *link = s.window.titleBar()->findChild<QLabel *>(QStringLiteral("meetingTitle"));
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->isHidden());
}

// Going into full screen by the title bar's button, or out of it by the
// full-screen bar's, closes an open information panel.
TEST(MeetingInfo, EnteringOrLeavingFullScreenClosesThePanel)
{
    Scene s;
    s.window.showMainPage(std::string(), std::string(), false);
    s.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s.window, 30000));
    s.window.getMeetInfo(true);
    ASSERT_NE(s.display, nullptr);
    ASSERT_TRUE(s.display->isVisible());
    s.window.slot_onTitleBarButtonClicked(2);
    EXPECT_FALSE(s.display->isVisible()) << "entering full screen";
    s.window.getMeetInfo(true);
    ASSERT_TRUE(s.display->isVisible());
    s.window.slot_onFullTopWidgetButtonClicked(2);
    EXPECT_FALSE(s.display->isVisible()) << "leaving full screen";
}

// Opened from the title bar's information button, the panel, like the one
// of the full-screen strip, is given the company's invitation template,
// which decides the rows it shows.
TEST(MeetingInfo, TheTitleBarsButtonGivesThePanelTheTemplate)
{
    Scene s;
    boost::signals2::scoped_connection link = s.window.signal_getConfInviteTemplate.connect(
        [](bool, std::string &text) { text = "会议号：{thirdConfId}"; });
    s.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s.window, 30000));
    s.window.slot_onTitleBarButtonClicked(6);
    ASSERT_NE(s.display, nullptr);
    EXPECT_TRUE(s.display->isVisible());
    EXPECT_EQ(s.display->templateText, QStringLiteral("会议号：{thirdConfId}"));
}
