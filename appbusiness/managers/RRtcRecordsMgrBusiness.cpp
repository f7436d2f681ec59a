// The cache before any Qt header: Qt's "slots" keyword would break it.
#include "rtcbusiness/cache/RRazUvodaCache.h"

#include "appbusiness/managers/RRtcRecordsMgrBusiness.h"

#include "appbusiness/managers/RAppMasterControl.h"
#include "messages/RDownloadRecordRequest_t.h"
#include "messages/RRecordRequest_t.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/hub/RMessageTool.h"
#include "rtcbusiness/rest/RRestfulThread.h"

#include <QDateTime>
#include <QDir>
#include <QSettings>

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
    // Only the items are compared, and their order counts: the same two recordings in swapped
    // order give different texts, while a difference in another field of the response goes unseen.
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

// Null when there is no master control or when it is not a RAppMasterControl; queue tests for that
// before it asks for a thread.
RAppMasterControl *RRtcRecordsMgrBusiness::appCtrl()
{
    return dynamic_cast<RAppMasterControl *>(masterCtrl());
}

slothjson::RRecords_Response_t RRtcRecordsMgrBusiness::selectRecordList() const
{
    // Hands out a copy made under the lock, so a caller can go on reading it while
    // updateRecordList replaces m_list.
    RMutexLocker lock(m_lock);
    return m_list;
}

// Without a control or a thread the request is dropped silently, so a 100 from the callers does
// not prove that a request is on its way.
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
    slothjson::RRecordRequest_t req;
    if (!slothjson::load_from_string(msg->data, req))
        return RMessageTool::make_code_response(*msg, 104, std::string());
    // The kept list is read before the request is queued, so this answer shows the state from
    // before it; a changed list follows as a push from updateRecordList. Parsing into req only
    // proves the data readable: the message goes on as it came.
    const slothjson::RRecords_Response_t kept = selectRecordList();
    queue(*msg, true);
    return RMessageTool::make_code_response(*msg, 100, encoded(kept));
}

RMessageResponse_t RRtcRecordsMgrBusiness::getShareRecords(const RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::make_code_response(RMessage_t(), 104, std::string());
    slothjson::RRecordRequest_t req;
    if (!slothjson::load_from_string(msg->data, req))
        return RMessageTool::make_code_response(*msg, 104, std::string());
    queue(*msg, true);
    return RMessageTool::make_code_response(*msg, 100, std::string());
}

RMessageResponse_t RRtcRecordsMgrBusiness::getDownloadUrl(const RMessage_t *msg)
{
    rtraceLog(2, "RRtcRecordsMgrBusiness::getDownloadUrl");
    if (!msg)
        return RMessageTool::make_code_response(RMessage_t(), 104, std::string());
    slothjson::RDownloadRecordRequest_t req;
    if (!slothjson::load_from_string(msg->data, req))
        return RMessageTool::make_code_response(*msg, 1001, std::string());
    // Goes to the general thread, unlike the two list requests, which use the long-timer one. The
    // address follows later through updateDownloadUrl.
    queue(*msg, false);
    return RMessageTool::make_code_response(*msg, 100, std::string());
}

std::int64_t RRtcRecordsMgrBusiness::getTimeStampBeforeNow()
{
    const QString file =
        QDir(QString::fromStdString(RApp::appDir())).filePath(QStringLiteral("config/zqapp.ini"));
    QSettings ini(file, QSettings::IniFormat);
    bool ok = false;
    int days = ini.value(QStringLiteral("request/recordsday"), 365).toInt(&ok);
    // Text that is no whole number, such as "abc", clears ok and falls back to 365 days. A 0 or a
    // negative number does parse and ends in the -1 below.
    if (!ok)
        days = 365;
    if (days < 1)
        return -1;
    // With recordsday=30 this is the present moment thirty days back, in milliseconds since the
    // epoch.
    return QDateTime::currentDateTime().addDays(-days).toMSecsSinceEpoch();
}

bool RRtcRecordsMgrBusiness::getRecords(bool clear)
{
    slothjson::RRecordRequest_t req;
    req.dateTime = getTimeStampBeforeNow();
    req.pageSize = 1000;
    req.pageCurrent = 1;
    const auto header = RMessageTool::make_msg_header("livelistplugin", "rrazuvoda:Record:Records",
                                                      "razuvoda", "livelistplugin", 0, 0);
    // Emptying the list makes the next answer count as a change: if A and B are kept, an answer
    // with A and B pushes nothing, but against the emptied list it does. It must happen before
    // queueing, or a quick answer could be wiped again.
    if (clear) {
        RMutexLocker lock(m_lock);
        m_list = slothjson::RRecords_Response_t();
    }
    queue(RMessageTool::make_msg(header, encoded(req)), true);
    return true;
}

void RRtcRecordsMgrBusiness::pushBack(const RMessageResponse_t &answer)
{
    if (!masterCtrl())
        return;
    RMessage_t push =
        RMessageTool::make_msg(RMessageTool::make_reply_header(answer.header), answer.data);
    push.header.action = 1;
    masterCtrl()->push_msg(push);
}

void RRtcRecordsMgrBusiness::updateRecordList(const RMessageResponse_t &answer)
{
    slothjson::RRecords_Response_t list;
    if (answer.result.code != 200 || !slothjson::load_from_string(answer.data, list))
        return;
    {
        // Comparison and replacement share one lock, so two answers cannot both be judged against
        // the same old list. The block ends before pushBack, so the push runs without the lock.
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
    // A failed call is pushed too, so the asker hears of it; a 200 answer is pushed only if its
    // data can be read. Nothing is kept or compared here, so a repeated list is pushed again.
    if (answer.result.code != 200 || slothjson::load_from_string(answer.data, list))
        pushBack(answer);
}

void RRtcRecordsMgrBusiness::updateDownloadUrl(const RMessageResponse_t &answer)
{
    // The address carries the credentials the service wants in it: pushed to
    // the asker, never logged.
    pushBack(answer);
}

} // namespace Zq::RAppBusiness
