/*
 * Turns the seed's JSON text into the service's starting data: users, address books, terminals,
 * meetings, records and a few settings. Small readers each convert one kind of object, and parse()
 * calls them and gathers the results. Fields that are missing or of the wrong type mostly fall
 * back to empty or zero. The input is refused only when it is no JSON object, a user lacks a
 * positive suid or an account, or there is no user at all. The caller's seed is replaced only on
 * success.
 */
#include "platform/service/RServiceSeed.h"

#include <QFile>
#include <QJsonDocument>

namespace {

// Takes numbers only, unlike id(): [3, "7"] gives 3 and 0, as a string has no numeric value here.
// A value that is no array gives an empty list.
QList<std::int64_t> idList(const QJsonValue &value)
{
    QList<std::int64_t> out;
    for (const QJsonValue &v : value.toArray())
        out.append(static_cast<std::int64_t>(v.toDouble()));
    return out;
}

// Accepts a string or a number. Large ids should be written as strings: "9007199254740993" is kept
// exactly, while the same number passes through a double and ends in 2. A missing key gives 0.
std::int64_t id(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString().toLongLong() : static_cast<std::int64_t>(v.toDouble());
}

RSeedGroup readGroup(const QJsonObject &o)
{
    RSeedGroup g;
    g.id = id(o, "id");
    g.parentId = id(o, "parentId");
    g.name = o.value("name").toString();
    g.orderNo = o.value("orderNo").toInt();
    // Visibility is 1 unless the seed gives a number; an explicit 0 is kept.
    g.visibility = o.value("visibility").toInt(1);
    g.timestamp = id(o, "timestamp");
    return g;
}

// Serves both the people of a book and the terminal rooms, so the two share their field names in
// the seed.
RSeedMember readMember(const QJsonObject &o)
{
    RSeedMember m;
    m.id = id(o, "id");
    m.groups = idList(o.value("groups"));
    m.name = o.value("name").toString();
    m.account = o.value("account").toString();
    m.phone = o.value("phone").toString();
    m.email = o.value("email").toString();
    m.duty = o.value("duty").toString();
    m.type = o.value("type").toInt(1);
    m.orderNo = o.value("orderNo").toInt();
    m.timestamp = id(o, "timestamp");
    return m;
}

// Listed groups must be read before members are generated, because the generated ones are dealt
// out over them.
RSeedBook readBook(const QJsonObject &o)
{
    RSeedBook book;
    book.id = id(o, "id");
    book.name = o.value("name").toString();
    for (const QJsonValue &g : o.value("groups").toArray())
        book.groups.append(readGroup(g.toObject()));
    for (const QJsonValue &m : o.value("members").toArray())
        book.members.append(readMember(m.toObject()));
    // A large generated book, for loads of realistic size without a large
    // file: "generatedMembers" members spread over the book's groups.
    const int generated = o.value("generatedMembers").toInt();
    for (int i = 0; i < generated; ++i) {
        RSeedMember m;
        // Gives each book its own range of a million ids: book 3 starts at 3000001, and its
        // millionth member is 4000000, just before book 4 starts at 4000001. More generated
        // members than that would run into the next book's range.
        m.id = book.id * 1000000 + i + 1;
        // Deals members out in turn: with three groups, members 1, 2, 3 and 4 go to the first,
        // second, third and first. In a book without groups they belong to none.
        if (!book.groups.isEmpty())
            m.groups.append(book.groups[i % book.groups.size()].id);
        m.name = QStringLiteral("Member %1").arg(i + 1);
        // Built from the id, not the running number, so that accounts differ between books
        // although the names repeat.
        m.account = QStringLiteral("member%1").arg(m.id);
        m.orderNo = i + 1;
        // A fixed value rather than the clock, so that the same seed loads the same each time.
        m.timestamp = 1700000000000LL;
        book.members.append(m);
    }
    return book;
}

// The conference id stays text here, while readRecord() reads its own as a number.
RSeedMeeting readMeeting(const QJsonObject &o)
{
    RSeedMeeting m;
    m.confId = o.value("confId").toString();
    m.thirdConfId = o.value("thirdConfId").toString();
    m.confName = o.value("confName").toString();
    m.confPwd = o.value("confPwd").toString();
    m.startTime = o.value("startTime").toString();
    m.endTime = o.value("endTime").toString();
    m.owner = id(o, "owner");
    m.participants = idList(o.value("participants"));
    m.rooms = idList(o.value("rooms"));
    // The invite code and the creation time are copied from other fields; keys of those names in
    // the seed are not read.
    m.inviteCode = m.thirdConfId;
    m.createTime = m.startTime;
    return m;
}

RSeedRecord readRecord(const QJsonObject &o)
{
    RSeedRecord r;
    r.recordId = o.value("recordId").toString();
    r.reportId = o.value("reportId").toString();
    r.confId = id(o, "confId");
    r.owner = id(o, "owner");
    r.confName = o.value("confName").toString();
    r.subject = o.value("subject").toString();
    r.startTime = o.value("startTime").toString();
    r.endTime = o.value("endTime").toString();
    r.taskId = o.value("taskId").toString();
    r.timespan = o.value("timespan").toInt();
    r.fileSize = o.value("fileSize").toInt();
    r.sharedWith = idList(o.value("sharedWith"));
    r.convertStatus = o.value("convertStatus").toInt(0);
    return r;
}

} // namespace

