// Before any Qt header, which makes "slots" a word of its own: the cache
// names a parameter so.
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "programs/main/bridge/RDaveVOClientTransform.h"

#include "appmanagers/managers/RAppMasterControl.h"
#include "appmanagers/managers/RRtcPushMsgBusiness.h"
#include "messages/RInviteWidgetReq_t.h"
#include "messages/RMessageResult_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "programkit/messagetool/RMessageTool.h"
#include "programs/main/bridge/RAppBusinessFacade.h"
#include "programs/main/bridge/RDaveVoClientCallBackSimply.h"
#include "programs/main/bridge/RMeetingCrashNotice.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/rosters/RRtcRosterLoadState.h"

#include <QMetaObject>

namespace RTopic = Zq::RRtc::RTopic;

RDaveVOClientTransform::RDaveVOClientTransform(QObject *parent)
    : QObject(parent)
{
    m_guiThread.attach();
}

// The tip has no parent and outlives the transform, as the program's windows do.
RDaveVOClientTransform::~RDaveVOClientTransform() = default;

void RDaveVOClientTransform::setMasterControl(Zq::RAppBusiness::RAppMasterControl *master)
{
    m_master.store(master);
}

RTipDialog *RDaveVOClientTransform::tipDialog()
{
    ZQ_RUN_ON(m_guiThread);
    return m_tip.data();
}

RMeetingCrashNotice *RDaveVOClientTransform::crashNotice()
{
    ZQ_RUN_ON(m_guiThread);
    return m_crashNotice;
}

void RDaveVOClientTransform::withdrawCrashNotice()
{
    ZQ_RUN_ON(m_guiThread);
    if (m_crashNotice)
        m_crashNotice->withdraw();
}

void RDaveVOClientTransform::meetingEndedUnexpectedlyCallback(const std::string &meetNumber,
                                                              int code)
{
    rtraceLog(3, "RDaveVOClientTransform: meeting {0} ended unexpectedly, code {1}", meetNumber,
              code);
    const QString number = QString::fromStdString(meetNumber);
    // The meeting client reports from its own thread; widgets live on the GUI thread.
    QMetaObject::invokeMethod(
        this,
        [this, number] {
            ZQ_RUN_ON(m_guiThread);
            // "Join again" joins the meeting that ran (and ended), whatever
            // was asked for since; after a logout it joins nothing.
            if (!m_crashNotice)
                m_crashNotice = new RMeetingCrashNotice(
                    [] { RDaveVOClient::getInstance()->rejoinLastMeeting(); }, this);
            m_crashNotice->show(number);
        },
        Qt::QueuedConnection);
}

void RDaveVOClientTransform::setRazuvodaInterface(RAppBusinessFacade *face)
{
    m_face.store(face);
}

void RDaveVOClientTransform::setCache(Zq::RRtc::RRazUvodaCache *cache)
{
    m_cache.store(cache);
}

void RDaveVOClientTransform::setClientCallBack(RDaveVoClientCallBackSimply *bridge)
{
    m_bridge.store(bridge);
}

void RDaveVOClientTransform::post(const char *endpoint, int action, const std::string &data)
{
    RDaveVoClientCallBackSimply *bridge = m_bridge.load();
    if (!bridge)
        return;
    slothjson::RMessage_t msg = Zq::RMessage::RMessageTool::make_msg(
        Zq::RMessage::RMessageTool::make_msg_header("conference", endpoint, "client", "davevo",
                                                    Zq::RMessage::eMessageSchemaPlain, action),
        data);
    bridge->recv_client_push_msg(&msg);
}

void RDaveVOClientTransform::postResult(const char *endpoint, int action, int code,
                                        const std::string &des)
{
    slothjson::RMessageResult_t result;
    result.code = code;
    result.des = des;
    std::string data;
    slothjson::dump_to_string(result, data);
    post(endpoint, action, data);
}

void RDaveVOClientTransform::conferenceLeftCallback(std::int32_t, std::int32_t, QString text)
{
    postResult(RTopic::kConferencesId, 2, 100, text.toStdString());
}

