#pragma once

#include "meetingui/mainwindow/IComponent.h"
#include "qtcore/views/RIHnadupView.h"

#include <functional>

#include "mivarexwindow_export.h"

class RGraphicButton;

namespace Zq::RDaveVOView {

// The raise-hand control of the tool bar ("btnHandup", state in "CurStyle":
// 0 no microphone, 1 raise hand, 2 lower hand) and its more button. It
// shows only for a participant under forced mute whose microphone is not
// open. The meeting's role and room answers come through MeetingFacts
// until the meeting context is built; its defaults are those of a plain
// participant with audio.
class MIVAREXWINDOW_EXPORT RHandupComponent : public IComponent, public RIHnadupView
{
    Q_OBJECT
public:
    struct MeetingFacts
    {
        std::function<bool()> isChair = [] { return false; };
        std::function<bool()> isCoHost = [] { return false; };
        std::function<bool()> isForceMute = [] { return false; };
        std::function<bool()> isRollCallFocus = [] { return false; };
        std::function<bool()> isAudioConnected = [] { return true; };
        std::function<bool()> hasAudioDevice = [] { return true; };
        std::function<bool()> isJoiningRoom = [] { return false; };
        std::function<bool()> isReconnecting = [] { return false; };
        std::function<int()> localUserId = [] { return 0; };
        // The local user's audio device state (1 open) and hand-up flag.
        std::function<int()> localAudioState = [] { return 0; };
        std::function<bool()> localHandUp = [] { return false; };
    };

    explicit RHandupComponent(QObject *parent = nullptr);
    ~RHandupComponent() override;

    void setMeetingFacts(MeetingFacts facts) { m_facts = std::move(facts); }

    QWidget *getHomePageButton(QWidget *parent) override;
    QWidget *getMoreHomePageButton(QWidget *parent) override;
    int getID() const override { return 2; }
    Role role() const override { return Role_ToolBar; }
    void setHandupVisible(bool visible);

    void onChairTransfer(int newChairUserId) override;
    void onCoHostTransfer() override;
    void setHandupState(zqview::eHnadupState state) override;
    void onAllUserMuteAudio(bool isMute) override;
    void onUserForceMuteAudio(bool isForceMute) override;
    void onAllUserHandDown() override;
    void onUserHandUp(int userId, bool handUp, const std::string &userName) override;
    void onUserReplyHandUp(int userId, bool agree) override;
    void onUserMuteAudio(int userId, bool isMute) override;
    void onHandUpResult(bool success, const std::string &errorReason) override;
    void onHandDownResult(bool success, const std::string &errorReason) override;
    void updateMicState(zqview::eMicState state) override;
    void onRollCall(bool started) override;

    RGraphicButton *handupButton() const { return m_btnHandup; }

public Q_SLOTS:
    void slot_handupClickd();
    zqview::eHnadupState getHandupState();
    void slot_showAudioDeviceMenu();

private:
    void roleRefresh(bool chairTest);

    RGraphicButton *m_btnHandup = nullptr;
    RGraphicButton *m_btnHandupMore = nullptr;
    // What the last setHandupVisible decided, for a button made after it.
    bool m_shown = false;
    float m_ratio = 1.0f;
    MeetingFacts m_facts;
};

} // namespace Zq::RDaveVOView
