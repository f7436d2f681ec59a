// The conferences: the user's list and one's detail, making, editing and
// deleting a scheduled one, starting and joining (with the machine's call
// server's ticket when one runs), the personal conference, invitations and
// the schedule list.

#include "platform/service/RLocalService.h"
#include "platform/service/private/RLocalServiceCall.h"

#include "platform/corelib/RLog.h"
#include "platform/service/RCallServerAddress.h"
#include "platform/service/RCallTicket.h"
#include "platform/service/RPushServer.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

using rlocalservice::answer;
using rlocalservice::flag;
using rlocalservice::idsOf;
using rlocalservice::num;
using rlocalservice::ok;
using rlocalservice::refusal;
using rlocalservice::sameText;
using rlocalservice::text;
using Zq::Http::HttpResponse;

namespace {

// Text that does not parse as an integer counts as off, because toInt gives 0 for it: "1" and "-1"
// are on, while "0", an empty value and the word "true" are off.
bool formFlag(const QString &value)
{
    return value.toInt() != 0;
}

// The owner's id fills suid, ctrlUserId and chairman alike, so the account, the controller and the
// chairman are one user here. The chairman argument is a display name, which callers leave empty
// when the owner has no user entry. The JSON types matter to meetingDetailEntry, which reads
// several of these values back: confCategory is already text, while confType and its like are
// numbers.
QJsonObject meetingListEntry(const RSeedMeeting &m, const QString &chairman)
{
    return QJsonObject{{"suid", text(m.owner)},
                       {"confId", m.confId},
                       {"thirdConfId", m.thirdConfId},
                       {"confName", m.confName},
                       {"startTime", m.startTime},
                       {"endTime", m.endTime},
                       {"createTime", m.createTime},
                       {"confCategory", QString::number(m.confCategory)},
                       {"confType", m.confType},
                       {"maxTerm", m.maxTerm},
                       {"startType", m.startType},
                       {"confRate", m.confRate},
                       {"encryptAlg", m.encryptAlg},
                       {"micautoEnable", m.micAutoEnable},
                       {"camaraAutoEnable", m.camaraAutoEnable},
                       {"autoRec", m.autoRec},
                       {"audioEnable", m.audioEnable},
                       {"videoEnable", m.videoEnable},
                       {"anonymous", m.anonymous},
                       {"msgType", m.msgType},
                       {"videoSize", m.videoSize},
                       {"hasStarted", flag(m.hasStarted)},
                       {"confPwd", m.confPwd},
                       {"ctrlPwd", m.ctrlPwd},
                       {"maxAudientNum", m.maxAudientNum},
                       {"permanentEnable", m.permanentEnable},
                       {"ctrlUserId", text(m.owner)},
                       {"chairman", text(m.owner)},
                       {"chairmanName", chairman},
                       {"inviteCode", m.inviteCode}};
}

// The detail carries its numbers and switches as text.
QJsonObject meetingDetailEntry(const RSeedMeeting &m, const QString &chairman)
{
    // Building on the list entry means a field added there shows up in the detail as well.
    QJsonObject o = meetingListEntry(m, chairman);
    // Each value is read back as a JSON number and stored again under the same key as text, so 2
    // becomes "2". toInt gives 0 for a JSON string, so turning one of these into text in
    // meetingListEntry would make the detail report "0".
    for (const char *key : {"confType", "maxTerm", "startType", "confRate", "encryptAlg"})
        o.insert(key, QString::number(o.value(key).toInt()));
    // The same rewriting for switches. toBool gives false for anything but a JSON boolean, so
    // these keys have to stay booleans in the list entry.
    for (const char *key :
         {"camaraAutoEnable", "autoRec", "audioEnable", "videoEnable", "anonymous"})
        o.insert(key, flag(o.value(key).toBool()));
    // The list spells this key with a small "a" and the detail with a capital one. The list's
    // spelling is taken out so that the detail does not carry the switch twice.
    o.remove("micautoEnable");
    o.insert("micAutoEnable", flag(m.micAutoEnable));
    o.insert("watermarkEnable", m.watermarkEnable);
    o.insert("serverExtendJson", m.serverExtendJson);
    o.insert("endWithDate", m.endWithDate);
    return o;
}

// Shared by createMeeting, which fills a new meeting, and updateConference, which overwrites an
// existing one. It leaves confId, thirdConfId, inviteCode, owner, createTime, confCategory and
// hasStarted alone, so an edit changes neither the meeting's identity nor its state. Apart from
// the numbers with a fallback, the fields are taken from the form as a whole, not merged with what
// the meeting had.
void applySchedule(RSeedMeeting &m, const RLocalService::Call &c)
{
    // The schedule form sends the name percent-encoded (UTF-8) within the
    // form's own encoding; the meeting keeps it readable.
    m.confName = QUrl::fromPercentEncoding(c.value("confName").toUtf8());
    m.confPwd = c.value("confPwd");
    m.ctrlPwd = c.value("ctrlPwd");
    m.startTime = c.value("startTime");
    m.endTime = c.value("endTime");
    m.endWithDate = c.value("endWithDate");
    // The current value is the fallback here and for maxTerm, so an edit without a usable number
    // keeps what the meeting has. The other numbers fall back to constants instead: 0 for confRate
    // and encryptAlg, 2 for startType.
    m.confType = c.number("confType", m.confType);
    m.autoRec = formFlag(c.value("autoRec"));
    m.anonymous = formFlag(c.value("anonymous"));
    m.permanentEnable = c.value("permanentEnable");
    m.confRate = c.number("confRate", 0);
    m.maxTerm = c.number("maxTerm", m.maxTerm);
    m.maxAudientNum = c.value("maxAudientNum");
    m.audioEnable = formFlag(c.value("audioEnable"));
    m.videoEnable = formFlag(c.value("videoEnable"));
    m.micAutoEnable = formFlag(c.value("micAutoEnable"));
    m.camaraAutoEnable = formFlag(c.value("camaraAutoEnable"));
    m.encryptAlg = c.number("encryptAlg", 0);
    m.videoSize = c.value("videoSize");
    m.startType = c.number("startType", 2);
    m.watermarkEnable = c.value("watermarkEnable");
    m.serverExtendJson = c.value("serverExtendJson");
    m.msgType = c.value("msgType");
    // Both id lists are replaced, not added to. Someone left out of an edited form loses the
    // meeting from meetingList unless they own it.
    m.participants = idsOf(c.value("participants"));
    m.rooms = idsOf(c.value("rooms"));
}

} // namespace

