#pragma once

#include "meetingui/mainwindow/IComponent.h"
#include "qtcore/views/RIAudioView.h"

#include "mivarexwindow_export.h"

class RGraphicButton;

namespace Zq::RDaveVOView {

// The microphone control of the meeting tool bar: the mute button
// ("btnMute", its input level in "CurStyle") and the arrow beside it
// ("btnAudioMore"). It never mutes by itself: a click asks the audio
// presenter through signal_changeAudioState, and the button changes only
// when the presenter reports the new state. This build has no device menu:
// the arrow stays, the menu operations do nothing.
class MIVAREXWINDOW_EXPORT RAudioComponent : public IComponent, public RIAudioView
{
    Q_OBJECT
public:
    explicit RAudioComponent(QObject *parent = nullptr);
    ~RAudioComponent() override;

    QWidget *getHomePageButton(QWidget *parent) override;
    QWidget *getMoreHomePageButton(QWidget *parent) override;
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
    bool microphoneAvailable() const { return m_micAvailable; }

public Q_SLOTS:
    void slot_audioClickd();

private:
    void setButtonsVisible(bool visible);
    void restyle();

    RGraphicButton *m_mute = nullptr;
    RGraphicButton *m_more = nullptr;
    float m_ratio = 1.0f;
    bool m_micAvailable = true;
    bool m_forceMuted = false;
    bool m_rollCallFocus = false;
    std::string m_currentMic;
    std::string m_currentSpeaker;
};

} // namespace Zq::RDaveVOView
