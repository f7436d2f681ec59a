#pragma once

#include "platform/guikit/RCallInPopup.h"
#include "qtcore/views/RViewFacadeTypes.h"

#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

#include "mivarexwindow_export.h"

class MostrelTitleBar;
class QLabel;
class QPushButton;

namespace Zq::RDaveVOView {

// The ring's player (tests count the rings).
using MeetingRing = RCallRing;
using MeetingRingFactory = RCallRingFactory;

// The incoming-call window of the meeting program: an invitation pushed
// while the user sits in a meeting rings here, at the bottom-right of the
// screen, for up to 30 seconds. Answer leaves this meeting (while one is
// joined) and joins the other; Reject and the time-out only close it: the
// inviter is sent nothing. One window serves every later invitation.
class MIVAREXWINDOW_EXPORT MeetingCallInWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRingTimeoutMs = RCallInPopup::kRingTimeoutMs;

    // ringFactory makes the player at the first showing (Qt Multimedia when
    // not given).
    explicit MeetingCallInWindow(QWidget *parent = nullptr,
                                 MeetingRingFactory ringFactory = MeetingRingFactory());
    ~MeetingCallInWindow() override;

    // The push text of an invitation ("data": "subject" the meeting,
    // "nickname" the inviter, "confPwd", "companyID"). Text that is no JSON
    // object, or names no meeting, is ignored; so is an invitation while one
    // already rings, and one to the meeting this window joined.
    void showInvitation(const QString &message);
    // The meeting is joined: an answer must leave it first; a ringing
    // invitation is closed.
    void markJoinedAndClose();
    void clearJoined();
    // The player the next first showing makes (tests count the rings).
    void setRingFactory(MeetingRingFactory factory) { m_ring.setFactory(std::move(factory)); }

    bool joined() const { return m_joined; }
    bool ringing() const { return m_ring.ringing(); }
    QString conference() const { return m_conference; }
    QTimer *timeoutTimer() { return &m_timer; }
    QPushButton *answerButton() const { return m_answer; }
    QPushButton *rejectButton() const { return m_reject; }
    QLabel *nicknameLabel() const { return m_nickname; }

Q_SIGNALS:
    void signal_inviteJoinMeetting(rudvane::RRoomConfiguration config, std::string conferenceId);
    void signal_inviteLeaveMeeting();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm();
    void playRing(bool on);
    void answer();
    void reject();

    float m_ratio = 1.0f;
    RCallRinger m_ring;
    bool m_joined = false;
    QTimer m_timer;
    // The invitation ringing: its meeting ("room" or "room@company"), its
    // password and whether it asks for the camera.
    QString m_conference;
    std::string m_password;
    // The meeting the last answer joined: a second invitation to it while
    // the user is there does not ring.
    QString m_answeredConference;

    MostrelTitleBar *m_titleBar = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_nickname = nullptr;
    QLabel *m_content = nullptr;
    QPushButton *m_reject = nullptr;
    QPushButton *m_answer = nullptr;
};

} // namespace Zq::RDaveVOView