// A user sees the meetings they own and those that name them as a participant. Being sent an
// invitation is not enough, since invite leaves the participants as they are.
HttpResponse RLocalService::meetingList(Call &c)
{
    QJsonArray list;
    // The lock is held until the answer is built, because the loop reads m_meetings in place and
    // userLocked hands back a pointer rather than a copy.
    Zq::RMutexLocker lock(m_lock);
    for (const RSeedMeeting &m : m_meetings) {
        if (m.confCategory == 1)
            continue; // personal conferences have an operation of their own
        if (m.owner != c.suid && !m.participants.contains(c.suid))
            continue;
        // An owner without a user entry does not hide the meeting; its chairmanName is just empty.
        const RSeedUser *owner = userLocked(m.owner);
        list.append(meetingListEntry(m, owner ? owner->nickname : QString()));
    }
    return answer(ok({{"data", QJsonObject{{"list", list}}}}));
}

// Extends the list entry with the people and rooms of the meeting, their ids resolved to names
// while the lock is held. An id that resolves to nothing is still listed, with an empty name, so
// the counts match what the meeting stores.
HttpResponse RLocalService::meetingDetail(Call &c)
{
    Zq::RMutexLocker lock(m_lock);
    RSeedMeeting *m = meetingLocked(c.value("confId"), QString());
    if (!m)
        return refusal(40004, QStringLiteral("no such meeting"));
    const RSeedUser *owner = userLocked(m->owner);
    QJsonObject data = meetingDetailEntry(*m, owner ? owner->nickname : QString());
    QJsonArray participants;
    for (std::int64_t id : m->participants) {
        const RSeedUser *u = userLocked(id);
        // People and rooms share one entry shape and are told apart by type: 1 for a person here,
        // 2 for a room below.
        participants.append(QJsonObject{{"suid", num(id)},
                                        {"nickname", u ? u->nickname : QString()},
                                        {"thirdUid", ""},
                                        {"type", 1}});
    }
    QJsonArray rooms;
    for (std::int64_t id : m->rooms) {
        QString name;
        // Room names come from the seed's terminals, not from the users. The search does not stop
        // at a match, so if two terminals had the same id the later name would be used.
        for (const RSeedMember &r : m_seed.terminals.members)
            if (r.id == id)
                name = r.name;
        rooms.append(
            QJsonObject{{"suid", num(id)}, {"nickname", name}, {"thirdUid", ""}, {"type", 2}});
    }
    data.insert("participates", participants);
    data.insert("rooms", rooms);
    return answer(ok({{"data", data}}));
}

