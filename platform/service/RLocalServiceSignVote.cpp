// The in-meeting sign-in and vote operations: a chair starts and stops a
// sign-in of a conference, members sign in once each, and anyone logged in
// reads the state, the list and the members; the vote operations hand out
// the create page's address and the (empty) poll list.
#include "platform/service/RLocalService.h"
#include "platform/service/RPushServer.h"
#include "platform/service/private/RLocalServiceCall.h"

#include "platform/corelib/RLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

using rlocalservice::refusal;
using Zq::Http::HttpRequest;
using Zq::Http::HttpResponse;

namespace {

const char kTimeFormat[] = "yyyy-MM-dd hh:mm:ss";

HttpResponse reply(const QJsonObject &data = {})
{
    return rlocalservice::answer(
        rlocalservice::ok(data.isEmpty() ? QJsonObject() : QJsonObject{{"data", data}}));
}

QString now()
{
    return QDateTime::currentDateTime().toString(QLatin1String(kTimeFormat));
}

} // namespace

RLocalService::SignIn *RLocalService::runningSignInLocked(const QString &confId)
{
    for (SignIn &s : m_signIns)
        if (s.running && s.confId == confId)
            return &s;
    return nullptr;
}

void RLocalService::noteAttendeeLocked(const QString &confId, std::int64_t suid)
{
    if (!confId.isEmpty() && suid != 0)
        m_attendees[confId].insert(suid);
}

void RLocalService::pushToAttendeesLocked(const QString &confId, const QString &type,
                                          const QJsonObject &data)
{
    if (!m_push)
        return;
    // The notice as the terminal clients read it: its type and its record.
    const QByteArray json =
        QJsonDocument(QJsonObject{{"type", type}, {"data", data}}).toJson(QJsonDocument::Compact);
    for (std::int64_t suid : m_attendees.value(confId))
        m_push->push(suid, json);
}

HttpResponse RLocalService::startSignIn(Call &c, std::int64_t suid)
{
    const QString confId = c.value("confId");
    if (confId.isEmpty())
        return refusal(31001, QStringLiteral("no conference"));
    Zq::RMutexLocker lock(m_lock);
    if (SignIn *running = runningSignInLocked(confId)) {
        running->running = false;
        running->end = QDateTime::currentDateTime();
    }
    SignIn s;
    s.signId = QStringLiteral("sign-%1").arg(m_nextSignIn++);
    s.confId = confId;
    s.chairName = c.value("chairName");
    if (s.chairName.isEmpty())
        if (const RSeedUser *u = userLocked(suid))
            s.chairName = u->nickname;
    s.description = c.value("description").left(30);
    s.duration = c.value("duration") == QLatin1String("-1") ? -1 : 5;
    s.start = QDateTime::currentDateTime();
    m_signIns.push_back(s);
    rtraceLog(2, "RLocalService: sign-in {0} started", s.signId.toStdString());
    noteAttendeeLocked(confId, suid);
    pushToAttendeesLocked(confId, QStringLiteral("SignStart"),
                          QJsonObject{{"signId", s.signId},
                                      {"chairName", s.chairName},
                                      {"duration", s.duration},
                                      {"signCount", 0},
                                      {"description", s.description},
                                      {"startTime", s.start.toString(QLatin1String(kTimeFormat))},
                                      {"endTime", QString()},
                                      {"confid", confId},
                                      {"currentSign", true},
                                      {"currentTime", now()}});
    return reply(QJsonObject{{"signId", s.signId}});
}

HttpResponse RLocalService::stopSignIn(Call &c, std::int64_t)
{
    Zq::RMutexLocker lock(m_lock);
    SignIn *s = runningSignInLocked(c.value("confId"));
    if (!s)
        return refusal(31002, QStringLiteral("no sign-in running"));
    s->running = false;
    s->end = QDateTime::currentDateTime();
    pushToAttendeesLocked(s->confId, QStringLiteral("SignStop"),
                          QJsonObject{{"confid", s->confId}});
    return reply();
}

