#include "platform/service/RLocalService.h"
#include "platform/service/private/RLocalServiceCall.h"

#include "platform/corelib/RLog.h"
#include "platform/service/RPushServer.h"

#include <QJsonDocument>
#include <QJsonObject>

using Zq::Http::HttpResponse;

namespace {

// The service's code for a recording whose file it does not hold.
constexpr int kNoRecordFile = 159745;

HttpResponse recorderAnswer(int errorCode, const QString &recordId)
{
    // The request was served either way; its outcome is the data's.
    return rlocalservice::answer(
        rlocalservice::ok({{"data", QJsonObject{{"errorCode", errorCode},
                                                {"recordId", recordId},
                                                {"isSuccess", errorCode == 0}}}}));
}

} // namespace

HttpResponse RLocalService::createRecorder(std::int64_t suid, const QString &recordId)
{
    QByteArray push;
    {
        Zq::RMutexLocker lock(m_lock);
        RSeedRecord *found = nullptr;
        for (RSeedRecord &r : m_records)
            if (r.recordId == recordId && r.owner == suid)
                found = &r;
        if (!found || recordId.isEmpty())
            return recorderAnswer(kNoRecordFile, recordId);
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
    if (m_push)
        m_push->push(suid, push);
    return recorderAnswer(0, recordId);
}
