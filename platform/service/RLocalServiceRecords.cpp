/*
 * Keeps the list of recordings in m_records and answers for listing, sharing, converting and
 * downloading them, and passes live captions on to those who follow a meeting. Recordings made by
 * the call server arrive as small JSON files, which ownRecordings takes in before it lists; the
 * other operations work with what the list already holds. createRecorder gives a recording its
 * task id, and downloadRecord finds it by that id. The sharing list set by setRecordPermission
 * decides who else sees and downloads a recording. m_lock guards this state, and methods whose
 * names end in Locked are called with it held.
 */
#include "platform/service/RLocalService.h"
#include "platform/service/private/RLocalServiceCall.h"

#include "platform/corelib/RLog.h"
#include "platform/service/RPushServer.h"
#include "platform/service/RServiceCaptions.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

using rlocalservice::answer;
using rlocalservice::idsOf;
using rlocalservice::num;
using rlocalservice::ok;
using rlocalservice::Page;
using rlocalservice::refusal;
using Zq::Http::HttpResponse;

namespace {

// The id goes out twice, as text and as a number. A double is exact for integers up to 2^53, so
// 9007199254740993 would become 9007199254740992, and an id that is no number becomes 0;
// recordIdString keeps it unchanged. The one nickname serves as owner, chair and participant list.
QJsonObject recordEntry(const RSeedRecord &r, const QString &nick)
{
    return QJsonObject{{"recordIdString", r.recordId},
                       {"recordId", r.recordId.toDouble()},
                       {"reportIdString", r.reportId},
                       {"confId", num(r.confId)},
                       {"startTime", r.startTime},
                       {"endTime", r.endTime},
                       {"userId", num(r.owner)},
                       {"nickname", nick},
                       {"subject", r.subject},
                       {"confName", r.confName},
                       {"broadcast", 0},
                       {"watchNumber", 0},
                       {"participants", 1},
                       {"participantsBreviary", nick},
                       {"timespan", r.timespan},
                       {"fileAmount", 1},
                       {"fileSize", r.fileSize},
                       {"edit", 0},
                       {"likesTimes", 0},
                       {"convertStatus", r.convertStatus},
                       {"taskId", r.taskId},
                       {"userCount", 1},
                       {"chairName", nick},
                       {"updateTime", 0}};
}

// The service's code for a recording whose file it does not hold.
constexpr int kNoRecordFile = 159745;

// isSuccess is derived from the code, so the two cannot disagree: 0 gives true and kNoRecordFile
// gives false.
HttpResponse recorderAnswer(int errorCode, const QString &recordId)
{
    // The request was served either way; its outcome is the data's.
    return rlocalservice::answer(
        rlocalservice::ok({{"data", QJsonObject{{"errorCode", errorCode},
                                                {"recordId", recordId},
                                                {"isSuccess", errorCode == 0}}}}));
}

} // namespace

// Marks the caller's recording as converted, pushes the new state to the caller and answers. The
// push is built under the lock, while the found pointer is valid, and sent after it is released.
HttpResponse RLocalService::createRecorder(std::int64_t suid, const QString &recordId)
{
    QByteArray push;
    {
        Zq::RMutexLocker lock(m_lock);
        RSeedRecord *found = nullptr;
        for (RSeedRecord &r : m_records)
            if (r.recordId == recordId && r.owner == suid)
                found = &r;
        // A recording of another user, even one shared with the caller, gets the same answer as an
        // unknown id.
        if (!found || recordId.isEmpty())
            return recorderAnswer(kNoRecordFile, recordId);
        // Assigned once and kept when the request is repeated, so a task id the client already has
        // goes on working in downloadRecord. A report id of 57 gives "task-57".
        if (found->taskId.isEmpty())
            found->taskId = QStringLiteral("task-") + found->reportId;
        // The stand-in has no speech recognition: the text is ready at once.
        found->convertStatus = 3;
        const QJsonObject content{{"recordId", found->recordId},
                                  {"convertStatus", found->convertStatus},
                                  {"taskId", found->taskId}};
        push = QJsonDocument(QJsonObject{{"type", "UpdateRecordTaskState"}, {"content", content}})
                   .toJson(QJsonDocument::Compact);
    }
    rtraceLog(2, "RLocalService::createRecorder record {0} ready", recordId.toStdString());
    // Without a push server the state is still changed and the answer still reports success.
    if (m_push)
        m_push->push(suid, push);
    return recorderAnswer(0, recordId);
}

