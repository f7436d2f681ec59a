// The MCU invitation dialog: what its fields take, when OK is offered, and
// what closing it reports.
#include "meetingui/invite/DialUpInvited.h"
#include "meetingui/invite/RMcuInviteWidget.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using Zq::RDaveVOView::DialUpInvited;
using Zq::RDaveVOView::RMcuInviteWidget;

// Trimming only decides whether OK is offered; the field itself keeps the blanks that were typed.
TEST(McuInvite, OkFollowsTheTrimmedNumberAndTheSeparatorsAreRefused)
{
    RMcuInviteWidget dialog;
    EXPECT_EQ(dialog.objectName(), "ZQMcuInviteWidget");
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    // Each row gives the keys typed, the text the field then holds, and whether OK is enabled. "
    // 8001 " keeps both blanks and still enables OK, since something is left after trimming, while
    // "@" leaves the field empty and OK off.
    const struct
    {
        const char *typed;
        const char *kept;
        bool ok;
    } cases[] = {
        {"   ", "   ", false}, {" 8001 ", " 8001 ", true}, {"80#01", "8001", true},
        {"@", "", false},      {"a@b#c", "abc", true},
    };
    for (const auto &c : cases) {
        // keyClicks adds to whatever the field holds, so each row has to start from an empty
        // dialog.
        dialog.clear();
        // One key event is sent per character, so a refused separator doesn't stop the ones after
        // it: "80#01" arrives as "8001".
        QTest::keyClicks(dialog.meetingIdEdit(), QString::fromLatin1(c.typed));
        EXPECT_EQ(dialog.meetingId(), QString::fromLatin1(c.kept)) << c.typed;
        EXPECT_EQ(dialog.okButton()->isEnabled(), c.ok) << c.typed;
    }
    dialog.clear();
    QTest::keyClicks(dialog.passwordEdit(), "pw#1@2");
    EXPECT_EQ(dialog.password(), "pw12");
    EXPECT_EQ(dialog.passwordEdit()->echoMode(), QLineEdit::Password);
    dialog.clear();
    EXPECT_TRUE(dialog.meetingId().isEmpty() && dialog.password().isEmpty());
    EXPECT_FALSE(dialog.okButton()->isEnabled());
}

// The order matters to whoever handles signal_accept: the dialog is already hidden when the signal
// arrives.
TEST(McuInvite, OkClosesThenAcceptsAndAPlainCloseReportsNothing)
{
    RMcuInviteWidget dialog;
    QSignalSpy accepted(&dialog, &RMcuInviteWidget::signal_accept);
    bool closedFirst = false;
    // The slot runs inside the emission, so it sees the visibility at that very moment; the spy's
    // count alone could not tell which came first.
    QObject::connect(&dialog, &RMcuInviteWidget::signal_accept, &dialog,
                     [&] { closedFirst = !dialog.isVisible(); });
    dialog.show();
    dialog.meetingIdEdit()->setText("8001");
    dialog.okButton()->click();
    ASSERT_EQ(accepted.count(), 1);
    EXPECT_TRUE(closedFirst);
    dialog.show();
    dialog.reject();
    // Still the one signal from the OK click above; reject() added none.
    EXPECT_EQ(accepted.count(), 1);
}

namespace {

// In these tests status 1 marks a protocol the service offers and 0 one it does not.
rudvane::RDialUpCapability capability(const std::string &label, const std::string &value,
                                      int status)
{
    rudvane::RDialUpCapability c;
    c.label = label;
    c.value = value;
    c.status = status;
    return c;
}

} // namespace

