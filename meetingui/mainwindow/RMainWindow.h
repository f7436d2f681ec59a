#pragma once

#include "meetingui/mainwindow/RContextMenu.h"
#include "meetingui/mainwindow/RPanelLeaveMeeting.h"
#include "platform/corelib/RMutex.h"
#include "platform/guikit/RConfirmBox.h"
#include "platform/guikit/RInputDialog.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/guikit/RTipWidget.h"
#include "qtcore/views/QZuvidScreenSignals.h"
#include "qtcore/views/RIMainWindowView.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "mivarexwindow_export.h"

class RAudientWait;
class RSubTitleLabel;
class SubTitleSetting;

class QFrame;
class QLabel;
class QPushButton;
class RConfirmBox;
class QStackedWidget;
class QTimer;
class QTranslator;
class QVBoxLayout;
class ZQTipNewWidget;
class PelmarkRemind;
class RGraphicButton;
class RRejoinTransitionWidget;
class RWaitTransitionWidget;

class FramelessHelper;

namespace Zq {
class RAbstractRenderCallback;
}

namespace Zq::RDaveVOView {

class IComponent;
class RFullScreenTopWidget;
class RFullTitleBarWidget;
class RMainControlBarWidget;
class RMainTopBarWidget;
class RMenuBarWidget;
class RMessageTip;
class RRoundedToolTip;
class RTitleBarWidget;
class RTransitionWidget;
class RVideoCtrPTZWidget;
class IMeetingInfoDisplay;

// The frameless meeting window. The presenters drive it through its view
// interface; it reports what the user did through the interface's signals
// and never talks to the room itself. Its centre is a page stack: joining
// (0), waiting room (1), rejoin (2), main (3), audience (4), audience
// waiting (5). The main page holds the top bar, the video area (the render
// component's widget, or an empty slot while there is none) and the control
// bar with the view components' buttons. GUI thread only, except the two
// frame operations, which only read a pointer set before frames arrive.
class MIVAREXWINDOW_EXPORT RMainWindow : public QWidget, public RIMainWindowView
{
    Q_OBJECT
public:
    explicit RMainWindow(QWidget *parent = nullptr);
    ~RMainWindow() override;

    // The base size of the window for the width of its screen (before the
    // display scale factor).
    static QSize sizeForScreenWidth(int screenWidth);
    // The control bar's height at display ratio 1: its buttons' and no more.
    static constexpr int kControlBarHeight = 64;
    // The window's initial and minimum size on a screen of that width.
    static QSize scaledSizeForScreenWidth(int screenWidth);

