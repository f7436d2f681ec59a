/*
 * Turns clicks on the share buttons and choices in the chooser into share requests, which leave as
 * signals, and looks after the player window for shared media files. A media share takes two
 * steps: the chosen file is checked and remembered in m_mediaFile while the request goes out, and
 * startPlayShareMedia later opens that remembered file. Meeting state comes in through m_facts and
 * through signals whose reference arguments the listener fills in before the emission returns. The
 * limit panel and the message dialogs are made on first use, and stopping a share forgets the
 * file.
 */
#include "meetingui/sharing/RShareComponent.h"

#include "meetingui/sharing/PelmarkShareLimitWgt.h"
#include "meetingui/sharing/RPlayShareMedia.h"
#include "messages/PelmarkShareReq_t.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RConfirmBox.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RTipDialog.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/reflect/Reflector.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <memory>

namespace Zq::RDaveVOView {

namespace {

// The conversion goes by way of RIMeetingShareView, which settles the base path that leads to
// RReflectBase.
RReflectBase *createShareComponent()
{
    return static_cast<RIMeetingShareView *>(new RShareComponent);
}
// A namespace-scope object, so its constructor runs during static initialisation and receives the
// name and the factory together.
const Reflector g_reflector("RShareComponent", &createShareComponent);

// The sharePower value at which askForChooser turns away whoever is neither chair nor co-host.
constexpr int kOnlyHostShares = 1;

} // namespace

// The order matters: the ratio is read before the player is told of it, and the player exists
// before its signals are connected. The chooser is made here, before getHomePageButton has stored
// a parent widget.
RShareComponent::RShareComponent(Zq::IWindowSource *windows, PlatformCaps caps, QObject *parent)
    : IComponent(parent)
    , m_windows(windows)
    , m_caps(caps)
{
    m_ratio = Wendrill::displayRadio();
    m_player = std::make_unique<RPlayShareMedia>();
    connect(m_player.get(), &RPlayShareMedia::signals_stopShare, this,
            &RShareComponent::slot_stopShareVideo);
    connect(m_player.get(), &RPlayShareMedia::signal_pause_share, this,
            &RShareComponent::slot_pauseShareVideo);
    // Pictures are handed on on the player's decode thread.
    connect(m_player.get(), &RPlayShareMedia::signal_playOneFrameYuv, this,
            &RShareComponent::slot_playOneFrameYuv, Qt::DirectConnection);
    // Keeps the default connection type, unlike the picture signal: an emission from another
    // thread is queued to this component's thread, which showTip needs because it creates and
    // shows widgets.
    connect(m_player.get(), &RPlayShareMedia::signal_noVideoData, this,
            &RShareComponent::slot_noVideoData);
    connect(m_player.get(), &RPlayShareMedia::signal_noAudioData, this,
            &RShareComponent::slot_noAudioData);
    connect(m_player.get(), &RPlayShareMedia::signal_boolVisble, this,
            &RShareComponent::slot_visbleFrameTrack);
    m_player->setDisplayRatio(m_ratio);
    // Held as a callable so that slot_onApplyShare does not depend on the player directly; an
    // empty callable counts there as a file that cannot be opened.
    m_mediaCheck = [this](const QString &path) { return m_player->checkMediaFile(path); };
    ensureChooser();
}

// A button that has a parent is left alone, since Qt deletes child widgets with their parent and a
// second delete would hit freed memory. The player is a member and dies after this body, so it is
// disconnected first; otherwise a signal sent while it closes would reach a component already
// being torn down.
RShareComponent::~RShareComponent()
{
    delete m_chooser;
    delete m_limit;
    delete m_tip;
    delete m_openFailure;
    delete m_noOutputDevice;
    // Buttons no window took are this component's own.
    if (m_btnShare && !m_btnShare->parent())
        delete m_btnShare;
    if (m_btnShareMore && !m_btnShareMore->parent())
        delete m_btnShareMore;
    // The player's last signals may still name this component.
    if (m_player)
        m_player->disconnect(this);
}

// Callers can use the result without a null check. The parent is whatever m_parentWidget holds
// when the chooser is made; later changes to it do not move an existing chooser.
RApplyShareWidget *RShareComponent::ensureChooser()
{
    if (!m_chooser) {
        m_chooser = new RApplyShareWidget(m_windows, m_caps, m_parentWidget);
        connect(m_chooser, &RApplyShareWidget::signal_applyShare, this,
                &RShareComponent::slot_onApplyShare, Qt::UniqueConnection);
    }
    return m_chooser;
}

// The parent counts only on the first call; later calls return the same button whatever they pass.
// It is also kept in m_parentWidget as the parent for tips and for a limit panel made later.
QWidget *RShareComponent::getHomePageButton(QWidget *parent)
{
    if (m_btnShare)
        return m_btnShare;
    m_parentWidget = parent;
    m_btnShare = new RGraphicButton(parent);
    m_btnShare->setObjectName(QStringLiteral("btnShare"));
    m_btnShare->setAccessibleName(QStringLiteral("m_btnShare"));
    m_btnShare->setProperty("CurStyle", 0);
    m_btnShare->setAttribute(Qt::WA_StyledBackground);
    m_btnShare->setStyle(QApplication::style());
    m_btnShare->setStretchList({33, 20});
    m_btnShare->setOrientation(Qt::Vertical);
    // The cast drops the fraction: a ratio of 1.5 gives margins of 6, a ratio of 1.3 gives 5.2 and
    // so 5.
    m_btnShare->setLayoutMargins(QMargins(0, int(4 * m_ratio), 0, int(4 * m_ratio)));
    m_btnShare->setTextAndAutoResize(tr("Share"));
    connect(m_btnShare, &RGraphicButton::signal_clicked, this,
            &RShareComponent::slot_showApplyShareWidget);
    return m_btnShare;
}

// Unlike getHomePageButton, this leaves m_parentWidget as it is. Whether the button shows is
// decided later from the user's role, in upRoomDetailInfo, onChairTransfer and onCoHostChanged.
QWidget *RShareComponent::getMoreHomePageButton(QWidget *parent)
{
    if (m_btnShareMore)
        return m_btnShareMore;
    m_btnShareMore = new RGraphicButton(parent);
    m_btnShareMore->setObjectName(QStringLiteral("btnShareMore"));
    m_btnShareMore->setAccessibleName(QStringLiteral("m_btnShareMore"));
    m_btnShareMore->setStretchList({33, 20});
    m_btnShareMore->setOrientation(Qt::Vertical);
    m_btnShareMore->setLayoutMargins(QMargins(0, 0, 0, 0));
    m_btnShareMore->setTextVisible(false);
    connect(m_btnShareMore, &RGraphicButton::signal_clicked, this,
            &RShareComponent::slot_showShareDeviceMenu);
    return m_btnShareMore;
}

QWidget *RShareComponent::getHomePageWidget()
{
    return m_chooser;
}

// Does not make the panel: the result is null until something has gone through ensureLimitWidget.
QWidget *RShareComponent::getMoreHomePageWidget()
{
    return m_limit;
}

bool RShareComponent::mayManage()
{
    return isChair() || m_facts.isCoHost();
}

// The parent is used only when the panel is made, so the first caller decides it:
// slot_showShareDeviceMenu passes null, the other callers pass m_parentWidget.
PelmarkShareLimitWgt *RShareComponent::ensureLimitWidget(QWidget *parent)
{
    if (m_limit)
        return m_limit;
    m_limit = new PelmarkShareLimitWgt(parent);
    // Asked again at every change: a chair who handed the chair on changes
    // nothing from a panel still open.
    m_limit->setMayManage([this] { return mayManage(); });
    connect(m_limit, &PelmarkShareLimitWgt::signal_bottomVisibleChange, this,
            &RShareComponent::slot_moveShareDeviceMenu);
    connect(m_limit, &PelmarkShareLimitWgt::signal_setScreenSharePower, this,
            [this](rudvane::eScreenSharePower power) { slot_setScreenSharePower(int(power)); });
    connect(m_limit, &PelmarkShareLimitWgt::signal_setScreenShareLimitTimes, this,
            &RShareComponent::slot_setScreenShareLimitTimes);
    connect(m_limit, &PelmarkShareLimitWgt::signal_setScreenShareWaterMark, this,
            &RShareComponent::slot_setShareWaterMark);
    connect(m_limit, &PelmarkShareLimitWgt::signal_stopScreenShare, this,
            &RShareComponent::slot_stopScreenShare);
    connect(m_limit, &PelmarkShareLimitWgt::signal_stopScreenShareByChair, this,
            &RShareComponent::slot_onStopScreenShareByChair);
    return m_limit;
}

void RShareComponent::hideLimitWidget()
{
    if (m_limit && m_limit->isVisible())
        m_limit->hide();
}

// Asks by signal: a directly connected listener writes the answer into the reference before the
// emission returns, which a queued connection could not do. With no listener the answer stays
// false, so the user has no chair rights.
bool RShareComponent::isChair()
{
    bool chair = false;
    signal_getIsChair(chair);
    return chair;
}

void RShareComponent::setDisplayedWidgetTop()
{
    if (m_chooser)
        Wendrill::SetWindowTopMost(m_chooser);
}

void RShareComponent::hideShareWidgets()
{
    if (!m_chooser)
        return;
    // Closed before the visibility test, so a file dialog goes away even when the chooser itself
    // is hidden.
    m_chooser->closeFileDialog();
    if (m_chooser->isVisible())
        m_chooser->hide();
    hideLimitWidget();
}

void RShareComponent::hideShareSettingsMenu()
{
    hideLimitWidget();
}

void RShareComponent::resetApplyShareWidget()
{
    ensureChooser()->reset();
}

// A hidden panel is skipped without loss, because slot_showShareDeviceMenu fetches the current
// settings each time it opens the panel.
void RShareComponent::updateScreenShareConfigConfirm(const rudvane::RScreenConfig &config)
{
    if (m_limit && m_limit->isVisible() && mayManage())
        m_limit->setShareConfig(config);
}

void RShareComponent::upRoomDetailInfo()
{
    const bool chair = isChair();
    if (!m_btnShareMore)
        return;
    rtraceLog(2, "RShareComponent::upRoomDetailInfo isMaster {0}", chair);
    m_btnShareMore->setVisible(chair || m_facts.isCoHost());
}

// Judges by the id passed in instead of calling isChair(), so the result does not depend on
// whether the listener behind that signal already knows the new chair. With a local id of 7, a
// masterId of 7 shows the button; a masterId of 9 hides it unless the user is co-host.
void RShareComponent::onChairTransfer(int masterId)
{
    const int self = m_facts.localUserId();
    rtraceLog(2, "RShareComponent::onChairTransfer masterId {0}, mysuid {1}", masterId, self);
    const bool manages = masterId == self || m_facts.isCoHost();
    if (m_btnShareMore)
        m_btnShareMore->setVisible(manages);
    // Closed whatever the outcome, so a panel opened under the old role does not stay on screen.
    hideLimitWidget();
}

void RShareComponent::onCoHostChanged()
{
    if (m_btnShareMore)
        m_btnShareMore->setVisible(m_facts.isCoHost());
    hideLimitWidget();
}

void RShareComponent::refreshShareState()
{
    if (!m_limit || !m_limit->isVisible())
        return;
    bool sharing = false;
    int userId = 0;
    signal_getShareStateAndUserId(sharing, userId);
    m_limit->setSharingState(sharing);
}

void RShareComponent::hideApplyShareWidget()
{
    if (m_chooser && m_chooser->isVisible())
        m_chooser->hide();
}

bool RShareComponent::isShareMediaActive()
{
    return m_player->isPlayerShown();
}

void RShareComponent::setShareMediaPlaying(bool play)
{
    m_player->setPlaying(play);
}

void RShareComponent::closeShareMedia()
{
    m_player->closePlayer();
}

// Playback is paused before the box appears; the share itself ends only when the user confirms, in
// slot_NoOutPutDeviceErrorConfirm.
void RShareComponent::noticeNoOutPutDeviceAudio()
{
    if (!m_player->isPlayerShown())
        return;
    m_player->slot_PauseClicked();
    showNoOutputDevice();
}

// One call delivers at most one block of 960 bytes: a 959-byte buffer is left untouched, and a
// 1920-byte buffer has only its first half filled.
void RShareComponent::onNeedAudioData(char *audioData, int sizeInBytes)
{
    // The player hands out whole blocks; a smaller buffer gets none.
    if (audioData && sizeInBytes >= RPlayShareMedia::kAudioBlock)
        m_player->fillAudioData(audioData);
}

// The component keeps ownership through its unique_ptr, so a caller must not delete the window.
QWidget *RShareComponent::getPlayShareMedia()
{
    return m_player.get();
}

void RShareComponent::showShareLimitWidget(bool visible)
{
    ensureLimitWidget(m_parentWidget)->setVisible(visible);
}

void RShareComponent::setWaterMarkBoxVisible(bool visible)
{
    ensureLimitWidget(m_parentWidget)->setWaterMarkVisible(visible);
}

void RShareComponent::showShareMinApp()
{
    ensureChooser()->showShareMinApp();
}

// The second step of a media share; it relies on slot_onApplyShare having stored the file. False
// means either that no file is remembered, which is quiet, or that opening failed, which also
// shows a box.
bool RShareComponent::startPlayShareMedia()
{
    if (m_mediaFile.isEmpty())
        return false;
    if (!m_player->openAndPlay(m_mediaFile, false, false)) {
        showOpenFailure();
        return false;
    }
    return true;
}

void RShareComponent::showApplyShareWidget()
{
    // The view's own opening: the permission to share is not asked.
    askForChooser(false);
}

void RShareComponent::setChangeMeetSkin()
{
    ensureChooser()->setChangeMeetSkin();
}

void RShareComponent::slot_showShareDeviceMenu()
{
    if (m_facts.isReconnecting())
        return;
    PelmarkShareLimitWgt *panel = ensureLimitWidget(nullptr);
    rudvane::RScreenConfig config;
    signal_getScreenConfig(config);
    panel->setShareConfig(config);
    bool sharing = false;
    int userId = 0;
    signal_getShareStateAndUserId(sharing, userId);
    panel->setSharingState(sharing);
    // Changing the flags of a window makes Qt hide it, so show() has to come after this line even
    // if the panel was already open.
    panel->setWindowFlags(Qt::FramelessWindowHint | Qt::Dialog | Qt::WindowStaysOnTopHint);
    panel->show();
    panel->raise();
    panel->activateWindow();
}

void RShareComponent::slot_showApplyShareWidget()
{
    askForChooser(true);
}

// The checks run in a fixed order and the first that fails ends the attempt: joining,
// reconnecting, permission, roll call. Joining brings up the reconnect widget, reconnecting is
// ignored silently, and the last two explain themselves with a tip.
void RShareComponent::askForChooser(bool checkPermission)
{
    if (m_facts.isJoiningRoom()) {
        signal_showReconnectWidget();
        return;
    }
    if (m_facts.isReconnecting())
        return;
    if (checkPermission) {
        rudvane::RScreenConfig config;
        signal_getScreenConfig(config);
        // With sharePower 1 an ordinary participant is stopped here, while the chair and a co-host
        // pass; with another value nobody's role is asked.
        if (config.sharePower == kOnlyHostShares && !isChair() && !m_facts.isCoHost()) {
            showTip(tr("The moderator has banned participants from sharing"));
            return;
        }
    }
    bool rollCall = false;
    signal_getRollCallState(rollCall);
    if (rollCall) {
        showTip(tr("Roll call, please hold on"));
        return;
    }
    openChooser();
}

void RShareComponent::openChooser()
{
    RApplyShareWidget *chooser = ensureChooser();
    chooser->getInfos();
    chooser->show();
    Wendrill::moveWidgetCenter(chooser, IComponent::getMainWidget());
    Wendrill::SetWindowTopMost(chooser);
    // Reports the chooser's own native window to the listeners that keep the list of excluded
    // windows; winId() creates the native handle if there is none yet.
    signal_excludedWindowListChanged(reinterpret_cast<HWND>(chooser->winId()), true);
    chooser->raise();
}

// Types 1 to 3 share a screen, 4 a media file, 5 the whiteboard and 6 a single window. Each branch
// either sends one request or tells the user why not; an unknown type is only logged.
void RShareComponent::slot_onApplyShare(int iType, bool bFluency, bool bShareAudio,
                                        const QString &strFileName, RHWD hwnd,
                                        const QString &screenName)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    switch (iType) {
    case 1:
    case 2:
    case 3: {
        // The tile's screen by name; its place in the list gives the mode.
        int index = -1;
        for (int i = 0; i < screens.size(); ++i)
            if (screens.at(i)->name() == screenName)
                index = i;
        // The type number stands in for the screen only when no name was given: type 2 without a
        // name gives index 1. A name that matches no screen is refused below, so a different
        // screen is not shared by mistake.
        if (index < 0 && screenName.isEmpty())
            index = iType - 1;
        if (index < 0 || index >= screens.size() || index > 2) {
            showTip(tr("The screen to share is not available"));
            return;
        }
        // Modes 10001 to 10003 stand for the first three screens, hence the limit on the index
        // above: the second screen, index 1, is sent as 10002. The other kinds of share use 10001
        // and are told apart by the name.
        sendRequest(10001 + index, screens.at(index)->name().toStdString(), 0, bFluency,
                    bShareAudio);
        return;
    }
    case 4: {
        bool noOutput = false;
        signal_getShareOutputDev(noOutput);
        if (noOutput) {
            showNoOutputDevice();
            return;
        }
        if (!strFileName.contains(QStringLiteral(".mp4")) &&
            !strFileName.contains(QStringLiteral(".MP4"))) {
            showOpenFailure();
            return;
        }
        // Takes checkMediaFile's codes: 2 gets its own tip about the resolution, and any other
        // non-zero value ends in the general failure box.
        const int verdict = m_mediaCheck ? m_mediaCheck(strFileName) : 1;
        if (verdict == 2) {
            m_chooser->close();
            showTip(tr("The video source resolution is too low, please replace it"));
            return;
        }
        if (verdict != 0) {
            showOpenFailure();
            return;
        }
        m_chooser->close();
        // Stored before the request goes out, because a listener may react within the emission and
        // call startPlayShareMedia, which returns false while no file is remembered.
        m_mediaFile = strFileName;
        sendRequest(10001, "video", 0, bFluency, bShareAudio);
        return;
    }
    case 5:
        sendRequest(10001, "WhiteBoard", 0, bFluency, bShareAudio);
        return;
    case 6:
        // Window ids are reused: the window must still be the one chosen.
        if (!m_chooser || !m_chooser->isChosenWindow(hwnd)) {
            showTip(tr("The shared application exits and the sharing fails"));
            return;
        }
        sendRequest(10001, "ShareApp", hwnd, bFluency, bShareAudio);
        return;
    default:
        rtraceLog(3, "RShareComponent::slot_onApplyShare unknown type {0}", iType);
        return;
    }
}