// Goes through the list by index because removeAt needs the position. A personal conference is
// passed over like a meeting with another id, so asking to delete one is answered 40004 even for
// its owner.
HttpResponse RLocalService::deleteMeeting(Call &c)
{
    Zq::RMutexLocker lock(m_lock);
    for (int i = 0; i < m_meetings.size(); ++i) {
        if (m_meetings[i].confId != c.value("confId") || m_meetings[i].confCategory == 1)
            continue;
        // Ownership is checked after the match, so another user's meeting gives 40003 and an
        // unknown id gives 40004.
        if (m_meetings[i].owner != c.suid)
            return refusal(40003, QStringLiteral("not the meeting's owner"));
        // Removal shifts the later entries and invalidates pointers into the list, so the method
        // returns at once instead of going on with the loop.
        m_meetings.removeAt(i);
        return answer(ok());
    }
    return refusal(40004, QStringLiteral("no such meeting"));
}

// Lets a client find out whether to ask for a password before it joins. The answer holds 1 or 0,
// not the password, and accepts either of the meeting's numbers.
HttpResponse RLocalService::meetingHasPassword(Call &c)
{
    Zq::RMutexLocker lock(m_lock);
    const RSeedMeeting *m = meetingLocked(c.value("confId"), c.value("thirdConfId"));
    if (!m)
        return refusal(40004, QStringLiteral("no such meeting"));
    return answer(
        ok({{"hasPwd", m->confPwd.isEmpty() ? 0 : 1}, {"confId", m->confId}, {"token", ""}}));
}

// The counterpart of meetingList: it takes just the conferences of category 1 that the other
// skips, and just the caller's own, so being a participant does not count. Numbers and switches go
// out as text, as in the detail. The category can be written as a fixed "1" because the filter
// lets no other through.
HttpResponse RLocalService::personalMeetings(Call &c)
{
    Zq::RMutexLocker lock(m_lock);
    QJsonArray list;
    for (const RSeedMeeting &m : m_meetings) {
        if (m.confCategory != 1 || m.owner != c.suid)
            continue;
        const RSeedUser *owner = userLocked(m.owner);
        const QString nick = owner ? owner->nickname : QString();
        list.append(QJsonObject{{"confName", m.confName},
                                {"thirdConfId", m.thirdConfId},
                                {"confPwd", m.confPwd},
                                {"suid", text(m.owner)},
                                {"nickname", nick},
                                {"startTime", m.startTime},
                                {"endTime", m.endTime},
                                {"confType", QString::number(m.confType)},
                                {"startType", QString::number(m.startType)},
                                {"anonymous", flag(m.anonymous)},
                                {"maxTerm", QString::number(m.maxTerm)},
                                {"audioEnable", flag(m.audioEnable)},
                                {"videoEnable", flag(m.videoEnable)},
                                {"permanentEnable", m.permanentEnable},
                                {"ctrlUserId", text(m.owner)},
                                {"ctrlPwd", m.ctrlPwd},
                                {"micAutoEnable", flag(m.micAutoEnable)},
                                {"camaraAutoEnable", flag(m.camaraAutoEnable)},
                                {"encryptAlg", QString::number(m.encryptAlg)},
                                {"chairmanName", nick},
                                {"autoRec", flag(m.autoRec)},
                                {"confCategory", "1"},
                                {"hasStarted", flag(m.hasStarted)},
                                {"inviteCode", m.inviteCode}});
    }
    return answer(ok({{"token", ""}, {"data", QJsonObject{{"list", list}}}}));
}

