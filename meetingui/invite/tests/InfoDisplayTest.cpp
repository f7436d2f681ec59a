// The meeting-information panel on its own (rows, template, height, its
// buttons) and inside the meeting window, whose information request fills
// it from the room and whose copies, asked by the panel's buttons, reach
// the clipboard (read back).
#include "meetingui/invite/PelmarkInfoDisplay.h"
#include "meetingui/mainwindow/RFullTitleBarWidget.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "rtcrecords/RFacadeRecords.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Zq::RDaveVOView;
using Row = PelmarkInfoDisplay::Row;

namespace {

QString shown(const PelmarkInfoDisplay &panel, Row row)
{
    return panel.row(row)->findChild<QLabel *>(QStringLiteral("value"))->text();
}

void fillAll(PelmarkInfoDisplay &panel)
{
    panel.setMeetingNumber(QStringLiteral("800 1800 1"));
    panel.setSubject(QStringLiteral("weekly"));
    panel.setStartTime(QStringLiteral("2026-03-04 05:06"));
    panel.setPassword(QStringLiteral("a&b#c"));
    panel.setInviteCode(QStringLiteral("XY12"));
    panel.setHost(QStringLiteral("Ada"));
    panel.setClientLink(QStringLiteral("https://m.example/j?c=8001"));
    panel.setWebLink(QStringLiteral("https://w.example/33/XY12"));
}

} // namespace

TEST(InfoDisplay, EachValueShowsItsOwnRowAndClearingHidesThemAll)
{
    PelmarkInfoDisplay panel;
    for (int i = 0; i < PelmarkInfoDisplay::RowCount; ++i)
        EXPECT_TRUE(panel.row(Row(i))->isHidden()) << i;
    const struct
    {
        void (PelmarkInfoDisplay::*set)(const QString &);
        Row row;
        const char *value;
    } cases[] = {
        {&PelmarkInfoDisplay::setMeetingNumber, PelmarkInfoDisplay::MeetingNumber, "800 1800 1"},
        {&PelmarkInfoDisplay::setSubject, PelmarkInfoDisplay::Subject, "<b>weekly</b>"},
        {&PelmarkInfoDisplay::setStartTime, PelmarkInfoDisplay::StartTime, "2026-03-04 05:06"},
        {&PelmarkInfoDisplay::setPassword, PelmarkInfoDisplay::Password, "a&b#c"},
        {&PelmarkInfoDisplay::setInviteCode, PelmarkInfoDisplay::InviteCode, "XY12"},
        {&PelmarkInfoDisplay::setHost, PelmarkInfoDisplay::Host, "Ada"},
        {&PelmarkInfoDisplay::setClientLink, PelmarkInfoDisplay::ClientLink, "https://m/j?c=1"},
        {&PelmarkInfoDisplay::setWebLink, PelmarkInfoDisplay::WebLink, "https://w/33/XY12"},
    };
    for (const auto &c : cases) {
        panel.clearInfo();
        (panel.*c.set)(QString::fromUtf8(c.value));
        for (int i = 0; i < PelmarkInfoDisplay::RowCount; ++i)
            EXPECT_EQ(panel.row(Row(i))->isHidden(), i != c.row) << c.value << " row " << i;
        EXPECT_EQ(panel.rowValue(c.row), QString::fromUtf8(c.value));
        // What is shown reads as the value (a link may carry invisible breaks).
        EXPECT_EQ(shown(panel, c.row).remove(QChar(0x200B)), QString::fromUtf8(c.value));
    }
    // A subject from the service is text, never markup.
    EXPECT_EQ(panel.row(PelmarkInfoDisplay::Subject)
                  ->findChild<QLabel *>(QStringLiteral("value"))
                  ->textFormat(),
              Qt::PlainText);

    fillAll(panel);
    EXPECT_EQ(panel.meetingNumberText(), QStringLiteral("800 1800 1"));
    EXPECT_EQ(panel.clientLinkText(), QStringLiteral("https://m.example/j?c=8001"));
    EXPECT_EQ(panel.webLinkText(), QStringLiteral("https://w.example/33/XY12"));
    panel.clearInfo();
    for (int i = 0; i < PelmarkInfoDisplay::RowCount; ++i) {
        EXPECT_TRUE(panel.row(Row(i))->isHidden()) << i;
        EXPECT_TRUE(shown(panel, Row(i)).isEmpty()) << i;
    }
    EXPECT_TRUE(panel.meetingNumberText().isEmpty());
    EXPECT_TRUE(panel.clientLinkText().isEmpty());
    EXPECT_TRUE(panel.webLinkText().isEmpty());
}