// Appends to m_records, which can move its elements, so a caller must hold m_lock and take
// pointers into the list after this call, as ownRecordings does. The files stay where they are and
// are read again on each call; the recordId check is what keeps a recording from being listed
// again.
void RLocalService::takeCallServerRecordingsLocked()
{
    // One small file a recording, written whole by the call server when the
    // recording ended; a file that does not read as one is left and said in
    // the log, and a recording already listed is not listed twice.
    constexpr qint64 kMaxFile = 4096;
    constexpr int kMaxFiles = 4096;
    const QDir dir(QDir(m_dataDir).filePath(QStringLiteral("recordings")));
    // Sorted by name, so the order of listing is stable and, of two files with the same recordId,
    // the first by name counts. A missing folder gives an empty list and nothing happens.
    const QStringList names =
        dir.entryList(QStringList{QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (int i = 0; i < names.size() && i < kMaxFiles; ++i) {
        QFile file(dir.filePath(names[i]));
        // The size is checked before opening, so an oversized file is not read at all: 4096 bytes
        // pass, 4097 do not.
        if (file.size() > kMaxFile || !file.open(QIODevice::ReadOnly))
            continue;
        // Text that is not a JSON object gives an empty object here, so the id is empty and the
        // check below rejects the file.
        const QJsonObject o = QJsonDocument::fromJson(file.read(kMaxFile)).object();
        const QString id = o.value("recordId").toString();
        // Expects a JSON number; an owner that is missing or written as text becomes 0 and is
        // rejected below.
        const std::int64_t owner = static_cast<std::int64_t>(o.value("owner").toDouble(0));
        if (id.isEmpty() || owner <= 0 || id.size() > 128) {
            rtraceLog(3, "RLocalService::recordings: {0} is no recording's record",
                      names[i].toStdString());
            continue;
        }
        // The search covers recordings appended earlier in this same loop as well as older ones.
        bool known = false;
        for (const RSeedRecord &r : m_records)
            known = known || r.recordId == id;
        if (known)
            continue;
        RSeedRecord r;
        r.recordId = id;
        // The report id repeats the recording's id, so createRecorder later makes the task id from
        // it: "task-" followed by the id.
        r.reportId = id;
        r.owner = owner;
        // The file holds the meeting's id as text, and text that is no number becomes 0. The name
        // lookup below compares the text itself and does not depend on this conversion.
        r.confId = o.value("confId").toString().toLongLong();
        r.startTime = o.value("startTime").toString();
        r.endTime = o.value("endTime").toString();
        // A negative or missing length is listed as 0.
        r.timespan = std::max(0, o.value("timespan").toInt());
        // The meeting's name and the number its users know it by (a
        // recording's subject, as the seed's recordings have it) as the
        // service knows them.
        for (const RSeedMeeting &m : m_meetings)
            if (m.confId == o.value("confId").toString()) {
                r.confName = m.confName;
                r.subject = m.thirdConfId;
            }
        // A meeting deleted since the recording has no name to give, so its id is shown instead.
        // The order of the two fallbacks matters: subject copies confName, which must be filled
        // first. For a deleted meeting "57" both become "57".
        if (r.confName.isEmpty())
            r.confName = o.value("confId").toString();
        if (r.subject.isEmpty())
            r.subject = r.confName;
        m_records.append(r);
        rtraceLog(2, "RLocalService::recordings: recording {0} of meeting {1} listed",
                  id.toStdString(), r.confName.toStdString());
    }
}

// Takes a caption from the call server and pushes it to the meeting's followers. The caller is
// recognised by the signature made with m_callKey, not by a user id.
HttpResponse RLocalService::callServerCaption(Call &call)
{
    // Bounded as a recognised utterance is: a longer one is no caption.
    constexpr int kMaxSpeech = 2000;
    constexpr int kMaxName = 128;
    RServiceCaptions::Caption caption;
    caption.confId = call.value("confId");
    caption.speaker = call.value("speaker");
    caption.speech = call.value("speech");
    // Any value other than exactly "1" makes the caption a provisional one.
    caption.final = call.value("isFinal") == QLatin1String("1");
    Zq::RMutexLocker lock(m_lock);
    // Checked before the lengths and the meeting, so a caller without the key is not told whether
    // a meeting exists. The caption must be filled in completely first, because it is what the
    // signature is checked against.
    if (!RServiceCaptions::verify(m_callKey, caption, call.value("signature").toLatin1())) {
        rtraceLog(3, "RLocalService::callServerCaption: a caption without the call server's "
                     "signature refused");
        return rlocalservice::refusal(30001, QStringLiteral("not signed by the call server"));
    }
    // Lengths are counted in UTF-16 units, as QString does: 2000 pass and 2001 are refused.
    if (caption.speech.size() > kMaxSpeech || caption.speaker.size() > kMaxName)
        return rlocalservice::refusal(40001, QStringLiteral("caption too long"));
    const RSeedMeeting *meeting = meetingLocked(caption.confId, QString());
    if (!meeting)
        return rlocalservice::refusal(40004, QStringLiteral("no such meeting"));
    // As the service's speech recognition tells it: the notice's content is
    // the text of its own JSON object.
    const QString content =
        QString::fromUtf8(QJsonDocument(QJsonObject{{"confid_str", meeting->confId},
                                                    {"speech", caption.speech},
                                                    {"tername", caption.speaker},
                                                    {"isFinal", caption.final}})
                              .toJson(QJsonDocument::Compact));
    // content goes in as a string, not as a nested object, so the receiver has to parse JSON
    // twice.
    const QByteArray push =
        QJsonDocument(QJsonObject{{"type", "NoticeConvertWrite"}, {"content", content}})
            .toJson(QJsonDocument::Compact);
    // value returns an empty set for a meeting nobody follows and adds no entry to the map.
    const QSet<std::int64_t> followers = m_captionFollowers.value(meeting->confId);
    if (m_push)
        for (std::int64_t suid : followers)
            m_push->push(suid, push);
    // Counts the followers, not the deliveries, so the number is the same when there is no push
    // server.
    return rlocalservice::answer(rlocalservice::ok({{"followers", followers.size()}}));
}

// Lists one page of the caller's recordings. With 25 recordings, pageSize 10 and pageCurrent 3,
// first is 20, the entries 20 to 24 are sent and totalPage is (25 + 9) / 10 = 3.
HttpResponse RLocalService::ownRecordings(Call &c)
{
    Zq::RMutexLocker lock(m_lock);
    // Has to come before the pointers are collected, because it may append to m_records and so
    // invalidate them.
    takeCallServerRecordingsLocked();
    QList<const RSeedRecord *> own;
    for (const RSeedRecord &r : m_records)
        if (r.owner == c.suid)
            own.append(&r);
    const int total = own.size();
    Page p;
    p.current = std::max(1, c.number("pageCurrent", 1));
    // The lower bound of 1 also keeps the totalPage division from dividing by zero.
    p.size = std::clamp(c.number("pageSize", 1000), 1, 1000);
    // The product is computed in 64 bits, so a huge page number does not overflow. It is then
    // capped at total, which makes a page past the end empty rather than an error.
    p.first =
        static_cast<int>(std::min<qint64>(static_cast<qint64>(p.current - 1) * p.size, total));
    QJsonArray list;
    for (int i = p.first; i < total && i < p.first + p.size; ++i) {
        const RSeedUser *owner = userLocked(own[i]->owner);
        list.append(recordEntry(*own[i], owner ? owner->nickname : QString()));
    }
    return answer(ok({{"dateTime", num(QDateTime::currentMSecsSinceEpoch())},
                      {"data", QJsonObject{{"total", total},
                                           {"pageSize", p.size},
                                           {"totalPage", (total + p.size - 1) / p.size},
                                           {"pageCurrent", p.current},
                                           {"list", list}}}}));
}

// Pages like ownRecordings but with a fixed size of 100 and the parameter named currentPage, so
// page 2 starts at index 100. The folder of new recordings is not read here: one just taken in has
// not been shared with anyone.
HttpResponse RLocalService::sharedRecordings(Call &c)
{
    Zq::RMutexLocker lock(m_lock);
    QList<const RSeedRecord *> shared;
    for (const RSeedRecord &r : m_records)
        if (r.sharedWith.contains(c.suid))
            shared.append(&r);
    const int total = shared.size();
    const int size = 100;
    const int current = std::max(1, c.number("currentPage", 1));
    const int first =
        static_cast<int>(std::min<qint64>(static_cast<qint64>(current - 1) * size, total));
    QJsonArray list;
    for (int i = first; i < total && i < first + size; ++i) {
        const RSeedUser *owner = userLocked(shared[i]->owner);
        const QString nick = owner ? owner->nickname : QString();
        list.append(QJsonObject{{"recordId", shared[i]->recordId},
                                {"startTime", shared[i]->startTime},
                                {"endTime", shared[i]->endTime},
                                {"nickname", nick},
                                {"subject", shared[i]->subject},
                                {"confName", shared[i]->confName},
                                {"chairName", nick}});
    }
    return answer(ok(
        {{"data",
          QJsonObject{
              {"total", total}, {"pageSize", size}, {"currentPage", current}, {"list", list}}}}));
}

HttpResponse RLocalService::recordSignId(Call &)
{
    return answer(ok({{"data", QJsonObject{{"signId", newToken()}}}}));
}

// An unknown recording gives an empty user list, not a refusal. An id without a user entry is
// still listed, with an empty name.
HttpResponse RLocalService::recordPermission(Call &c)
{
    Zq::RMutexLocker lock(m_lock);
    QJsonArray users;
    for (const RSeedRecord &r : m_records) {
        if (r.recordId != c.value("recordId"))
            continue;
        for (std::int64_t id : r.sharedWith) {
            const RSeedUser *u = userLocked(id);
            users.append(
                QJsonObject{{"userId", num(id)}, {"userName", u ? u->nickname : QString()}});
        }
    }
    return answer(ok({{"data", QJsonObject{{"user", users}}}}));
}

HttpResponse RLocalService::setRecordPermission(Call &c)
{
    Zq::RMutexLocker lock(m_lock);
    for (RSeedRecord &r : m_records) {
        if (r.recordId != c.value("recordId"))
            continue;
        if (r.owner != c.suid)
            return refusal(40003, QStringLiteral("not the recording's owner"));
        // The new list replaces the old one, so a user left out of it loses the recording in both
        // sharedRecordings and downloadRecord.
        r.sharedWith = idsOf(c.value("userIds"));
        return answer(ok());
    }
    return refusal(40004, QStringLiteral("no such recording"));
}

// Finds the recording by task id, for its owner or someone it is shared with. A task the caller
// has no right to and one that does not exist end in the same 404.
HttpResponse RLocalService::downloadRecord(Call &c)
{
    Zq::RMutexLocker lock(m_lock);
    for (const RSeedRecord &r : m_records)
        if (r.taskId == c.value("taskId") && (r.owner == c.suid || r.sharedWith.contains(c.suid))) {
            HttpResponse file;
            // The body is a line of text made from the id, such as "recording 57", sent as binary
            // data.
            file.body = "recording " + r.recordId.toStdString() + "\n";
            file.headers = {{"Content-Type", "application/octet-stream"}};
            return file;
        }
    return HttpResponse::json(R"({"code":"404","isSuccess":false})", 404);
}
