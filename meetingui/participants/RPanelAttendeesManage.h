#pragma once

#include "meetingui/participants/RAttendeeMenuRules.h"
#include "meetingui/participants/RParticipantRoles.h"
#include "platform/guikit/RConfirmBox.h"
#include "platform/guikit/RInputDialog.h"
#include "platform/guikit/RTipWidget.h"
#include "qtcore/views/RViewStates.h"
#include "rtcrecords/RCallBackRecords.h"
#include "rtcrecords/RFacadeRecords.h"
#include "rtcrecords/RGateWayInfo.h"

#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <list>
#include <string>

#include "mivarexwindow_export.h"

Q_DECLARE_METATYPE(std::list<int>)

class QLabel;
class RAudienceListWidget;
class QLineEdit;
class QMenu;
class QPushButton;
class QCheckBox;
class QStackedWidget;
class RConfirmBox;
class RHorizontalButtonGroup;
class RInputDialog;
class RMenu;
class RTipTitleBar;
class RTipWidget;

namespace Zq::RDaveVOView {

class RPanelAttendeeMenu;
class RMcuInviteWidget;
class DialUpInvited;
class RparticipantListWidget;
class RWaitListWidget;

// The role and conference state the panel acts on; built by the
// participants component.
struct RPanelConfState
{
    bool bMaster = false;
    bool bForceMute = false;
    bool bWaitAreaEnable = false;
    bool bAudienceMode = false;
    int iUserId = 0;
    bool bHandUp = false;
    int iAudioState = 0;
    bool bCoHost = false;
    bool bLocalFocus = false;
    bool bRollCall = false;
};

// The participant management panel: a frameless tool window with the
// attendees and waiting-area tabs, a search box and filter per list, the
// bottom buttons of the local user's role, the hand-up request box and the
// confirmations. It holds no roster of its own: the rows live in its lists.
// Every command that acts on somebody else asks the component again whether
// the local user is still chair or co-host before it leaves. GUI thread.
class MIVAREXWINDOW_EXPORT RPanelAttendeesManage : public QWidget
{
    Q_OBJECT
public:
    enum eTab { eTab_Attendee = 0, eTab_Wait = 1, eTab_Audience = 2 };

    explicit RPanelAttendeesManage(QWidget *parent = nullptr, float ratio = -1.0f);
    ~RPanelAttendeesManage() override;

    void setConfState(const RPanelConfState &state);
    const RPanelConfState &confState() const { return m_conf; }
    void setCallWaiteState(bool isWaitAreaEnable, bool isChair, bool audienceMode);
    void setAttendeeCount(int typeCount, int onlineCount, int allCount, int audienceCount);

    void setUserList(const std::list<rudvane::RUserInfo> &users, int selfId, int chairId,
                     int focusId);
    // A user in the waiting area (group type 1) goes to the waiting list,
    // anyone else to the participants.
    void addOrUpdateAttendee(const rudvane::RUserInfo &user, int selfId, int chairId, int focusId);
    void removeAttendee(int userId);
    void setAttendeeOffline(int userId);
    void setWaitList(const std::list<rudvane::RUserInfo> &users);
    void removeWaitUser(int userId);
    void renameUser(int userId, const std::string &name);
    void setAttendeeHandUp(int userId, bool up);
    void showHandUpRequest(int userId, bool up, const QString &name);
    void clearHandUpRequest(int userId);
    void setAllAudioState(bool muted);
    void applyForceMute(bool forced);
    void setForceMuteState(bool forced);
    void setHandUpState(bool up);
    // Closes the forced-silence confirmation: the room's forced mute changed
    // under it, and its accept would now ask for the opposite of its text.
    void closeForceMuteTip();
    // The room's answer to the own hand: the meeting's other hand buttons
    // follow through the two speech-button signals.
    void onHandup(bool up);
    // Type 0 is the own hand button; no other type has one here.
    void setHandButtonVisible(int type, bool visible);
    bool ownHandUp() const { return m_ownHandUp; }
    // A row's hand mark without a recount.
    void onAttendeeHandup(int userId, bool up);
    void putAllHandsDown();
    void showTip(const QString &text);
    void resetPanel();
    // The action menu of one user, by id: the id is kept while the menu is
    // open and the row looked up again when an action is chosen.
    void popupAttendeeMenu(int flags, int userId);
    // The meeting's dictionary, handed to the action menu before each showing.
    void setAttendeeMenuData(const rudvane::RDictionaryInfoList &list);
    RMcuInviteWidget *mcuInviteWidget() const { return m_mcuInvite; }
    RPanelAttendeeMenu *attendeeMenu() const { return m_menu; }
    // Where the action menu opens for a panel and a pointer height, on a
    // screen's available area (an invalid one: no limits).
    static QPoint attendeeMenuPosition(const QRect &panel, const QSize &menu, int cursorY,
                                       const QRect &screen);
    int moreMenuUser() const { return m_moreUser; }
    RInputDialog *renameDialog() const { return m_renameDialog; }