// The schedules are handed out as the seed holds them, the same for every caller; nothing in the
// request is looked at.
HttpResponse RLocalService::scheduleList(Call &)
{
    return answer(ok({{"data", QJsonObject{{"list", m_seed.schedules}}}}));
}

// Settles the meeting's two numbers first, then fills in the form's fields, and adds the meeting
// to the list last, so a refused request leaves no trace in m_meetings or in the counter.
HttpResponse RLocalService::createMeeting(Call &c)
{
    // Held from the number checks to the append. Otherwise two requests could both find the same
    // number free and both take it.
    Zq::RMutexLocker lock(m_lock);
    // A number the user typed is the meeting's, however short; one that is
    // not all digits or names a meeting already there is refused. Without
    // one the service assigns its own.
    const QString typed = c.value("thirdConfId");
    // An empty number skips these checks and leads to an assigned one further down.
    if (!typed.isEmpty()) {
        // Up to 20 characters pass, and 21 are refused before any is looked at. Comparing with '0'
        // and '9' admits ASCII digits alone, whereas QChar's own digit test would accept digits of
        // other scripts too.
        bool digits = typed.size() <= 20;
        for (const QChar ch : typed)
            digits = digits && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
        if (!digits)
            return refusal(40001, QStringLiteral("bad meeting number"));
        // The typed number is compared with both kinds of number: "123" is refused if some meeting
        // has it as thirdConfId, and also if some meeting has it as confId.
        if (meetingLocked(QString(), typed) || meetingLocked(typed, QString()))
            return refusal(40007, QStringLiteral("meeting number in use"));
    }
    // A conference is found by either number: a typed number taken before
    // is never some later meeting's conference number.
    while (meetingLocked(QString::number(m_nextMeeting), QString()))
        ++m_nextMeeting;
    RSeedMeeting m;
    m.confId = QString::number(m_nextMeeting);
    // The counter is padded to at least four digits: 57 gives "80020057". The width is a minimum,
    // so 12345 is not cut and gives "800212345".
    m.thirdConfId = typed.isEmpty()
                        ? QStringLiteral("8002%1").arg(m_nextMeeting, 4, 10, QLatin1Char('0'))
                        : typed;
    // Advanced after both numbers are made, since they have to come from the same counter value.
    ++m_nextMeeting;
    applySchedule(m, c);
    m.owner = c.suid;
    m.inviteCode = m.thirdConfId;
    // Local time as text, in the machine's own time zone.
    m.createTime = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // The list gets a copy, so m can still be used for the log and the answer.
    m_meetings.append(m);
    rtraceLog(2, "RLocalService::create::meeting {0} by {1}", m.confId.toStdString(), c.suid);
    return answer(ok({{"data", QJsonObject{{"thirdConfId", m.thirdConfId},
                                           {"confId", m.confId},
                                           {"inviteCode", m.inviteCode}}}}));
}

// Two forms arrive at this operation and the presence of startTime decides between them. Both
// paths check ownership before they change anything, and the pointer they edit through refers to
// the stored meeting, so the change takes effect without a separate save and must be made under
// the lock.
HttpResponse RLocalService::updateConference(Call &c)
{
    Zq::RMutexLocker lock(m_lock);
    // The schedule form edits a meeting by its id and always carries its
    // times; the other form changes the kind or name of a meeting named by
    // its number.
    if (c.params.contains("startTime")) {
        RSeedMeeting *m = meetingLocked(c.value("confId"), QString());
        if (!m)
            return refusal(40004, QStringLiteral("no such meeting"));
        if (m->owner != c.suid)
            return refusal(40003, QStringLiteral("not the meeting's owner"));
        // Replaces the whole schedule, so the form has to send the fields that are to stay as well
        // as those that change.
        applySchedule(*m, c);
        return answer(ok({{"data", QJsonObject{{"thirdConfId", m->thirdConfId},
                                               {"inviteCode", m->inviteCode}}}}));
    }
    RSeedMeeting *m = meetingLocked(QString(), c.value("thirdConfId"));
    if (!m)
        return refusal(40004, QStringLiteral("no such meeting"));
    if (m->owner != c.suid)
        return refusal(40003, QStringLiteral("not the meeting's owner"));
    // Here a field that is absent keeps its value. The name is stored as received, without the
    // percent decoding that applySchedule does for the schedule form.
    if (c.params.contains("confName"))
        m->confName = c.value("confName");
    // The category decides which operations see the meeting. Setting it to 1 moves it from
    // meetingList to personalMeetings, and deleteMeeting no longer finds it.
    if (c.params.contains("confCategory"))
        m->confCategory = c.number("confCategory", m->confCategory);
    return answer(ok({{"token", ""}}));
}

