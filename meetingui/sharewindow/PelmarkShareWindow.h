#pragma once

#include "meetingui/annotation/IShareMarkWindow.h"
#include "platform/corelib/RMutex.h"
#include "qtcore/views/RIMeetingShareControlView.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

#include "mivarexsharewindow_export.h"

class QTimer;
class RConfirmBox;
class RCustomRectLabel;
class RTipDialog;

namespace Zq {
class NativeWindows;
struct NativeWindowState;
} // namespace Zq

namespace Zq::RDaveVOView {

class PelmarkShareBarWidget;
class RShareMarkController;
class PelmarkShareLimitCountDownwgt;

// The window of the local user's own share: owns what floats over the
// shared picture (the floating share bar, the share-limit countdown, the box
// that answers another participant's request to share and the error tip),
// turns the bars' clicks into the view's signals, keeps the meeting's own
// windows out of the capture and watches a shared application window.
// GUI thread only; one per meeting process, reused for every share.
class MIVAREXSHAREWINDOW_EXPORT PelmarkShareWindow : public QWidget,
                                                     public RIMeetingShareControlView,
                                                     public IShareMarkWindow
{
    Q_OBJECT
public:
    // What the window asks of the meeting and of the system.
    struct Context
    {
        std::function<bool()> isReconnecting = [] { return false; };
        std::function<bool()> isJoiningRoom = [] { return false; };
        std::function<bool()> isLocalSpecialType = [] { return false; };
        std::function<bool()> isAudioConnected = [] { return true; };
        std::function<bool()> isCoHost = [] { return false; };
        // The local user is the meeting's chair.
        std::function<bool()> isHost = [] { return false; };
        std::function<std::uint64_t()> localUserId = [] { return std::uint64_t(0); };
        // Another participant runs the meeting (its chair or a co-host).
        std::function<bool(std::uint64_t)> isHostUser = [](std::uint64_t) { return false; };
        // The system keeps a window out of a screen capture by itself.
        std::function<bool()> isSupportExcluded = [] { return false; };
    };
    // Pause states.
    enum ePauseState {
        ePausedByUser = 0,
        eResumedByUser = 1,
        ePausedByWindow = 2,
        eRunning = 3,
    };

    explicit PelmarkShareWindow(QWidget *parent = nullptr);
    ~PelmarkShareWindow() override;

    void setContext(Context context) { m_context = std::move(context); }
    const Context &context() const { return m_context; }
    // Whether the participant `userId` may clear everyone's marks: the one
    // sharing, or whoever runs the meeting (chair or co-host), local or not.
    bool mayClearAll(std::uint64_t userId) const;
    // The layer that reads the shared application window's state (the X
    // display's unless a test gives its own).
    void setNativeWindows(std::shared_ptr<Zq::NativeWindows> windows)
    {
        m_windows = std::move(windows);
    }

    // RIRenderView.
    QZuvidScreenSignals *screenSignals() override { return nullptr; }
    Zq::RAbstractRender *render() override { return nullptr; }
    bool isExternalReleaseRender() override { return true; }
    void rtc_show(int x, int y, int width, int height) override;
    void rtc_hide() override;
    void setScreenTilte(const QString &) override {}
    void rtc_hideTitle(bool) override {}
    void setMarkBtnVisible(bool) override {}
    void rtc_update() override { update(); }

    // RIMeetingShareControlView: the life of a share.
    void startShare(bool hideMarkEntries, const unsigned long long &userId,
                    const std::string &shareType) override;
    void shareError() override;
    void stopShare() override;
    void slot_stop_share() override;
    void setShareUserId(const unsigned long long &userId) override;
    void otherApplyShare(int userId, const std::string &name) override;
    void stopOtherApplyTimer() override;
    bool hasShareApply() override;
    void hideAllWidget() override { hideShareCountdown(); }
    void resetData() override { updateNotReadMessage(false); }
    void startShareCountdown(int seconds) override;
    void showShareCountdown() override;
    void hideShareCountdown() override;
    void updateShareControlBarSty() override;
    void noticeNoOutPutDeviceAudio() override { signal_noticeNoOutPutDeviceAudio(); }
    void clear() override { m_pauseState = eRunning; }

    // RIMeetingShareControlView: the bars (PelmarkShareWindowBars.cpp).
    void updateAudioState(const zqview::eMicState &state) override;
    void updateAudioStateLevel(const int &level) override;
    void updateVideoState(const zqview::eCameraState &state) override;
    void updateNotReadMessage(bool unread) override;
    void setAttendeeCount(const int &count) override;
    void setApplySpeechBtnState(bool handUp) override;
    void setConfId(const std::string &conferenceId) override;
    void setWebsocketErrorVisible(bool visible) override;
    void updateHnadupStyle(zqview::eHnadupState state) override;
    void setApplySpeechBtnVisible(bool visible) override;
    void setInviteBtnVisible(bool visible) override;
    void setAudioBtnVisible(bool visible) override;
    void setDisconnectAudioBtnVisible(bool visible) override;
    void setAudioMoreBtnVisible(bool visible) override;
    void setRecordBtnVisible(bool visible) override;
    void updateShareMorebarWidget(RIMeetingShareControlView::eMeetingShareControlViewState item,
                                  bool flag) override;
    void updateShareMoreMenu() override;
    void hideShareMoreMenu() override;
    void setIsShareMainScreen(bool mainScreen) override;
    void setsignstate(const bool &waiting) override;
    void setAudioMoreEnable(bool enable) override;
    void setVideoMoreEnable(bool enable) override;
    void setChangeMeetSkin() override;
    bool isShareing() override;
    void updateRoomReConnectConfirm(rudvane::eFailoverState state) override;

    // RIMeetingShareControlView: placement (PelmarkShareWindowPlacement.cpp).
    void closeShareWidget() override;
    void setHideShareWidget(bool show) override;
    void showSpeicalTip(bool) override;
    void setScreenResolution(int width, int height) override;
    void setShareRect(int width, int height) override;

    // The frame around the shared area (PelmarkShareWindowPlacement.cpp):
    // `f` is the area to frame; the frame shows only while projecting and
    // while the frame is wanted.
    void setShareLabelFrame(const QRect &f);
    void setVisbleShareFrame(bool visible);
    bool isFrameWanted() const { return m_showFrame; }
    QRect frameRect() const { return m_frameRect; }

    // The displays as the desktop reports them; by default the
    // application's screens. Read at construction and on every display
    // change; tests give their own and call enumerateMonitors.
    struct Monitor
    {
        QString name;
        QRect geometry;
        bool primary = false;
    };
    using MonitorList = std::function<QList<Monitor>()>;
    void setMonitors(MonitorList monitors);
    // The screen the small-video window goes to while showing: the one that
    // holds the bar (its centre) before a share is named, the whole desktop
    // for a media file, a whiteboard or an application, the primary display
    // for a screen share. Empty without displays.
    static QRect smallVideoScreen(const QList<Monitor> &monitors, const QString &shareName,
                                  const QPoint &barCentre);
    // The screen the screen-change tip is centred on: the shared screen
    // while it is still there, else the primary display named, else the one
    // flagged primary, else the first; empty without any screen.
    static QRect specialTipScreen(const QList<Monitor> &monitors, const QString &shareName,
                                  const QString &primaryName);
    void enumerateMonitors();
    void setPrimaryScreenName(const QString &name);
    QString primaryScreenName() const { return m_primaryScreenName; }
    // Whether the primary display became another one since the current
    // share started.
    bool isPrimaryScreenChange() const;

    // Annotation (PelmarkShareWindowMarks.cpp): the marks layer over the
    // shared screen, for our own share and over another participant's.
    void beginMark(const rudvane::RtcRect &rect, const unsigned long long &userId,
                   int markType) override;
    void updateMarkRect(const rudvane::RtcRect &rect, bool stop) override;
    // A record another participant drew; its user id is the drawer the
    // transport named.
    void updateOtherMark(const rudvane::RAnnotationInfo &info) override;
    void onStopMarkClicked() override;
    void hideShareMarkControl(bool hide) override;
    void shareStopMark(bool withdrawn) override;
    void closeMark() override;
    void startMark();
    void stopWatchMark();
    RShareMarkController *marks() const { return m_marks.get(); }
    // The shared picture's size last reported by setShareRect.
    QSize shareRectSize() const;

    // IShareMarkWindow: what the marks need of this window.
    void sendMarkInfo(const RMarkInfo &record) override;
    int localTermId() const override;
    bool isLocalSharer() const override;
    bool mayClearAll(int termId) const override;
    QRect shareScreenRect() const override { return getScreenRect(); }
    bool shareBarReady() const override { return m_shareBar != nullptr; }
    std::optional<std::pair<int, int>> shareBarTopAndHeight() const override;
    void excludeWindow(WId window, bool exclude) override;
    void raiseBars() override;
    void showErrorTips(const QString &message, int level) override;
    void markStopped() override { signal_stopWatchMark(); }
    void hideMark() override { signal_hideMark(); }

    // One look at the shared application window (every 500 ms while one is
    // shared): a minimised window pauses the share and its restoring
    // resumes it, unless the user paused; a window gone or hidden ends the
    // share; a new size asks for the capture to follow it.
    void watchSharedApp();
    int watchTimerId() const { return m_nTimerId; }
    // The shared application window's place on the desktop while one is
    // shared and seen; the canvas covers it.
    std::optional<QRect> sharedWindowRect() const override;

    // Window ids kept out of the capture by this window.
    void addExcludedWindow(WId id);
    void removeExcludedWindow(WId id);
    QList<WId> excludedWindows() const { return m_excluded; }

    // Pauses a running share or resumes a paused one, by the bar's state.
    bool slot_pause_share();
    void pauseSuccess();
    void recoverSuccess();
    void setIsProject(bool project, bool hideMarkEntries);
    void setWhiteBoardVisible(const std::string &type);
    // The rectangle of the current share's screen (virtual coordinates).
    QRect getScreenRect() const;
    QRect getScreenRectEx() const;

    int pauseState() const { return m_pauseState; }
    void setPauseState(int state) { m_pauseState = state; }
    bool isProjecting() const { return m_bProjector; }
    bool isChangeResolution() const { return m_bChangeResolution; }
    QString shareType() const { return m_shareType; }
    bool isFilterOn() const { return m_filter; }
    bool isBarAtBottom() const { return m_barAtBottom; }
    std::uint64_t markUserId() const { return m_markUserId; }
    std::uint64_t shareUserId() const { return m_shareUserId; }
    PelmarkShareBarWidget *shareBar() const { return m_shareBar; }
    PelmarkShareLimitCountDownwgt *countdown() const { return m_countdown; }
    RConfirmBox *applyBox() const { return m_applyBox; }
    QTimer *applyTimer() const { return m_applyTimer; }
    // Hides the control bar a while after a share starts.
    QTimer *barHideTimer() const { return m_barHideTimer; }
    RTipDialog *errorTip() const { return m_errorTip; }
    // The coloured frame around the shared screen (null while none shows).
    RCustomRectLabel *frame() const { return m_frame; }

Q_SIGNALS:
    void signal_agree_share(bool agree, const QString &reason);
    // The shared picture's size; may come from another thread (queued to
    // slot_markRectChanged).
    void signal_markRectChanged(int width, int heigh);
    // A received mark was placed over the shared screen.
    void signal_raisewgt();
    // The shared application window took a new size (-1); the capture
    // follows it through the view's resolution change.
    void signal_shareAppState(int state);

public Q_SLOTS:
    void slot_onCtrlBarClicked(int type);
    void slot_onMoreButtonClicked(int type);
    void slot_otherApplyTimerout();
    void slot_onHideBarWidget();
    void slot_onChangePosition();
    void slot_markRectChanged(int width, int heigh);
    // The whiteboard: annotation on the whiteboard's own tool set.
    void slot_showWhiteBoard();

protected:
    void showEvent(QShowEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    // The request box and the count-down leave the capture's excluded list
    // when they hide.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool readConfigFromFile();
    void initConnect();
    void onAgreeShare(bool agree, const QString &reason);
    // The local user runs the meeting (chair or co-host) and is the sharer.
    bool hostsOwnShare();
    void showRecordState();
    void closeOtherApplyShare();
    void stopTimer();
    void releaseTopRectLabel();
    void setChildWindowsVisible(bool visible);
    void rtc_move(const QRect &rect);
    // The control bar's annotation button.
    void onMarkButton();
    // Annotation ends with the share: the canvas and its tools go away.
    void endShareMarks();
    // The canvas and the tool panel hide (the bars do, or show anew).
    void hideMarkWindows();

    Context m_context;
    std::shared_ptr<Zq::NativeWindows> m_windows;
    int m_nTimerId = -1;
    bool m_appHidden = false;
    QSize m_lastAppSize;
    // Where the shared application window was last seen (null before).
    QRect m_appRect;
    void followSharedApp(const Zq::NativeWindowState &app);
    PelmarkShareBarWidget *m_shareBar = nullptr;
    RCustomRectLabel *m_frame = nullptr;
    // The frame is a whiteboard's, which the capture keeps.
    bool m_bStopByButton = false;
    PelmarkShareLimitCountDownwgt *m_countdown = nullptr;
    QList<WId> m_excluded;
    RConfirmBox *m_applyBox = nullptr;
    RTipDialog *m_errorTip = nullptr;
    QTimer *m_applyTimer = nullptr;
    QTimer *m_barHideTimer = nullptr;
    int m_pauseState = eRunning;
    bool m_bProjector = false;
    bool m_bChangeResolution = false;
    float m_ratio = 1.0f;
    QString m_shareType;
    bool m_filter = true;
    std::uint64_t m_markUserId = 0;
    std::uint64_t m_shareUserId = 0;
    bool m_shareMainScreen = true;
    bool m_barAtBottom = false;
    int m_resolutionX = 0;
    int m_resolutionY = 0;
    // The frame (PelmarkShareWindowPlacement.cpp).
    bool m_showFrame = false;
    QRect m_frameRect;
    // Green while running, yellow while paused.
    void createFrame(bool solid = true);
    void applyFrameGeometry();
    // Enumerates the displays again whenever one comes, goes or becomes
    // the primary one.
    void watchDisplays();
    QList<Monitor> currentMonitors() const;
    MonitorList m_monitors;
    QString m_primaryScreenName;
    bool m_primaryScreenChanged = false;
    std::unique_ptr<RShareMarkController> m_marks;
    mutable Zq::RMutex m_shareSizeMutex;
    int m_nShareWidth ZQ_GUARDED_BY(m_shareSizeMutex) = 0;
    int m_nShareHeight ZQ_GUARDED_BY(m_shareSizeMutex) = 0;
};

} // namespace Zq::RDaveVOView