    // The webinar audience (tab 2, for the chair or a co-host in audience
    // mode).
    void addAudienceList(const rudvane::RAudientInfo &member);
    void removeAudience(const rudvane::RAudientInfo &member);
    void setAudienceList(const std::list<rudvane::RAudientInfo> &audience);
    void setAudienceApplyState(int userId, bool apply);
    RAudienceListWidget *audienceList() const { return m_audienceList; }

    // Invitations: the invite button's menu and the dial-out window.
    void setDialUpResult(bool success, int code, const QString &description);
    void triggerInviteMenuItem(int index) { slot_InviteMenuItemClicked(index); }
    RMenu *inviteMenu() const { return m_inviteMenu; }
    DialUpInvited *dialUpWindow() const { return m_dialUp; }
    QPushButton *inviteButton() const { return m_btnInvite; }
    QPushButton *renameButton() const { return m_btnRename; }
    QLineEdit *searchEdit() const { return m_search; }

    RparticipantListWidget *participantList() const { return m_list; }
    RWaitListWidget *waitList() const { return m_waitList; }
    RHorizontalButtonGroup *tabs() const { return m_tabs; }
    RConfirmBox *handUpBox() const { return m_handBox; }
    RTipTitleBar *titleBar() const { return m_titleBar; }
    // The meeting window the panel's boxes open over (none: the screen's
    // centre).
    void setMeetingWindow(QWidget *window) { m_meetingWindow = window; }
    RTipWidget *forceMuteConfirm() const { return m_forceConfirm; }
    RTipWidget *batchConfirm() const { return m_batchConfirm; }
    QLabel *tipLabel() const { return m_tip; }
    int handUpRequestUser() const { return m_handUser; }
    bool batchMode() const { return m_batch; }
    int currentTab() const { return m_tabIndex; }
    void selectTab(int index);

public Q_SLOTS:
    void slot_onAllMute();
    void slot_onFocuselMute();
    void slot_onFocuseMuteAccept();
    void slot_onHandup();
    void slot_onAllowHand();
    void slot_onRejectHand();
    void slot_onMoreOperation();
    void slot_onCompleteOperation();
    void slot_onSelectAll(bool checked);
    void slot_onAllowClicked();
    void slot_onRejectClicked();
    void slot_onAllow();
    void slot_onReject();
    void slot_onSelectMenuTriggered(int index);
    void slot_onAttendeeButton(int userId, Zq::RDaveVOView::eAttendeeButton button);
    void slot_waititemBtnClicked(Zq::RDaveVOView::eAttendeeButton button, QModelIndex index);
    void slot_onAttendeeActionTriggered_V2(Zq::RDaveVOView::eAttendeeAction action);
    // A dictionary entry of the action menu: an invitation of that kind.
    void slot_onDictionaryEntry(int sourceType);
    void slot_mcuInviteAccept();
    void slot_BtnInviteClicked();
    void slot_InviteMenuItemClicked(int nIndex);
    void slot_switchTerminalType();
    void slot_onRename();
    // The rename dialog over the meeting window, holding the current name.
    void showRenameDialog(const QString &current);
    void slot_onRenameButton();
    void slot_upGest(int uid, std::string uname);
    void slot_AudientAccept(int uid);
    void slot_AudientReject(int uid);
    // The title strip's buttons: 2 minimises the panel, 4 closes it (with
    // the dial-up window); other values do nothing.
    void slot_WgtMinClose(int flag);

Q_SIGNALS:
    void signal_changeAudioState(int suid, zqview::eMicState state);
    void signal_allMuteAudio();
    void signal_forceMuteAudio();
    void signal_forceUnMuteAudio();
    void signal_handup();
    void signal_handdown();
    void signal_rmainwindowApplySpeechBtnState(bool handUp);
    void signal_maincontrolbarApplySpeechBtnState(bool handUp);
    void signal_replyHandup(int userId, bool agree);
    void signal_agreeUsersFromCallWaitToRoom(std::list<int> userIds, bool agree);
    void signal_getAttendeeCountByType(int type);
    void signal_getRollCallState(bool &on);
    // Asked again before a command acts on somebody else.
    void signal_getIsChairOrCoHost(bool &allowed);
    void signal_getConfState(bool &bMaster, bool &bHaveFouse, bool &bHaveShare, bool &bChairMode,
                             bool &bRollaCall);
    void signal_showMoreMenu(int userId);
    void signal_transferChairTo(int userId);
    void signal_dropUser(int userId, bool toAudience);
    // ok tells whether the user was moved to the waiting area.
    void signal_moveUserToCallWait(int userId, bool &ok);
    // 1 make co-host, 2 withdraw.
    void signal_setCoHost(int operation, int userId);
    void signal_Rename(const QString &name);
    void signal_LockFocusVideo(int userId, bool lock);
    void signal_SelectUserVideo(int userId, bool select);
    void signal_appendExcludedWin(WId window, bool show);
    // Audience requests; ok tells whether the request went out.
    void signal_upToRoomRsp(int uid, bool &ok);
    void signal_upToGuestRsp(int uid, bool accept, bool &ok);
    void signal_wgthide();
    // 0 address book, 1 room systems, 2 dial-up, 3 copy of the link.
    void signal_showInvatationWidget(int type);
    void signal_panelAttendInvite();
    void signal_initeCallOn(rudvane::RDialInfo info);
    void signal_DialUpInvitedInfo(rudvane::RDialUpInvitedCapabilitysInfo &info);
    void signal_inviteGateWayData(std::list<rudvane::RGateWayInfo> &gateways);
    void signal_getGateWayIsEnable(bool &enabled);
    // Mode 0 invitations: 0 call, 1 SMS, 2 e-mail, or a dictionary kind.
    void signal_inviteUser(int userId, int type);
    // Type 4: through the MCU dialog; the text is "number#password@" and is
    // never logged.
    void signal_inviteOnLine(int type, int userId, const std::string &text);