    QZuvidScreenSignals *screenSignals() override;
    Zq::RAbstractRender *render() override;
    bool isExternalReleaseRender() override;
    void rtc_show(int x, int y, int width, int height) override;
    void rtc_hide() override;
    void setScreenTilte(const QString &title) override;
    void rtc_hideTitle(bool hide) override;
    void setMarkBtnVisible(bool visible) override;
    void rtc_update() override;
    void showTransitionPage(RIMainWindowView::ePageType page, rudvane::eRoomState state) override;
    void showMainPage(const std::string &first, const std::string &second, bool flag) override;
    void initSmallVideoWidget(RISmallVideoView *smallVideo) override;
    void updateSmallVideoVisibleState() override;
    void updateNetWorkState(rudvane::RNetWorkQuality quality) override;
    void updateReconnectState(rudvane::eFailoverState state, bool flag) override;
    void showLeaveWidget(bool byQuitRequest) override;
    void updateLockState(bool locked) override;
    void updateLiveState(bool live) override;
    void updateMeetingInfoState(bool state) override;
    void updateRecordState(bool recording) override;
    void updateWebsocketErrorVisible(bool visible) override;
    void updateAnnotationMarkStatus(bool allowed) override;
    void updateShareRenderRectIdex(const int &rectIndex) override;
    void stopWatchMark(rudvane::eShareState state) override;
    void enterWaitGroup(const std::string &groupName, const std::string &conferenceId) override;
    void resetUi() override;
    void showShowTipWidget(const std::string &text) override;
    void showShowTipWidgetDependMain(const std::string &text) override;
    void hideTipWidget() override;
    void hideMainWidget(bool alsoHideWindow) override;
    bool isMainWidgetFullScreen() override;
    void resetData(bool alsoResetSize) override;
    void showContextMenu(QPoint position, rudvane::LurmontMenu &menu,
                         bool fromSmallWindow) override;
    void hideContextMenu() override;
    void showChairTransfterTipInWaitArea(const std::function<void(bool)> &answer) override;
    void showChairTransfterTipToMobile(const std::function<void()> &confirm) override;
    void onChairTransfer(int newChairId, int previousChairId, int localUserId, bool first,
                         bool second) override;
    void onCoHostTransfer(bool first, bool second) override;
    void renderFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                     int width, int height) override;
    void audienceRenderFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                             int width, int height) override;
    void setIsAudience(const bool &audience) override;
    // The Captions button and its menu shown or hidden as the company's
    // captions setting says (asked with signal_getTranscription).
    void applyCaptionsSetting() override;
    void clearSmallWidget() override;
    void setAudientWaitPageText(zqview::eAudientToGuestState state) override;
    void audientApplyToGuest(const rudvane::RAudientInfo &member, bool show) override;
    void setsmallVideoWidgetSpeakerName(std::string name) override;
    void setVoiceWgtSpeakerName(bool visible, std::string name) override;
    void updateLocalStyleState(zqview::eMainTopBarState state) override;
    void updateScreenShareConfigConfirm(const rudvane::RScreenConfig &config) override;
    void updateScreenShareWaterMark(bool on) override;
    void startMeetingIsShowShareWaterMark() override;
    void showSubTitleSettingWidget() override;
    void showReconnectWidget() override;
    void onRoomSubtitleStartConfirm(const rudvane::RSubtitleInfo &info) override;
    void onRoomSubtitleStopConfirm() override;
    void onReplyStartShare() override;
    void onReplyStopShare() override;
    RRect getRenderRect() override;
    RRect getAudienceRenderRect() override;
    void hideWaterMarkWgt() override;
    void hideWaterMarkWidget() override;
    void showVideoWaterMarkWgtByConf() override;
    void hideVideoWaterMarkWgt() override;
    bool isMinimizedWdg() override;
    void setIsCallWait(bool callWait) override;
    void setMinizedshowVideoWaterMarkwgt(const bool &show) override;
    void setIsEncrypted(bool encrypted) override;
    void hideAllHomePageWidget() override;
    void showEnterPwdWidget() override;
    void hideEnterPwdWidget() override;
    void setSmallVideoWidgetRect(int x, int y, int width, int height) override;
    void setUserSpeakisVisible(bool visible) override;
    void hideMainLeaveWidget() override;
    void showShowRoomModeTipWidget(rudvane::eRoomMode mode) override;
    void showShowWaitAreaStateChangedTipWidget(const rudvane::RWaitAreaState &state) override;
    void rActivateWindow() override;
    void setLeaveWidgetVisble(bool visible) override;
    void raiseAllCompHomePageWidget() override;
    void updateVideoWaterMarkInfo(rudvane::RVideoWaterMarkInfo &info) override;
    void setCurrentStateResiveShare(bool receivingShare) override;
    void setAudienceDisplay(const std::string &stream, bool visible) override;
    void updateCasStreamState(const std::string &stream) override;
    void resetSmallVideoWidgetPos() override;
    void resetSmallVideoWidgetPosEx() override;
    void getCurrentIsAudientPage(bool &audientPage) override;
    void shareRectChanged() override;
    void rShow() override;
    void updateshowLoadorMainWidget(QString text, bool flag) override;
    void setControBarVisible(bool visible) override;
    void updateSmallVideoWidgetTopMost() override;
    void updateShareMarkName() override;
    void hideMark() override;
    void onConnectAudio(bool muted) override;
    void onDisconnectAudio() override;
    void setSmallVideoWidgetInit(bool init) override;
    void updateMeetingRemindInfo(rudvane::PelmarkRemindInfo info) override;
    void onUserVideoControlConfirm(unsigned long long requester,
                                   rudvane::eRVideoCtrlOp operation) override;
    void onUserVideoControlApplyConfirm(unsigned long long userId, bool approved) override;
    void setCtrPTZCarmeraVisible(unsigned long long userId, bool visible) override;
    void userVideoStateUpdate(unsigned long long userId, rudvane::eRDevSate state) override;
    void showCtrPTZAbnormalTip(int reason, unsigned long long userId) override;
    void reqVideoCtrResult(unsigned long long userId, int operation,
                           rudvane::RResult result) override;
    void hideSubTitleWidget() override;
    unsigned long long getCurPtzCtrUserId() override;
    void setChangeMeetSkin() override;

    // What tests and the window's own owner look at.
    QStackedWidget *pageStack() const { return m_mainStackedWidget; }
    int currentPage() const;
    // The audience waiting page of the page stack (RMainWindowAudienceWait.cpp).
    RAudientWait *audientWaitPage() const;
    RTitleBarWidget *titleBar() const { return m_titleBar; }
    QWidget *smallVideoWidget() const { return m_pSmallVideoWidget; }
    QPoint smallVideoOffset() const { return m_smallVideoOffset; }
    RMainControlBarWidget *controlBar() const { return m_pControlBarWidget; }
    RMainTopBarWidget *topBar() const { return m_pMainTopBarWidget; }
    RFullScreenTopWidget *fullScreenTopBar() const { return m_pFullScreenTopWidget; }
    RFullTitleBarWidget *fullTitleBar() const { return m_pFullTitleBarWidget; }
    RTransitionWidget *transitionPage() const { return m_pTransitionWidget; }
    RWaitTransitionWidget *waitPage() const { return m_pWaitTransitionWidget; }
    RPanelLeaveMeeting *leavePanel() const { return m_pLeaveWidget; }
    RConfirmBox *rollCallConfirmBox() const { return m_pRollCallConfirmBox; }
    RRoundedToolTip *roundedToolTip() const { return m_pRoundedToolTip; }
    RGraphicButton *leaveButton() const { return m_pLeaveButton; }
    QWidget *centreWidget() const { return m_pCentreWidget; }
    FramelessHelper *framelessHelper() const { return m_pFramelessHelper; }
    QTimer *controlBarTimer() const { return m_pControlBarTimer; }
    RTipDialog *tipDialog() const { return m_pTipDialog; }
    RInputDialog *passwordDialog() const { return m_pPwdInputDialog; }
    RTipWidget *upToGuestTip() const { return m_pUpToGuestTip; }
    QTimer *upToGuestTimer() const { return m_pTipWgtTimer; }
    RMessageTip *reconnectTip() const { return m_pReconnectWidget; }
    void hideReconnectWidget();
    int titleBarMode() const { return m_nTitleBarVisible; }
    bool fullScreenSettled() const { return m_bFullScreenSettled; }
    QRect normalGeometry() const { return m_normalGeometry; }
    // Where the cursor is; the hide check asks it (tests give their own).
    void setCursorSource(std::function<QPoint()> source);

    void onShowFullScreen(QSize size);
    void fillScreen();
    void exitFullScreen(QRect rect);
    void resetSize(int width, int height);
    void setTopBarVisibleOnFullScreen(bool visible, bool fullScreen, QSize size);
    void setControBarVisible(bool visible, bool fullScreen);
    void startMouseHoverMonitor();
    void stopMouseHoverMonitor();
    // Mouse activity over the window or any of its children.
    void onMouseActivity(const QPoint &globalPos);

