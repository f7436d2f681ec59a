// Deleting a poll: its maker alone may, at any state; the poll and its
// answers go, and everyone in the meeting hears "deleteVote" with its id.
// The meeting client sends no delete of its own: its poll pages do (the
// manage page's "delete").
#include "platform/service/RLocalService.h"
#include "platform/service/private/RLocalServiceCall.h"

#include <QJsonObject>

Zq::Http::HttpResponse RLocalService::deletePoll(Call &c, std::int64_t suid)
{
    Zq::RMutexLocker lock(m_lock);
    const QString confId = c.value("confId");
    const QString id = c.value("id");
    const Poll *p = pollLocked(confId, id);
    if (!p)
        return rlocalservice::refusal(32002, QStringLiteral("no such poll"));
    if (p->owner != suid)
        return rlocalservice::refusal(32003, QStringLiteral("not the poll's maker"));
    for (int i = 0; i < m_polls.size(); ++i)
        if (&m_polls[i] == p) {
            m_polls.removeAt(i);
            break;
        }
    pushToAttendeesLocked(confId, QStringLiteral("deleteVote"),
                          QJsonObject{{"surveyId", id}, {"confid", confId}});
    return rlocalservice::answer(rlocalservice::ok());
}
