/*
 * Turns the JSON text of an invitation into a ringing popup and the user's reply into signals.
 * showInvitation() filters the text, stores the meeting and its password and shows the window;
 * showEvent() then starts the ring and the time-out, and closeEvent() ends both, whichever way the
 * window closes. An answer closes the popup first, then asks the host to leave the present
 * meeting, if one is joined, and to join the new one. The host reports its side through
 * markJoinedAndClose() and clearJoined(), and that joined flag decides whether a leave is asked
 * for. The same object is shown again for later invitations, so what a showing needs is set up in
 * showEvent(), not in the constructor.
 */
#include "meetingui/settings/MeetingCallInWindow.h"

#include "platform/corelib/RLog.h"
#include "platform/guikit/MostrelTitleBar.h"
#include "platform/guikit/RWindow.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zq::RDaveVOView {

namespace {

// The main program's incoming-call look: dark, a red Reject and a green
// Answer, scaled by the display ratio.
QString callInStyleSheet(float r)
{
    // Scaled sizes are cut to whole pixels, not rounded: at a ratio of 1.25 the 34 of the title
    // bar becomes 42 (from 42.5) and the radius of 4 becomes 5.
    auto px = [r](int v) { return QString::number(int(v * r)) + QStringLiteral("px"); };
    return QStringLiteral(
               "QWidget#MeetingCallInWindow { background: transparent; }"
               "QWidget#widget_Background { background: rgba(33,37,45,1); border-radius: %1; }"
               "QWidget#MeetingCallInWindow[opaqueFrame=\"true\"] QWidget#widget_Background"
               " { border-radius: 0px; }"
               "QWidget#widget_TitleBar { min-height: %2; max-height: %2;"
               " background: transparent; }"
               "QWidget#widget_TitleBar QPushButton#btnClose { min-width: %2; max-width: %2;"
               " min-height: %2; max-height: %2; background: transparent; border: none; }"
               "QWidget#widget_TitleBar QPushButton#btnClose:hover { background: rgb(217,79,86); }"
               "QLabel#label_Nickname, QLabel#label_Content { font-size: %3;"
               " font-family: \"Microsoft YaHei\"; color: rgba(229,238,255,1); }"
               "QPushButton#Btn_reject, QPushButton#Btn_answer { min-width: %4; max-width: %4;"
               " min-height: %5; max-height: %5; border: none; border-radius: %1;"
               " font-size: %3; font-family: \"Microsoft YaHei\"; color: white; }"
               "QPushButton#Btn_reject { background: rgba(208,17,27,1); }"
               "QPushButton#Btn_reject:hover { background: #f2131f; }"
               "QPushButton#Btn_answer { background: rgba(22,184,117,1); }"
               "QPushButton#Btn_answer:hover { background: #19d688; }")
        .arg(px(4), px(34), px(14), px(80), px(32));
}

} // namespace

MeetingCallInWindow::MeetingCallInWindow(QWidget *parent, MeetingRingFactory ringFactory)
    : QWidget(parent)
    , m_ring(std::move(ringFactory))
{
    // Read before buildForm(), which scales its margins, spacings and the call mark by it.
    m_ratio = Wendrill::displayRadio();
    setObjectName(QStringLiteral("MeetingCallInWindow"));
    buildForm();
    // Rounded only where the display blends the corners; elsewhere they
    // would come out black. Set before the style sheet, which reads it.
    RWindow::setTranslucentWhenComposited(this);
    setStyleSheet(callInStyleSheet(m_ratio));
    setFixedSize(int(400 * m_ratio), int(280 * m_ratio));
    RWindow::setFramelessWindowHint(this);
    // No task-bar entry for the ringing popup; above the meeting window.
    setWindowFlags(windowFlags() | Qt::Tool | Qt::WindowStaysOnTopHint);
    setWindowOpacity(0.9);

    connect(m_titleBar, &MostrelTitleBar::signal_buttonClicked, this,
            [this](MostrelTitleBar::eButtonFlags flag) {
                if (flag == MostrelTitleBar::eButtonClose)
                    reject();
            });
    connect(m_answer, &QPushButton::clicked, this, &MeetingCallInWindow::answer);
    connect(m_reject, &QPushButton::clicked, this, &MeetingCallInWindow::reject);
    m_timer.setSingleShot(true);
    // The time-out goes straight to close(); the ring is silenced by closeEvent(), so no separate
    // handler is needed.
    connect(&m_timer, &QTimer::timeout, this, &MeetingCallInWindow::close);
    new RWindowDrag(this);
}