Q_SIGNALS:
    void signal_updateMark(QRect rect, bool bStopMark = false);
    void signal_cancelAppQuitConference();

public Q_SLOTS:
    void onControlBartTimerOut();
    void slot_cancel_rejoin();
    void slot_leave_wait_group();
    void slot_leaveResult(Zq::RDaveVOView::RPanelLeaveMeeting::eResultFlag flag);
    void slot_onTitleBarButtonClicked(int flag);
    void slot_onFullTopWidgetButtonClicked(int type);
    void slot_onTopWidgetButtonClicked(bool bLectureModel);
    void slot_showMenuBarWidget();
    void slot_tryRejoinMeeting();
    void slot_showWaitPage();
    void slot_widgetSizeChanged(int width, int height);
    void slot_leaveMeeting();
    void slot_endMeeting();
    void slot_onExitFullScreen();
    void slot_showAudientWaitPage();
    void slot_showAudientPage();
    void slot_showLoadingPage();
    void slot_onFullNetStateClicked();
    void slot_leaveMeetingCloseCallWait(bool bAllow);
    bool slot_onCloseCallWait(bool bAllow);
    void appendExcludedWin(WId winid, bool bShow);
    void slot_cliekstopwait(bool blisstop);
    void slot_cancelAppQuitConference();
    void slot_onConfPasswordConfirm();
    void onTipWgtTimerOut();
    // The small video window's reports.
    void slot_showSmallVideoWidget(bool bShow);
    void slot_moveSmallVideoWidget(QPoint point, bool);
    void slot_onSmallVideoChangeSize();
    void slot_onSmallVideoTitleBarShow(bool) {}
    void onSmallVideoWgtTimerOut();
    // The thumbnails (the small video window's videos) shown or hidden: a
    // shown window is pulled up into the window (or its screen while the
    // user shares); a hidden one takes its context menu with it.
    void slot_onTopWidgetButtonThumbnailStateChanged(bool bShowThumbnail);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildForm();
    bool loadTranlateFile();
    void readConfigFile();
    void initUI();
    void initTitleUI();
    void loadPlugins();
    void addComponent(IComponent *component);
    void addLeaveMeeting();
    void setCenterWidget(QWidget *centre);
    void setAudientWidget(QWidget *audience);
    void setAudientWaitWidget(QWidget *unused);
    void setTitleBarVisible(bool visible);
    void setTopBarVisible(bool visible);
    void setCtrlBarVisible(bool visible);
    void showMoreLabel(bool visible);
    void showNetLabel(bool visible);
    void clearTitleBarStates();
    void setTitleBarControls(bool title, bool windowButtons);
    void recoverSize(QRect rect);
    void getNewSize(QSize &normal, QSize &minimum) const;
    QSize getScreenSize() const;
    QSize getSizeWidthScreenSize() const;
    void setStyleFile(const QString &path);
    void setWindowTitles(const QString &title);
    void showLeaveMeetingCloseCallWaitWidget();
    // Asks before a leave (type eLeave) or an end (eEnd) that ends the
    // user's own roll call; its OK goes on with the choice.
    void showRollCallConfirmBox(const QString &title, const QString &text,
                                RPanelLeaveMeeting::eResultFlag type);
    void showTip(const std::string &message, bool dependMain);
    // The window's own top-level helpers (leave panel, tips) are reported for
    // exclusion from screen capture while shown and withdrawn when hidden.
    void trackExclusion(QWidget *topLevel);
    void changeLayoutModel(bool lecture);
    void sendMessage_upToGuestRsp(int userId, bool agree);
    QString geteElidedText(const QString &text, const int &maxWidth) const;
    // The small video window: placement inside the window (or the screen
    // while sharing or in full screen) and what it shows.
    void moveSmallVideoWidget(QPoint point, bool fullScreen);
    void moveSmallVideoWidget();
    // What follows the window's size: the small video window, the
    // annotation button, the speaker label and the caption.
    void followResize(const QSize &oldSize);
    void closeSmallVideoWidget();
    QPoint defaultSmallVideoCorner(const QRect &area) const;
    int smallVideoRectCount() const;
    void setSmallVideoName(const QString &name);
    bool isLocalSharing();
    int barsHeight() const;
    int controlBarHeight() const;

    QVBoxLayout *m_verticalLayout = nullptr;
    QWidget *m_backGround = nullptr;
    RTitleBarWidget *m_titleBar = nullptr;
    QFrame *m_frame = nullptr;
    QVBoxLayout *m_meetingLayout = nullptr;
    QStackedWidget *m_mainStackedWidget = nullptr;

    RTransitionWidget *m_pTransitionWidget = nullptr;
    RWaitTransitionWidget *m_pWaitTransitionWidget = nullptr;
    RRejoinTransitionWidget *m_pRejoinTransitionWidget = nullptr;
    RMainTopBarWidget *m_pMainTopBarWidget = nullptr;
    RMainControlBarWidget *m_pControlBarWidget = nullptr;
    float m_fRadio = 1.0f;
    QWidget *m_pMainPage = nullptr;
    QVBoxLayout *m_pMainPageLayout = nullptr;
    RFullScreenTopWidget *m_pFullScreenTopWidget = nullptr;
    RFullTitleBarWidget *m_pFullTitleBarWidget = nullptr;
    QRect m_normalGeometry;
    QWidget *m_pCentreWidget = nullptr;
    // The render component the window made by name: it owns the video area's
    // widget and its quit hooks, and goes with the window.
    std::unique_ptr<RReflectBase> m_renderComponent;
    RIRenderView *m_pRenderView = nullptr;
    bool m_bFullScreen = false;
    QZuvidScreenSignals m_screenSignals;
    FramelessHelper *m_pFramelessHelper = nullptr;
    RMenuBarWidget *m_pMenuBarWidget = nullptr;
    RRoundedToolTip *m_pRoundedToolTip = nullptr;
    bool m_bMarking = false;
    QWidget *m_pAudienceRenderWidget = nullptr;
    QWidget *m_pAudiencePage = nullptr;
    QVBoxLayout *m_pAudiencePageLayout = nullptr;
    // The audience waiting page (RMainWindowAudienceWait.cpp).
    RAudientWait *m_pAudientWait = nullptr;
    bool m_bIsAudience = false;
    QTranslator *m_pTranslator = nullptr;
    int m_nTitleBarVisible = 0;
    bool m_bVideoPtzCtrAuthority = false;
    bool m_bVideoWaterMarkUsed = false;
    bool m_bFullScreenSettled = true;
    bool m_bTitleBarVisible = true;
    bool m_bLeftFullScreen = false;
    QPoint m_lastCursorPos;
    bool m_firstActivity = true;
    bool m_bShowSmallVideoOnShow = false;
    QPoint m_smallVideoOffset;
    QPoint m_smallVideoFullPos;
    // The small video window: the main window is its parent and owner.
    QPointer<QWidget> m_pSmallVideoWidget;
    bool m_bSmallVideoViewInited = false;
    QTimer *m_pSmallVideoWgtTimer = nullptr;
    QTimer *m_pControlBarTimer = nullptr;
    RPanelLeaveMeeting *m_pLeaveWidget = nullptr;
    bool m_bLeaveForAppQuit = false;
    bool m_bIsCallWait = false;
    bool m_bAudioConnected = true;
    RGraphicButton *m_pLeaveButton = nullptr;
    QPointer<RTipDialog> m_pTipDialog;
    RInputDialog *m_pPwdInputDialog = nullptr;
    QPointer<RTipWidget> m_pChairTransferTip;
    RConfirmBox *m_pMobileTransferBox = nullptr;
    QPointer<RConfirmBox> m_pRollCallConfirmBox;
    RTipWidget *m_pUpToGuestTip = nullptr;
    QTimer *m_pTipWgtTimer = nullptr;
    int m_iUpToGuestUserId = 0;
    RMessageTip *m_pReconnectWidget = nullptr;
    QPointer<RTipWidget> m_pCallWaitTip;
    std::function<QPoint()> m_cursorSource;
    bool m_destroying = false;

    // ---- the chair's caption: its dialog and the strip over the window ----