bool RServiceSeed::load(const QString &path, RServiceSeed &out, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read the seed file %1: %2").arg(path, file.errorString());
        return false;
    }
    return parse(file.readAll(), out, error);
}

// Works on the text alone, so a seed can be given without a file; load() only adds the reading.
bool RServiceSeed::parse(const QByteArray &text, RServiceSeed &out, QString &error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        error = QStringLiteral("the seed is no JSON object: %1").arg(parseError.errorString());
        return false;
    }
    const QJsonObject o = doc.object();
    // Filled apart from the caller's object, so that an error halfway leaves that one untouched.
    RServiceSeed seed;
    seed.company = o.value("company").toObject();
    for (const QJsonValue &v : o.value("users").toArray()) {
        const QJsonObject u = v.toObject();
        RSeedUser user;
        user.suid = id(u, "suid");
        user.account = u.value("account").toString();
        user.password = u.value("password").toString();
        user.nickname = u.value("nickname").toString();
        user.phone = u.value("phone").toString();
        user.email = u.value("email").toString();
        user.smsCode = u.value("smsCode").toString();
        user.adDomain = u.value("adDomain").toString();
        user.personalConference = u.value("personalConference").toString();
        // One bad user refuses the whole seed. An suid that is missing or cannot be read as a
        // number comes out as 0 and fails here.
        if (user.suid <= 0 || user.account.isEmpty()) {
            error = QStringLiteral("a seed user needs a positive suid and an account");
            return false;
        }
        seed.users.append(user);
    }
    if (seed.users.isEmpty()) {
        error = QStringLiteral("the seed holds no user");
        return false;
    }
    for (const QJsonValue &v : o.value("addressBooks").toArray())
        seed.books.append(readBook(v.toObject()));
    // Terminals are held in the form of a book, with the rooms as its members. The book id must be
    // a string; a number reads as empty text and gives 0. No rooms are generated here.
    const QJsonObject terminals = o.value("terminals").toObject();
    seed.terminals.id = terminals.value("bookId").toString().toLongLong();
    for (const QJsonValue &g : terminals.value("groups").toArray())
        seed.terminals.groups.append(readGroup(g.toObject()));
    for (const QJsonValue &m : terminals.value("rooms").toArray())
        seed.terminals.members.append(readMember(m.toObject()));
    for (const QJsonValue &v : o.value("meetings").toArray())
        seed.meetings.append(readMeeting(v.toObject()));
    for (const QJsonValue &v : o.value("records").toArray())
        seed.records.append(readRecord(v.toObject()));
    // These parts are kept as raw JSON and not checked at this point; watermarkSetting(), for one,
    // sorts out the value types when it answers.
    seed.lives = o.value("lives").toArray();
    seed.schedules = o.value("schedules").toArray();
    seed.dictionary = o.value("dictionary").toObject();
    seed.watermark = o.value("watermark").toObject();
    seed.clientVersion = o.value("clientVersion").toObject();
    const QJsonObject call = o.value("callServer").toObject();
    // Testing for the key tells "not given" from "given as empty": without it the seed's initial
    // value stays, while an empty string replaces it.
    if (call.contains("mcIpPort"))
        seed.mcIpPort = call.value("mcIpPort").toString();
    if (call.contains("relayMcInfos")) {
        // The list in the file replaces the initial one instead of adding to it, so an empty array
        // leaves no entries.
        seed.relayMcInfos.clear();
        for (const QJsonValue &v : call.value("relayMcInfos").toArray())
            seed.relayMcInfos.append(v.toString());
    }
    out = seed;
    return true;
}
