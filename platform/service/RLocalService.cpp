/*
 * Runs a REST service over HTTP together with a push server, and answers each request through a
 * table of paths. The constructor fills the table; start() loads the keys, copies the seed's data
 * into the working lists, builds the update package and then opens the push server and the HTTP
 * server, and stop() takes both down. handle() finds the route, turns the body or query into text
 * parameters, checks the login where the route asks for one and runs the handler. The sessions,
 * users, meetings and records are shared state that m_lock guards.
 */
#include "platform/service/RLocalService.h"
#include "platform/service/private/RLocalServiceCall.h"

#include "platform/service/RCallServerAddress.h"
#include "platform/service/RCallTicket.h"
#include "platform/service/RPushServer.h"
#include "platform/service/RServiceCaptions.h"
#include "platform/service/RUpdatePackage.h"

#include "platform/corelib/RLog.h"
#include "platform/mediagen/MediaGen.h"

#include <rapidjson/document.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

using Zq::Http::HttpRequest;
using Zq::Http::HttpResponse;

using rlocalservice::answer;
using rlocalservice::flag;
using rlocalservice::ok;
using rlocalservice::refusal;
using rlocalservice::text;

namespace {

// The personal conferences' numbers: this plus the owner's user number,
// far from the seed's own conferences.
constexpr std::int64_t kPersonalConferenceBase = 900000000;

// Form bodies as the client writes them: "+" is a blank, "%XX" a byte.
QMap<QString, QString> formParams(const std::string &body)
{
    QByteArray bytes = QByteArray::fromStdString(body);
    // Blanks are restored before the percent decoding, and the pairs are split before it too;
    // otherwise an encoded "+", "&" or "=" would be taken for syntax. "name=A+B%2BC&x" gives name
    // "A B+C" and x as an empty string.
    bytes.replace('+', ' ');
    QMap<QString, QString> out;
    for (const QByteArray &pair : bytes.split('&')) {
        if (pair.isEmpty())
            continue;
        // Only the first "=" divides, so "a=b=c" gives a the value "b=c".
        const int eq = pair.indexOf('=');
        const QByteArray key = eq < 0 ? pair : pair.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        // A key given twice keeps its last value, since insert() replaces.
        out.insert(QString::fromUtf8(QByteArray::fromPercentEncoding(key)),
                   QString::fromUtf8(QByteArray::fromPercentEncoding(value)));
    }
    return out;
}

// Flattens a JSON object into the same text map that formParams() makes, so handlers need not know
// how a request was written. Returns false when the body does not parse or is not an object.
bool jsonParams(const std::string &body, QMap<QString, QString> &out)
{
    // One exact reading: clients send the 18-digit record and meeting ids as
    // numbers, which a reader of doubles would round.
    rapidjson::Document doc;
    doc.Parse(body.data(), body.size());
    if (doc.HasParseError() || !doc.IsObject())
        return false;
    // Null, arrays and nested objects match none of the branches below and leave no entry, so a
    // handler sees such a parameter as missing.
    for (auto m = doc.MemberBegin(); m != doc.MemberEnd(); ++m) {
        const QString key = QString::fromUtf8(m->name.GetString(), m->name.GetStringLength());
        const rapidjson::Value &v = m->value;
        if (v.IsString()) {
            out.insert(key, QString::fromUtf8(v.GetString(), v.GetStringLength()));
        } else if (v.IsInt64()) {
            // Takes every integer up to 9223372036854775807, negative ones included; the unsigned
            // branch after it is reached only by larger ones.
            out.insert(key, QString::number(v.GetInt64()));
        } else if (v.IsUint64()) {
            out.insert(key, QString::number(v.GetUint64()));
        } else if (v.IsNumber()) {
            // A fraction counts by its whole part; a number no 64-bit
            // integer holds is no parameter of ours and is left out.
            const double d = std::trunc(v.GetDouble());
            // Checked before the cast, which is undefined for a double outside the range. The
            // upper bound is exclusive because 2^63 itself no longer fits, while -2^63 does. So
            // 3.7 becomes "3", -2.9 becomes "-2", and 1e30 is left out.
            if (d >= -9223372036854775808.0 && d < 9223372036854775808.0)
                out.insert(key, QString::number(static_cast<qint64>(d)));
            else
                rtraceLog(4, "RLocalService::jsonParams::{0} out of range, left out",
                          key.toStdString());
        } else if (v.IsBool()) {
            out.insert(key, flag(v.GetBool()));
        }
    }
    return true;
}

} // namespace