HttpResponse RLocalService::signIn(Call &c, std::int64_t suid)
{
    Zq::RMutexLocker lock(m_lock);
    SignIn *s = runningSignInLocked(c.value("confId"));
    if (!s)
        return refusal(31002, QStringLiteral("no sign-in running"));
    for (const SignIn::Member &m : s->members)
        if (m.suid == suid)
            return reply(); // signed in already: once counts
    SignIn::Member m;
    m.suid = suid;
    m.name = c.value("userName");
    if (m.name.isEmpty())
        if (const RSeedUser *u = userLocked(suid))
            m.name = u->nickname;
    m.time = now();
    s->members.push_back(m);
    // Signing in does not make one of the meeting: only joining does.
    pushToAttendeesLocked(
        s->confId, QStringLiteral("SignAdd"),
        QJsonObject{{"userName", m.name}, {"signTime", m.time}, {"confid", s->confId}});
    return reply();
}

QJsonArray RLocalService::signInMembers(const SignIn &s)
{
    QJsonArray users;
    for (const SignIn::Member &m : s.members)
        users.push_back(QJsonObject{{"userName", m.name}, {"signTime", m.time}});
    return users;
}

QJsonObject RLocalService::signInRecord(const SignIn &s)
{
    return QJsonObject{
        {"chairName", s.chairName},
        {"description", s.description},
        {"startTime", s.start.toString(QLatin1String(kTimeFormat))},
        {"endTime", s.end.isValid() ? s.end.toString(QLatin1String(kTimeFormat)) : QString()},
        {"currentTime", now()},
        {"duration", s.duration},
        {"signId", s.signId},
        {"currentSign", s.running},
        {"signCount", s.members.size()},
        {"userList", signInMembers(s)}};
}

HttpResponse RLocalService::signInList(Call &c, std::int64_t)
{
    Zq::RMutexLocker lock(m_lock);
    QJsonArray list;
    for (const SignIn &s : m_signIns)
        if (s.confId == c.value("confId"))
            list.push_back(signInRecord(s));
    return reply(QJsonObject{{"signList", list}});
}

HttpResponse RLocalService::signInDetail(Call &c, std::int64_t)
{
    Zq::RMutexLocker lock(m_lock);
    for (const SignIn &s : m_signIns)
        if (s.signId == c.value("signId"))
            return reply(QJsonObject{{"userList", signInMembers(s)}});
    return refusal(31003, QStringLiteral("no such sign-in"));
}

HttpResponse RLocalService::signInStatus(Call &c, std::int64_t suid)
{
    Zq::RMutexLocker lock(m_lock);
    const SignIn *s = runningSignInLocked(c.value("confId"));
    if (!s)
        return reply(QJsonObject{{"status", "-1"}});
    QJsonObject state = signInRecord(*s);
    state.remove("userList");
    bool signedIn = false;
    for (const SignIn::Member &m : s->members)
        signedIn = signedIn || m.suid == suid;
    state.insert("status", signedIn ? "1" : "0");
    return reply(state);
}

// Votes: the create page lives on the service's own host.
HttpResponse RLocalService::pollCreateUrl(Call &c, std::int64_t)
{
    return reply(QJsonObject{
        {"createUrl", address() + QStringLiteral("/vote/page/create?confId=") +
                          QString::fromLatin1(QUrl::toPercentEncoding(c.value("confId")))}});
}

void RLocalService::backToTheListLocked(std::int64_t suid, const QString &confId)
{
    if (m_push)
        m_push->push(
            suid, QJsonDocument(QJsonObject{{"type", "back"},
                                            {"data", QJsonObject{{"userId", QString::number(suid)},
                                                                 {"confid", confId}}}})
                      .toJson(QJsonDocument::Compact));
}

RLocalService::Poll *RLocalService::pollLocked(const QString &confId, const QString &id)
{
    for (Poll &p : m_polls)
        if (p.id == id && p.confId == confId)
            return &p;
    return nullptr;
}

HttpResponse RLocalService::pollList(Call &c, std::int64_t suid)
{
    Zq::RMutexLocker lock(m_lock);
    QJsonArray list;
    for (const Poll &p : m_polls) {
        if (p.confId != c.value("confId"))
            continue;
        const QString id = QString::fromLatin1(QUrl::toPercentEncoding(p.id)) +
                           QStringLiteral("&confId=") +
                           QString::fromLatin1(QUrl::toPercentEncoding(p.confId));
        // Only its maker is offered the manage page (the client shows
        // "Manage" for a row with an address); the page refuses others
        // all the same.
        const QString manage =
            p.owner == suid ? address() + QStringLiteral("/vote/page/manage?id=") + id : QString();
        list.push_back(
            QJsonObject{{"surveyName", p.name},
                        {"opUrl", manage},
                        {"voteUrl", address() + QStringLiteral("/vote/page/vote?id=") + id},
                        {"id", p.id},
                        {"createDate", p.created},
                        {"answerStatus", p.answers.contains(suid) ? 1 : 0},
                        {"surveyState", p.state}});
    }
    // The list under "data" as the clients read it.
    // The caller's own login goes with the list: the pages know him by it.
    return reply(QJsonObject{{"data", list}, {"token", c.value("token")}});
}