    // Camera control of a participant from the action menu
    // (RPanelAttendeesManageCamera.cpp). Request types: 0 apply for control,
    // 1 withdraw the application, 3 stop controlling.
public:
    // The answer to a request that went out (kind 0 applied, 1 withdrawn).
    void onVideoControlNotice(quint64 userId, int kind, bool success);
    // The participant's answer to an application.
    void setVideoControl(quint64 userId, bool granted);
    // Control ends (the control window closed, a reconnection).
    void stopVideoControl(bool cancelSelect);
    void setAttendeeVideoControl(quint64 userId, int state);
    quint64 cameraControlUser() const { return m_cameraUser; }

Q_SIGNALS:
    void signal_reqVideoControl(quint64 userId, int streamId, int type);
    void signal_setCtrPTZCarmeraVisible(quint64 userId, bool visible);
    void signal_sendLayoutChanged();

private:
    void cameraAction(Zq::RDaveVOView::eAttendeeAction action, int userId, const QModelIndex &row);
    void startCameraControl(quint64 userId);
    void selectCameraVideo(quint64 userId, bool select);
    // The end of control of the chosen participant's camera.
    void stopCameraControlOf(quint64 userId);
    // The user whose camera the local user controls or applied to control.
    quint64 m_cameraUser = 0;
    // The user an application went to whose notice from the room has not
    // come yet (0 for none): until then no other control starts.
    quint64 m_cameraApplication = 0;