RLocalService::RLocalService(QObject *parent)
    : QObject(parent)
{
    // The table does not depend on the seed, so it is filled once here and outlives stop() and a
    // later start(). Only the update package's route is added in start().
    addRoutes();
}

RLocalService::~RLocalService()
{
    stop();
}

bool RLocalService::start(const Options &options, QString &error)
{
    // Read into a local first, so a seed file that fails to load changes nothing in the service.
    RServiceSeed seed;
    if (!RServiceSeed::load(options.seedPath, seed, error))
        return false;
    return start(options, seed, error);
}

// Brings the service up in an order where each step uses what came before: keys, working data,
// package, push server, HTTP server. Until the push server is made a failure can simply return
// false; from then on it must go through stop() so that nothing half open remains.
bool RLocalService::start(const Options &options, const RServiceSeed &seed, QString &error)
{
    // A live m_http is what marks the service as running; stop() clears it, after which start()
    // may be called again.
    if (m_http) {
        error = QStringLiteral("the service already runs");
        return false;
    }
    if (!RServiceIdentity::ensure(options.dataDir, m_identity, error))
        return false;
    // Read into a local before the lock is taken, so the file work and the wait for the key's lock
    // file do not hold up others who need m_lock.
    QByteArray callKey;
    if (!RCallTicket::ensureKey(options.dataDir, callKey, error))
        return false;
    m_seed = seed;
    m_offeredVersion = options.offeredVersion;
    // The offered version comes from the options, else from the seed's versionNum, else from the
    // version this program was built as, so it is settled before the package is named and signed.
    if (m_offeredVersion.isEmpty())
        m_offeredVersion = seed.clientVersion.value("versionNum").toString();
    if (m_offeredVersion.isEmpty())
        m_offeredVersion = QStringLiteral(QUENLOR_BUILD_VERSION);
    m_liveDir = QDir(options.dataDir).filePath(QStringLiteral("live"));
    {
        // The lists are assigned, not added to, so a start after stop() begins from the seed again
        // and the personal rooms appended below do not pile up.
        Zq::RMutexLocker lock(m_lock);
        m_dataDir = options.dataDir;
        m_callKey = callKey;
        m_users = seed.users;
        m_meetings = seed.meetings;
        m_records = seed.records;
        // Each user's personal conference is a meeting of its own kind.
        for (const RSeedUser &u : seed.users) {
            if (u.personalConference.isEmpty())
                continue;
            RSeedMeeting personal;
            // A number, as every conference's: the terminals read the
            // conference as a number and ask the call server for the
            // meeting by it ("p1001" read as 0, and the server refused the
            // owner's own ticket for it).
            personal.confId = text(kPersonalConferenceBase + u.suid);
            // The seed's own number for the room stays as second id and as invite code. For user
            // 1001 with "p1001", confId is 900001001, and meetingLocked() finds the room by
            // either.
            personal.thirdConfId = u.personalConference;
            personal.inviteCode = u.personalConference;
            personal.confName = u.nickname + QStringLiteral("'s meeting room");
            personal.owner = u.suid;
            personal.confCategory = 1;
            personal.permanentEnable = QStringLiteral("1");
            m_meetings.append(personal);
        }
    }
    // The update package: bytes of a known size whose digest the version
    // check announces; its route is the seed's relativePath, where
    // "{version}" names the offered version (a package's name says which
    // version it holds, whatever version the service is told to offer).
    m_package.clear();
    QString packagePath = seed.clientVersion.value("relativePath").toString();
    if (packagePath.contains(QLatin1String("{version}"))) {
        // Anchored whole: "$" alone would let a final line feed through.
        static const QRegularExpression plain(
            QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9._+-]+")));
        // The version becomes part of a path and of a file name, so a slash or ".." must not get
        // in: "5.2.1-beta+3" passes, while "5/2" and "1..2" are refused. A relativePath without
        // "{version}" skips this check.
        if (!plain.match(m_offeredVersion).hasMatch() ||
            m_offeredVersion.contains(QLatin1String(".."))) {
            error = QStringLiteral("the offered version \"%1\" may hold only letters, digits, "
                                   "'.', '_', '+' and '-'")
                        .arg(m_offeredVersion);
            // No server is open yet, so there is nothing to stop.
            return false;
        }
        packagePath.replace(QLatin1String("{version}"), m_offeredVersion);
    }
    m_packagePath = packagePath;
    if (!m_publisher.load(
            options.publisherKeyDir.isEmpty() ? options.dataDir : options.publisherKeyDir, error))
        return false;
    // Cleared along with the package above, so a start whose seed offers no package does not keep
    // the signature of an earlier run.
    m_packageSignature.clear();
    const int packageBytes = seed.clientVersion.value("packageBytes").toInt();
    // A relativePath that does not begin with "/" cannot match a request path here, and a missing
    // packageBytes reads as 0. In both cases no package is made and no route is added.
    if (packagePath.startsWith(QLatin1Char('/')) && packageBytes > 0) {
        // The client's package format, holding what an installed version
        // says of itself: the version file the version check and the About
        // box read, naming the offered version. It is as big as the seed
        // says, so that a download takes a while to watch.
        const QByteArray versionFile = QByteArray("[User]\nVersion=") + m_offeredVersion.toUtf8() +
                                       QByteArray("\nVersionSuffix=\n");
        m_package = makeUpdatePackage(
            {RUpdatePackageEntry{QStringLiteral("config/"), QByteArray(), '5', 0755},
             RUpdatePackageEntry{QStringLiteral("config/zqloginconfig.ini"), versionFile}},
            packageBytes);
        // Signed as what it is offered as: its name, version, size and digest.
        m_packageSignature = m_publisher.sign(packageStatement(
            QFileInfo(packagePath).fileName(), m_offeredVersion, m_package.size(),
            QString::fromLatin1(
                QCryptographicHash::hash(m_package, QCryptographicHash::Sha256).toHex())));
        // Added before the HTTP server exists, because handle() reads m_routes without a lock. The
        // route asks for no login.
        m_routes.insert(packagePath,
                        Route{false, [this](Call &) {
                                  Zq::Http::HttpResponse r;
                                  r.body = m_package.toStdString();
                                  r.headers = {{"Content-Type", "application/octet-stream"}};
                                  return r;
                              }});
    }
    // The push server knows clients only by their tokens, and this callback resolves them against
    // the same sessions as the REST calls, so one login serves both.
    m_push = new RPushServer([this](const QString &token) { return userOfToken(token); }, this);
    if (!m_push->listen(m_identity.certificatePem, m_identity.privateKeyPem, options.pushPort,
                        error)) {
        // m_http is still null here, so stop() only deletes the push server and leaves the address
        // file alone.
        stop();
        return false;
    }
    Zq::Http::HttpServer::Identity identity{m_identity.certificatePem, m_identity.privateKeyPem,
                                            m_identity.caPem};
    m_http = std::make_unique<Zq::Http::HttpServer>(identity, options.port);
    if (!m_http->listening()) {
        // The text is taken before stop(), which destroys the server that holds it.
        error =
            QStringLiteral("REST endpoint: %1").arg(QString::fromStdString(m_http->errorText()));
        stop();
        return false;
    }
    // The HTTP server gets a single handler for all paths; the choice between operations is made
    // in handle() from m_routes.
    m_http->setDefault([this](const HttpRequest &request) { return handle(request); });
    // Where the machine's call server finds the service to tell it its
    // scene's captions.
    {
        // QSaveFile puts the file in place only at commit(), so a reader finds the old address or
        // the new one, never part of one. A failure is logged and the service runs on, since only
        // the captions depend on this file.
        QSaveFile file(RServiceCaptions::addressFile(options.dataDir));
        if (!file.open(QIODevice::WriteOnly) || file.write(address().toUtf8() + '\n') < 0 ||
            !file.commit())
            rtraceLog(3, "RLocalService::start::the service's address not left in {0}",
                      options.dataDir.toStdString());
    }
    rtraceLog(2, "RLocalService::start::address:{0}, push:{1}", address().toStdString(),
              pushAddress().toStdString());
    return true;
}