public:
    SubTitleSetting *subTitleSetting() const { return m_pSubTitleSetting; }
    RSubTitleLabel *subTitleLabel() const { return m_pSubTitleLabel; }

private Q_SLOTS:
    void slot_showSubTitle(const rudvane::RSubtitleInfo &info);
    void slot_stopSubTitle();

private:
    void initSubTitle();
    // The show handling's part: a running caption the window may show.
    void showSubTitleOnShow();
    // A top-level window without parent, deleted with the window.
    SubTitleSetting *m_pSubTitleSetting = nullptr;
    RSubTitleLabel *m_pSubTitleLabel = nullptr;

    // ---- the audience page's video: the video library's audience view ----
public:
    QWidget *audienceRenderWidget() const { return m_pAudienceRenderWidget; }

private Q_SLOTS:
    void slot_audienceSizeChanged(int width, int height);
    // The small video window's audience picture (render view pri): its size
    // goes to the presenters as the audience size.
    void slot_audienceSizeChanged2(int width, int height, int pri, bool blReSelectVideo);

private:
    // The audience view found by name, or an empty stand-in without it.
    QWidget *createAudienceRenderWidget();
    void clearAudienceRenderWidget();
    // The audience view's frame sink, read by the thread that delivers
    // frames, which forwards under the lock: set once when the view is made,
    // cleared before the view goes with the widget tree, so a frame reaches
    // a whole view or is dropped.
    mutable Zq::RMutex m_audienceFramesLock;
    Zq::RAbstractRenderCallback *m_audienceSink ZQ_GUARDED_BY(m_audienceFramesLock) = nullptr;
    void dropAudienceFrameInput();
    // Whether the page holds the real audience view (GUI thread).
    bool m_hasAudienceView = false;

    // ---- the context menu over a participant's video ----