MeetingCallInWindow::~MeetingCallInWindow() = default;

void MeetingCallInWindow::buildForm()
{
    setWindowTitle(tr("Incoming call"));
    auto *outer = new QGridLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *background = new QWidget(this);
    background->setObjectName(QStringLiteral("widget_Background"));
    background->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(background, 0, 0);
    auto *column = new QVBoxLayout(background);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, int(40 * m_ratio));

    m_titleBar = new MostrelTitleBar(background);
    m_titleBar->setObjectName(QStringLiteral("widget_TitleBar"));
    m_titleBar->setMinVisible(false);
    m_titleBar->setSettingVisible(false);
    m_titleBar->setNetVisible(false);
    m_titleBar->setTitleVisible(false);
    m_titleBar->setIconVisible(false);
    // The window is dark: its close cross is drawn light.
    RCallInPopup::lightCloseCross(m_titleBar);
    column->addWidget(m_titleBar);
    column->addStretch();

    m_icon = new QLabel(background);
    m_icon->setObjectName(QStringLiteral("label_Icon"));
    const int mark = int(64 * m_ratio);
    m_icon->setFixedSize(mark, mark);
    m_icon->setPixmap(RCallInPopup::callMark(mark));
    column->addWidget(m_icon, 0, Qt::AlignHCenter);
    column->addSpacing(int(14 * m_ratio));

    m_nickname = new QLabel(background);
    m_nickname->setObjectName(QStringLiteral("label_Nickname"));
    // The inviter's name comes from the service: never rich text.
    m_nickname->setTextFormat(Qt::PlainText);
    m_nickname->setAlignment(Qt::AlignCenter);
    column->addWidget(m_nickname, 0, Qt::AlignHCenter);
    m_content = new QLabel(tr("Is inviting you to attend the meeting ..."), background);
    m_content->setObjectName(QStringLiteral("label_Content"));
    m_content->setAlignment(Qt::AlignCenter);
    column->addWidget(m_content, 0, Qt::AlignHCenter);
    column->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(int(20 * m_ratio));
    buttons->addStretch();
    m_reject = new QPushButton(tr("Reject"), background);
    m_reject->setObjectName(QStringLiteral("Btn_reject"));
    m_reject->setAccessibleName(QStringLiteral("Btn_reject"));
    buttons->addWidget(m_reject);
    m_answer = new QPushButton(tr("Answer"), background);
    m_answer->setObjectName(QStringLiteral("Btn_answer"));
    m_answer->setAccessibleName(QStringLiteral("Btn_answer"));
    buttons->addWidget(m_answer);
    buttons->addStretch();
    column->addLayout(buttons);
}