// A question with two to ten options ("option1" … "option10"; empty
// ones left out), single or multiple choice ("multiple" 1).
HttpResponse RLocalService::createPoll(Call &c, std::int64_t suid)
{
    const QString confId = c.value("confId");
    const QString name = c.value("surveyName").trimmed().left(100);
    if (confId.isEmpty() || name.isEmpty())
        return refusal(32001, QStringLiteral("no conference or no name"));
    QStringList options;
    for (int i = 1; i <= kPollOptionsAtMost; ++i) {
        const QString option =
            c.params.value(QStringLiteral("option%1").arg(i)).trimmed().left(100);
        if (!option.isEmpty() && !options.contains(option))
            options << option;
    }
    if (options.size() < 2)
        return refusal(32006, QStringLiteral("a poll needs two to ten different options"));
    Zq::RMutexLocker lock(m_lock);
    Poll p;
    p.id = QStringLiteral("poll-%1").arg(m_nextPoll++);
    p.confId = confId;
    p.name = name;
    p.owner = suid;
    p.created = now();
    p.options = options;
    p.multiple = c.value("multiple") == QLatin1String("1");
    m_polls.push_back(p);
    // Its maker's poll window goes back to the list, where the new poll
    // waits to be started.
    backToTheListLocked(suid, confId);
    return reply(QJsonObject{{"id", p.id}});
}

// Started and ended by its maker only; everyone in the meeting hears it.
HttpResponse RLocalService::startPoll(Call &c, std::int64_t suid)
{
    return movePoll(c, suid, 1, QStringLiteral("startVote"));
}

HttpResponse RLocalService::endPoll(Call &c, std::int64_t suid)
{
    return movePoll(c, suid, 2, QStringLiteral("endVote"));
}

HttpResponse RLocalService::movePoll(Call &c, std::int64_t suid, int next, const QString &type)
{
    Zq::RMutexLocker lock(m_lock);
    Poll *p = pollLocked(c.value("confId"), c.value("id"));
    if (!p)
        return refusal(32002, QStringLiteral("no such poll"));
    if (p->owner != suid)
        return refusal(32003, QStringLiteral("not the poll's maker"));
    if (p->state != next - 1)
        return refusal(32004, QStringLiteral("the poll is not in that state"));
    p->state = next;
    pushToAttendeesLocked(p->confId, type, QJsonObject{{"surveyId", p->id}, {"confid", p->confId}});
    return reply();
}

// One answer each while it runs, of the poll's own options ("choice1"
// … "choice10" set to 1, or "option" naming one); the answer comes back
// to its giver.
HttpResponse RLocalService::answerPoll(Call &c, std::int64_t suid)
{
    Zq::RMutexLocker lock(m_lock);
    Poll *p = pollLocked(c.value("confId"), c.value("id"));
    if (!p)
        return refusal(32002, QStringLiteral("no such poll"));
    if (p->state != 1)
        return refusal(32004, QStringLiteral("the poll is not running"));
    if (p->answers.contains(suid))
        return refusal(32005, QStringLiteral("answered already"));
    QList<int> chosen;
    for (int i = 0; i < p->options.size(); ++i)
        if (c.params.value(QStringLiteral("choice%1").arg(i + 1)) == QLatin1String("1") ||
            c.value("option") == p->options[i])
            chosen << i;
    if (chosen.isEmpty())
        return refusal(32007, QStringLiteral("no option of the poll chosen"));
    if (chosen.size() > 1 && !p->multiple)
        return refusal(32008, QStringLiteral("one option only"));
    p->answers.insert(suid, chosen);
    // The answer goes back to its giver alone, in the meeting or not.
    backToTheListLocked(suid, p->confId);
    return reply();
}