public:
    RContextMenu *contextMenu() const { return m_pContextMenu; }
    // Fills the room facts no view query answers (own co-host right, the
    // chair's id, chair mode, host layout, forced mute); the presenters set it.
    void setContextMenuFactsSource(std::function<void(RContextMenuFacts &)> source)
    {
        m_contextMenuFacts = std::move(source);
    }
    // The camera-control state of a participant: 0 none, 1 controlling, 2 applying.
    int ptzState(std::uint64_t userId) const;

private Q_SLOTS:
    void slot_showContextMenu(const QPoint &point);
    // A right click on the small-video window's video, and a left click
    // there (which puts an open menu away).
    void slot_showContextMenuSmallWidget(const QPoint &point);
    void slot_contextMenuMouseLeftClick();
    void slot_contextMenuItemClicked(Zq::RDaveVOView::RContextMenu::eContextMenuType type);

private:
    void initContextMenu();
    RContextMenuFacts contextMenuFacts(int userId);
    QPointer<RContextMenu> m_pContextMenu;
    std::function<void(RContextMenuFacts &)> m_contextMenuFacts;
    std::map<std::uint64_t, int> m_ptzCtrStates;

    // ---- annotation over a received share (RMainWindowMarks.cpp) ----
public:
    // The annotation button (made on first use, hidden).
    QPushButton *watchMarkButton();
    bool isMarking() const { return m_bMarking; }
    bool isAnnotationEnabled() const { return m_bAnnotationEnabled; }
    int shareRenderRectIndex() const { return m_nShareRenderRectIndex; }
    // Where the share is drawn, in global pixels.
    QRect shareRenderRect() const;
    // Whether the local terminal is a special one (no annotation of a
    // received share); the presenters set it.
    void setLocalSpecialTypeSource(std::function<bool()> source)
    {
        m_isLocalSpecialType = std::move(source);
    }
    // Whether the local user is a co-host now (the co-host change asks it).
    void setCoHostSource(std::function<bool()> source) { m_isCoHost = std::move(source); }
    // The room's share state (rudvane::eShareState: 1 running, 2 paused);
    // Escape leaves full screen only without a share on.
    void setShareStateSource(std::function<int()> source) { m_shareState = std::move(source); }
    // Whether the room is still being entered (the layout buttons then only
    // tell the user so).
    void setJoiningRoomSource(std::function<bool()> source) { m_isJoiningRoom = std::move(source); }
    // Whether the local user waits in a waiting group of the meeting.
    void setWaitGroupSource(std::function<bool()> source) { m_isInWaitGroup = std::move(source); }