void MeetingCallInWindow::showInvitation(const QString &message)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(message.toUtf8(), &error);
    // Empty or broken text fails to parse, and a JSON array parses but is no object; both end here
    // before any member is touched.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        rtraceLog(3, "MeetingCallInWindow: an invitation that is no JSON object is ignored");
        return;
    }
    // A missing "data", or one that is not an object, yields an empty object. The subject then
    // reads as empty and the invitation is dropped by the next check.
    const QJsonObject data = document.object().value(QStringLiteral("data")).toObject();
    const QString room = data.value(QStringLiteral("subject")).toString().trimmed();
    if (room.isEmpty()) {
        rtraceLog(3, "MeetingCallInWindow: an invitation that names no meeting is ignored");
        return;
    }
    const QString company = data.value(QStringLiteral("companyID")).toString().trimmed();
    // Subject "room1" with company "acme" gives "room1@acme"; without a company it stays "room1".
    // The same form is compared with the last answered meeting and handed to the join.
    const QString conference = company.isEmpty() ? room : room + QLatin1Char('@') + company;
    // Must come before the members are overwritten: otherwise a second invitation would swap the
    // meeting and password under the one on screen, and Answer would join a meeting the user was
    // not shown.
    if (isVisible()) {
        rtraceLog(2, "MeetingCallInWindow: {0} arrives while another invitation rings; ignored",
                  room.toStdString());
        return;
    }
    // Both halves are needed. m_answeredConference keeps its value after the meeting ends, so
    // without m_joined an invitation back to the same meeting would never ring again.
    if (m_joined && conference == m_answeredConference) {
        rtraceLog(2, "MeetingCallInWindow: an invitation to the meeting the user is in ignored");
        return;
    }
    // The password is kept for the join only, never logged.
    m_conference = conference;
    m_password = data.value(QStringLiteral("confPwd")).toString().toStdString();
    const QString name = data.value(QStringLiteral("nickname")).toString();
    const int width = int(180 * m_ratio);
    // The name is cut with an ellipsis at 180 scaled pixels, so that a long one cannot outgrow the
    // window's fixed width of 400 scaled pixels.
    m_nickname->setText(QFontMetrics(m_nickname->font()).elidedText(name, Qt::ElideRight, width));
    rtraceLog(2, "MeetingCallInWindow: invited to {0}", room.toStdString());
    // Showing is what rings: showEvent() starts the sound and the timer, so the stored invitation
    // and the label have to be complete by now.
    show();
    raise();
}

void MeetingCallInWindow::markJoinedAndClose()
{
    m_joined = true;
    if (isVisible())
        close();
}

void MeetingCallInWindow::clearJoined()
{
    // Only the flag falls. The last answered meeting stays remembered but no longer blocks an
    // invitation, because showInvitation() asks for the flag as well.
    m_joined = false;
}

void MeetingCallInWindow::playRing(bool on)
{
    m_ring.ring(on);
}

void MeetingCallInWindow::answer()
{
    playRing(false);
    // The id and the password go into locals before close(). Once the window is hidden,
    // showInvitation() accepts a new invitation and overwrites the members, which could happen
    // while a slot of the leave signal runs.
    const std::string conferenceId = m_conference.toStdString();
    rudvane::RRoomConfiguration config;
    config.roomPwd = m_password;
    // Camera and microphone are the user's to switch on in the other
    // meeting, never the inviter's.
    config.enableVideo = false;
    config.enableAudio = false;
    // Remembered at the answer, not at the join; it starts to hold off repeated invitations only
    // once the host has called markJoinedAndClose().
    m_answeredConference = m_conference;
    const bool leaveFirst = m_joined;
    close();
    // Leave goes out before join, so directly connected slots see them in that order. When no
    // meeting is joined, only the join is sent.
    if (leaveFirst)
        emit signal_inviteLeaveMeeting();
    emit signal_inviteJoinMeetting(config, conferenceId);
}

void MeetingCallInWindow::reject()
{
    // The inviter is told nothing: the invitation only stops ringing here.
    playRing(false);
    close();
}

void MeetingCallInWindow::showEvent(QShowEvent *event)
{
    // The player has to be prepared before playRing(true) uses it. Qt delivers this event just
    // before the window appears, so the move to the corner is not seen as a jump.
    m_ring.prepare();
    RCallInPopup::moveToScreenCorner(this);
    playRing(true);
    // Starting a running timer begins its interval anew, so a showing gets the full ringing time.
    m_timer.start(kRingTimeoutMs);
    QWidget::showEvent(event);
}

void MeetingCallInWindow::closeEvent(QCloseEvent *event)
{
    // The common end of answer, reject, time-out and a join reported by the host. A timer left
    // running would later close the next invitation too early; the ring may already be off, as
    // answer() and reject() stop it before closing.
    m_timer.stop();
    playRing(false);
    QWidget::closeEvent(event);
}

} // namespace Zq::RDaveVOView