void RLocalService::stop()
{
    // Done while m_http still exists, because address() is empty without it. If two services start
    // in turn on one data folder, the file names the second, and stopping the first leaves it
    // there.
    if (m_http) {
        // Taken away only when it still names this service.
        QString dataDir;
        {
            Zq::RMutexLocker lock(m_lock);
            dataDir = m_dataDir;
        }
        if (RServiceCaptions::address(dataDir) == address())
            QFile::remove(RServiceCaptions::addressFile(dataDir));
    }
    // The servers go in the reverse order of start(). Both pointers end up null, so a second
    // stop(), such as the destructor's after an explicit one, does nothing. Deleting m_push
    // directly also takes it off this object's list of children, so it is not deleted twice.
    m_http.reset();
    delete m_push;
    m_push = nullptr;
}

QString RLocalService::address() const
{
    return m_http ? QString::fromStdString(m_http->baseUrl()) : QString();
}

QString RLocalService::pushAddress() const
{
    return m_push ? m_push->address() : QString();
}

QString RLocalService::caFile() const
{
    return m_identity.caFile;
}

// An unknown token gives 0, which handle() takes as "not logged in"; no real user may therefore
// have the number 0.
std::int64_t RLocalService::userOfToken(const QString &token) const
{
    Zq::RMutexLocker lock(m_lock);
    return m_sessions.value(token, 0);
}