public Q_SLOTS:
    void slot_updateMark(const QRect &rect, bool bStopMark);

private Q_SLOTS:
    void slot_startMark();
    void slot_updateMarkStatue();

private:
    void moveMarkBtn();
    void onShareRectChanged();
    QPushButton *m_pBtnWatchMark = nullptr;
    bool m_bAnnotationEnabled = false;
    bool m_bWasFullScreenBeforeMark = false;
    QRect m_rcBeforeMark;
    int m_nShareRenderRectIndex = 0;
    std::function<bool()> m_isLocalSpecialType = [] { return false; };
    std::function<bool()> m_isCoHost;
    std::function<int()> m_shareState;
    std::function<bool()> m_isJoiningRoom;
    std::function<bool()> m_isInWaitGroup;
    void changeLayoutModelUnlessJoining(bool lectureModel);
    // The lecture (13) and green (14) mode buttons of both top bars.
    void setModeButtons(bool green, bool lecture);

    // ---- watermarks over the meeting page ----
public:
    // The overlays are the video and sharing libraries' widgets, which the
    // window does not link: the program says how to make and fill them, and
    // who the local user is. An unset hook makes nothing and knows nobody.
    struct WaterMarkHooks
    {
        std::function<QWidget *(QWidget *parent)> makeShareWaterMark;
        std::function<QWidget *(QWidget *parent)> makeVideoWaterMark;
        std::function<void(QWidget *overlay, const QString &text)> setWaterMarkText;
        // The local user's own record (display name and id).
        std::function<bool(rudvane::RUserInfo &)> localUser;
        // The local user's login record (name, account, phone, e-mail).
        std::function<bool(rudvane::RLoginInfo &)> loginInfo;
    };
    void setWaterMarkHooks(WaterMarkHooks hooks);
    // Today's date for the watermarks (the system's unless set).
    void setWaterMarkToday(std::function<QDate()> today);
    void showWaterMarkWidget(bool show);
    void showVideoWaterMarkWgt();
    void sendVideoWaterMarkRequest();
    bool confVideoWaterMarkUsed() const { return m_bVideoWaterMarkUsed; }
    bool isVideoWaterMarkUsed() const { return m_videoWaterMarkInfo.isEnable; }
    QWidget *shareWaterMark() const { return m_pShareWaterMark; }
    QWidget *videoWaterMark() const { return m_pVideoWaterMark; }
    QString shareWaterMarkText() const { return m_strShareWaterMark; }
    QString videoWaterMarkText() const { return m_strVideoWaterMark; }
    bool videoWaterMarkDateTimerRunning() const;
    bool minimizedShowVideoWaterMark() const { return m_bMinimizedShowVideoWaterMark; }

private Q_SLOTS:
    void slot_getVideoWaterMarkDate();

