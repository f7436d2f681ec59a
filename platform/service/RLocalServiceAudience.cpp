// The audience of a conference as the local service knows it: whoever asked
// to come up to the presidium (raised a hand) is an audience member of that
// conference; cancelling or a refusal lowers the hand, the chair's
// acceptance moves the member into the room and off the list. The list the
// chair reads is these members. Every route names a meeting the service
// keeps; anything else is refused and stores nothing.

#include "platform/service/RLocalService.h"
#include "platform/service/private/RLocalServiceCall.h"

#include "platform/corelib/RLog.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

using rlocalservice::answer;
using rlocalservice::ok;
using rlocalservice::refusal;
using Zq::Http::HttpResponse;

HttpResponse RLocalService::audienceList(Call &c)
{
    Zq::RMutexLocker lock(m_lock);
    const RSeedMeeting *m = audienceMeetingLocked(c);
    if (!m)
        return noAudienceMeeting(c);
    QJsonArray list;
    for (const AudienceMember &member : m_audience.value(m->confId)) {
        const RSeedUser *user = userLocked(member.suid);
        list.append(QJsonObject{{"joinTime", member.joinTime},
                                {"terName", user ? user->nickname : QString()},
                                {"isHandup", member.handUp ? "1" : "0"},
                                {"deviceInfo", member.deviceInfo},
                                {"clientType", ""},
                                {"userId", QString::number(member.suid)},
                                {"casToken", ""},
                                {"casId", ""}});
    }
    return answer(
        ok({{"data", QJsonObject{{"count", QString::number(list.size())}, {"list", list}}}}));
}

HttpResponse RLocalService::raiseHand(Call &c, bool up)
{
    Zq::RMutexLocker lock(m_lock);
    const RSeedMeeting *m = audienceMeetingLocked(c);
    if (!m)
        return noAudienceMeeting(c);
    // A cancel by one never listed lists nobody: only a
    // raised hand makes the conference's entry.
    const auto conference = m_audience.find(m->confId);
    if (!up && (conference == m_audience.end() || !conference->contains(c.suid)))
        return presidiumAnswer(c);
    AudienceMember &member = m_audience[m->confId][c.suid];
    if (member.suid == 0) {
        member.suid = c.suid;
        member.joinTime =
            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    member.handUp = up;
    if (!c.value("deviceInfo").isEmpty())
        member.deviceInfo = c.value("deviceInfo");
    return presidiumAnswer(c);
}

HttpResponse RLocalService::answerHands(Call &c, bool accept)
{
    Zq::RMutexLocker lock(m_lock);
    const RSeedMeeting *m = audienceMeetingLocked(c);
    if (!m)
        return noAudienceMeeting(c);
    if (m->owner != c.suid)
        return notTheChair(c);
    // Every id read before any hand changes: one that is no
    // number refuses the whole answer.
    QList<std::int64_t> ids;
    for (const QString &id : c.value("userIds").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool number = false;
        const std::int64_t suid = id.trimmed().toLongLong(&number);
        if (!number || suid <= 0) {
            rtraceLog(4, "RLocalService::audience::user id \"{0}\" is no number", id.toStdString());
            return refusal(40001, QStringLiteral("bad user id"));
        }
        ids.append(suid);
    }
    const auto conference = m_audience.find(m->confId);
    if (conference == m_audience.end())
        return presidiumAnswer(c);
    for (const std::int64_t suid : ids) {
        const auto member = conference->find(suid);
        if (member == conference->end())
            continue;
        if (accept)
            conference->erase(member);
        else
            member->handUp = false;
    }
    return presidiumAnswer(c);
}

// The conference's switch over raised hands: what was last set is what
// a later read gives, "0" until the owner sets it.
HttpResponse RLocalService::askForPresidiumStatus(Call &c)
{
    Zq::RMutexLocker lock(m_lock);
    const RSeedMeeting *m = audienceMeetingLocked(c);
    if (!m)
        return noAudienceMeeting(c);
    return switchAnswer(m_askForPresidium.value(m->confId, QStringLiteral("0")));
}

HttpResponse RLocalService::setAskForPresidiumStatus(Call &c)
{
    const QString given = c.value("askForPresidiumStatus");
    bool number = given.isEmpty();
    if (!number)
        given.toInt(&number);
    if (!number) {
        rtraceLog(4, "RLocalService::audience::switch state \"{0}\" is no number",
                  given.toStdString());
        return refusal(40001, QStringLiteral("bad askForPresidiumStatus"));
    }
    const QString state = given.isEmpty() ? QStringLiteral("0") : given;
    Zq::RMutexLocker lock(m_lock);
    const RSeedMeeting *m = audienceMeetingLocked(c);
    if (!m)
        return noAudienceMeeting(c);
    if (m->owner != c.suid)
        return notTheChair(c);
    m_askForPresidium.insert(m->confId, state);
    return switchAnswer(state);
}

const RSeedMeeting *RLocalService::audienceMeetingLocked(const Call &c)
{
    const QString confId = c.value("confId");
    return confId.isEmpty() ? nullptr : meetingLocked(confId, QString());
}

HttpResponse RLocalService::noAudienceMeeting(const Call &c)
{
    rtraceLog(4, "RLocalService::audience::{0}: no meeting \"{1}\"", c.request.path,
              c.value("confId").toStdString());
    return refusal(40004, QStringLiteral("no such meeting"));
}

HttpResponse RLocalService::notTheChair(const Call &c)
{
    rtraceLog(4, "RLocalService::audience::{0}: user {1} is not the owner of {2}", c.request.path,
              c.suid, c.value("confId").toStdString());
    return refusal(40003, QStringLiteral("not the meeting's owner"));
}

HttpResponse RLocalService::presidiumAnswer(Call &c)
{
    const QString state = c.value("askForPresidiumStatus");
    return switchAnswer(state.isEmpty() ? QStringLiteral("0") : state);
}

HttpResponse RLocalService::switchAnswer(const QString &state)
{
    return answer(ok({{"data", QJsonObject{{"askForPresidiumStatus", state}}}}));
}