// Exactly one signal carries the request: the pro-screen one, which joins a meeting with it, or
// the ordinary start. The window is 0 for everything but a shared application.
void RShareComponent::sendRequest(int mode, const std::string &screenName, RHWD window,
                                  bool fluency, bool audio)
{
    slothjson::PelmarkShareReq_t request;
    request.mode = mode;
    request.screenname = screenName;
    request.sharehwnd = static_cast<int64_t>(window);
    request.configure.avtype = fluency ? 1 : 0;
    request.configure.sharedaudio = audio ? 1 : 0;
    if (m_facts.isProScreen())
        signal_joinMeetingByProScreen(request);
    else
        signal_startShare(request);
}

void RShareComponent::slot_setScreenSharePower(int sharePower)
{
    signal_setScreenSharePower(static_cast<rudvane::eScreenSharePower>(sharePower));
}

void RShareComponent::slot_setScreenShareLimitTimes(int iLimitTimes)
{
    signal_setScreenShareLimitTimes(iLimitTimes);
}

// Compares with the current setting first, so a value already in force is not sent again.
void RShareComponent::slot_setShareWaterMark(bool bEnabled)
{
    rudvane::RScreenConfig config;
    signal_getScreenConfig(config);
    if (config.isWaterMark != bEnabled)
        signal_setScreenShareWaterMark(bEnabled);
}

