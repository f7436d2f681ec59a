#pragma once

#include "meetingui/mainwindow/IComponent.h"
#include "qtcore/views/RIDeviceSettingView.h"

#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <functional>

#include "mivarexwindow_export.h"

class Acquen;
class DeviceDetection;
class SystemSettingAudioSetting;
class SystemSettingVideoSetting;

namespace Zq::RDaveVOView {

class MeetingCallInWindow;
class SystemSettingRTipDialog;

// The owner of the in-meeting settings: the settings dialog with its audio
// and video pages, their balloon tips, the device tests' level polls and
// the local camera preview. It holds no device logic: it asks the
// presenters through its view signals and shows what they answer.
//
// The preview runs while at least one window shows it: each window that
// shows it is a sink of its own, and the camera stops only when the last
// one goes.
class MIVAREXWINDOW_EXPORT RDeviceSettingComponent : public IComponent, public RIDeviceSettingView
{
    Q_OBJECT
public:
    static constexpr int kLevelPollMs = 500;

    explicit RDeviceSettingComponent(QObject *parent = nullptr);
    ~RDeviceSettingComponent() override;

    int getID() const override { return 16; }

    void setCurrentRecordDevice(const std::string &deviceId) override;
    void setCurrentPlayoutDevice(const std::string &deviceId) override;
    void onDeviceVolumeChanged(int deviceType, int volume) override;
    void onRecordDeviceAdded(const rudvane::RAudioInfo &info) override;
    void onRecordDeviceRemoved(const rudvane::RAudioInfo &info) override;
    void onPlayoutDeviceAdded(const rudvane::RAudioInfo &info) override;
    void onPlayoutDeviceRemoved(const rudvane::RAudioInfo &info) override;
    void onVideoDeviceAdded(const rudvane::RVideoInfo &info) override;
    void onVideoDeviceRemoved(const rudvane::RVideoInfo &info) override;
    void setCameraCtrlPower(int &index) override;
    void setCurrentCamera(const std::string &deviceId) override;
    WId getAudioSettingWindowId() override;
    WId getVideoSettingWindowId() override;
    WId getDeviceDetectionWindowId() override;
    WId getSettingWindowId() override;
    void showSettingWindow(int x, int y, int width, int height, bool show) override;
    Zq::RAbstractRenderCallback *videoSettingRender() override;
    Zq::RAbstractRenderCallback *deviceDetectionRender() override;
    std::string getCurrentPlayoutDevice() override;
    void setSpeakerTestState(bool testing) override;
    void setMicTestState(bool testing) override;
    void showInviteCall(QString message) override;
    void onRoomJoined() override;
    void closeInviteCall() override;
    void onRoomLeft() override;

    // What the detection wizard's system page shows of the meeting: the
    // account and the server addresses (in use, configured); empty unless
    // the program gives them.
    struct DetectionFacts
    {
        std::function<QString()> account = [] { return QString(); };
        std::function<QString()> serverInUse = [] { return QString(); };
        std::function<QString()> serverConfigured = [] { return QString(); };
    };
    void setDetectionFacts(DetectionFacts facts) { m_detectionFacts = std::move(facts); }
    DeviceDetection *detection() const;

    Acquen *dialog() const { return m_dialog; }
    MeetingCallInWindow *callInWindow() const;
    SystemSettingAudioSetting *audioPage() const { return m_audio; }
    SystemSettingVideoSetting *videoPage() const { return m_video; }
    SystemSettingRTipDialog *noiseTip() const;
    SystemSettingRTipDialog *cameraTip() const;
    const QTimer &inputLevelTimer() const { return m_inputTimer; }
    const QTimer &outputLevelTimer() const { return m_outputTimer; }
    int previewSinks() const { return m_previews.size(); }
    // Where the dialog goes to be centred on a rectangle.
    static QPoint centredAt(int x, int y, int width, int height, int dialogWidth, int dialogHeight);
    // Feeds a preview visibility report as if it came from that window.
    void previewVisibility(Zq::RAbstractRenderCallback *sink, bool visible);

private Q_SLOTS:
    void slot_setAudioOutputDeviceLevel(int level);
    void slot_setAudioInputDeviceLevel(int level);
    void slot_audioCaptureDeviceSelected(QString dev);
    void slot_testAudioOutputDevice(QString device, QString filePath, bool start);
    void slot_testAudioInputDevice(QString device, int &interval, bool start);
    void slot_audioOutputDeviceSelected(QString dev);
    void slot_getOutputDeviceVolume(bool bStart);
    void slot_audioNsStateChanged(int nIndex);
    void slot_audioNsTipsShow(QPoint pos);
    void slot_onGetInputDeviceValueTimeout();
    void slot_onGetOutputDeviceValueTimeout();
    void slot_setPollTime(uint32_t iTime);
    void slot_setFontSize(int32_t iSize);
    void slot_setNikenameColor(int32_t iR, int32_t iG, int32_t iB);
    void slot_setBackgroudColor(int32_t iR, int32_t iG, int32_t iB);
    void slot_changeMeetSkin();
    void slot_changeCurrentCarmers(QString dev, bool bNeedChangeToMeeting);
    void slot_onTipsShow(QPoint pos);
    void slot_hideTipsDialog();
    void slot_mirrorFlip(bool checked);
    void slot_farmirrorFlip(bool checked);
    void slot_VideoPreView(bool start);
    void slot_cameraPtzAuthority(int iType);

private:
    void createDialog();
    void wireAudioPage();
    void wireVideoPage();
    void refreshVideoDevices();
    void createDetection();
    QStringList speakerIds();
    QStringList microphoneIds();

    float m_ratio = 1.0f;
    SystemSettingAudioSetting *m_audio = nullptr;
    SystemSettingVideoSetting *m_video = nullptr;
    QPointer<SystemSettingRTipDialog> m_noiseTip;
    QPointer<SystemSettingRTipDialog> m_cameraTip;
    QTimer m_inputTimer;
    QTimer m_outputTimer;
    QSet<Zq::RAbstractRenderCallback *> m_previews;
    Acquen *m_dialog = nullptr;
    // The incoming-call window: made hidden with the component.
    QPointer<MeetingCallInWindow> m_callIn;
    // The detection wizard, made by the first request for its window.
    QPointer<DeviceDetection> m_detection;
    DetectionFacts m_detectionFacts;
    int m_ptzAuthority = 3;
    bool m_mirror = false;
    bool m_farMirror = false;
    bool m_farMirrorVisible = false;
    bool m_ptzVisible = false;
};

} // namespace Zq::RDaveVOView