QString RLocalService::newToken() const
{
    // Four 32-bit words from the system's generator make 16 bytes, written as 32 hex digits. The
    // token means nothing until it is entered in m_sessions, which is not done here.
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex());
}

// Takes no lock itself, so the caller must hold m_lock and keep it for as long as it uses the
// result: the pointer leads into m_users and is good only while that list is unchanged. Null when
// no user has the number.
const RSeedUser *RLocalService::userLocked(std::int64_t suid) const
{
    for (const RSeedUser &u : m_users)
        if (u.suid == suid)
            return &u;
    return nullptr;
}

// confId may be either of a meeting's two ids, thirdConfId only the second. An empty argument is
// skipped, or it would match the first meeting that has no second id. The first match in list
// order wins. As with userLocked(), the caller holds m_lock, and appending to m_meetings may
// invalidate the pointer.
RSeedMeeting *RLocalService::meetingLocked(const QString &confId, const QString &thirdConfId)
{
    for (RSeedMeeting &m : m_meetings)
        if ((!confId.isEmpty() && (m.confId == confId || m.thirdConfId == confId)) ||
            (!thirdConfId.isEmpty() && m.thirdConfId == thirdConfId))
            return &m;
    return nullptr;
}

// handle() reads the table without a lock, so routes may be added only while no requests are being
// served.
void RLocalService::route(const char *path, bool needsLogin, Handler handler)
{
    m_routes.insert(QLatin1String(path), Route{needsLogin, std::move(handler)});
}

std::int64_t RLocalService::callerOf(const Call &call) const
{
    // The header is looked up by its lower-case name. When present it decides alone, even if its
    // token is unknown; the "token" parameter counts only without it.
    const auto it = call.request.headers.find("authorization");
    QString token =
        it == call.request.headers.end() ? call.value("token") : QString::fromStdString(it->second);
    // "Bearer ab12" becomes "ab12"; a header holding the bare token is taken as it is.
    if (token.startsWith(QLatin1String("Bearer ")))
        token = token.mid(7);
    return userOfToken(token.trimmed());
}

HttpResponse RLocalService::handle(const HttpRequest &request)
{
    const QString path = QString::fromStdString(request.path);
    // Stream names vary, so these paths are recognised by their beginning and ending and answered
    // before the table is searched.
    if (path.startsWith(QLatin1String("/live/")) && path.endsWith(QLatin1String(".ts")))
        return liveStream(path);
    const auto it = m_routes.constFind(path);
    if (it == m_routes.constEnd()) {
        rtraceLog(4, "RLocalService::handle::no operation at {0}", request.path);
        return HttpResponse::json(R"({"code":"404","isSuccess":false,"errorCode":404})", 404);
    }
    // suid starts at 0 and is set only for routes that need a login, so an open operation sees 0
    // even when the request carries a valid token.
    Call call{request, {}, 0};
    // The first byte of the body decides how it is read, not the Content-Type header.
    const bool json = !request.body.empty() && request.body.front() == '{';
    if (json) {
        if (!jsonParams(request.body, call.params)) {
            rtraceLog(4, "RLocalService::handle::malformed JSON body at {0}", request.path);
            return HttpResponse::json(
                R"({"code":"400","isSuccess":false,"errorCode":400,"des":"malformed request"})",
                400);
        }
    } else {
        // The query counts only when there is no body; the two are never merged, so a token in the
        // query of a request with a form body is not seen.
        call.params = formParams(request.body.empty() ? request.query : request.body);
    }
    // Comes after the parsing because the token may be one of the parameters.
    if (it->needsLogin) {
        call.suid = callerOf(call);
        if (call.suid == 0)
            return refusal(30001, QStringLiteral("token invalid"));
    }
    // An exception from a handler ends here: it is logged with the path, and the client gets the
    // plain 500 below without the exception's text.
    try {
        return it->handler(call);
    } catch (const std::exception &e) {
        rtraceLog(4, "RLocalService::handle::{0}: {1}", request.path, e.what());
    } catch (...) {
        rtraceLog(4, "RLocalService::handle::{0}: Unknown exception", request.path);
    }
    return HttpResponse::json(R"({"code":"500","isSuccess":false,"errorCode":500})", 500);
}

