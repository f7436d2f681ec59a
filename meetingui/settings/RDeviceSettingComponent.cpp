/*
 * Stands between the settings dialog, the device detection wizard, the call-in window and the
 * presenters. User actions travel outward, from a page's signal through a slot here to this
 * class's own signal_ call; device state travels inward to whichever windows exist. Many signal_
 * calls are questions whose reference argument is read right after the call, so it must be filled
 * before the call returns. Pages are wired on first need, with m_audio and m_video as the marks of
 * it. m_previews holds the sinks now showing the camera and decides when the preview runs.
 */
#include "meetingui/settings/RDeviceSettingComponent.h"

#include "programkit/devicetest/DeviceDetection.h"
#include "programkit/devicetest/RSpeakerDetection.h"

#include "meetingui/settings/Acquen.h"
#include "meetingui/settings/MeetingCallInWindow.h"
#include "meetingui/settings/SystemSettingAudioSetting.h"
#include "meetingui/settings/SystemSettingRTipDialog.h"
#include "meetingui/settings/SystemSettingVideoSetting.h"
#include "platform/corelib/RLog.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/reflect/Reflector.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLayout>

namespace Zq::RDaveVOView {

namespace {
RReflectBase *createDeviceSettingComponent()
{
    return new RDeviceSettingComponent;
}
// Constructed during static initialisation, so the class name and its factory are handed over
// without an explicit call.
const Reflector g_reflector("RDeviceSettingComponent", &createDeviceSettingComponent);

// Wraps each text in its own paragraph: {"a", "b"} becomes "<p>a</p><p>b</p>", and an empty list
// gives an empty string. Texts are not escaped, so they have to be fit for rich text as they are.
QString paragraphs(std::initializer_list<QString> texts)
{
    QString out;
    for (const QString &t : texts)
        out += QStringLiteral("<p>") + t + QStringLiteral("</p>");
    return out;
}
} // namespace

RDeviceSettingComponent::RDeviceSettingComponent(QObject *parent)
    : IComponent(parent)
{
    m_ratio = Wendrill::displayRadio();
    // The timers get just their interval and target here; they run while a device test does,
    // started and stopped by the two slot_testAudio... slots.
    m_inputTimer.setInterval(kLevelPollMs);
    m_outputTimer.setInterval(kLevelPollMs);
    connect(&m_inputTimer, &QTimer::timeout, this,
            &RDeviceSettingComponent::slot_onGetInputDeviceValueTimeout);
    connect(&m_outputTimer, &QTimer::timeout, this,
            &RDeviceSettingComponent::slot_onGetOutputDeviceValueTimeout);
    // The dialog exists from the start, but its pages are not fetched or filled until a window or
    // a window id is asked for.
    createDialog();
    m_callIn = new MeetingCallInWindow;
    connect(m_callIn, &MeetingCallInWindow::signal_inviteJoinMeetting, this,
            [this](rudvane::RRoomConfiguration config, const std::string &conferenceId) {
                signal_inviteJoinMeetting(config, conferenceId);
            });
    connect(m_callIn, &MeetingCallInWindow::signal_inviteLeaveMeeting, this,
            [this] { signal_inviteLeaveMeeting(); });
}

RDeviceSettingComponent::~RDeviceSettingComponent()
{
    // The tips are children of the pages, the pages of the dialog; the
    // wizard has no parent and goes with the component. A wizard that still
    // shows the preview leaves the frame path first: no frame may reach it
    // once it goes. One that no longer shows it asks the presenters nothing:
    // they may be gone already.
    if (DeviceDetection *wizard = m_detection.data()) {
        // Cut off first, so that nothing the wizard emits while it is taken down comes back into a
        // component that is half destroyed.
        disconnect(wizard, nullptr, this, nullptr);
        if (m_previews.contains(wizard))
            previewVisibility(wizard, false);
    }
    // Deleting null does nothing, so neither the wizard nor the dialog needs a check.
    delete m_detection.data();
    delete m_dialog;
    if (m_callIn)
        m_callIn->deleteLater();
}

SystemSettingRTipDialog *RDeviceSettingComponent::noiseTip() const
{
    return m_noiseTip.data();
}

SystemSettingRTipDialog *RDeviceSettingComponent::cameraTip() const
{
    return m_cameraTip.data();
}

void RDeviceSettingComponent::createDialog()
{
    // The page pointers belong to the old dialog and are cleared with it. The wire functions
    // return early while a pointer is set, so clearing them is also what lets the new dialog's
    // pages be filled and connected.
    if (m_dialog) {
        m_dialog->deleteLater();
        m_dialog = nullptr;
        m_audio = nullptr;
        m_video = nullptr;
    }
    m_dialog = new Acquen;
    connect(m_dialog, &Acquen::signal_changeVideoPollduration, this,
            &RDeviceSettingComponent::slot_setPollTime);
    connect(m_dialog, &Acquen::signal_changeFontSize, this,
            &RDeviceSettingComponent::slot_setFontSize);
    connect(m_dialog, &Acquen::signal_changeNikenameColor, this,
            &RDeviceSettingComponent::slot_setNikenameColor);
    connect(m_dialog, &Acquen::signal_changeBackgroundcolor, this,
            &RDeviceSettingComponent::slot_setBackgroudColor);
    connect(m_dialog, &Acquen::signal_changeMeetSkin, this,
            &RDeviceSettingComponent::slot_changeMeetSkin);
}

// Asks for the playout devices afresh on each call and keeps their order; if nobody answers, the
// list is empty.
QStringList RDeviceSettingComponent::speakerIds()
{
    std::list<rudvane::RAudioInfo> list;
    signal_getPlayDevList(list);
    QStringList ids;
    for (const rudvane::RAudioInfo &a : list)
        ids << QString::fromStdString(a.audioId);
    return ids;
}

QStringList RDeviceSettingComponent::microphoneIds()
{
    std::list<rudvane::RAudioInfo> list;
    signal_getRecordDevList(list);
    QStringList ids;
    for (const rudvane::RAudioInfo &a : list)
        ids << QString::fromStdString(a.audioId);
    return ids;
}

// Fills the audio page once, then connects it. All values are set before the first connect, so
// whatever the page emits while being filled is not relayed outward as if the user had chosen it.
void RDeviceSettingComponent::wireAudioPage()
{
    if (!m_dialog || m_audio)
        return;
    m_audio = m_dialog->getAudioSettingWidget();
    // The lists go in before the current devices, so that the current ids set below have entries
    // to match.
    m_audio->setAudioOutputDevices(speakerIds());
    m_audio->setAudioInputDevices(microphoneIds());
    std::string mic, speaker;
    signal_getRecordDevice(mic);
    setCurrentRecordDevice(mic);
    signal_getPlayoutDevice(speaker);
    setCurrentPlayoutDevice(speaker);
    int ns = 0;
    signal_getAudioNsState(ns);
    m_audio->setAudioNsState(ns);
    unsigned int volume = 0;
    signal_getPlayoutDeviceVolume(volume);
    m_audio->setOutputVolume(int(volume));
    // Reset between the two questions: unanswered, the microphone would otherwise be shown with
    // the speaker's volume. The test flag below is reset for the same reason.
    volume = 0;
    signal_getRecordDeviceVolume(volume);
    m_audio->setInputVolume(int(volume));
    bool testing = false;
    signal_isAudioOutputTest(testing);
    m_audio->setOutputTestState(testing);
    testing = false;
    signal_isAudioInputTest(testing);
    m_audio->setInputTestState(testing);
    connect(m_audio, &SystemSettingAudioSetting::signal_setAudioOutputDeviceLevel, this,
            &RDeviceSettingComponent::slot_setAudioOutputDeviceLevel);
    connect(m_audio, &SystemSettingAudioSetting::signal_setAudioInputDeviceLevel, this,
            &RDeviceSettingComponent::slot_setAudioInputDeviceLevel);
    connect(m_audio, &SystemSettingAudioSetting::signal_audioOutputDeviceSelected, this,
            &RDeviceSettingComponent::slot_audioOutputDeviceSelected);
    connect(m_audio, &SystemSettingAudioSetting::signal_testAudioOutputDevice, this,
            &RDeviceSettingComponent::slot_testAudioOutputDevice);
    connect(m_audio, &SystemSettingAudioSetting::signal_testAudioInputDevice, this,
            &RDeviceSettingComponent::slot_testAudioInputDevice);
    connect(m_audio, &SystemSettingAudioSetting::signal_audioCaptureDeviceSelected, this,
            &RDeviceSettingComponent::slot_audioCaptureDeviceSelected);
    connect(m_audio, &SystemSettingAudioSetting::signal_getSPKVolume, this,
            &RDeviceSettingComponent::slot_getOutputDeviceVolume);
    connect(m_audio, &SystemSettingAudioSetting::signal_audioNsState, this,
            &RDeviceSettingComponent::slot_audioNsStateChanged);
    connect(m_audio, &SystemSettingAudioSetting::signal_tipBtnClicked, this,
            &RDeviceSettingComponent::slot_audioNsTipsShow);
}

// Asks for the cameras once and gives the same answer to the video page and the wizard. With
// neither of them there, it asks nothing.
void RDeviceSettingComponent::refreshVideoDevices()
{
    if (!m_video && !m_detection)
        return;
    std::list<rudvane::RVideoInfo> list;
    signal_getVideoDevList(list);
    // Parallel lists: names[i] and ids[i] describe the same camera, so both must be appended
    // together.
    QStringList names, ids;
    for (const rudvane::RVideoInfo &v : list) {
        names << QString::fromStdString(v.videoName);
        ids << QString::fromStdString(v.videoId);
    }
    std::string current;
    signal_getCurrentVideoDevice(current);
    if (m_video)
        m_video->setVideoDevices(names, ids, QString::fromStdString(current));
    if (m_detection)
        m_detection->setVideoDevices(names, ids, QString::fromStdString(current));
}

void RDeviceSettingComponent::wireVideoPage()
{
    if (!m_dialog || m_video)
        return;
    // Has to be set before refreshVideoDevices, which fills the video page through this pointer.
    m_video = m_dialog->getVideoSettingWidget();
    refreshVideoDevices();
    // The members serve as defaults: a question that nobody answers leaves its value as it was.
    // The answers go to the page and are not stored back.
    bool mirror = m_mirror, far = m_farMirror, farVisible = m_farMirrorVisible,
         ptzVisible = m_ptzVisible;
    signal_getMirrorFlip(mirror);
    signal_getFarmirrorFlip(far);
    signal_getFarmirrorEnable(farVisible);
    signal_getPtzCtrAuthority(ptzVisible);
    m_video->setMirrorFlip(mirror);
    m_video->setFarMirrorFlip(far);
    m_video->setFarMirrorVisible(farVisible);
    m_video->setPtzAuthorityVisible(ptzVisible);
    connect(m_video, &SystemSettingVideoSetting::signal_selectCameraChanged, this,
            &RDeviceSettingComponent::slot_changeCurrentCarmers);
    connect(m_video, &SystemSettingVideoSetting::signal_showTips, this,
            &RDeviceSettingComponent::slot_onTipsShow);
    connect(m_video, &SystemSettingVideoSetting::signal_hideTips, this,
            &RDeviceSettingComponent::slot_hideTipsDialog);
    connect(m_video, &SystemSettingVideoSetting::signal_mirrorFlip, this,
            &RDeviceSettingComponent::slot_mirrorFlip);
    connect(m_video, &SystemSettingVideoSetting::signal_farmirrorFlip, this,
            &RDeviceSettingComponent::slot_farmirrorFlip);
    connect(m_video, &SystemSettingVideoSetting::signal_visibleChanged, this,
            &RDeviceSettingComponent::slot_VideoPreView);
    connect(m_video, &SystemSettingVideoSetting::signal_CameraPtzAuthority, this,
            &RDeviceSettingComponent::slot_cameraPtzAuthority);
    // Delivers the value that setCameraCtrlPower may have stored before the page was fetched.
    m_video->setPtzAuthority(m_ptzAuthority);
}

// Centres a dialog over a rectangle. For one at (100, 50) sized 1200 by 800 and a dialog of 732 by
// 522, the result is (100 + 234, 50 + 139) = (334, 189). A dialog wider than the rectangle sticks
// out on both sides: 732 over 700 starts 16 pixels to the left.
QPoint RDeviceSettingComponent::centredAt(int x, int y, int width, int height, int dialogWidth,
                                          int dialogHeight)
{
    return QPoint(x + (width - dialogWidth) / 2, y + (height - dialogHeight) / 2);
}

void RDeviceSettingComponent::showSettingWindow(int x, int y, int width, int height, bool show)
{
    if (m_dialog && !show) {
        m_dialog->hide();
        return;
    }
    if (!m_dialog)
        createDialog();
    // Cheap on later calls: both return at once when their page is already wired.
    wireAudioPage();
    wireVideoPage();
    // Centred at its own size: until its layout has run, a dialog not shown
    // yet has the size it was made with (640 by 520 where its pages need
    // 732 by 522), and it showed 46 pixels right of the middle.
    if (m_dialog->layout())
        m_dialog->layout()->activate();
    // Moved before it is shown, so it does not appear elsewhere first and then jump.
    m_dialog->move(centredAt(x, y, width, height, m_dialog->width(), m_dialog->height()));
    m_dialog->show();
}

// Gives the native id of the audio page for hosting in another window, or 0 without a dialog. The
// page is wired first, so the host gets one that is filled and connected.
WId RDeviceSettingComponent::getAudioSettingWindowId()
{
    if (!m_dialog)
        return 0;
    wireAudioPage();
    return m_dialog->hostedPageWindowId(Acquen::ePageAudio);
}

WId RDeviceSettingComponent::getVideoSettingWindowId()
{
    if (!m_dialog)
        return 0;
    wireVideoPage();
    return m_dialog->hostedPageWindowId(Acquen::ePageVideo);
}

// Makes the wizard on the first request and reuses it later. The account and server addresses are
// set on each request, so a reused wizard shows the present ones.
WId RDeviceSettingComponent::getDeviceDetectionWindowId()
{
    if (!m_detection)
        createDetection();
    m_detection->setAccount(m_detectionFacts.account());
    m_detection->setServerAddresses(m_detectionFacts.serverInUse(),
                                    m_detectionFacts.serverConfigured());
    // Asking for winId makes Qt create the native window if there is none yet.
    return m_detection->winId();
}

WId RDeviceSettingComponent::getSettingWindowId()
{
    return m_dialog ? m_dialog->winId() : 0;
}

// Null until the video page has been wired, so callers have to check the result.
Zq::RAbstractRenderCallback *RDeviceSettingComponent::videoSettingRender()
{
    return m_video;
}

Zq::RAbstractRenderCallback *RDeviceSettingComponent::deviceDetectionRender()
{
    return m_detection.data();
}

// Returns the current speaker only while it is among the listed devices. With "a" and "b" listed
// and "c" reported as current, the result is an empty string.
std::string RDeviceSettingComponent::getCurrentPlayoutDevice()
{
    const QStringList ids = speakerIds();
    std::string current;
    signal_getPlayoutDevice(current);
    return ids.contains(QString::fromStdString(current)) ? current : std::string();
}

// Updates the display in the windows that exist; it does not tell the presenters to switch
// devices.
void RDeviceSettingComponent::setCurrentRecordDevice(const std::string &id)
{
    if (m_audio)
        m_audio->setCurrentAudioInputDevice(QString::fromStdString(id));
    if (m_detection)
        m_detection->setCurrentAudioInputDevice(QString::fromStdString(id));
}

void RDeviceSettingComponent::setCurrentPlayoutDevice(const std::string &id)
{
    if (m_audio)
        m_audio->setCurrentAudioOutputDevice(QString::fromStdString(id));
    if (m_detection)
        m_detection->setCurrentAudioOutputDevice(QString::fromStdString(id));
}

// Type 1 goes to the input volume and type 2 to the output volume; other types change nothing. A
// type 2 change to 80 reaches the audio page and, if the wizard has a speaker page, that page too.
void RDeviceSettingComponent::onDeviceVolumeChanged(int deviceType, int volume)
{
    if (m_audio && deviceType == 1)
        m_audio->followInputVolume(volume);
    else if (m_audio && deviceType == 2)
        m_audio->followOutputVolume(volume);
    // The detection window's speaker page shows the speaker's volume too.
    if (deviceType == 2 && m_detection)
        if (RSpeakerDetection *page = m_detection->speakerPage())
            page->followVolume(volume);
}

// The record passed in is not used: the whole list is asked for again and replaced in both
// windows. The current device is set last, so that the selection is made in the new list.
void RDeviceSettingComponent::onRecordDeviceAdded(const rudvane::RAudioInfo &)
{
    const QStringList mics = microphoneIds();
    if (m_audio)
        m_audio->setAudioInputDevices(mics);
    if (m_detection)
        m_detection->setAudioInputDevices(mics);
    std::string mic;
    signal_getRecordDevice(mic);
    setCurrentRecordDevice(mic);
}

void RDeviceSettingComponent::onRecordDeviceRemoved(const rudvane::RAudioInfo &info)
{
    // As the list is read anew in full, a removal needs the same steps as an arrival.
    onRecordDeviceAdded(info);
}

void RDeviceSettingComponent::onPlayoutDeviceAdded(const rudvane::RAudioInfo &)
{
    const QStringList speakers = speakerIds();
    if (m_audio)
        m_audio->setAudioOutputDevices(speakers);
    if (m_detection)
        m_detection->setAudioOutputDevices(speakers);
    std::string speaker;
    signal_getPlayoutDevice(speaker);
    setCurrentPlayoutDevice(speaker);
}

void RDeviceSettingComponent::onPlayoutDeviceRemoved(const rudvane::RAudioInfo &info)
{
    onPlayoutDeviceAdded(info);
}

void RDeviceSettingComponent::onVideoDeviceAdded(const rudvane::RVideoInfo &)
{
    refreshVideoDevices();
}

void RDeviceSettingComponent::onVideoDeviceRemoved(const rudvane::RVideoInfo &)
{
    refreshVideoDevices();
}

void RDeviceSettingComponent::setCameraCtrlPower(int &index)
{
    // Kept even without a video page; wireVideoPage hands it over once there is one. The reference
    // is read, not written.
    m_ptzAuthority = index;
    if (m_video)
        m_video->setPtzAuthority(index);
}

// Switches the running preview to the new camera, but leaves the camera off when no window is
// showing it. Both windows and signal_currentCameraChanged are told in either case.
void RDeviceSettingComponent::setCurrentCamera(const std::string &id)
{
    if (!m_previews.isEmpty())
        signal_startVideoPreview(id);
    if (m_video)
        m_video->setCurrentVideoDevice(QString::fromStdString(id));
    if (m_detection)
        m_detection->setCurrentVideoDevice(QString::fromStdString(id));
    signal_currentCameraChanged(id);
}

// Sets the shown test state alone; the level timers belong to slot_testAudioOutputDevice.
void RDeviceSettingComponent::setSpeakerTestState(bool testing)
{
    if (m_audio)
        m_audio->setOutputTestState(testing);
    if (m_detection)
        m_detection->setOutputTestState(testing);
}

void RDeviceSettingComponent::setMicTestState(bool testing)
{
    if (m_audio)
        m_audio->setInputTestState(testing);
    if (m_detection)
        m_detection->setInputTestState(testing);
}

MeetingCallInWindow *RDeviceSettingComponent::callInWindow() const
{
    return m_callIn.data();
}

void RDeviceSettingComponent::showInviteCall(QString message)
{
    if (m_callIn)
        m_callIn->showInvitation(message);
}

void RDeviceSettingComponent::onRoomJoined()
{
    if (m_callIn)
        m_callIn->markJoinedAndClose();
}

void RDeviceSettingComponent::closeInviteCall()
{
    if (m_callIn)
        m_callIn->close();
}

void RDeviceSettingComponent::onRoomLeft()
{
    if (m_callIn)
        m_callIn->clearJoined();
}

// ---- relays ----

void RDeviceSettingComponent::slot_setAudioOutputDeviceLevel(int level)
{
    signal_setAudioOutputDeviceLevel(level);
}

void RDeviceSettingComponent::slot_setAudioInputDeviceLevel(int level)
{
    signal_setAudioInputDeviceLevel(level);
}

void RDeviceSettingComponent::slot_audioCaptureDeviceSelected(QString dev)
{
    // Ids cross between QString and std::string as UTF-8 in both directions, so an id handed out
    // by a page matches the one it was given.
    signal_audioCaptureDeviceSelected(dev.toStdString());
}

void RDeviceSettingComponent::slot_audioOutputDeviceSelected(QString dev)
{
    signal_audioOutputDeviceSelected(dev.toStdString());
}

// Relays the test request, then keeps the level meters in step with it: a start sets the poll
// timer going, a stop puts the meters back to 0. Without that the last polled level would stay on
// display.
void RDeviceSettingComponent::slot_testAudioOutputDevice(QString device, QString filePath,
                                                         bool start)
{
    // The detection wizard names no sound: the audio page's test sound.
    if (filePath.isEmpty() && start)
        filePath = SystemSettingAudioSetting::testSoundFile();
    signal_testAudioOutputDevice(device.toStdString(), filePath.toStdString(), start);
    if (start) {
        m_outputTimer.start();
        return;
    }
    if (m_audio)
        m_audio->showOutputTestLevel(0);
    if (m_detection)
        m_detection->showOutputLevel(0);
    m_outputTimer.stop();
}

// The interval is passed by reference through the signal, so a handler may change it. Whatever it
// holds afterwards is shown as the input level at once, before the first timer tick.
void RDeviceSettingComponent::slot_testAudioInputDevice(QString device, int &interval, bool start)
{
    signal_testAudioInputDevice(device.toStdString(), interval, start);
    if (m_audio)
        m_audio->showInputLevel(interval);
    if (m_detection)
        m_detection->showInputLevel(interval);
    if (start)
        m_inputTimer.start();
    else
        m_inputTimer.stop();
}

void RDeviceSettingComponent::slot_getOutputDeviceVolume(bool bStart)
{
    signal_getOutputDeviceVolume(bStart);
}

void RDeviceSettingComponent::slot_audioNsStateChanged(int nIndex)
{
    signal_audioNsStateChanged(nIndex);
}

// One poll of the microphone test. The level starts at 0, so an unanswered question shows silence,
// and hidden windows are not redrawn.
void RDeviceSettingComponent::slot_onGetInputDeviceValueTimeout()
{
    unsigned int level = 0;
    signal_getTestAudioInputDevice(level);
    if (m_audio && m_audio->isVisible())
        m_audio->showInputLevel(int(level));
    if (m_detection && m_detection->isVisible())
        m_detection->showInputLevel(int(level));
}

void RDeviceSettingComponent::slot_onGetOutputDeviceValueTimeout()
{
    unsigned int level = 0;
    signal_getTestAudioOutputDevice(level);
    if (m_audio && m_audio->isVisible())
        m_audio->showOutputTestLevel(int(level));
    // The wizard's speaker page shows what its test plays too.
    if (m_detection && m_detection->isVisible())
        m_detection->showOutputLevel(int(level));
}

void RDeviceSettingComponent::slot_setPollTime(uint32_t iTime)
{
    unsigned int time = iTime;
    signal_setPollTime(time);
}

void RDeviceSettingComponent::slot_setFontSize(int32_t iSize)
{
    signal_setFontSize(iSize);
}

void RDeviceSettingComponent::slot_setNikenameColor(int32_t iR, int32_t iG, int32_t iB)
{
    signal_setNikenameColor(iR, iG, iB);
}

void RDeviceSettingComponent::slot_setBackgroudColor(int32_t iR, int32_t iG, int32_t iB)
{
    signal_setBackgroudColor(iR, iG, iB);
}

void RDeviceSettingComponent::slot_changeMeetSkin()
{
    signal_changeMeetSkin();
}

void RDeviceSettingComponent::slot_changeCurrentCarmers(QString dev, bool bNeedChangeToMeeting)
{
    signal_changeCurrentCarmers(dev.toStdString(), bNeedChangeToMeeting);
}

void RDeviceSettingComponent::slot_mirrorFlip(bool checked)
{
    signal_mirrorFlip(checked);
}

void RDeviceSettingComponent::slot_farmirrorFlip(bool checked)
{
    signal_farmirrorFlip(checked);
}

void RDeviceSettingComponent::slot_cameraPtzAuthority(int iType)
{
    signal_cameraPtzAuthority(iType);
}

// ---- preview ----

void RDeviceSettingComponent::slot_VideoPreView(bool start)
{
    // The sender is a QObject, so this casts across to its render interface. It gives null if the
    // sender has no such interface or the slot was called directly, and previewVisibility ignores
    // null.
    previewVisibility(dynamic_cast<Zq::RAbstractRenderCallback *>(sender()), start);
}

// Shares one camera preview among several windows. If the page shows, then the wizard, then the
// page hides and the wizard after it, the set goes 1, 2, 1, 0: the camera starts at the first step
// and stops at the last, with the sinks added and removed in between.
void RDeviceSettingComponent::previewVisibility(Zq::RAbstractRenderCallback *sink, bool visible)
{
    if (!sink)
        return;
    if (visible) {
        // A window that already shows the preview asks nothing again.
        if (m_previews.contains(sink))
            return;
        // Tested before the insert below, since an empty set is what marks the first viewer.
        if (m_previews.isEmpty()) {
            std::string camera;
            signal_getCurrentVideoDevice(camera);
            signal_startVideoPreview(camera);
        }
        signal_addRenderCallback(sink);
        m_previews.insert(sink);
        return;
    }
    // A sink that was not showing the preview is not in the set, so a repeated or stray hide
    // cannot stop the camera for the others.
    if (!m_previews.remove(sink))
        return;
    signal_removeRenderCallback(sink);
    // Another window still shows the camera: it keeps running.
    if (m_previews.isEmpty())
        signal_stopVideoPreview();
}

// ---- tips ----

void RDeviceSettingComponent::slot_audioNsTipsShow(QPoint pos)
{
    if (!m_noiseTip) {
        // Beside the page whose button asked; a page always exists here.
        m_noiseTip = new SystemSettingRTipDialog(m_audio ? static_cast<QWidget *>(m_audio)
                                                         : static_cast<QWidget *>(m_video));
    }
    // A second click on the button closes the tip again.
    if (m_noiseTip->isVisible()) {
        m_noiseTip->hide();
        return;
    }
    const float r = m_ratio;
    // The size is set before the move, which reads height(). At a ratio of 1 and a click at (800,
    // 600), the 346 by 170 tip goes to (556, 430): it ends at the click's height and reaches 102
    // pixels to its right.
    m_noiseTip->setFixedSize(int(346 * r), int(170 * r));
    m_noiseTip->move(pos.x() - int(244 * r), pos.y() - m_noiseTip->height());
    m_noiseTip->setTipTitle(tr("Tipst"));
    m_noiseTip->setTipContents(
        paragraphs({tr("1.When there is a background audio playback,"),
                    tr("turn off the audio noise cancellation"),
                    tr("2.If the environment is noisy, use intelligent mode")}));
    m_noiseTip->show();
    m_noiseTip->activateWindow();
    m_noiseTip->setFocus();
}

void RDeviceSettingComponent::slot_onTipsShow(QPoint pos)
{
    if (!m_cameraTip) {
        m_cameraTip = new SystemSettingRTipDialog(m_video);
        // Set once, as the tip is kept and reused after it is hidden.
        m_cameraTip->setArrowLeft(true);
    }
    if (m_cameraTip->isVisible()) {
        m_cameraTip->hide();
        return;
    }
    const float r = m_ratio;
    m_cameraTip->setFixedSize(int(372 * r), int(215 * r));
    // Placed to the right of the point and roughly centred on it. At a ratio of 1 and a point at
    // (300, 400), a height of 215 halves to 107, giving (330, 303).
    m_cameraTip->move(pos.x() + int(30 * r), pos.y() - m_cameraTip->height() / 2 + int(10 * r));
    m_cameraTip->setTipTitle(tr("Follow the steps below to detect"));
    m_cameraTip->setTipContents(paragraphs(
        {tr("1.Make sure your camera is plugged in and turned on"),
         tr("2.Please change a USB port to connect your camera"),
         tr("3.Detect video options to use your camera correctly"),
         tr("4.Make sure no other program is using your camera"), tr("5.Restart your computer")}));
    m_cameraTip->show();
    m_cameraTip->setFocus();
    m_cameraTip->activateWindow();
}

// Hides the camera tip but keeps it, so the next slot_onTipsShow reuses it. The noise tip is left
// alone.
void RDeviceSettingComponent::slot_hideTipsDialog()
{
    if (m_cameraTip && m_cameraTip->isVisible())
        m_cameraTip->hide();
}

} // namespace Zq::RDaveVOView