// One path serves both operations; start differs in setting hasStarted and in the log line. After
// the password check the caller is noted as an attendee, and the answer gathers the connection
// data and, if a call server runs, its address and a ticket.
HttpResponse RLocalService::joinOrStart(Call &c, bool start)
{
    Zq::RMutexLocker lock(m_lock);
    RSeedMeeting *m = meetingLocked(c.value("confId"), c.value("thirdConfId"));
    if (!m)
        return refusal(40004, QStringLiteral("no such meeting"));
    const bool owner = m->owner == c.suid;
    // The owner gets in without a password, and so does everyone when the meeting has none. A
    // listed participant gets no exemption and has to send it.
    if (!owner && !m->confPwd.isEmpty() && !sameText(c.value("confPwd"), m->confPwd))
        return refusal(40005, QStringLiteral("wrong meeting password"));
    // Set before the conference object is built, so the answer to a start already says that the
    // meeting has started. A join leaves the flag as it is.
    if (start)
        m->hasStarted = true;
    // Comes after the password check, so that a refused caller is not counted among the attendees.
    noteAttendeeLocked(m->confId, c.suid);
    const RSeedUser *user = userLocked(c.suid);
    QJsonArray relays;
    for (const QString &relay : m_seed.relayMcInfos)
        relays.append(relay);
    // The password field is left blank rather than filled from the meeting. mcIpPort and mcAddr
    // repeat one seed value under two keys, and subject repeats confName.
    const QJsonObject conference{{"stServer", QJsonArray{pushAddress()}},
                                 {"startTime", m->startTime},
                                 {"endTime", m->endTime},
                                 {"mcIpPort", m_seed.mcIpPort},
                                 {"mcAddr", m_seed.mcIpPort},
                                 {"confId", m->confId},
                                 {"confStartType", QString::number(m->startType)},
                                 {"TAK", ""},
                                 {"OCI", ""},
                                 {"relayServer", QJsonArray()},
                                 {"relayMcInfos", relays},
                                 {"level", 1},
                                 {"mediaGroupId", 1},
                                 {"confType", QString::number(m->confType)},
                                 {"confCategory", QString::number(m->confCategory)},
                                 {"hasStarted", flag(m->hasStarted)},
                                 {"playAddrPrefix", ""},
                                 {"pullAddrPrefix", ""},
                                 {"relatedCompanys", QJsonArray()},
                                 {"thirdConfId", m->thirdConfId},
                                 {"confName", m->confName},
                                 {"encryptAlg", QString::number(m->encryptAlg)},
                                 {"confPwd", ""},
                                 {"subject", m->confName},
                                 {"userId", text(c.suid)},
                                 {"videoEnable", flag(m->videoEnable)},
                                 {"audioEnable", flag(m->audioEnable)},
                                 {"micAutoEnable", flag(m->micAutoEnable)},
                                 {"camaraAutoEnable", flag(m->camaraAutoEnable)},
                                 {"casList", QJsonArray()}};
    // conference is const, so the call server's fields go into a copy.
    QJsonObject withCall = conference;
    // With the machine's call server running, the terminal meets the
    // others there, admitted by a ticket for this meeting and user.
    const QString callServer = callServerAddressLocked();
    // Without a call server both keys are absent, not empty, and the rest of the answer is
    // unchanged.
    if (!callServer.isEmpty()) {
        RCallTicket::Claims claims;
        claims.confId = m->confId;
        claims.suid = c.suid;
        // The chair's standing comes from owning the meeting, not from who started it.
        claims.chair = owner;
        claims.name = user ? user->nickname : QString();
        // In seconds, unlike the answer's timestamp below, which is in milliseconds.
        claims.expires = QDateTime::currentSecsSinceEpoch() + RCallTicket::kLifetimeSeconds;
        withCall.insert("callServer", callServer);
        // The key is the one callServerCaption checks signatures with, so the service and the call
        // server have to agree on it for tickets and captions alike.
        withCall.insert("callTicket", RCallTicket::issue(m_callKey, claims));
    }
    rtraceLog(2, "RLocalService::{0}::meeting {1}, user {2}", start ? "start" : "join",
              m->confId.toStdString(), c.suid);
    return answer(ok({{"timestamp", QString::number(QDateTime::currentMSecsSinceEpoch())},
                      {"paasToken", newToken()},
                      {"paasNickname", user ? user->nickname : QString()},
                      {"daveVod", text(c.suid)},
                      {"userType", owner ? "1" : "0"},
                      {"isAudient", "0"},
                      {"askForPresidiumStatus", "0"},
                      {"conference", withCall}}));
}

