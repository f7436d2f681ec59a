// What a user sees of the meeting-information panel on a real X display
// (Xvfb): the title bar's information button opens it inside the meeting
// window, just under the title bar, with its rows drawn. Geometry and drawn
// pixels are checked, no golden images; captures go to
// $QUENLOR_SCREENSHOT_DIR.
#include "meetingui/invite/PelmarkInfoDisplay.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "qtcore/helpers/UiHelpers.h"
#include "rtcrecords/RFacadeRecords.h"
#include "testsupport/GtestWait.h"
#include "testsupport/ScreenshotChecks.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Zq::RDaveVOView;

namespace {

QImage capture(QWidget *widget, const char *name)
{
    const QImage image = widget->grab().toImage();
    testsupport::screenshots::expectShot(widget, image, QString::fromLatin1(name));
    return image;
}

QRect inImage(QWidget *root, QWidget *child, const QImage &image)
{
    const QRect r(child->mapTo(root, QPoint(0, 0)), child->size());
    const qreal ratio = image.devicePixelRatio();
    return QRect(r.topLeft() * ratio, r.size() * ratio);
}

} // namespace

TEST(InfoDisplayScreen, TheInformationButtonOpensThePanelUnderTheTitleBar)
{
    RMainWindow window;
    PelmarkInfoDisplay *panel = nullptr;
    RMainWindow::MeetingInfoHooks hooks;
    hooks.inviteTemplate = [] {
        RMainWindow::InviteTemplate t;
        t.meetingNumber = t.subject = t.startTime = t.password = t.inviteCode = true;
        t.clientLink = "https://meet.example/join?confId={thirdConfId}&pwd={confPwd}";
        t.webLink = "https://web.example/{companyID}/{inviteCode}";
        return t;
    };
    hooks.roomInfo = [](rudvane::RRoomInfo &room) {
        room.roomId = "800 1800 1";
        room.roomName = "Weekly planning";
        room.startTime = "2026-03-04 09:30";
        room.roomPwd = "4711";
        room.inviteCode = "XY12";
        room.companyId = "33";
        return true;
    };
    hooks.hostName = [] { return QStringLiteral("Ada Lovelace"); };
    window.setMeetingInfoHooks(std::move(hooks));
    // The company's invitation, which names the rows the panel shows.
    boost::signals2::scoped_connection invitation =
        window.signal_getConfInviteTemplate.connect([](bool, std::string &text) {
            text = "会议主题：{subject}\n会议时间：{startTime}\n会议号：{thirdConfId}\n"
                   "会议密码：{confPwd}\n主持人：{chairman}\n邀请码：{inviteCode}";
        });
    window.setMeetingInfoDisplayFactory([&panel](QWidget *parent) {
        panel = new PelmarkInfoDisplay(parent);
        return panel;
    });
    // Away from the screen's corner, so a panel placed by screen
    // coordinates would show off its place.
    window.move(120, 80);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));

    ASSERT_TRUE(QMetaObject::invokeMethod(&window, "slot_onTitleBarButtonClicked", Q_ARG(int, 6)));
    ASSERT_NE(panel, nullptr);
    QUENLOR_WAIT_UNTIL(panel->isVisible());
    EXPECT_EQ(panel->parentWidget(), &window);
    const QPoint expected = Wendrill::displayRadio() == 1.0f ? QPoint(10, 31) : QPoint(15, 45);
    EXPECT_EQ(panel->pos(), expected);
    EXPECT_TRUE(window.rect().contains(panel->geometry()));
    EXPECT_EQ(panel->height(), panel->heightForWidth(panel->width()));

    const QImage image = capture(&window, "meeting-info-panel");
    for (const auto row :
         {PelmarkInfoDisplay::MeetingNumber, PelmarkInfoDisplay::Subject, PelmarkInfoDisplay::Host,
          PelmarkInfoDisplay::ClientLink, PelmarkInfoDisplay::WebLink}) {
        QWidget *rowWidget = panel->row(row);
        ASSERT_TRUE(rowWidget->isVisible()) << row;
        auto *value = rowWidget->findChild<QLabel *>(QStringLiteral("value"));
        EXPECT_TRUE(
            testsupport::screenshots::blankness(image, inImage(&window, value, image)).isEmpty())
            << row;
        EXPECT_TRUE(panel->rect().contains(rowWidget->geometry())) << row;
        // Its title is not cut.
        for (const QLabel *label : rowWidget->findChildren<QLabel *>())
            if (label != value) {
                EXPECT_GE(label->width(), label->sizeHint().width()) << row;
            }
    }
    EXPECT_TRUE(
        testsupport::screenshots::blankness(image, inImage(&window, panel->copyInfoButton(), image))
            .isEmpty());
    capture(panel, "meeting-info-panel-alone");

    // The button again closes it.
    ASSERT_TRUE(QMetaObject::invokeMethod(&window, "slot_onTitleBarButtonClicked", Q_ARG(int, 6)));
    EXPECT_FALSE(panel->isVisible());
}