    // The frameless panel moves by a left-button drag and resizes vertically
    // by its own top and bottom edges, as no window manager frame does it.
public:
    enum eResizeEdge { Edge_None = 0, Edge_Top = 1, Edge_Bottom = 2 };
    // The edge a press at y (panel coordinates) grabs on a panel of that height.
    static eResizeEdge resizeEdgeAt(int y, int height);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    static constexpr int kResizeBorder = 3;
    QPoint m_dragOffset;
    // The press's global point and the geometry then, for a resize.
    QPoint m_pressPoint;
    QRect m_pressGeometry;
    bool m_dragging = false;
    eResizeEdge m_resizeEdge = Edge_None;

protected:
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool mayControl();
    // The attendee filter's choices, by filter type (0 all, 1 online, 2 hand raised).
    static QStringList filterTexts();
    void updateTabs();
    void updateBottomButtons();
    void updateCheckAll();
    // The waiting tab's title counts the rows of the waiting list.
    void updateWaitCount();
    void scheduleRecount();
    void closeAttendeePopups();
    // Hides the boxes the panel asked its own questions in (a new name, a
    // confirmation, a room's meeting, a dial-out): they go with the panel.
    void closePanelBoxes();
    // Reports the pop-up gone from the shared picture whenever it hides,
    // however it was hidden (a button, Escape, a click outside, its deletion).
    void withdrawWhenHidden(QWidget *popup);
    void confirmBatch(bool allow);
    // The answer to the raised hand shown, and to the waiting users chosen.
    void answerHandUpRequest(bool agree);
    void answerBatch(bool allow);
    void styleRenameDialog(RInputDialog *dialog) const;
    RTipWidget *makeTip(const QString &object);

    float m_ratio = 1.0f;
    RPanelConfState m_conf;
    RTipTitleBar *m_titleBar = nullptr;
    RHorizontalButtonGroup *m_tabs = nullptr;
    QStackedWidget *m_pages = nullptr;
    QLineEdit *m_search = nullptr;
    QLineEdit *m_waitSearch = nullptr;
    QPushButton *m_btnSelect = nullptr;
    QLabel *m_labelSelect = nullptr;
    QMenu *m_filterMenu = nullptr;
    QPushButton *m_btnMuteAll = nullptr;
    QPushButton *m_btnUnmuteAll = nullptr;
    QPushButton *m_btnHandup = nullptr;
    QCheckBox *m_checkAll = nullptr;
    QPushButton *m_btnMoreOperation = nullptr;
    QPushButton *m_btnReject = nullptr;
    QPushButton *m_btnAllow = nullptr;
    QPushButton *m_btnComplete = nullptr;
    QLabel *m_tip = nullptr;
    RparticipantListWidget *m_list = nullptr;
    RAudienceListWidget *m_audienceList = nullptr;
    int m_audienceFilter = 0;
    QString m_attendeeLabel;
    RWaitListWidget *m_waitList = nullptr;
    // The boxes are child windows of the meeting window, which may go
    // before the panel and take them with it.
    QPointer<QWidget> m_meetingWindow;
    QPointer<RConfirmBox> m_handBox;
    QPointer<RTipWidget> m_forceConfirm;
    QPointer<RTipWidget> m_batchConfirm;
    QRect screenArea() const;
    RPanelAttendeeMenu *m_menu = nullptr;
    QPointer<RInputDialog> m_renameDialog;
    RMcuInviteWidget *m_mcuInvite = nullptr;
    QPushButton *m_btnInvite = nullptr;
    // A participant's rename of himself, where the settings allow it.
    QPushButton *m_btnRename = nullptr;
    bool m_renameAllowed = true;
    RMenu *m_inviteMenu = nullptr;
    DialUpInvited *m_dialUp = nullptr;
    bool m_dialUpInfoFetched = false;
    rudvane::RDictionaryInfoList m_dictionary;
    int m_mcuInviteUser = -1;
    int m_moreUser = -1;
    bool m_batchAllow = false;
    std::list<int> m_selection;
    int m_handUser = 0;
    bool m_forceMuted = false;
    bool m_ownHandUp = false;
    bool m_batch = false;
    int m_tabIndex = eTab_Attendee;
    int m_attendeeFilter = 1;
    // A recount is asked for on the event loop's next turn.
    bool m_recountPending = false;
};

} // namespace Zq::RDaveVOView
