// The cache before any Qt header: Qt's "slots" keyword would break it.
#include "qtcore/helpers/RIniSettings.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "appmanagers/managers/RRtcRecordsMgrBusiness.h"

#include "appmanagers/managers/RAppMasterControl.h"
#include "messages/RCreateRecorderRequest_t.h"
#include "messages/RDownloadRecordRequest_t.h"
#include "messages/RRCreateRecorder_Response_t.h"
#include "messages/RRecordPerminnionMember_t.h"
#include "messages/RRecordPlayUrlRequest_t.h"
#include "messages/RRecordPlayUrl_Response_t.h"
#include "messages/RRecordRequest_t.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/rest/RRestfulThread.h"

#include <QDateTime>
#include <QDir>
#include <QSettings>

#include <functional>

namespace RTopic = Zq::RRtc::RTopic;

namespace Zq::RAppBusiness {

using RMessage::RMessageTool;
using slothjson::RMessage_t;
using slothjson::RMessageResponse_t;

namespace {

template <typename T> std::string encoded(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// The recordings of a list as one text, in order, for comparing two lists.
std::string recordingsText(const slothjson::RRecords_Response_t &list)
{
    std::string text;
    // Only data.list goes into the text, so two answers that differ elsewhere compare equal, while
    // the same recordings in another order do not. An empty list gives an empty text.
    for (const auto &item : list.data.list)
        text += encoded(item) + '\n';
    return text;
}

} // namespace

RRtcRecordsMgrBusiness::RRtcRecordsMgrBusiness(RRtc::RRtcBusinessConfig config)
    : RRtcBusiness(config)
{}

RRtcRecordsMgrBusiness::~RRtcRecordsMgrBusiness() = default;

std::string RRtcRecordsMgrBusiness::sign()
{
    return "RRtcRecordsMgrBusiness";
}

// The cast gives null both when there is no master control and when it is of another type, so
// callers check the result before using it.
RAppMasterControl *RRtcRecordsMgrBusiness::appCtrl()
{
    return dynamic_cast<RAppMasterControl *>(masterCtrl());
}

// Returns a copy made under m_lock, so the caller can read it at leisure while the REST thread
// replaces m_list.
slothjson::RRecords_Response_t RRtcRecordsMgrBusiness::selectRecordList() const
{
    RMutexLocker lock(m_lock);
    return m_list;
}

// Hands the request to the long-running thread or the general one. Without a control or a thread
// it returns and queues nothing.
void RRtcRecordsMgrBusiness::queue(const RMessage_t &msg, bool longTimer)
{
    RAppMasterControl *ctrl = appCtrl();
    RRtc::RRestfulThread *thread =
        !ctrl ? nullptr
              : (longTimer ? ctrl->getLongTimerRestfulThread() : ctrl->getRestfulThread());
    if (thread)
        thread->addRequst(RMessageTool::make_msg(msg.header, msg.data));
}

RMessageResponse_t RRtcRecordsMgrBusiness::getRecords(const RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::make_code_response(RMessage_t(), 104, std::string());
    // Parsed only to check the data; the request goes out with its original text.
    slothjson::RRecordRequest_t req;
    if (!slothjson::load_from_string(msg->data, req))
        return RMessageTool::make_code_response(*msg, 104, std::string());
    // Copied before the request is queued, so the reply shows the list as it stood before this
    // refresh, however fast the REST thread answers. A changed list follows as a push from
    // updateRecordList().
    const slothjson::RRecords_Response_t kept = selectRecordList();
    queue(*msg, true);
    return RMessageTool::make_code_response(*msg, 100, encoded(kept));
}

// Serves the shared list and both permission requests, which must all parse as RRecordRequest_t.
// Null or unreadable data gives 104 with empty data and queues nothing.
RMessageResponse_t RRtcRecordsMgrBusiness::queueListLike(const RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::make_code_response(RMessage_t(), 104, std::string());
    slothjson::RRecordRequest_t req;
    if (!slothjson::load_from_string(msg->data, req))
        return RMessageTool::make_code_response(*msg, 104, std::string());
    queue(*msg, true);
    // The "200" inside the record, like the 100 around it, means the request was accepted; the
    // service's own result arrives later as a push.
    slothjson::RRecordPlayUrl_Response_t accepted;
    accepted.result.code = "200";
    return RMessageTool::make_code_response(*msg, 100, encoded(accepted));
}

RMessageResponse_t RRtcRecordsMgrBusiness::getShareRecords(const RMessage_t *msg)
{
    return queueListLike(msg);
}

RMessageResponse_t RRtcRecordsMgrBusiness::getRecordPremission(const RMessage_t *msg)
{
    return queueListLike(msg);
}

RMessageResponse_t RRtcRecordsMgrBusiness::setRecordPremission(const RMessage_t *msg)
{
    return queueListLike(msg);
}

namespace {

// Accepted and queued: 100 with an answer record that says "200"; data that
// is not the request: 1001 with a default record, and nothing queued.
template <typename Request, typename Answer>
RMessageResponse_t acceptRequest(const RMessage_t *msg, const std::function<void()> &queueIt)
{
    if (!msg)
        return RMessageTool::make_code_response(RMessage_t(), 1001, encoded(Answer()));
    Request req;
    Answer answer;
    if (!slothjson::load_from_string(msg->data, req))
        return RMessageTool::make_code_response(*msg, 1001, encoded(answer));
    // Reached only with a non-null, readable message, which is why the callers' lambdas may
    // dereference msg unchecked.
    queueIt();
    answer.result.code = "200";
    return RMessageTool::make_code_response(*msg, 100, encoded(answer));
}

} // namespace

RMessageResponse_t RRtcRecordsMgrBusiness::getRecordUrl(const RMessage_t *msg)
{
    // The lambda holds the caller's bare pointer. That works because acceptRequest() runs it
    // before returning; it must not be kept for later.
    return acceptRequest<slothjson::RRecordPlayUrlRequest_t, slothjson::RRecordPlayUrl_Response_t>(
        msg, [this, msg] { queue(*msg, false); });
}

RMessageResponse_t RRtcRecordsMgrBusiness::createRecorder(const RMessage_t *msg)
{
    return acceptRequest<slothjson::RCreateRecorderRequest_t,
                         slothjson::RRCreateRecorder_Response_t>(
        msg, [this, msg] { queue(*msg, false); });
}

// Unlike the requests built on acceptRequest(), the reply data is empty in every case: 104 for a
// null message, 1001 for unreadable data, 100 once queued.
RMessageResponse_t RRtcRecordsMgrBusiness::getDownloadUrl(const RMessage_t *msg)
{
    rtraceLog(2, "RRtcRecordsMgrBusiness::getDownloadUrl");
    if (!msg)
        return RMessageTool::make_code_response(RMessage_t(), 104, std::string());
    slothjson::RDownloadRecordRequest_t req;
    if (!slothjson::load_from_string(msg->data, req))
        return RMessageTool::make_code_response(*msg, 1001, std::string());
    queue(*msg, false);
    return RMessageTool::make_code_response(*msg, 100, std::string());
}

std::int64_t RRtcRecordsMgrBusiness::getTimeStampBeforeNow()
{
    const QString file =
        QDir(QString::fromStdString(RApp::appDir())).filePath(QStringLiteral("config/zqapp.ini"));
    Wendrill::RIniSettings ini(file);
    bool ok = false;
    int days = ini.value(QStringLiteral("request/recordsday"), 365).toInt(&ok);
    // A failed toInt() returns 0, which the next check would turn into -1. So "abc" falls back to
    // 365 days, while a configured 0 really gives -1.
    if (!ok)
        days = 365;
    if (days < 1)
        return -1;
    // Whole calendar days are subtracted in local time: with 30, the result is the same clock time
    // 30 days ago, even across a daylight-saving change.
    return QDateTime::currentDateTime().addDays(-days).toMSecsSinceEpoch();
}

// Asks for page 1 with up to 1000 entries, starting at the configured time window. The result is
// true in every case and says nothing about the service's answer.
bool RRtcRecordsMgrBusiness::getRecords(bool clear)
{
    slothjson::RRecordRequest_t req;
    req.dateTime = getTimeStampBeforeNow();
    req.pageSize = 1000;
    req.pageCurrent = 1;
    const auto header = RMessageTool::make_msg_header(
        "livelistplugin", RTopic::kRrazuvodaRecordRecords, "razuvoda", "livelistplugin", 0, 0);
    // Clearing makes updateRecordList() compare with an empty list, so the same recordings are
    // pushed again after a login; an empty answer still counts as unchanged. It comes before
    // queueing, or it could wipe an answer that had already arrived.
    if (clear) {
        RMutexLocker lock(m_lock);
        m_list = slothjson::RRecords_Response_t();
    }
    queue(RMessageTool::make_msg(header, encoded(req)), true);
    return true;
}

// Only the header and data travel on; answer.result is left out, so a failure the page should see
// has to be in the data.
void RRtcRecordsMgrBusiness::pushBack(const RMessageResponse_t &answer)
{
    if (!masterCtrl())
        return;
    RMessage_t push =
        RMessageTool::make_msg(RMessageTool::make_reply_header(answer.header), answer.data);
    push.header.action = 1;
    masterCtrl()->push_msg(push);
}

// A failed or unreadable answer leaves the kept list as it was and pushes nothing.
void RRtcRecordsMgrBusiness::updateRecordList(const RMessageResponse_t &answer)
{
    slothjson::RRecords_Response_t list;
    if (answer.result.code != 200 || !slothjson::load_from_string(answer.data, list))
        return;
    {
        // Compare and replace under one lock, so no other update can slip in between. The block
        // ends before the push, which therefore runs without m_lock and may lead back to
        // selectRecordList().
        RMutexLocker lock(m_lock);
        if (recordingsText(list) == recordingsText(m_list))
            return;
        m_list = list;
    }
    pushBack(answer);
}

void RRtcRecordsMgrBusiness::updateShareRecordList(const RMessageResponse_t &answer)
{
    slothjson::RRecords_Response_t list;
    // Failures are pushed without parsing, and a 200 only if it reads as a list. The shared list
    // is neither kept nor compared, so an unchanged one is pushed again.
    if (answer.result.code != 200 || slothjson::load_from_string(answer.data, list))
        pushBack(answer);
}

// Differs from pushBack() in using the header as it is and in taking the data separately, so the
// caller can send a record instead of the answer's own text.
void RRtcRecordsMgrBusiness::pushAsAnswered(const RMessageResponse_t &answer,
                                            const std::string &data)
{
    if (!masterCtrl())
        return;
    RMessage_t push = RMessageTool::make_msg(answer.header, data);
    push.header.action = 1;
    masterCtrl()->push_msg(push);
}

void RRtcRecordsMgrBusiness::updateRecordPermission(const RMessageResponse_t &answer)
{
    slothjson::RRecordPerminnionMember_t members;
    // The data is tried before the code, so a readable member record is pushed even when the code
    // is not 200.
    if (slothjson::load_from_string(answer.data, members)) {
        pushAsAnswered(answer, encoded(members));
        return;
    }
    // Nothing readable came back: the failure alone, so the page stops waiting.
    if (answer.result.code != 200)
        pushAsAnswered(answer, encoded(answer.result));
    else
        rtraceLog(4, "RRtcRecordsMgrBusiness::updateRecordPermission: unreadable answer dropped");
}

void RRtcRecordsMgrBusiness::updateRecordPermissionStateRtn(const RMessageResponse_t &answer)
{
    // Success and failure alike: the page learns whether its change was taken.
    pushAsAnswered(answer, encoded(answer.result));
}

// Readable data is passed on whatever the code. A failure without it becomes a default record, so
// the page still gets something it can parse; an unreadable 200 pushes nothing.
void RRtcRecordsMgrBusiness::updateRecordPlayUrl(const RMessageResponse_t &answer)
{
    slothjson::RRecordPlayUrl_Response_t sign;
    if (slothjson::load_from_string(answer.data, sign))
        pushBack(answer);
    else if (answer.result.code != 200)
        pushBack(RMessageTool::make_msg_response(answer.header, answer.result.code,
                                                 answer.result.des,
                                                 encoded(slothjson::RRecordPlayUrl_Response_t())));
}

// Follows the same three cases as updateRecordPlayUrl(), with the recorder's record as the
// default.
void RRtcRecordsMgrBusiness::updateRecorderTransfer(const RMessageResponse_t &answer)
{
    slothjson::RRCreateRecorder_Response_t transfer;
    if (slothjson::load_from_string(answer.data, transfer))
        pushBack(answer);
    else if (answer.result.code != 200)
        pushBack(
            RMessageTool::make_msg_response(answer.header, answer.result.code, answer.result.des,
                                            encoded(slothjson::RRCreateRecorder_Response_t())));
}

// Neither code nor data is checked here, so failed and empty answers are pushed as well.
void RRtcRecordsMgrBusiness::updateDownloadUrl(const RMessageResponse_t &answer)
{
    // The address carries the credentials the service wants in it: pushed to
    // the asker, never logged.
    pushBack(answer);
}

} // namespace Zq::RAppBusiness