TEST(InfoDisplay, AnAudienceMemberIsNotShownTheHost)
{
    bool audience = true;
    PelmarkInfoDisplay panel;
    panel.setAudienceCheck([&audience] { return audience; });
    panel.setHost(QStringLiteral("Ada"));
    EXPECT_TRUE(panel.row(PelmarkInfoDisplay::Host)->isHidden());
    EXPECT_TRUE(panel.rowValue(PelmarkInfoDisplay::Host).isEmpty());
    audience = false;
    panel.setHost(QStringLiteral("Ada"));
    EXPECT_FALSE(panel.row(PelmarkInfoDisplay::Host)->isHidden());
    // Becoming audience again hides the host shown before.
    audience = true;
    panel.setHost(QStringLiteral("Ada"));
    EXPECT_TRUE(panel.row(PelmarkInfoDisplay::Host)->isHidden());
    EXPECT_TRUE(shown(panel, PelmarkInfoDisplay::Host).isEmpty());
}

TEST(InfoDisplay, TheTemplateHidesTheRowsItsPlaceholdersDoNotName)
{
    const struct
    {
        const char *templateText;
        std::vector<Row> visible;
    } cases[] = {
        {"会议号：{thirdConfId}\n会议主题：{subject}",
         {PelmarkInfoDisplay::MeetingNumber, PelmarkInfoDisplay::Subject,
          PelmarkInfoDisplay::ClientLink, PelmarkInfoDisplay::WebLink}},
        {"{confPwd} {inviteCode} {startTime} {chairman}",
         {PelmarkInfoDisplay::StartTime, PelmarkInfoDisplay::Password,
          PelmarkInfoDisplay::InviteCode, PelmarkInfoDisplay::Host, PelmarkInfoDisplay::ClientLink,
          PelmarkInfoDisplay::WebLink}},
        {"no placeholders at all", {PelmarkInfoDisplay::ClientLink, PelmarkInfoDisplay::WebLink}},
    };
    for (const auto &c : cases) {
        PelmarkInfoDisplay panel;
        fillAll(panel);
        panel.applyTemplate(QString::fromUtf8(c.templateText));
        for (int i = 0; i < PelmarkInfoDisplay::RowCount; ++i) {
            const bool expected =
                std::find(c.visible.begin(), c.visible.end(), Row(i)) != c.visible.end();
            EXPECT_EQ(!panel.row(Row(i))->isHidden(), expected) << c.templateText << " row " << i;
        }
        // A row the template hides is not shown again by it, nor is an unset one.
        PelmarkInfoDisplay empty;
        empty.applyTemplate(QString::fromUtf8(c.templateText));
        for (int i = 0; i < PelmarkInfoDisplay::RowCount; ++i)
            EXPECT_TRUE(empty.row(Row(i))->isHidden()) << c.templateText << " row " << i;
    }
}