// One window is driven through an MCU call and then a gateway call, so the later checks also show
// that nothing from an earlier kind of call is carried over.
TEST(DialUpInvite, TheCallCarriesWhatWasEntered)
{
    DialUpInvited window(nullptr, 1.0f);
    EXPECT_EQ(window.objectName(), "DialUpInvited");
    EXPECT_EQ(window.parent(), nullptr);
    rudvane::RDialUpInvitedCapabilitysInfo caps;
    // H.263 has status 0, so of the two video entries only H.264 reaches the box.
    caps.videoProtocols = {capability("H.264", "h264", 1), capability("H.263", "h263", 0)};
    caps.audioProtocols = {capability("G.711", "g711", 1)};
    window.setDialUpInvitedInfo(caps);
    EXPECT_EQ(window.videoProtocolBox()->count(), 1) << "only what the service offers";

    std::vector<rudvane::RDialInfo> calls;
    QObject::connect(&window, &DialUpInvited::signal_initeCallOn, &window,
                     [&](const rudvane::RDialInfo &info) { calls.push_back(info); });
    QSignalSpy switched(&window, &DialUpInvited::signal_switchTerminalType);
    EXPECT_FALSE(window.callButton()->isEnabled());
    window.addressEdit()->setText("   ");
    EXPECT_FALSE(window.callButton()->isEnabled());
    window.addressEdit()->setText(" 10.0.0.9 ");
    ASSERT_TRUE(window.callButton()->isEnabled());

    // An MCU meeting: its number and password, neither with "#" or "@".
    window.kindBox()->setCurrentIndex(window.kindBox()->findData(int(DialUpInvited::eKind_Mcu)));
    // Exactly one signal for one change of kind.
    EXPECT_EQ(switched.count(), 1);
    // The window is never shown here, so isVisible() would be false for every field; isVisibleTo()
    // tells whether the field would appear along with the window.
    EXPECT_TRUE(window.mcuIdEdit()->isVisibleTo(&window));
    QTest::keyClicks(window.mcuIdEdit(), "77#1");
    QTest::keyClicks(window.mcuPasswordEdit(), "p@w");
    EXPECT_EQ(window.mcuIdEdit()->text(), "771");
    EXPECT_EQ(window.mcuPasswordEdit()->text(), "pw");
    EXPECT_EQ(window.mcuPasswordEdit()->echoMode(), QLineEdit::Password);
    window.callButton()->click();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].strDialAddr, "10.0.0.9");
    EXPECT_EQ(calls[0].termType, int(DialUpInvited::eKind_Mcu));
    EXPECT_EQ(calls[0].strMcuConfId, "771");
    EXPECT_EQ(calls[0].strMcuConfPwd, "pw");
    // The call carries the capability's value, "h264", and not the label "H.264".
    EXPECT_EQ(calls[0].strVideoProtocol, "h264");
    EXPECT_EQ(calls[0].strAudioProtocol, "g711");
    // The test picks no speed; 1024 is what the call carries without a choice.
    EXPECT_EQ(calls[0].dialSpeed, 1024);
    EXPECT_TRUE(calls[0].strGateway.empty());

    // A gateway call names the chosen gateway only when gateways are on.
    window.kindBox()->setCurrentIndex(
        window.kindBox()->findData(int(DialUpInvited::eKind_Gateway)));
    rudvane::RGateWayInfo gw;
    gw.gatewayId = "gw-1";
    gw.gatewayName = "Edge";
    // The list has a gateway, but the flag is false: the box stays hidden and the call leaves
    // strGateway empty.
    window.updateGateWayInfo({gw}, false);
    EXPECT_FALSE(window.gatewayBox()->isVisibleTo(&window));
    window.callButton()->click();
    EXPECT_TRUE(calls.back().strGateway.empty());
    // The MCU number 771 went out with the first call and must not go out with a gateway call.
    EXPECT_TRUE(calls.back().strMcuConfId.empty());
    window.updateGateWayInfo({gw}, true);
    EXPECT_TRUE(window.gatewayBox()->isVisibleTo(&window));
    window.callButton()->click();
    // The gateway is named by its id, not by the name "Edge".
    EXPECT_EQ(calls.back().strGateway, "gw-1");
    window.clearGateWayInfo();
    EXPECT_EQ(window.gatewayBox()->count(), 0);
}

TEST(DialUpInvite, TheResultIsShownAndASuccessCloses)
{
    DialUpInvited window(nullptr, 1.0f);
    window.show();
    // A failure keeps the window open. The text may come with markup, and the plain text format
    // makes the label show the tags as characters instead of rendering them.
    window.setDialUpResult(false, 1234, "<b>busy</b>");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.tipLabel()->text(), "<b>busy</b>");
    EXPECT_EQ(window.tipLabel()->textFormat(), Qt::PlainText);
    // With no text given, the tip is built from the code: 77 gives "Call failed (77)".
    window.setDialUpResult(false, 77, QString());
    EXPECT_EQ(window.tipLabel()->text(), "Call failed (77)");
    window.setDialUpResult(true, 0, QString());
    EXPECT_FALSE(window.isVisible());
}

// Paths are judged by where they lead once the dots are resolved, not by how they begin.
TEST(DialUpInvite, TheLogoComesFromInsideTheProgramFolder)
{
    const QString app = Wendrill::getAppPath();
    QDir().mkpath(app + "/skin");
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QDir(app).filePath("skin/logo.png")));
    DialUpInvited window(nullptr, 1.0f);
    // "skin/../skin/./logo.png" winds about but ends inside the folder, so it is taken;
    // "skin/../../logo.png" starts inside and ends one level above, so it is refused.
    const struct
    {
        const char *path;
        bool shown;
    } cases[] = {
        {"skin/logo.png", true},     {"skin/../skin/./logo.png", true},
        {"../logo.png", false},      {"skin/../../logo.png", false},
        {"/etc/passwd", false},      {"", false},
        {"skin/missing.png", false},
    };
    // All rows use the same window, so the refused ones also show that a refusal removes the logo
    // set by the rows before.
    for (const auto &c : cases) {
        EXPECT_EQ(window.setLogoFile(c.path), c.shown) << c.path;
        EXPECT_EQ(!window.logoLabel()->pixmap(Qt::ReturnByValue).isNull(), c.shown) << c.path;
    }
    // The picture is set as a pixmap; the path never becomes part of a style sheet.
    EXPECT_TRUE(window.logoLabel()->styleSheet().isEmpty());
}

// A window made after the program named its logo starts with it; a name
// that leaves the program folder gives none.
TEST(DialUpInvite, NewWindowsStartWithTheProgramsLogo)
{
    const QString app = Wendrill::getAppPath();
    QDir().mkpath(app + "/skin");
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(QDir(app).filePath("skin/title.png")));
    for (const auto &[path, shown] :
         {std::pair<const char *, bool>{"skin/title.png", true}, {"../title.png", false}}) {
        SCOPED_TRACE(path);
        // The provider must be set before the window is made. The lambda holds its own QString
        // copy of the path, so it doesn't depend on the loop variable.
        DialUpInvited::setDefaultLogo([path = QString::fromLatin1(path)] { return path; });
        DialUpInvited window(nullptr, 1.0f);
        EXPECT_EQ(!window.logoLabel()->pixmap(Qt::ReturnByValue).isNull(), shown);
    }
    // The default is shared by all windows and outlives them, so it is emptied here, or later
    // tests would start with this logo.
    DialUpInvited::setDefaultLogo({});
    DialUpInvited plain(nullptr, 1.0f);
    EXPECT_TRUE(plain.logoLabel()->pixmap(Qt::ReturnByValue).isNull());
}