private:
    class WaterMarkWatcher;
    void showWaterMarkWgt();
    void spliceStrWaterMark();
    void spliceStrVideoWaterMark();
    void setwatermarkcbVisible(bool visible);
    void watchForWaterMarks();
    // Makes the overlay when missing: true when it exists and is hidden.
    bool makeWaterMark(QPointer<QWidget> &overlay, const std::function<QWidget *(QWidget *)> &make);
    void fillWaterMark(QWidget *overlay, const QString &text);
    // Size and place of each overlay from the window's bars.
    void placeShareWaterMark();
    void placeVideoWaterMark();
    void placeWaterMark(QWidget *overlay, bool video);
    QString waterMarkToday() const;
    QPointer<QWidget> m_pShareWaterMark;
    QString m_strShareWaterMark;
    // Fixed at the window's construction.
    QString m_strShareWaterMarkDate = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    QPointer<QWidget> m_pVideoWaterMark;
    QString m_strVideoWaterMark;
    QString m_strVideoWaterMarkDate = m_strShareWaterMarkDate;
    std::unique_ptr<QTimer> m_pVideoWaterMarkDateTimer;
    // Nickname, account, date, phone, e-mail, subject, name, custom.
    std::map<QString, bool> m_videoWaterMarkItemFlags{{QStringLiteral("user_nickname"), true},
                                                      {QStringLiteral("user_account"), true},
                                                      {QStringLiteral("current_date"), true}};
    QList<QString> m_videoWaterMarkOrder;
    QString m_strVideoWaterMarkCustom;
    rudvane::RVideoWaterMarkInfo m_videoWaterMarkInfo;
    bool m_bMinimizedShowVideoWaterMark = false;
    WaterMarkHooks m_waterMarkHooks;
    std::function<QDate()> m_waterMarkToday;
    WaterMarkWatcher *m_waterMarkWatcher = nullptr;

    // ---- remote camera (PTZ) control ----
public:
    // What the camera control asks of the meeting beyond the view queries;
    // an unset hook answers no and does nothing.
    struct CameraControlHooks
    {
        std::function<bool()> localIsManager; // chair or co-host
        std::function<int()> localUserId;
        std::function<void(std::uint64_t, bool)> answerRequest;
        std::function<void(std::uint64_t, int)> sendCommand;
    };
    void setCameraControlHooks(CameraControlHooks hooks) { m_cameraHooks = std::move(hooks); }
    // The menu's "control the camera" on a participant's stream.
    void startCameraControl(std::uint64_t userId, int streamId);
    void showVideoCtrPTZWidget(std::uint64_t userId);
    // The panel's place: the window's lower right corner, above the control
    // bar.
    void placeVideoCtrPTZWidget();
    void stopCtrVideoPTZ();
    RVideoCtrPTZWidget *ptzPanel() const;
    ZQTipNewWidget *videoCtrlRequestTip() const;
    std::int64_t videoCtrlRequesterId() const { return m_iVideoCtrlRequesterId; }
    int applyCountDown() const { return m_nApplyCountDown; }
    int requestCountDown() const { return m_nCountDown; }
    bool applyTimerRunning() const;
    bool requestCountDownRunning() const;

Q_SIGNALS:
    // For the participant list: a participant's camera is (1) or is no
    // longer (0) controlled from here; the control panel's state.
    void signal_updateVideoCtrlState(std::uint64_t userId, int state);
    void signal_setVideoCtrlPTZState(bool state);

private Q_SLOTS:
    void slot_videoCtrPTZcmd(uint64_t userId, rudvane::eRVideoCtrlCmd cmd);
    void slot_VideoCtrPTZWidgetClose();
    void slot_ApplyCtrCarmeraConfimTimer();
    void slot_answerAgree(int type, const QString &param);
    void slot_answerReject(int type, const QString &param);
    void slot_countDownUpdate();

private:
    // What a change of host or a reconnection ends of a camera control.
    void endCameraControlForChairChange(int previousChairId, int newChairId, int localUserId);
    void endCameraControlForReconnect();
    bool cameraControlRunning() const;
    void hideVideoCtrlRequestTip();
    void makeCameraControlTimers();
    QString ptzUserName(std::uint64_t userId);
    int menuStreamId() const;
    void resetApplyCountDown();
    void resetRequestCountDown();
    std::uint64_t m_iCurPtzCtrUserId = 0;
    // Whether the window shows the user as chair: a chair named with no
    // previous one (the first after a rejoin) says nothing of who lost it.
    bool m_bShownAsChair = false;
    QPointer<RVideoCtrPTZWidget> m_pVideoCtrPTZWidget;
    QTimer *m_pApplyCtrCameraTimer = nullptr;
    int m_nApplyCountDown = 35;
    QPointer<ZQTipNewWidget> m_pVideoCtrlRequestTip;
    QTimer *m_pCountDownTimer = nullptr;
    int m_nCountDown = 30;
    std::int64_t m_iVideoCtrlRequesterId = -1;
    CameraControlHooks m_cameraHooks;

    // ---- reminders of started meetings ----
public:
    // The open reminders by meeting number and start time.
    QMap<QString, PelmarkRemind *> meetingReminders() const { return m_meetingRemindMap; }