TEST(InfoDisplay, TheHeightFollowsTheRowsAndALongLinkWrapsToTheWidth)
{
    PelmarkInfoDisplay panel;
    const int width = panel.width();
    panel.setMeetingNumber(QStringLiteral("8001"));
    panel.fitHeight();
    const int oneRow = panel.height();
    fillAll(panel);
    panel.fitHeight();
    const int allRows = panel.height();
    EXPECT_GT(allRows, oneRow + 5 * 12);

    QString longLink = QStringLiteral("https://m.example/join");
    for (int i = 0; i < 12; ++i)
        longLink += QStringLiteral("/segment%1?k=v&x=%1").arg(i);
    panel.setClientLink(longLink);
    panel.fitHeight();
    EXPECT_GT(panel.height(), allRows) << "the long link takes more lines";
    EXPECT_EQ(panel.width(), width) << "rather than widening the panel";
    const QLabel *value =
        panel.row(PelmarkInfoDisplay::ClientLink)->findChild<QLabel *>(QStringLiteral("value"));
    EXPECT_GT(value->heightForWidth(width / 2), 3 * value->fontMetrics().height());
    EXPECT_EQ(panel.clientLinkText(), longLink) << "the copy has no breaks in it";

    panel.clearInfo();
    panel.setMeetingNumber(QStringLiteral("8001"));
    panel.fitHeight();
    EXPECT_EQ(panel.height(), oneRow);
}

TEST(InfoDisplay, EachButtonAsksItsOwnCopy)
{
    PelmarkInfoDisplay panel;
    fillAll(panel);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, 30000));
    QSignalSpy code(&panel, &IMeetingInfoDisplay::sig_CopyMeetCode);
    QSignalSpy client(&panel, &IMeetingInfoDisplay::sig_ctrlClientIn);
    QSignalSpy web(&panel, &IMeetingInfoDisplay::sig_ctrlWebIn);
    QSignalSpy info(&panel, &IMeetingInfoDisplay::sig_CopyMeetInfo);
    const struct
    {
        QPushButton *button;
        std::vector<int> counts;
    } cases[] = {
        {panel.copyNumberButton(), {1, 0, 0, 0}},
        {panel.clientLinkButton(), {1, 1, 0, 0}},
        {panel.webLinkButton(), {1, 1, 1, 0}},
        {panel.copyInfoButton(), {1, 1, 1, 1}},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(c.button->isVisible()) << c.button->objectName().toStdString();
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ((std::vector<int>{int(code.count()), int(client.count()), int(web.count()),
                                    int(info.count())}),
                  c.counts)
            << c.button->objectName().toStdString();
    }
}

namespace {

// The meeting window with the real panel, its room and template answered
// by the test.
struct WindowScene
{
    RMainWindow window;
    PelmarkInfoDisplay *panel = nullptr;
    RMainWindow::InviteTemplate invite;
    rudvane::RRoomInfo room;
    WindowScene()
    {
        room.roomId = "800 1800 1";
        room.roomName = "weekly";
        room.roomPwd = "a&b#c";
        room.inviteCode = "XY12";
        room.companyId = "33";
        room.startTime = "2026-03-04 05:06";
        invite.meetingNumber = invite.subject = invite.password = invite.startTime = true;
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
            text = QStringLiteral("会议号：80018001\n会议主题：weekly");
            flag = true;
            return true;
        };
        window.setMeetingInfoHooks(std::move(hooks));
        window.setMeetingInfoDisplayFactory([this](QWidget *parent) {
            panel = new PelmarkInfoDisplay(parent);
            return panel;
        });
        window.show();
    }
};

} // namespace

TEST(InfoDisplayInWindow, TheRowsTheTemplateNamesAreShownFromTheRoom)
{
    WindowScene s;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s.window, 30000));
    s.window.getMeetInfo(true);
    ASSERT_NE(s.panel, nullptr);
    EXPECT_EQ(s.window.meetingInfoDisplay(), s.panel);
    EXPECT_TRUE(s.panel->isVisible());
    const struct
    {
        Row row;
        const char *value; // nullptr: the row is hidden
    } rows[] = {
        {PelmarkInfoDisplay::MeetingNumber, "800 1800 1"},
        {PelmarkInfoDisplay::Subject, "weekly"},
        {PelmarkInfoDisplay::StartTime, "2026-03-04 05:06"},
        {PelmarkInfoDisplay::Password, "a&b#c"},
        {PelmarkInfoDisplay::InviteCode, nullptr},
        {PelmarkInfoDisplay::Host, "Ada"},
        {PelmarkInfoDisplay::ClientLink, "https://m.example/j?c=800 1800 1&p=a&b#c&co=33"},
        {PelmarkInfoDisplay::WebLink, "https://w.example/33/XY12"},
    };
    for (const auto &r : rows) {
        EXPECT_EQ(s.panel->row(r.row)->isVisible(), r.value != nullptr) << r.row;
        if (r.value) {
            EXPECT_EQ(s.panel->rowValue(r.row), QString::fromUtf8(r.value)) << r.row;
        }
    }
    // Sized to its rows, inside the window.
    EXPECT_GE(s.panel->height(), s.panel->sizeHint().height() - 1);
    EXPECT_TRUE(s.window.rect().contains(s.panel->geometry()));

    // Opened again with a template lacking the number: no number row.
    s.window.getMeetInfo(true);
    EXPECT_FALSE(s.panel->isVisible()) << "the second press hides it";
    s.invite.meetingNumber = false;
    s.window.getMeetInfo(true);
    EXPECT_TRUE(s.panel->isVisible());
    EXPECT_FALSE(s.panel->row(PelmarkInfoDisplay::MeetingNumber)->isVisible());
    EXPECT_TRUE(s.panel->meetingNumberText().isEmpty());
}

