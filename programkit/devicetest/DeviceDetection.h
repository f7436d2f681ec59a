#pragma once

#include "messages/RAudioDevices_t.h"
#include "render/RAbstractRenderCallback.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <string>

class QListWidget;
class RNomalTitleBar;
class RQtProcess;
class QStackedWidget;
class QTranslator;
class RCameraDetection;
class RMicDetection;
class RPluginConfig;
class RSpeakerDetection;
class RSystemDetection;

// The device-detection wizard: system, camera, speaker and microphone pages.
// This build talks to the main program over the plug-in configuration's
// message process: it asks for the account and the server addresses and
// follows the device messages of the bus.
//
// In a meeting the wizard is also the local camera preview's frame sink,
// called on the producer's thread: the camera page's stream and whether it
// shows are atomics, and the stream exists before the page says it shows,
// so the first frames after that find somewhere to draw.
class DeviceDetection : public QWidget, public Zq::RAbstractRenderCallback
{
    Q_OBJECT
public:
    // A null configuration gives a wizard that asks nothing and listens to
    // nothing.
    explicit DeviceDetection(RPluginConfig *config, QWidget *parent = nullptr);
    ~DeviceDetection() override;

    // Builds the pages' connections, asks for the system information and
    // starts following the bus.
    void initWidget();

    void setAudioOutputDevices(const slothjson::RAudioDevices_t &devices);
    void setAudioInputDevices(const slothjson::RAudioDevices_t &devices);
    void setCurrentAudioOutputDevice(const QString &name);
    void setCurrentAudioInputDevice(const QString &name);

    void getSystemInfo();
    // Loads the wizard's translation for the language setting, from the
    // program folder; false when there is none.
    bool loadTranlateFile();
    QString translationPath() const { return m_translationPath; }

    RSystemDetection *systemPage() const { return m_system; }
    RCameraDetection *cameraPage() const { return m_camera; }
    RSpeakerDetection *speakerPage() const { return m_speaker; }
    RMicDetection *micPage() const { return m_mic; }
    RNomalTitleBar *titleBar() const { return m_titleBar; }
    // Shows one page: 0 system, 1 camera, 2 speaker, 3 microphone.
    void showPage(int index);

    // In a meeting (no configuration): the device-setting component gives
    // the wizard the meeting's devices, states and levels, and hears the
    // user's choices and tests through the signals below.
    void initialize();
    void setAudioOutputDevices(const QStringList &ids);
    void setAudioInputDevices(const QStringList &ids);
    void setOutputTestState(bool testing);
    void setInputTestState(bool testing);
    void setVideoDevices(const QStringList &names, const QStringList &ids,
                         const QString &currentId);
    void setCurrentVideoDevice(const QString &id);
    void showInputLevel(int level);
    // The speaker page's level bar: what the speaker test plays.
    void showOutputLevel(int level);
    bool outputTesting() const { return m_outputTesting; }
    bool inputTesting() const { return m_inputTesting; }
    void setAccount(const QString &account);
    void setServerAddresses(const QString &inUse, const QString &configured);

    // The preview's frames, drawn on the camera page while it shows.
    int renderFrame(Zq::RRenderFrame *frame) override;
    int renderFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                    int width, int height) override;
    int renderFrame(Zq::RRenderFrame &frame) override;
    Zq::RAbstractRenderCallback *previewStream() const { return m_stream.load(); }

public Q_SLOTS:
    void slot_messageReceived(std::string message);

Q_SIGNALS:
    void signal_selectCameraChanged(const QString &uniqueName);
    // The meeting's form: the camera chosen and whether the meeting's camera
    // follows.
    void signal_selectCameraChanged(const QString &dev, bool bNeedChangeToMeeting);
    void signal_setAudioOutputDeviceLevel(int level);
    void signal_audioOutputDeviceSelected(const QString &dev);
    void signal_testAudioOutputDevice(const QString &device, const QString &filePath, bool start);
    void signal_testAudioInputDevice(const QString &device, int &interval, bool start);
    void signal_audioCaptureDeviceSelected(const QString &dev);
    // The camera page was shown (true) or hidden: its preview runs meanwhile.
    void signal_visibleChanged(bool visible);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A running test stops when the window goes.
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void applyStyleSheet();
    // The speaker and microphone pages' choices and tests as the wizard's
    // signals (both builds).
    void connectAudioPages();
    void stopTests();
    QString send(const char *endpoint, const char *to);

    // The host's message process, taken from the configuration when built:
    // the page may outlive the host (the meeting client owns it), and then
    // asks and listens no more.
    QPointer<RQtProcess> m_process;
    QTranslator *m_translator = nullptr;
    QString m_translationPath;
    RNomalTitleBar *m_titleBar = nullptr;
    QListWidget *m_pages = nullptr;
    QStackedWidget *m_stack = nullptr;
    RSystemDetection *m_system = nullptr;
    RCameraDetection *m_camera = nullptr;
    RSpeakerDetection *m_speaker = nullptr;
    RMicDetection *m_mic = nullptr;
    QStringList m_cameraNames;
    QStringList m_cameraIds;
    bool m_outputTesting = false;
    bool m_inputTesting = false;
    bool m_exposeWatched = false;
    std::atomic<Zq::RAbstractRenderCallback *> m_stream{nullptr};
    std::atomic<bool> m_previewShown{false};
};