void RLocalService::addRoutes()
{
    // Every REST operation of the service: its path, whether it asks for a
    // login, and the member of its area's file that answers it. A path given
    // twice is answered by its last row.
    using S = RLocalService;
    constexpr bool kOpen = false;
    constexpr bool kLoggedIn = true;
    struct Row
    {
        const char *path;
        bool needsLogin;
        // std::function calls a member pointer with its first argument as the object, so a row can
        // hold either &S::member or a lambda that adds a fixed argument.
        std::function<HttpResponse(S &, Call &)> handler;
    };
    // A logged-in operation that is given its caller, the login handle()
    // has checked.
    const auto asUser = [](HttpResponse (S::*run)(Call &, std::int64_t)) {
        // Fits only rows marked kLoggedIn; on an open row the member would be given user 0.
        return [run](S &s, Call &c) { return (s.*run)(c, c.suid); };
    };
    const Row rows[] = {
        // ---- version, login and user (RLocalServiceUser.cpp) ----
        {"/api/version/get", kOpen, &S::serviceVersion},
        {"/api/v3/user/login", kOpen, [](S &s, Call &c) { return s.login(c, "companyID"); }},
        {"/api/v2/user/login", kOpen, [](S &s, Call &c) { return s.login(c, "companyID"); }},
        {"/api/v3/user/sendSmsCode", kOpen, &S::sendSmsCode},
        {"/api/v3/user/checkCertcode", kOpen, &S::checkCertCode},
        {"/api/v3/user/update", kLoggedIn, &S::updateUser},
        {"/api/v2/user/update", kLoggedIn, &S::updateUser},
        {"/api/v3/user/resetpwd", kLoggedIn, &S::resetPassword},
        {"/tolvane4/v1/version/checkversion", kOpen, &S::checkVersion},

        // ---- configuration (RLocalServiceConfig.cpp, RLocalServiceWaterMark.cpp,
        // RLocalServiceDeviceGroup.cpp, RLocalServiceRecords.cpp) ----
        {"/tolvane4/v1/clientconf/path", kOpen, &S::clientConfPath},
        {"/api/v3/company/config", kLoggedIn, &S::companyConfiguration},
        {"/api/v3/system/config", kOpen, &S::systemConfiguration},
        {"/api/v3/watermark/getWatermark", kLoggedIn, &S::watermark},
        {"/api/v3/dictionary/get", kLoggedIn, &S::dictionary},
        {"/api/v3/dictionary/info", kLoggedIn, &S::dictionaryInfo},
        {"/api/v3/confNotice/subscribe", kLoggedIn,
         [](S &s, Call &c) { return s.followNotices(c, true); }},
        {"/api/v3/confNotice/unsubscribe", kLoggedIn,
         [](S &s, Call &c) { return s.followNotices(c, false); }},
        {RServiceCaptions::route(), kOpen, &S::callServerCaption},
        {"/api/v3/deviceGroup/list", kLoggedIn, &S::deviceGroups},
        {"/api/v3/device/edge/getCompAllEdgeGroups", kLoggedIn, &S::edgeGroups},
        {"/api/v3/authority/get", kLoggedIn, &S::authority},

        // ---- address books and terminals (RLocalServiceAddressBooks.cpp) ----
        {"/api/v3/addrbook/list", kLoggedIn, &S::addressBooks},
        {"/api/v3/addrbook/getcount", kLoggedIn, &S::addressBookCount},
        {"/api/v3/addrbook/allGroups", kLoggedIn, &S::addressBookGroups},
        {"/api/v3/addrbook/allMembers", kLoggedIn, &S::addressBookMembers},
        {"/api/v3/addrbook/groupDev", kLoggedIn, &S::addressBookGroupChanges},
        {"/api/v3/addrbook/memberDev", kLoggedIn, &S::addressBookMemberChanges},
        {"/api/v3/addrbook/detail", kLoggedIn, &S::addressBookMember},
        {"/api/v3/addrbook/getroot", kLoggedIn, [](S &s, Call &c) { return s.bookLevel(c, true); }},
        {"/api/v3/addrbook/getgroup", kLoggedIn,
         [](S &s, Call &c) { return s.bookLevel(c, false); }},
        {"/api/v3/addrbook/subgroups", kLoggedIn, &S::addressBookSubgroups},
        {"/api/v3/addrbook/submembers", kLoggedIn, &S::addressBookSubmembers},
        {"/api/v3/terminal/allGroups", kLoggedIn, &S::terminalGroups},
        {"/api/v3/terminal/allRooms", kLoggedIn, &S::terminalRooms},
        {"/api/v3/terminal/groups", kLoggedIn,
         [](S &s, Call &c) { return s.terminalSubgroups(c, false); }},
        {"/api/v3/terminal/groupDev", kLoggedIn,
         [](S &s, Call &c) { return s.terminalSubgroups(c, true); }},
        {"/api/v3/terminal/rooms", kLoggedIn,
         [](S &s, Call &c) { return s.terminalSubrooms(c, false); }},
        {"/api/v3/terminal/roomDev", kLoggedIn,
         [](S &s, Call &c) { return s.terminalSubrooms(c, true); }},
        {"/api/v3/terminal/invite", kLoggedIn, &S::inviteTerminals},

        // ---- conferences (RLocalServiceMeetings.cpp) ----
        {"/api/v3/conference/list", kLoggedIn, &S::meetingList},
        {"/api/v3/conference/get", kLoggedIn, &S::meetingDetail},
        {"/api/v3/conference/create", kLoggedIn, &S::createMeeting},
        {"/api/v3/conference/update", kLoggedIn, &S::updateConference},
        {"/api/v3/conference/delete", kLoggedIn, &S::deleteMeeting},
        {"/api/v3/conference/startmeeting", kLoggedIn,
         [](S &s, Call &c) { return s.joinOrStart(c, true); }},
        {"/api/v2/conference/startmeeting", kLoggedIn,
         [](S &s, Call &c) { return s.joinOrStart(c, true); }},
        {"/api/v3/conference/joinmeeting", kLoggedIn,
         [](S &s, Call &c) { return s.joinOrStart(c, false); }},
        {"/api/v2/conference/joinmeeting", kLoggedIn,
         [](S &s, Call &c) { return s.joinOrStart(c, false); }},
        {"/api/v3/conference/haspwd", kLoggedIn, &S::meetingHasPassword},
        {"/api/v3/conference/exclusive", kLoggedIn, &S::personalMeetings},
        {"/api/v3/conference/invite", kLoggedIn, &S::invite},
        {"/api/v3/conference/inviteOnline", kLoggedIn, &S::invite},
        {"/api/v2/conference/inviteOnline", kLoggedIn, &S::invite},
        {"/v2/conference/invite", kLoggedIn, &S::invite},
        {"/api/v3/conference/getScheduleList", kLoggedIn, &S::scheduleList},

        // ---- recordings (RLocalServiceRecords.cpp) ----
        {"/api/v3/record/getRecordList", kLoggedIn, &S::ownRecordings},
        {"/api/v3/record/recordList", kLoggedIn, &S::sharedRecordings},
        {"/api/v3/record/signId", kLoggedIn, &S::recordSignId},
        {"/api/v3/record/createRecorder", kLoggedIn,
         [](S &s, Call &c) { return s.createRecorder(c.suid, c.value("recordId")); }},
        {"/api/v3/record/getPermission", kLoggedIn, &S::recordPermission},
        {"/api/v3/record/setPermission", kLoggedIn, &S::setRecordPermission},
        {"/api/v3/record/downloadRecord", kLoggedIn, &S::downloadRecord},

        // ---- lives (RLocalServiceLives.cpp) ----
        {"/api/v3/live/list", kLoggedIn, &S::liveList},
        {"/api/v3/live/streamAddr", kLoggedIn, &S::liveStreamAddress},

        // ---- audience and presidium (RLocalServiceAudience.cpp) ----
        {"/api/v3/audient/list", kLoggedIn, &S::audienceList},
        {"/api/v3/audient/askForPresidium", kLoggedIn,
         [](S &s, Call &c) { return s.raiseHand(c, true); }},
        {"/api/v3/audient/cancelForPresidium", kLoggedIn,
         [](S &s, Call &c) { return s.raiseHand(c, false); }},
        {"/api/v3/audient/acceptToPresidium", kLoggedIn,
         [](S &s, Call &c) { return s.answerHands(c, true); }},
        {"/api/v3/audient/refuseToPresidium", kLoggedIn,
         [](S &s, Call &c) { return s.answerHands(c, false); }},
        {"/api/v3/audient/getAskForPresidiumStatus", kLoggedIn, &S::askForPresidiumStatus},
        {"/api/v3/audient/setAskForPresidiumStatus", kLoggedIn, &S::setAskForPresidiumStatus},

        // ---- sign-in and polls (RLocalServiceSignVote.cpp, RLocalServicePollDelete.cpp),
        // each under both API prefixes ----
        {"/api/v3/sign/start", kLoggedIn, asUser(&S::startSignIn)},
        {"/api/sign/start", kLoggedIn, asUser(&S::startSignIn)},
        {"/api/v3/sign/stop", kLoggedIn, asUser(&S::stopSignIn)},
        {"/api/sign/stop", kLoggedIn, asUser(&S::stopSignIn)},
        {"/api/v3/sign/add", kLoggedIn, asUser(&S::signIn)},
        {"/api/sign/add", kLoggedIn, asUser(&S::signIn)},
        {"/api/v3/sign/list", kLoggedIn, asUser(&S::signInList)},
        {"/api/sign/list", kLoggedIn, asUser(&S::signInList)},
        {"/api/v3/sign/detail", kLoggedIn, asUser(&S::signInDetail)},
        {"/api/sign/detail", kLoggedIn, asUser(&S::signInDetail)},
        {"/api/v3/sign/getStatus", kLoggedIn, asUser(&S::signInStatus)},
        {"/api/sign/getStatus", kLoggedIn, asUser(&S::signInStatus)},
        {"/api/v3/vote/create_url", kLoggedIn, asUser(&S::pollCreateUrl)},
        {"/api/vote/create_url", kLoggedIn, asUser(&S::pollCreateUrl)},
        {"/api/v3/vote/list", kLoggedIn, asUser(&S::pollList)},
        {"/api/vote/list", kLoggedIn, asUser(&S::pollList)},
        {"/api/v3/vote/create", kLoggedIn, asUser(&S::createPoll)},
        {"/api/vote/create", kLoggedIn, asUser(&S::createPoll)},
        {"/api/v3/vote/start", kLoggedIn, asUser(&S::startPoll)},
        {"/api/vote/start", kLoggedIn, asUser(&S::startPoll)},
        {"/api/v3/vote/end", kLoggedIn, asUser(&S::endPoll)},
        {"/api/vote/end", kLoggedIn, asUser(&S::endPoll)},
        {"/api/v3/vote/answer", kLoggedIn, asUser(&S::answerPoll)},
        {"/api/vote/answer", kLoggedIn, asUser(&S::answerPoll)},
        {"/api/v3/vote/delete", kLoggedIn, asUser(&S::deletePoll)},
        {"/api/vote/delete", kLoggedIn, asUser(&S::deletePoll)},

        // ---- poll pages (RLocalServiceVotePages.cpp): HTML for the poll window's
        // web view, whose forms run the poll operations above ----
        {"/vote/page/create", kLoggedIn, &S::pollCreatePage},
        {"/vote/page/manage", kLoggedIn, &S::pollManagePage},
        {"/vote/page/vote", kLoggedIn, &S::pollVotePage},
    };
    // The handler is copied into each route because rows ends with this function. The captured
    // this stays valid, as the table is a member of the same object.
    for (const Row &row : rows)
        route(row.path, row.needsLogin,
              [this, handler = row.handler](Call &c) { return handler(*this, c); });
}