private Q_SLOTS:
    void slot_meetingremind_joinin(QString qstrInfo);
    void slot_meetingremind_Close(QString qstrkey);

private:
    QMap<QString, PelmarkRemind *> m_meetingRemindMap;

    // ---- meeting information and invitation ----
public:
    // The invitation template as the meeting reads it: its text, which of
    // its sections it holds, and its two join links (placeholders kept).
    struct InviteTemplate
    {
        QString text;
        bool meetingNumber = false, inviteCode = false, startTime = false, password = false,
             host = false, subject = false;
        QString clientLink, webLink;
    };
    struct MeetingInfoHooks
    {
        std::function<InviteTemplate()> inviteTemplate;
        std::function<bool(rudvane::RRoomInfo &)> roomInfo;
        std::function<QString()> hostName;
        // The template filled with the room's values, and the template flag.
        std::function<bool(QString &, bool &)> inviteText;
    };
    void setMeetingInfoHooks(MeetingInfoHooks hooks) { m_infoHooks = std::move(hooks); }
    void setMeetingInfoDisplayFactory(std::function<IMeetingInfoDisplay *(QWidget *)> factory)
    {
        m_infoDisplayFactory = std::move(factory);
    }
    IMeetingInfoDisplay *meetingInfoDisplay() const;
    // Builds and shows the panel, or hides it when it shows (a toggle).
    void getMeetInfo(bool show);

private Q_SLOTS:
    void slot_meetingInfoShowClicked();
    void slot_CopyMeetCode();
    void slot_clientInvite();
    void slot_webInvite();
    void slot_CopyMeetInfo();

private:
    std::string getConfInviteTemplate(bool &flag);
    void copyRow(const QString &text);
    // Hides the panel when it shows; the hide a press outside it asked for
    // is then done.
    void hideMeetingInfoPopup();
    QPointer<IMeetingInfoDisplay> m_pMeetingInfoDisplay;
    // A press outside the panel hides it on its release.
    bool m_bHideInfoOnRelease = false;

    // ---- the small video window's audience side ----
public:
    // Hands the small video window the audience flag, then shows it (placed
    // anew unless audience) or lets it drop its stream, while the meeting
    // window is not minimised.
    void handSmallVideoAudience(bool display);

private:
    // Keeps the small video window's frame input for audienceRenderFrame.
    void adoptSmallVideoFrameInput(QWidget *smallVideo);
    // Forgets the frame input; a frame being forwarded ends first.
    void dropSmallVideoFrameInput();

private Q_SLOTS:
    // The small video window starts to go: no frame may reach it after this.
    void slot_smallVideoFrameInputClosing();

private:
    // Set on the GUI thread when the small video window is adopted, cleared
    // before it goes; the thread that delivers frames forwards under the lock,
    // so a frame is either forwarded before the window starts to go or dropped.
    mutable Zq::RMutex m_smallVideoFramesLock;
    Zq::RAbstractRenderCallback *m_smallVideoFrames ZQ_GUARDED_BY(m_smallVideoFramesLock) = nullptr;

    // ---- renaming from the context menu ----
public:
    RInputDialog *renameDialog() const { return m_pRenameDialog; }

private Q_SLOTS:
    void slot_onRenameAccept();

private:
    void openRenameDialog();
    QPointer<RInputDialog> m_pRenameDialog;
    int m_renameUserId = 0;
    std::function<IMeetingInfoDisplay *(QWidget *)> m_infoDisplayFactory;
    MeetingInfoHooks m_infoHooks;
    // The last word of updateMeetingInfoState on the title bars' item.
    bool m_bMeetingInfoOffered = false;

    // ---- the speaker label (RMainWindowVoice.cpp) ----
public:
    // Makes the label that names the speaker, a child of the window, on its
    // first use (the video library's; the program sets it).
    void setVoiceWidgetFactory(std::function<QWidget *(QWidget *)> factory)
    {
        m_voiceWidgetFactory = std::move(factory);
    }
    QWidget *voiceWidget() const { return m_pVoiceWgt; }

private Q_SLOTS:
    void slot_moveVoiceWidget(QPoint point);
    void onVoiceWgtTimerOut();

private:
    void setVoiceWidgetName(const QString &name);
    std::function<QWidget *(QWidget *)> m_voiceWidgetFactory;
    QPointer<QWidget> m_pVoiceWgt;
    QTimer *m_pVoiceWgtTimer = nullptr;
    QPoint m_voiceWgtPos;
    QPoint m_voiceWgtFullPos;
};

} // namespace Zq::RDaveVOView
