#pragma once

#include "meetingui/mainwindow/IComponent.h"
#include "qtcore/views/RIAudioView.h"

#include <QPointer>
#include <QString>

#include <functional>

#include "mivarexwindow_export.h"

class QTimer;
class RGraphicButton;

namespace Zq::RDaveVOView {

class RAudioDeviceMenu;

// The microphone control of the meeting tool bar: the mute button
// ("btnMute", its state and input level in "CurStyle") and the arrow beside
// it ("btnAudioMore"), which opens the device menu. It never mutes or
// switches a device by itself: it asks the audio presenter through its view
// signals, and its buttons change only when the presenter reports back.
//
// The microphone state is kept here, not read back from the button's look:
// an input level shown on the button would otherwise be taken for a state,
// and a level arriving after a mute would show an open microphone.
class MIVAREXWINDOW_EXPORT RAudioComponent : public IComponent, public RIAudioView
{
    Q_OBJECT
public:
    // What the component asks of the meeting beyond its query signals;
    // the defaults are those of a participant whose computer audio is
    // connected.
    struct MeetingFacts
    {
        std::function<bool()> isAudioConnected = [] { return true; };
        // False only when the own terminal is known to have no microphone.
        std::function<bool()> hasAudioDevice = [] { return true; };
    };

    explicit RAudioComponent(QObject *parent = nullptr);
    ~RAudioComponent() override;

    void setMeetingFacts(MeetingFacts facts) { m_facts = std::move(facts); }

    QWidget *getHomePageButton(QWidget *parent) override;
    QWidget *getMoreHomePageButton(QWidget *parent) override;
    QWidget *getMoreHomePageWidget() override;
    int getID() const override { return 0; }
    Role role() const override { return Role_ToolBar; }

    void setMicState(zqview::eMicState state) override;
    void setMicVolume(int level) override;
    void updateAudioDevices() override;
    void onChairTransfer(int newChairUserId) override;
    void onCoHostTransfer() override;
    void onAllUserMuteAudio(bool isMute) override;
    void onUserForceMuteAudio(bool isForceMute) override;
    void onAllUserHandDown() override;
    void onUserHandUp(int userId, bool handUp, const std::string &userName) override;
    void onUserReplyHandUp(int userId, bool agree) override;
    void onUserMuteAudio(int userId, bool isMute) override;
    void showSpeakerOnly(bool keepState) override;
    void updateMicState(zqview::eMicState state) override;
    void updateMicVolume(int level) override;
    void resetAudioDevices() override;
    void hideAudioDeviceMenu() override;
    void setCurrentMic(const std::string &deviceId) override;
    void setCurrentSpeaker(const std::string &deviceId) override;
    void setDisconnectAudioVisible(bool visible) override;
    void refreshAudioDevices() override;
    void showAudioDeviceMenu(const std::string &anchorName) override;
    void closeAudioDeviceMenu() override;
    void onRollCall(bool started) override;
    void changeMeetSkin() override;

    // "CurStyle" for an input level of an open microphone.
    static int styleForLevel(int level);
    RGraphicButton *muteButton() const { return m_mute; }
    RGraphicButton *moreButton() const { return m_more; }
    RAudioDeviceMenu *deviceMenu() const { return m_menu; }
    bool microphoneAvailable() const { return m_micAvailable; }
    zqview::eMicState micState() const { return m_micState; }
    QString pendingTip() const { return m_pendingTip; }

public Q_SLOTS:
    void slot_audioClickd();
    void slot_showAudioDeviceMenu();
    void slot_currentMicChanged(QString currentMicID);
    void slot_currentSpeakerChanged(QString currentSpeakerID);
    void slot_onAudioDenoisingShow();
    void slot_disconnectAudio();
    void slot_showAudioDeviceChangeTipWidget();

private:
    void setButtonsVisible(bool visible);
    void restyle();
    void updateMicByRole(bool askChair);
    bool localUserIsChair();
    rudvane::RUserInfo localUser();
    rudvane::RRoomInfo roomInfo();
    bool isCoHost();
    bool isAudience();
    RAudioDeviceMenu *ensureMenu();
    void openMenu(const QString &anchor, bool presenterAsked);
    void getAudioDevices(bool quiet);
    void showAudioDevicesChangeTips(const std::list<rudvane::RAudioInfo> &mics,
                                    const std::list<rudvane::RAudioInfo> &speakers,
                                    const std::string &mic, const std::string &speaker);
    void showSpeakerTip(const QString &tip);

    RGraphicButton *m_mute = nullptr;
    RGraphicButton *m_more = nullptr;
    float m_ratio = 1.0f;
    bool m_micAvailable = true;
    RAudioDeviceMenu *m_menu = nullptr;
    std::string m_currentMic;
    std::string m_currentSpeaker;
    QString m_pendingTip;
    zqview::eMicState m_micState = zqview::Mic_Mute;
    bool m_listenOnly = false;
    bool m_rollCallFocus = false;
    QTimer *m_tipTimer = nullptr;
    MeetingFacts m_facts;
};

} // namespace Zq::RDaveVOView
