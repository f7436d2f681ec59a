#pragma once

#include "meetingui/meetingcore/RBusinessBase.h"
#include "meetingui/meetingcore/RParticipantEvent.h"
#include "qtcore/reflect/RReflectBase.h"
#include "rtcrecords/RCallBackRecords.h"
#include "rtcrecords/RFacadeRecords.h"
#include "rtcrecords/RGateWayInfo.h"

#include <QString>

#include <functional>
#include <list>
#include <string>

#include "mivarex_export.h"

namespace Zq::RDaveVOPresenter {

// The presenter of the participant panel: answers the view's questions
// (lists, counts, own identity, room) from the room-control manager, carries
// out its commands (rename, drop, move to the waiting area or the audience,
// admit, invite, dial out, focus, video selection, co-host) and turns the
// room's events into view operations. It sorts nothing and checks no role
// before a command: the panel and the library do. GUI thread; any manager or
// view may be null.
class MIVAREX_EXPORT RParticipantBusiness : public RBusinessBase
{
    Q_OBJECT
public:
    explicit RParticipantBusiness(QObject *parent = nullptr);
    ~RParticipantBusiness() override;

    void init(std::shared_ptr<Param> param) override;

    // Whether the local user is a co-host; the meeting context's answer
    // unless set.
    void setCoHostQuery(std::function<bool()> coHost) { m_isCoHost = std::move(coHost); }
    // The meeting's invitation text (empty: the link is built from the
    // room); the meeting context's unless set. The clipboard the link goes
    // to is the application's.
    void setInviteTextSource(std::function<std::string()> text) { m_inviteText = std::move(text); }
    // The account the engine was set up with: its page name, address form
    // and backup address shape the meeting link.
    void setConfiguration(zqpaas::Configuration configuration) override;

    // The attendee count: online participants and audience members; -1 when
    // the room does not know how many are online.
    void setAttendeeCount();
    // A join the room reported: its row at once, the count once for the
    // joins delivered together (each count asks the room and sets the
    // badge's text, which a large room's joins paid for every member).
    void addJoined(const rudvane::RUserInfo &user);
    bool m_countDue = false;
    // The text of the meeting link put on the clipboard.
    QString meetingLinkText() const;

public Q_SLOTS:
    // Room events.
    void slot_RoomJoinConfirm(Zq::RDaveVOPresenter::RFacadeResult result,
                              Zq::RDaveVOPresenter::RFacadeRoomInfo room);
    void slot_roomLeaveConfirm(Zq::RDaveVOPresenter::RFacadeResult result);
    void slot_UserListConfirm(Zq::RDaveVOPresenter::RFacadeResult result);
    void slot_userJoinConfirm(const rudvane::RUserInfo &user);
    void slot_OffLineUserAddConfirm(const rudvane::RUserInfo &user);
    void slot_userLeaveConfirm(const rudvane::RUserInfo &user);
    void slot_OffLineUserLeaveConfirm(const rudvane::RUserInfo &user);
    void slot_userVideoStateUpdate(unsigned long long userId, rudvane::eRDevSate state);
    void slot_onUserChangeNameConfirm(int userId, const std::string &name);
    void slot_RoomInfoConfirm();
    void slot_onRoomModeConfirm();
    void slot_WaitAreaUserList(std::list<rudvane::RUserInfo> users);
    void slot_WaitAreaStateChanged(rudvane::RWaitAreaState state);
    void slot_LockFocusVideoConfirm(const rudvane::RUserVideoInfo &info, bool type);
    void slot_AudientJoinConfirm(const rudvane::RAudientInfo &info);
    void slot_AudientLeaveConfirm(const rudvane::RAudientInfo &info);
    void slot_AudientListConfirm(const rudvane::RResult &result);
    void slot_sameUserInRoomInfoChange(int userId, const rudvane::RSameUserChangeInfo &info);
    void slot_onDialInviteConfirm(const rudvane::RResult &result);
    void slot_DictionaryInfoList(const rudvane::RResult &result,
                                 const rudvane::RDictionaryInfoList &list);
    void slot_UserVideoControlApplyConfirm(unsigned long long userId, bool agree);
    void slot_onUserVideoPowerConfirm(unsigned long long userId, rudvane::eRVideoPower power);
    void slot_SetCoHostResult(rudvane::eRCoHostCtrlOp op, const rudvane::RResult &result);
    // The room's participant changes this presenter shows: cameras, names,
    // the chair, co-hosts and the waiting area.
    void slot_participantEvent(const Zq::RDaveVOPresenter::RParticipantEvent &event);

    // View requests.
    void slot_getUserList();
    void slot_getAttendeeCount(int type, int &typeCount, int &onlineCount, int &allCount,
                               int &audientCount);
    void slot_getAudientList();
    void slot_dropUser(int userId, bool moveAudient);
    bool slot_moveUserToCallWait(int userId);
    void slot_showInviteWgt(int type, int x, int y, int w, int h);
    void slot_hideInviteWgt();
    void copyMeetingLink();

private:
    rudvane::RRoomControlMgr *room() const;
    RIParticipantView *view() const;
    int ownId() const;
    bool chairOrCoHost() const;
    void connectRoomEvents();
    void connectView();
    void showFailure(const rudvane::RResult &result);
    void sendInviteWidget(bool show, int type, int x, int y, int w, int h);
    // The room's list (when it gave one) to the view, then the waiting
    // users to the chair.
    void showUserList(const std::list<rudvane::RUserInfo> &users, bool listed);

    std::function<bool()> m_isCoHost;
    std::function<std::string()> m_inviteText;
    zqpaas::Configuration m_configuration;
};

} // namespace Zq::RDaveVOPresenter