TEST(InfoDisplayInWindow, TheButtonsPutTheirTextOnTheClipboardAndClose)
{
    const struct
    {
        const char *what;
        QPushButton *(PelmarkInfoDisplay::*button)() const;
        const char *copied;
    } cases[] = {
        {"number", &PelmarkInfoDisplay::copyNumberButton, "80018001"},
        {"client link", &PelmarkInfoDisplay::clientLinkButton,
         "https://m.example/j?c=80018001&p=a&b#c&co=33"},
        {"web link", &PelmarkInfoDisplay::webLinkButton, "https://w.example/33/XY12"},
        {"invitation", &PelmarkInfoDisplay::copyInfoButton,
         "meeting info\n会议号：80018001\n会议主题：weekly"},
    };
    for (const auto &c : cases) {
        WindowScene s;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&s.window, 30000));
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        s.window.getMeetInfo(true);
        ASSERT_NE(s.panel, nullptr);
        QPushButton *button = (s.panel->*c.button)();
        ASSERT_TRUE(button->isVisible()) << c.what;
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(c.copied)) << c.what;
        EXPECT_FALSE(s.panel->isVisible()) << c.what;
    }
}

// From the full-screen title bar the panel also gets the template itself:
// an item the window fills but whose placeholder the template lacks is not
// shown, and the panel is centred on the screen under that title bar.
TEST(InfoDisplayInWindow, TheFullScreenButtonAppliesTheTemplateAndCentresThePanel)
{
    WindowScene s;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s.window, 30000));
    s.window.signal_getConfInviteTemplate.connect([](bool, std::string &text) {
        text = "会议号：{thirdConfId}\n会议时间：{startTime}\n会议密码：{confPwd}";
    });
    ASSERT_TRUE(QMetaObject::invokeMethod(&s.window, "slot_meetingInfoShowClicked"));
    ASSERT_NE(s.panel, nullptr);
    EXPECT_TRUE(s.panel->isVisible());
    EXPECT_TRUE(s.panel->row(PelmarkInfoDisplay::MeetingNumber)->isVisible());
    EXPECT_TRUE(s.panel->row(PelmarkInfoDisplay::StartTime)->isVisible());
    EXPECT_TRUE(s.panel->row(PelmarkInfoDisplay::Password)->isVisible());
    EXPECT_FALSE(s.panel->row(PelmarkInfoDisplay::Subject)->isVisible()) << "no {subject}";
    EXPECT_FALSE(s.panel->row(PelmarkInfoDisplay::Host)->isVisible()) << "no {chairman}";
    EXPECT_TRUE(s.panel->row(PelmarkInfoDisplay::ClientLink)->isVisible());
    // Sized again to the rows left.
    EXPECT_EQ(s.panel->height(), s.panel->heightForWidth(s.panel->width()));
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    EXPECT_EQ(s.panel->x(), (screenWidth - s.panel->width()) / 2);
    EXPECT_EQ(s.panel->y(), s.window.fullTitleBar()->height());
}
