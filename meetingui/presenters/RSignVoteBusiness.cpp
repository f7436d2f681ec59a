/*
 * Carries requests from the sign-in and vote views to the room manager, and carries the room's
 * answers and notices back to those views. Each presenter's init wires both directions: the view's
 * signals call the manager, and the room adapter's signals enter through onMeetingFeature, which
 * picks the handler for the kind of report. The handlers keep no state of their own. Views and
 * manager are looked up through m_param on every call, so a missing one drops that call. When the
 * room is left, both presenters hide their view.
 */
#include "meetingui/presenters/RSignVoteBusiness.h"

#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "qtcore/views/RISignView.h"
#include "qtcore/views/RIVoteView.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"

namespace Zq::RDaveVOPresenter {

RSignBusiness::RSignBusiness(QObject *parent)
    : RBusinessBase(parent)
{}

RSignBusiness::~RSignBusiness() = default;

void RSignBusiness::init(std::shared_ptr<Param> param)
{
    // The base takes over param, which is moved from here on; everything below reads m_param
    // instead.
    RBusinessBase::init(std::move(param));
    if (!m_param)
        return;
    if (RISignView *view = m_param->signView) {
        // Looks the manager up anew for each request rather than keeping the pointer init saw. A
        // request made while it is null is dropped, and the view gets no answer from here.
        auto room = [this] { return m_param->roomControlMgr; };
        // The options come by reference and are passed on without a copy made in this handler.
        keepConnection(
            view->signal_getSignStartRequest.connect([room](rudvane::RRSignStartReOptions &o) {
                if (auto *r = room())
                    r->getSignStartRequest(o);
            }));
        keepConnection(view->signal_getSignStopRequest.connect([room] {
            if (auto *r = room())
                r->getSignStopRequest();
        }));
        keepConnection(view->signal_getSignListRequest.connect([room] {
            if (auto *r = room())
                r->getSignListRequest();
        }));
        keepConnection(
            view->signal_getSignDetailRequest.connect([room](rudvane::RRSignDetailReOptions &o) {
                if (auto *r = room())
                    r->getSignDetailRequest(o);
            }));
        keepConnection(view->signal_getSignAddRequest.connect([room] {
            if (auto *r = room())
                r->getSignAddRequest();
        }));
        keepConnection(view->signal_getSignStateRequest.connect([room] {
            if (auto *r = room())
                r->getSignStateRequest();
        }));
        // This one does not go to the room: the state passes straight from one view to the other.
        keepConnection(view->signal_setSignState.connect([this](bool running) {
            if (m_param->shareControlView)
                m_param->shareControlView->setsignstate(running);
        }));
    }
    // Wired even without a sign view, since the slot checks for one. Queued, so the slot runs from
    // this object's event loop after the emitter has gone on; Qt copies the argument for that.
    if (m_roomCallBack)
        connect(m_roomCallBack, &RRtcRoomCallBack::signal_RoomLeaveConfirm, this,
                &RSignBusiness::slot_RoomLeaveConfirm, Qt::QueuedConnection);
    // The default connection type: a direct call when emitted on this object's thread, queued from
    // any other.
    if (m_roomCallBack)
        connect(m_roomCallBack, &RRtcRoomCallBack::signal_MeetingFeature, this,
                &RSignBusiness::onMeetingFeature);
}

// Calls the sign view if there is one; otherwise the argument is not even evaluated.
// ZQ_SIGN_VIEW(onSignList(result, list)) becomes m_param->signView->onSignList(result, list); the
// inner parentheses keep the comma from splitting the macro's argument. The do/while makes it one
// statement, usable under an if without braces.
#define ZQ_SIGN_VIEW(call)                                                                         \
    do {                                                                                           \
        if (m_param && m_param->signView)                                                          \
            m_param->signView->call;                                                               \
    } while (false)

void RSignBusiness::onSignStartConfirm(rudvane::RResult result)
{
    ZQ_SIGN_VIEW(onSignStart(result));
}
void RSignBusiness::onSignStopConfirm(rudvane::RResult result)
{
    ZQ_SIGN_VIEW(onSignStop(result));
}
void RSignBusiness::onSignAddConfirm(rudvane::RResult result)
{
    ZQ_SIGN_VIEW(onSignAdd(result));
}
// The list is built by onMeetingFeature from the report's text alone.
void RSignBusiness::onSignListConfirm(rudvane::RResult result, rudvane::RSignList list)
{
    ZQ_SIGN_VIEW(onSignList(result, list));
}
void RSignBusiness::onSignDetailsConfirm(rudvane::RResult result, rudvane::RSignDetail detail)
{
    ZQ_SIGN_VIEW(onSignDetails(result, detail));
}
void RSignBusiness::onSignStateConfirm(rudvane::RResult result, rudvane::RSignStateDetail state)
{
    ZQ_SIGN_VIEW(onSignState(result, state));
}
// The three notices carry no result, unlike the confirmations above.
void RSignBusiness::onSignStartState(rudvane::RSignSendStart notice)
{
    ZQ_SIGN_VIEW(onSignStartState(notice));
}
void RSignBusiness::onSignStopState(rudvane::RSignSendStop notice)
{
    ZQ_SIGN_VIEW(onSignStopState(notice));
}
void RSignBusiness::onSignAddState(rudvane::RSignSendAdd notice)
{
    ZQ_SIGN_VIEW(onSignAddState(notice));
}
// The result is ignored: the widget is hidden whether or not the leave succeeded.
void RSignBusiness::slot_RoomLeaveConfirm(RFacadeResult)
{
    ZQ_SIGN_VIEW(hideSignWidget());
}

#undef ZQ_SIGN_VIEW

RVoteBusiness::RVoteBusiness(QObject *parent)
    : RBusinessBase(parent)
{}

RVoteBusiness::~RVoteBusiness() = default;

void RVoteBusiness::init(std::shared_ptr<Param> param)
{
    RBusinessBase::init(std::move(param));
    if (!m_param)
        return;
    // As with sign-in, the manager is checked at the time of each request, not when connecting.
    if (RIVoteView *view = m_param->voteView) {
        keepConnection(view->signal_createVoteUrl.connect([this] {
            if (m_param->roomControlMgr)
                m_param->roomControlMgr->getCreateVoteUrl();
        }));
        keepConnection(view->signal_updateVoteList.connect([this] {
            if (m_param->roomControlMgr)
                m_param->roomControlMgr->getVoteList();
        }));
    }
    if (m_roomCallBack)
        connect(m_roomCallBack, &RRtcRoomCallBack::signal_RoomLeaveConfirm, this,
                &RVoteBusiness::slot_RoomLeaveConfirm, Qt::QueuedConnection);
    if (m_roomCallBack)
        connect(m_roomCallBack, &RRtcRoomCallBack::signal_MeetingFeature, this,
                &RVoteBusiness::onMeetingFeature);
}

// The view is told of failures too: result is passed on without being looked at, so the view must
// check it before using url.
void RVoteBusiness::onCreateVoteUrlConfirm(rudvane::RResult result, std::string url)
{
    if (m_param && m_param->voteView)
        m_param->voteView->onCreateVoteUrl(result, url);
}

void RVoteBusiness::onVoteListConfirm(rudvane::RResult result, rudvane::RVoteList list)
{
    if (m_param && m_param->voteView)
        m_param->voteView->onVoteList(result, list);
}

void RVoteBusiness::onVoteStatusChange(rudvane::RVoteStatusChangeInfo info)
{
    if (m_param && m_param->voteView)
        m_param->voteView->onVoteStatusChange(info);
}

// Hides the widget whatever the result says.
void RVoteBusiness::slot_RoomLeaveConfirm(RFacadeResult)
{
    if (m_param && m_param->voteView)
        m_param->voteView->hideVoteWidget();
}

} // namespace Zq::RDaveVOPresenter