// The remembered file is cleared before the signal, so a listener that calls startPlayShareMedia
// during the emission finds nothing to play.
void RShareComponent::slot_stopScreenShare()
{
    m_mediaFile.clear();
    signal_stopShare();
}

void RShareComponent::slot_onStopScreenShareByChair()
{
    m_mediaFile.clear();
    signal_stopScreenByChair();
}

void RShareComponent::slot_NoOutPutDeviceErrorConfirm()
{
    if (m_player->isPlayerShown())
        m_player->closeAndStopShare();
    if (m_noOutputDevice)
        m_noOutputDevice->close();
}

// Runs on the emitting thread because of the direct connection, so it must not touch widgets. The
// plane pointers are passed on without a copy.
void RShareComponent::slot_playOneFrameYuv(uchar *yBuf, uchar *uBuf, uchar *vBuf, int width,
                                           int height)
{
    signal_playOneFrameYuv(yBuf, uBuf, vBuf, unsigned(width), unsigned(height));
}

// The player's own end of a share; unlike slot_stopScreenShare it also sends the signal for a pro
// screen to leave the room.
void RShareComponent::slot_stopShareVideo()
{
    m_mediaFile.clear();
    signal_stopShare();
    signal_stopShareProScreenLeaveRoom();
}

void RShareComponent::slot_pauseShareVideo()
{
    signal_pauseShareVideo();
}

