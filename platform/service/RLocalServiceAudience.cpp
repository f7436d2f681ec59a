// The audience of a conference as the local service knows it: whoever asked
// to come up to the presidium (raised a hand) is an audience member of that
// conference; cancelling or a refusal lowers the hand, the chair's
// acceptance moves the member into the room and off the list. The list the
// chair reads is these members.

#include "platform/service/RLocalService.h"
#include "platform/service/private/RLocalServiceCall.h"

#include "platform/corelib/RLog.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

using rlocalservice::answer;
using rlocalservice::ok;
using testsupport::HttpResponse;

void RLocalService::addAudienceRoutes()
{
    route("/api/v3/audient/list", true, [this](Call &c) {
        Zq::RMutexLocker lock(m_lock);
        QJsonArray list;
        for (const AudienceMember &m : m_audience.value(c.value("confId"))) {
            const RSeedUser *user = userLocked(m.suid);
            list.append(QJsonObject{{"joinTime", m.joinTime},
                                    {"terName", user ? user->nickname : QString()},
                                    {"isHandup", m.handUp ? "1" : "0"},
                                    {"deviceInfo", m.deviceInfo},
                                    {"clientType", ""},
                                    {"userId", QString::number(m.suid)},
                                    {"casToken", ""},
                                    {"casId", ""}});
        }
        return answer(
            ok({{"data", QJsonObject{{"count", QString::number(list.size())}, {"list", list}}}}));
    });
    // The hand raised and lowered by the member itself.
    for (const char *path :
         {"/api/v3/audient/askForPresidium", "/api/v3/audient/cancelForPresidium"})
        route(path, true,
              [this,
               up = QString::fromLatin1(path).endsWith(QLatin1String("askForPresidium"))](Call &c) {
                  Zq::RMutexLocker lock(m_lock);
                  QMap<std::int64_t, AudienceMember> &members = m_audience[c.value("confId")];
                  if (up || members.contains(c.suid)) {
                      AudienceMember &m = members[c.suid];
                      if (m.suid == 0) {
                          m.suid = c.suid;
                          m.joinTime = QDateTime::currentDateTime().toString(
                              QStringLiteral("yyyy-MM-dd hh:mm:ss"));
                      }
                      m.handUp = up;
                      if (!c.value("deviceInfo").isEmpty())
                          m.deviceInfo = c.value("deviceInfo");
                  }
                  return presidiumAnswer(c);
              });
    // The chair's answer to raised hands, naming the members by user id.
    for (const char *path :
         {"/api/v3/audient/acceptToPresidium", "/api/v3/audient/refuseToPresidium"})
        route(path, true,
              [this, accept = QString::fromLatin1(path).endsWith(
                         QLatin1String("acceptToPresidium"))](Call &c) {
                  Zq::RMutexLocker lock(m_lock);
                  QMap<std::int64_t, AudienceMember> &members = m_audience[c.value("confId")];
                  for (const QString &id :
                       c.value("userIds").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                      bool number = false;
                      const std::int64_t suid = id.trimmed().toLongLong(&number);
                      if (!number || !members.contains(suid))
                          continue;
                      if (accept)
                          members.remove(suid);
                      else
                          members[suid].handUp = false;
                  }
                  return presidiumAnswer(c);
              });
    // The conference's switch over raised hands: what was last set is what
    // a later read gives, "0" until anyone sets it.
    route("/api/v3/audient/getAskForPresidiumStatus", true, [this](Call &c) {
        Zq::RMutexLocker lock(m_lock);
        return switchAnswer(m_askForPresidium.value(c.value("confId"), QStringLiteral("0")));
    });
    route("/api/v3/audient/setAskForPresidiumStatus", true, [this](Call &c) {
        const QString given = c.value("askForPresidiumStatus");
        const QString state = given.isEmpty() ? QStringLiteral("0") : given;
        Zq::RMutexLocker lock(m_lock);
        m_askForPresidium.insert(c.value("confId"), state);
        return switchAnswer(state);
    });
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