// An empty result means that no call server is to be used, and joinOrStart then leaves its fields
// out. The caller holds m_lock.
QString RLocalService::callServerAddressLocked() const
{
    // Only a call server that still runs, on this machine, is handed out: a
    // file left by one that died would send every join to a dead address
    // instead of the meeting program's own loopback.
    const QString address = RCallServerAddress::running(m_dataDir);
    // The file's existence separates a call server that died from one that was not started; the
    // latter is a normal state and is not logged. The empty address is returned in both cases.
    if (address.isEmpty() && QFileInfo::exists(RCallTicket::addressFile(m_dataDir)))
        rtraceLog(2,
                  "RLocalService::callServer::{0} is left by a call server that no longer "
                  "runs, or holds no address; joins go without one",
                  RCallTicket::addressFile(m_dataDir).toStdString());
    return address;
}

// Works in two steps: the message is built under the lock, where the meeting and inviter pointers
// are valid, and sent after the lock is released. The two variables declared first carry the
// result out of the locked block.
HttpResponse RLocalService::invite(Call &c)
{
    QByteArray push;
    QList<std::int64_t> invited;
    {
        Zq::RMutexLocker lock(m_lock);
        const RSeedMeeting *m = meetingLocked(c.value("confId"), c.value("thirdConfId"));
        if (!m)
            return refusal(40004, QStringLiteral("no such meeting"));
        const RSeedUser *inviter = userLocked(c.suid);
        // The ids come from the request and are used for sending alone. They are not stored in the
        // meeting, so invited users do not become participants.
        invited = idsOf(c.value("participants"));
        // This part says whether there is a password, as 1 or 0, while "data" below holds the
        // password itself.
        const QJsonObject content{{"confId", m->confId},
                                  {"thirdConfId", m->thirdConfId},
                                  {"confName", m->confName},
                                  {"inviterSuid", text(c.suid)},
                                  {"inviterName", inviter ? inviter->nickname : QString()},
                                  {"hasPwd", m->confPwd.isEmpty() ? 0 : 1}};
        // "data" is what the terminal client reads: the meeting to join, its
        // password, who invites, and whether to start with audio and video.
        const QJsonObject data{{"subject", m->thirdConfId},
                               {"confPwd", m->confPwd},
                               {"nickname", inviter ? inviter->nickname : QString()},
                               {"micautoenable", m->micAutoEnable ? "1" : "0"},
                               {"camaraautoenable", m->camaraAutoEnable ? "1" : "0"}};
        // Serialised once, since each invited user receives the same bytes.
        push = QJsonDocument(
                   QJsonObject{{"type", "InviteToMeeting"}, {"content", content}, {"data", data}})
                   .toJson(QJsonDocument::Compact);
    }
    // Without a push server nobody is notified, yet the request is still answered as successful.
    if (m_push)
        for (std::int64_t suid : invited)
            m_push->push(suid, push);
    return answer(ok());
}