void RShareComponent::slot_visbleFrameTrack(bool visble, bool closeW)
{
    signal_boolVisbleShareWidget(visble, closeW);
}

void RShareComponent::slot_noVideoData()
{
    showTip(tr("this file no video data"));
}

void RShareComponent::slot_noAudioData()
{
    showTip(tr("this file no audio data"));
}

void RShareComponent::slot_VideoErrorConfirm()
{
    if (m_openFailure)
        m_openFailure->close();
}

void RShareComponent::showTip(const QString &text)
{
    // A tip always starts fresh: a hidden one is replaced.
    if (m_tip && !m_tip->isVisible()) {
        delete m_tip;
        m_tip = nullptr;
    }
    // A tip still on screen is kept and only gets the new text, so a quick second message replaces
    // the first instead of stacking another window.
    if (!m_tip) {
        m_tip = new RTipDialog(m_parentWidget, 0);
        m_tip->setLevel(3);
        m_tip->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                              Qt::WindowMinimizeButtonHint);
    }
    m_tip->setTipMessage(text);
    m_tip->show();
    m_tip->activateWindow();
}

// The box is made once and reused; its texts are set again at each showing, and OK merely closes
// it.
void RShareComponent::showOpenFailure()
{
    if (!m_openFailure) {
        m_openFailure = new RConfirmBox;
        connect(m_openFailure, &RConfirmBox::okButtonClicked, this,
                &RShareComponent::slot_VideoErrorConfirm);
        m_openFailure->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint |
                                      Qt::WindowStaysOnTopHint);
    }
    m_openFailure->setTitleText(QStringLiteral("shareVideo"));
    m_openFailure->setMessageText(tr("open file failed"));
    m_openFailure->setOkButtonText(tr("sure"));
    m_openFailure->setCancleButtonText(tr("cancle"));
    m_openFailure->setCancleButtonVisible(false);
    m_openFailure->show();
    m_openFailure->raise();
}

void RShareComponent::showNoOutputDevice()
{
    if (!m_noOutputDevice) {
        m_noOutputDevice = new RConfirmBox;
        connect(m_noOutputDevice, &RConfirmBox::okButtonClicked, this,
                &RShareComponent::slot_NoOutPutDeviceErrorConfirm);
        m_noOutputDevice->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint |
                                         Qt::WindowStaysOnTopHint);
        // Set while the box is still hidden, since Qt applies a change of modality only when the
        // window is next shown.
        m_noOutputDevice->setWindowModality(Qt::ApplicationModal);
    }
    // Hiding first makes the show() below a fresh showing even when the box is already open.
    m_noOutputDevice->hide();
    m_noOutputDevice->setTitleText(tr("shareVideo"));
    m_noOutputDevice->setMessageText(tr("no output Audio device, share over"));
    m_noOutputDevice->setOkButtonText(tr("sure"));
    m_noOutputDevice->setCancleButtonText(tr("cancle"));
    m_noOutputDevice->setCancleButtonVisible(false);
    m_noOutputDevice->show();
    m_noOutputDevice->raise();
    m_noOutputDevice->activateWindow();
}

} // namespace Zq::RDaveVOView