void RDaveVOClientTransform::joinMeetingCallback(RResult result, RRoomInfo *room)
{
    if (!result.bSuccess) {
        // The page reads the client's own code back from the last five
        // digits; a code they cannot carry (it comes from the service) is
        // no code, so it can neither overflow nor read as another refusal or
        // as a joined meeting.
        const int code =
            result.iErrorCode >= 0 && result.iErrorCode <= 99998 ? result.iErrorCode : 0;
        // A refused start leaves no mark behind: the next meeting joined
        // would otherwise become the user's own conference.
        if (Zq::RRtc::RRazUvodaCache *cache = m_cache.load())
            cache->updateStartMeeting(false);
        postResult(RTopic::kActionConferenceEnter, 1, 105 * 1000000 + (code + 100000) + 1,
                   result.strErrorReason);
        return;
    }
    const RRoomInfo info = room ? *room : RRoomInfo();
    if (Zq::RRtc::RRazUvodaCache *cache = m_cache.load()) {
        slothjson::RSandripJoinMeetingRsp_t joined = cache->selectRestfulJoinMeetingRsp();
        joined.thirdconfid = info.roomId;
        joined.subject = info.roomId;
        joined.confid = info.confId;
        joined.conferenceName = info.roomName;
        joined.starttime = info.startTime;
        joined.endtime = info.endTime;
        joined.companyid = info.companyId;
        // A meeting this user started: its room is the user's own
        // conference when the login gave none ("meeting:getconferenceid"
        // answers it from here on).
        if (cache->bStartMeeting()) {
            slothjson::RSandripLoginRsp_t login = cache->selectRestfulLoginRsp();
            if (login.exclusiveConf.empty() && !info.roomId.empty()) {
                login.exclusiveConf = info.roomId;
                cache->updateRestfulLoginRsp(login);
            }
            cache->updateStartMeeting(false);
        }
        cache->updateRestfulJoinMeetingRsp(joined);
    }
    // In a meeting again: a notice of an earlier meeting's end is stale.
    QMetaObject::invokeMethod(
        this, [this] { withdrawCrashNotice(); }, Qt::QueuedConnection);
    postResult(RTopic::kActionConferenceEnter, 1, 100, info.roomId);
}

void RDaveVOClientTransform::leaveMeetingCallback(RResult result)
{
    postResult(RTopic::kConferencesId, 2, result.bSuccess ? 100 : 101, result.strErrorReason);
}

void RDaveVOClientTransform::endMeetingCallback(RResult) {}

void RDaveVOClientTransform::showInviteWgtCallback(std::string request)
{
    // The invitation widget opens only over a complete address book; until
    // then the user is told why at the point the meeting program gave.
    Zq::RAppBusiness::RAppMasterControl *master = m_master.load();
    Zq::RAppBusiness::RRtcRosterLoadState *state = master ? master->rosterLoadState() : nullptr;
    if (!state) {
        rtraceLog(2, "RDaveVOClientTransform::showInviteWgtCallback: no address-book state");
        return;
    }
    const int percent = state->getRosterLoadPercent();
    slothjson::RInviteWidgetReq_t widget;
    if (!slothjson::load_from_string(request, widget)) {
        rtraceLog(3,
                  "RDaveVOClientTransform::showInviteWgtCallback: not a widget request, "
                  "length:{0}",
                  request.size());
        return;
    }
    const QPoint point(widget.invitationuioption_t.rpoint.x, widget.invitationuioption_t.rpoint.y);
    if (state->getIsRosterLoadError()) {
        showTipDialog(tr("通信录数据未下载，需下载后使用"), 2, point);
    } else if (!state->getIsRosterDataBaseExist()) {
        showTipDialog(tr("通讯录数据下载中，请稍后再试 ") + QString::number(percent) +
                          QLatin1Char('%'),
                      1, point);
    } else if (percent < 100) {
        showTipDialog(tr("数据加载中，请稍后 ") + QString::number(percent) + QLatin1Char('%'), 1,
                      point);
    } else {
        post(RTopic::kConferencesSchedulemeetingAddressbookShow, 0, request);
    }
}

void RDaveVOClientTransform::showTipDialog(const QString &text, int level, const QPoint &point)
{
    // The meeting client reports from its own thread; widgets live on the GUI thread.
    QMetaObject::invokeMethod(
        this,
        [this, text, level, point] {
            ZQ_RUN_ON(m_guiThread);
            if (m_tip && !m_tip->isVisible()) {
                delete m_tip.data();
                m_tip = nullptr;
            }
            if (!m_tip) {
                m_tip = new RTipDialog(nullptr, 0);
                m_tip->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                      Qt::WindowMinimizeButtonHint | Qt::Tool);
            }
            m_tip->setLevel(level);
            m_tip->setTipMessage(text);
            m_tip->move(point);
            m_tip->show();
            m_tip->raise();
            m_tip->activateWindow();
        },
        Qt::QueuedConnection);
}

bool RDaveVOClientTransform::pushServerRecvMsgCallback(const std::string &message)
{
    // The service's push channel, as the meeting program relays it, into the
    // application business's push dispatch.
    Zq::RAppBusiness::RAppMasterControl *master = m_master.load();
    Zq::RAppBusiness::RRtcPushMsgBusiness *dispatch =
        master ? master->getPushMsgBusiness() : nullptr;
    return dispatch && dispatch->handle_cloud_push_msg(message);
}

void RDaveVOClientTransform::pushServerIsConnectedCallback(bool connected)
{
    slothjson::RSingleValue_bool_t value;
    value.value = connected;
    std::string data;
    slothjson::dump_to_string(value, data);
    post(RTopic::kEndpointWsStatusHeartError, 1, data);
    if (Zq::RRtc::RRazUvodaCache *cache = m_cache.load())
        cache->updateWSState(connected);
}

void RDaveVOClientTransform::cancelAppQuitConferenceCallback()
{
    post(RTopic::kConferencesIdStatesCancelquitconference, 1, std::string());
}

void RDaveVOClientTransform::ipcNotStartCallback(int code)
{
    postResult(RTopic::kConferencesIpcNotstart, 1, code, std::string());
}
