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
using rlocalservice::ok;
using rlocalservice::refusal;

namespace {

constexpr int kMaxPage = 3000;

// The personal conferences' numbers: this plus the owner's user number,
// far from the seed's own conferences.
constexpr std::int64_t kPersonalConferenceBase = 900000000;

QString text(std::int64_t v)
{
    return QString::number(v);
}

double num(std::int64_t v)
{
    return static_cast<double>(v);
}

QString flag(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

bool formFlag(const QString &value)
{
    return value.toInt() != 0;
}

QList<std::int64_t> idsOf(const QString &list)
{
    QList<std::int64_t> out;
    for (const QString &part : list.split(',', Qt::SkipEmptyParts)) {
        bool okId = false;
        const std::int64_t id = part.trimmed().toLongLong(&okId);
        if (okId)
            out.append(id);
    }
    return out;
}

// Form bodies as the client writes them: "+" is a blank, "%XX" a byte.
QMap<QString, QString> formParams(const std::string &body)
{
    QByteArray bytes = QByteArray::fromStdString(body);
    bytes.replace('+', ' ');
    QMap<QString, QString> out;
    for (const QByteArray &pair : bytes.split('&')) {
        if (pair.isEmpty())
            continue;
        const int eq = pair.indexOf('=');
        const QByteArray key = eq < 0 ? pair : pair.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        out.insert(QString::fromUtf8(QByteArray::fromPercentEncoding(key)),
                   QString::fromUtf8(QByteArray::fromPercentEncoding(value)));
    }
    return out;
}

bool jsonParams(const std::string &body, QMap<QString, QString> &out)
{
    // One exact reading: clients send the 18-digit record and meeting ids as
    // numbers, which a reader of doubles would round.
    rapidjson::Document doc;
    doc.Parse(body.data(), body.size());
    if (doc.HasParseError() || !doc.IsObject())
        return false;
    for (auto m = doc.MemberBegin(); m != doc.MemberEnd(); ++m) {
        const QString key = QString::fromUtf8(m->name.GetString(), m->name.GetStringLength());
        const rapidjson::Value &v = m->value;
        if (v.IsString()) {
            out.insert(key, QString::fromUtf8(v.GetString(), v.GetStringLength()));
        } else if (v.IsInt64()) {
            out.insert(key, QString::number(v.GetInt64()));
        } else if (v.IsUint64()) {
            out.insert(key, QString::number(v.GetUint64()));
        } else if (v.IsNumber()) {
            // A fraction counts by its whole part; a number no 64-bit
            // integer holds is no parameter of ours and is left out.
            const double d = std::trunc(v.GetDouble());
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

bool sameText(const QString &a, const QString &b)
{
    // Comparing every byte, whatever the first difference, keeps the time
    // of a refusal from telling how much of a password was right.
    const QByteArray x = a.toUtf8();
    const QByteArray y = b.toUtf8();
    unsigned char diff = x.size() == y.size() ? 0 : 1;
    const int n = std::min(x.size(), y.size());
    for (int i = 0; i < n; ++i)
        diff |= static_cast<unsigned char>(x[i] ^ y[i]);
    return diff == 0;
}

struct Page
{
    int current = 1;
    int size = kMaxPage;
    int first = 0;
};

Page pageOf(const RLocalService::Call &call, int total)
{
    Page p;
    p.current = std::max(1, call.number("currentPage", 1));
    p.size = call.number("pageSize", kMaxPage);
    if (p.size <= 0 || p.size > kMaxPage)
        p.size = kMaxPage;
    const qint64 first = static_cast<qint64>(p.current - 1) * p.size;
    p.first = static_cast<int>(std::min<qint64>(first, total));
    return p;
}

std::int64_t bookTimestamp(const RSeedBook &book)
{
    std::int64_t t = 0;
    for (const RSeedGroup &g : book.groups)
        t = std::max(t, g.timestamp);
    for (const RSeedMember &m : book.members)
        t = std::max(t, m.timestamp);
    return t;
}

QJsonObject groupEntry(const RSeedGroup &g)
{
    return QJsonObject{{"id", num(g.id)},
                       {"parentId", num(g.parentId)},
                       {"name", g.name},
                       {"visibility", g.visibility},
                       {"status", 1},
                       {"orderNo", g.orderNo},
                       {"timestamp", num(g.timestamp)}};
}

// Members once per group they belong to, as the service lists them.
struct MemberLink
{
    const RSeedMember *member;
    std::int64_t groupId;
};

QList<MemberLink> linksOf(const RSeedBook &book, std::int64_t onlyGroup = -1)
{
    QList<MemberLink> out;
    for (const RSeedMember &m : book.members) {
        const QList<std::int64_t> groups = m.groups.isEmpty() ? QList<std::int64_t>{0} : m.groups;
        for (std::int64_t g : groups)
            if (onlyGroup < 0 || g == onlyGroup)
                out.append({&m, g});
    }
    return out;
}

QJsonObject memberEntry(const MemberLink &link, const QString &page)
{
    const RSeedMember &m = *link.member;
    return QJsonObject{{"id", num(m.id)},
                       {"groupId", num(link.groupId)},
                       {"name", m.name},
                       {"account", m.account},
                       {"phone", m.phone},
                       {"email", m.email},
                       {"sculptureUrl", ""},
                       {"createdata", ""},
                       {"currentPage", page},
                       {"invisible", 0},
                       {"type", m.type},
                       {"status", "1"},
                       {"timestamp", num(m.timestamp)},
                       {"orderno", m.orderNo},
                       {"visibility", 1}};
}

const RSeedBook *findBook(const RServiceSeed &seed, const QString &bookId)
{
    const std::int64_t id = bookId.toLongLong();
    if (id == seed.terminals.id && bookId == text(seed.terminals.id))
        return &seed.terminals;
    for (const RSeedBook &book : seed.books)
        if (book.id == id)
            return &book;
    return nullptr;
}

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
    QJsonObject o = meetingListEntry(m, chairman);
    for (const char *key : {"confType", "maxTerm", "startType", "confRate", "encryptAlg"})
        o.insert(key, QString::number(o.value(key).toInt()));
    for (const char *key :
         {"camaraAutoEnable", "autoRec", "audioEnable", "videoEnable", "anonymous"})
        o.insert(key, flag(o.value(key).toBool()));
    o.remove("micautoEnable");
    o.insert("micAutoEnable", flag(m.micAutoEnable));
    o.insert("watermarkEnable", m.watermarkEnable);
    o.insert("serverExtendJson", m.serverExtendJson);
    o.insert("endWithDate", m.endWithDate);
    return o;
}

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
    m.participants = idsOf(c.value("participants"));
    m.rooms = idsOf(c.value("rooms"));
}

QJsonObject switchSetting(int deflt = 0, int display = 1)
{
    return QJsonObject{{"display", display}, {"default", deflt}};
}

QJsonObject displaySetting(int display = 1)
{
    return QJsonObject{{"display", display}};
}

QJsonObject companyConfig(const RServiceSeed &seed)
{
    const QJsonObject meetingSwitches{{"micAutoEnable", switchSetting()},
                                      {"camaraAutoEnable", switchSetting()}};
    QJsonObject create;
    for (const char *key : {"permanentEnable", "confRate", "confType", "maxTerm", "maxAudientNum",
                            "micAutoEnable", "camaraAutoEnable", "autoRec", "videoSize",
                            "encryptAlg", "startType", "useEdgeServer", "watermarkEnable"})
        create.insert(key, switchSetting());
    for (const char *key : {"thirdConfId", "confPwd", "rooms", "participates", "sendMsg"})
        create.insert(key, displaySetting());
    create.insert("confAsr", QJsonObject{{"display", 0}, {"default", "cn"}});
    QJsonObject security;
    for (const char *key : {"account", "phone", "email", "duty"})
        security.insert(key, displaySetting());
    QJsonObject config{
        {"namePlatUrl", seed.company.value("namePlatUrl").toString()},
        {"isShowWatermarkSpan", "0"},
        {"isShowTranscription", "0"},
        {"configNoGroupDisplay", "0"},
        {"sysConfigConferenceInviteTemplate", ""},
        {"sysConfigConferenceDetailHideEnable", "1"},
        {"sysConfigPushOtherEnable", "0"},
        {"configConcurrencyCheckEnable", "0"},
        {"sysConfigVoteFlag", "0"},
        {"configAuthCapbility", QJsonObject{{"confAmount", "10"}}},
        // The company's invitation template and whether the
        // meeting's details are shown by it.
        {"confInviteTemplate", seed.company.value("confInviteTemplate").toString()},
        {"confDetailDisplayEnable", seed.company.value("confDetailDisplayEnable").toString("0")},
        {"beforeMeetingSettings", QJsonObject{{"startMeeting", meetingSwitches},
                                              {"joinMeeting", meetingSwitches},
                                              {"createMeeting", create}}},
        {"contactsSettings", QJsonObject{{"security", security}}},
        {"startExclusiveSettings", meetingSwitches}};
    // The company's in-meeting settings (the recording tip, the
    // transcription) as the seed gives them.
    if (seed.company.contains("inMeetingSettings"))
        config.insert("inMeetingSettings", seed.company.value("inMeetingSettings"));
    return config;
}

QString md5Hex(const QString &value)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(value.toUtf8(), QCryptographicHash::Md5).toHex());
}

} // namespace

RLocalService::RLocalService(QObject *parent)
    : QObject(parent)
{
    addRoutes();
    addSignVoteRoutes();
}

RLocalService::~RLocalService()
{
    stop();
}

bool RLocalService::start(const Options &options, QString &error)
{
    RServiceSeed seed;
    if (!RServiceSeed::load(options.seedPath, seed, error))
        return false;
    return start(options, seed, error);
}

bool RLocalService::start(const Options &options, const RServiceSeed &seed, QString &error)
{
    if (m_http) {
        error = QStringLiteral("the service already runs");
        return false;
    }
    if (!RServiceIdentity::ensure(options.dataDir, m_identity, error))
        return false;
    QByteArray callKey;
    if (!RCallTicket::ensureKey(options.dataDir, callKey, error))
        return false;
    m_seed = seed;
    m_offeredVersion = options.offeredVersion;
    if (m_offeredVersion.isEmpty())
        m_offeredVersion = seed.clientVersion.value("versionNum").toString();
    if (m_offeredVersion.isEmpty())
        m_offeredVersion = QStringLiteral(QUENLOR_BUILD_VERSION);
    m_liveDir = QDir(options.dataDir).filePath(QStringLiteral("live"));
    {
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
        if (!plain.match(m_offeredVersion).hasMatch() ||
            m_offeredVersion.contains(QLatin1String(".."))) {
            error = QStringLiteral("the offered version \"%1\" may hold only letters, digits, "
                                   "'.', '_', '+' and '-'")
                        .arg(m_offeredVersion);
            return false;
        }
        packagePath.replace(QLatin1String("{version}"), m_offeredVersion);
    }
    m_packagePath = packagePath;
    if (!m_publisher.load(
            options.publisherKeyDir.isEmpty() ? options.dataDir : options.publisherKeyDir, error))
        return false;
    m_packageSignature.clear();
    const int packageBytes = seed.clientVersion.value("packageBytes").toInt();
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
        m_routes.insert(packagePath,
                        Route{false, [this](Call &) {
                                  Zq::Http::HttpResponse r;
                                  r.body = m_package.toStdString();
                                  r.headers = {{"Content-Type", "application/octet-stream"}};
                                  return r;
                              }});
    }
    m_push = new RPushServer([this](const QString &token) { return userOfToken(token); }, this);
    if (!m_push->listen(m_identity.certificatePem, m_identity.privateKeyPem, options.pushPort,
                        error)) {
        stop();
        return false;
    }
    Zq::Http::HttpServer::Identity identity{m_identity.certificatePem, m_identity.privateKeyPem,
                                            m_identity.caPem};
    m_http = std::make_unique<Zq::Http::HttpServer>(identity, options.port);
    if (!m_http->listening()) {
        error =
            QStringLiteral("REST endpoint: %1").arg(QString::fromStdString(m_http->errorText()));
        stop();
        return false;
    }
    m_http->setDefault([this](const HttpRequest &request) { return handle(request); });
    // Where the machine's call server finds the service to tell it its
    // scene's captions.
    {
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

std::int64_t RLocalService::userOfToken(const QString &token) const
{
    Zq::RMutexLocker lock(m_lock);
    return m_sessions.value(token, 0);
}

QString RLocalService::newToken() const
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex());
}

const RSeedUser *RLocalService::userLocked(std::int64_t suid) const
{
    for (const RSeedUser &u : m_users)
        if (u.suid == suid)
            return &u;
    return nullptr;
}

RSeedMeeting *RLocalService::meetingLocked(const QString &confId, const QString &thirdConfId)
{
    for (RSeedMeeting &m : m_meetings)
        if ((!confId.isEmpty() && (m.confId == confId || m.thirdConfId == confId)) ||
            (!thirdConfId.isEmpty() && m.thirdConfId == thirdConfId))
            return &m;
    return nullptr;
}

void RLocalService::route(const char *path, bool needsLogin, Handler handler)
{
    m_routes.insert(QLatin1String(path), Route{needsLogin, std::move(handler)});
}

std::int64_t RLocalService::callerOf(const Call &call) const
{
    const auto it = call.request.headers.find("authorization");
    QString token =
        it == call.request.headers.end() ? call.value("token") : QString::fromStdString(it->second);
    if (token.startsWith(QLatin1String("Bearer ")))
        token = token.mid(7);
    return userOfToken(token.trimmed());
}

HttpResponse RLocalService::handle(const HttpRequest &request)
{
    const QString path = QString::fromStdString(request.path);
    if (path.startsWith(QLatin1String("/live/")) && path.endsWith(QLatin1String(".ts")))
        return liveStream(path);
    const auto it = m_routes.constFind(path);
    if (it == m_routes.constEnd()) {
        rtraceLog(4, "RLocalService::handle::no operation at {0}", request.path);
        return HttpResponse::json(R"({"code":"404","isSuccess":false,"errorCode":404})", 404);
    }
    Call call{request, {}, 0};
    const bool json = !request.body.empty() && request.body.front() == '{';
    if (json) {
        if (!jsonParams(request.body, call.params)) {
            rtraceLog(4, "RLocalService::handle::malformed JSON body at {0}", request.path);
            return HttpResponse::json(
                R"({"code":"400","isSuccess":false,"errorCode":400,"des":"malformed request"})",
                400);
        }
    } else {
        call.params = formParams(request.body.empty() ? request.query : request.body);
    }
    if (it->needsLogin) {
        call.suid = callerOf(call);
        if (call.suid == 0)
            return refusal(30001, QStringLiteral("token invalid"));
    }
    try {
        return it->handler(call);
    } catch (const std::exception &e) {
        rtraceLog(4, "RLocalService::handle::{0}: {1}", request.path, e.what());
    } catch (...) {
        rtraceLog(4, "RLocalService::handle::{0}: Unknown exception", request.path);
    }
    return HttpResponse::json(R"({"code":"500","isSuccess":false,"errorCode":500})", 500);
}

HttpResponse RLocalService::liveStream(const QString &path)
{
    const QString liveId = path.mid(6, path.size() - 9);
    bool known = false;
    for (const QJsonValue &v : m_seed.lives)
        known = known || QString::number(static_cast<qint64>(
                             v.toObject().value(QStringLiteral("liveId")).toDouble())) == liveId;
    if (!known || liveId.isEmpty())
        return HttpResponse::json(R"({"code":"404","isSuccess":false})", 404);

    // Made once per live and kept in the data folder: 30 s of the checkable
    // test picture and sound.
    constexpr int kSeconds = 30;
    const QString file = QDir(m_liveDir).filePath(liveId + QStringLiteral(".ts"));
    {
        Zq::RMutexLocker lock(m_liveLock);
        if (!QFileInfo::exists(file)) {
            QDir().mkpath(m_liveDir);
            mediagen::Options media;
            media.out = (file + QStringLiteral(".part.ts")).toStdString();
            media.width = 640;
            media.height = 360;
            media.seconds = kSeconds;
            std::string error;
            if (!mediagen::generate(media, error) ||
                !QFile::rename(QString::fromStdString(media.out), file)) {
                rtraceLog(4, "RLocalService::liveStream::{0}", error);
                QFile::remove(QString::fromStdString(media.out));
                return HttpResponse::json(R"({"code":"500","isSuccess":false})", 500);
            }
        }
    }
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return HttpResponse::json(R"({"code":"500","isSuccess":false})", 500);
    auto bytes = std::make_shared<std::string>(in.readAll().toStdString());
    HttpResponse response;
    response.raw = [bytes](const std::function<bool(const std::string &)> &write) {
        if (!write("HTTP/1.1 200 OK\r\nContent-Type: video/mp2t\r\nCache-Control: no-cache\r\n"
                   "Connection: close\r\n\r\n"))
            return;
        // A second ahead at once (the player's probe), then at the pace the
        // media plays, in packets of whole TS cells.
        const size_t perSecond = bytes->size() / kSeconds + 1;
        const size_t chunk = 188 * 32;
        size_t sent = 0;
        const auto begin = std::chrono::steady_clock::now();
        while (sent < bytes->size()) {
            const size_t n = std::min(chunk, bytes->size() - sent);
            if (!write(bytes->substr(sent, n)))
                return;
            sent += n;
            if (sent > perSecond) {
                const auto due = begin + std::chrono::microseconds(static_cast<long long>(
                                             (sent - perSecond) * 1e6 / double(perSecond)));
                std::this_thread::sleep_until(due);
            }
        }
    };
    return response;
}

HttpResponse RLocalService::login(Call &call, const char *companyKey)
{
    const QString account = call.value("account");
    const QString loginType = call.value("loginType");
    QString token;
    QJsonObject data;
    {
        Zq::RMutexLocker lock(m_lock);
        const RSeedUser *user = nullptr;
        for (const RSeedUser &u : m_users)
            if (u.account == account || (!u.phone.isEmpty() && u.phone == account))
                user = &u;
        bool accepted = false;
        if (user && loginType == QLatin1String("4"))
            accepted = !user->smsCode.isEmpty() && sameText(call.value("smsCode"), user->smsCode);
        else if (user && !loginType.isEmpty())
            accepted = !user->adDomain.isEmpty() && user->adDomain == call.value("adDomain") &&
                       sameText(call.value("pwd"), user->password);
        else if (user)
            accepted = sameText(call.value("pwd"), user->password);
        if (!accepted) {
            rtraceLog(2, "RLocalService::login::refused account {0}", account.toStdString());
            return refusal(30004, QStringLiteral("wrong account or password"));
        }
        token = newToken();
        m_sessions.insert(token, user->suid);
        data = QJsonObject{{"token", token},
                           {"nickname", user->nickname},
                           {"suid", num(user->suid)},
                           {"email", user->email},
                           {"phone", user->phone},
                           {"timestamp", QString::number(QDateTime::currentMSecsSinceEpoch())},
                           {"stServer", QJsonArray{pushAddress()}},
                           {companyKey, m_seed.company.value("id").toString()},
                           {"account", user->account},
                           {"exclusiveConf", user->personalConference},
                           {"hasEdgeGroup", false}};
        rtraceLog(2, "RLocalService::login::user:{0}", user->suid);
    }
    return answer(ok({{"data", data}}));
}

void RLocalService::addRoutes()
{
    // ---- version, login and user ----
    route("/api/version/get", false, [this](Call &) {
        return answer(ok({{"data", QJsonObject{{"version", "v3"}, {"addr", address()}}}}));
    });
    for (const char *path : {"/api/v3/user/login", "/api/v2/user/login"})
        route(path, false, [this](Call &c) { return login(c, "companyID"); });
    route("/api/v3/user/sendSmsCode", false, [](Call &c) {
        rtraceLog(2, "RLocalService::sendSmsCode::account {0}", c.value("account").toStdString());
        return answer(ok());
    });
    route("/api/v3/user/checkCertcode", false, [](Call &) { return answer(ok()); });
    for (const char *path : {"/api/v3/user/update", "/api/v2/user/update"})
        route(path, true, [this](Call &c) {
            Zq::RMutexLocker lock(m_lock);
            for (RSeedUser &u : m_users) {
                if (u.suid != c.suid)
                    continue;
                if (c.params.contains("nickname"))
                    u.nickname = c.value("nickname");
                if (c.params.contains("phone"))
                    u.phone = c.value("phone");
                if (c.params.contains("email"))
                    u.email = c.value("email");
                return answer(ok({{"token", c.value("token")},
                                  {"data", QJsonObject{{"email", u.email},
                                                       {"nickname", u.nickname},
                                                       {"phone", u.phone}}}}));
            }
            return refusal(30001, QStringLiteral("token invalid"));
        });
    route("/api/v3/user/resetpwd", true, [this](Call &c) {
        Zq::RMutexLocker lock(m_lock);
        for (RSeedUser &u : m_users) {
            if (u.suid != c.suid)
                continue;
            if (!sameText(c.value("oldPwd"), u.password))
                return answer(QJsonObject{
                    {"code", "30006"}, {"errorCode", 30006}, {"des", "wrong password"}});
            u.password = c.value("pwd");
            return answer(QJsonObject{{"code", "200"}, {"errorCode", 0}, {"des", ""}});
        }
        return refusal(30001, QStringLiteral("token invalid"));
    });

    route("/tolvane4/v1/version/checkversion", false, [this](Call &c) { return checkVersion(c); });

    // ---- configuration ----
    route("/tolvane4/v1/clientconf/path", false, [](Call &) {
        return answer(QJsonObject{{"isForce", "0"},
                                  {"codeDesc", ""},
                                  {"respCode", "200"},
                                  {"relativePath", ""},
                                  {"url", ""}});
    });
    route("/api/v3/company/config", true, [this](Call &) {
        return answer(ok({{"data", companyConfig(m_seed)}}));
    });
    route("/api/v3/system/config", false, [this](Call &c) {
        if (c.value("type") == QLatin1String("enableDeviceGroup"))
            return answer(ok({{"data", deviceGroupSetting()}}));
        const QJsonObject rules{{"minLength", 6},     {"maxLength", 32},    {"formatCheck", "0"},
                                {"inputCheck", "0"},  {"caseSensitive", 0}, {"continuous", 0},
                                {"continuousNum", 0}, {"others", ""}};
        return answer(ok({{"data", QJsonObject{{"configAdDomainEnable", "1"},
                                               {"configPasswordCheck", rules},
                                               {"configPlatformUrls", ""},
                                               {"configVoteFlag", "0"},
                                               {"sysConfigSignEnable", "0"},
                                               {"loginType", "0"}}}}));
    });
    route("/api/v3/watermark/getWatermark", true, [this](Call &) {
        return answer(ok({{"data", watermarkSetting()}}));
    });
    route("/api/v3/dictionary/get", true, [this](Call &c) {
        // The dial-out protocols a gateway offers, for the meeting's call
        // invitation, labelled in the asked language (Chinese unless "en").
        const QString g711 = c.value("i18n") == QLatin1String("en") ? QStringLiteral("G.711 A-law")
                                                                    : QStringLiteral("G.711 A律");
        const QJsonArray audio{QJsonObject{{"label", g711}, {"value", "g711"}, {"status", "1"}}};
        const QJsonArray video{QJsonObject{{"label", "H.264"}, {"value", "h264"}, {"status", "1"}}};
        return answer(
            ok({{"data", QJsonObject{{"confRepeat", m_seed.dictionary.value("confRepeat")},
                                     {"confAsr", m_seed.dictionary.value("confAsr")},
                                     {"audioProtocol", audio},
                                     {"videoProtocol", video}}}}));
    });
    route("/api/v3/dictionary/info", true, [this](Call &) {
        return answer(ok({{"data", m_seed.dictionary.value("info").toArray()}}));
    });
    // Conference notices (for example the speech-to-text stream) a client follows.
    for (const char *path : {"/api/v3/confNotice/subscribe", "/api/v3/confNotice/unsubscribe"})
        route(path, true, [this, path](Call &c) {
            Zq::RMutexLocker lock(m_lock);
            const RSeedMeeting *meeting = meetingLocked(c.value("confId"), QString());
            if (!meeting)
                return refusal(40004, QStringLiteral("no such meeting"));
            if (c.value("type") == QLatin1String("audioToText")) {
                QSet<std::int64_t> &followers = m_captionFollowers[meeting->confId];
                if (QByteArray(path).endsWith("/subscribe"))
                    followers.insert(c.suid);
                else
                    followers.remove(c.suid);
            }
            return answer(ok());
        });
    route(RServiceCaptions::route(), false, [this](Call &c) { return callServerCaption(c); });
    // The gateways and edge groups a meeting can call out through.
    route("/api/v3/deviceGroup/list", true, [](Call &) {
        const QJsonArray list{QJsonObject{{"id", "gw-1"}, {"name", "Local gateway"}}};
        return answer(ok({{"data", QJsonObject{{"list", list}}}}));
    });
    route("/api/v3/device/edge/getCompAllEdgeGroups", true, [](Call &) {
        return answer(
            ok({{"data", QJsonArray{QJsonObject{{"egId", "edge-1"}, {"egName", "Local edge"}}}}}));
    });
    route("/api/v3/authority/get", true, [](Call &) {
        const QJsonObject open{{"level", -1}, {"limit", -1}};
        return answer(
            ok({{"addrbook", QJsonObject{{"scope", 0}, {"sub", open}, {"upper", open}}}}));
    });

    // ---- address books, second generation ----
    route("/api/v3/addrbook/list", true, [this](Call &) {
        QJsonArray books;
        for (const RSeedBook &b : m_seed.books)
            books.append(QJsonObject{{"id", num(b.id)}, {"name", b.name}});
        return answer(ok({{"addrbooks", books}}));
    });
    route("/api/v3/addrbook/getcount", true, [this](Call &c) {
        const RSeedBook *book = findBook(m_seed, c.value("bookId"));
        if (!book)
            return refusal(40004, QStringLiteral("no such address book"));
        return answer(
            ok({{"bookId", c.value("bookId")},
                {"count", static_cast<int>(book->members.size())},
                {"list", QJsonArray{QJsonObject{{"type", 1},
                                                {"count", static_cast<int>(book->members.size())},
                                                {"invisibleAmount", 0}}}}}));
    });
    route("/api/v3/addrbook/allGroups", true, [this](Call &c) {
        const RSeedBook *book = findBook(m_seed, c.value("bookId"));
        if (!book)
            return refusal(40004, QStringLiteral("no such address book"));
        const int total = book->groups.size();
        const Page p = pageOf(c, total);
        QJsonArray list;
        for (int i = p.first; i < total && i < p.first + p.size; ++i)
            list.append(groupEntry(book->groups[i]));
        return answer(ok({{"data", QJsonObject{{"bookId", c.value("bookId")},
                                               {"total", total},
                                               {"pageSize", p.size},
                                               {"currentPage", p.current},
                                               {"timestamp", num(bookTimestamp(*book))},
                                               {"list", list}}}}));
    });
    route("/api/v3/addrbook/allMembers", true, [this](Call &c) {
        const RSeedBook *book = findBook(m_seed, c.value("bookId"));
        if (!book)
            return refusal(40004, QStringLiteral("no such address book"));
        const QList<MemberLink> links = linksOf(*book);
        const int total = links.size();
        const Page p = pageOf(c, total);
        QJsonArray list;
        for (int i = p.first; i < total && i < p.first + p.size; ++i)
            list.append(memberEntry(links[i], QString::number(p.current)));
        return answer(ok({{"data", QJsonObject{{"bookId", c.value("bookId")},
                                               {"total", total},
                                               {"pageSize", p.size},
                                               {"currentPage", p.current},
                                               {"timestamp", num(bookTimestamp(*book))},
                                               {"list", list}}}}));
    });
    route("/api/v3/addrbook/groupDev", true, [this](Call &c) {
        const RSeedBook *book = findBook(m_seed, c.value("bookId"));
        if (!book)
            return refusal(40004, QStringLiteral("no such address book"));
        const std::int64_t since = c.value("timestamp").toLongLong();
        QJsonArray list;
        for (const RSeedGroup &g : book->groups)
            if (g.timestamp > since)
                list.append(groupEntry(g));
        return answer(ok({{"timestamp", num(bookTimestamp(*book))},
                          {"data", QJsonObject{{"requestTimestamp", num(since)},
                                               {"bookId", c.value("bookId")},
                                               {"list", list}}}}));
    });
    route("/api/v3/addrbook/memberDev", true, [this](Call &c) {
        const RSeedBook *book = findBook(m_seed, c.value("bookId"));
        if (!book)
            return refusal(40004, QStringLiteral("no such address book"));
        const std::int64_t since = c.value("timestamp").toLongLong();
        QList<MemberLink> changed;
        for (const MemberLink &l : linksOf(*book))
            if (l.member->timestamp > since)
                changed.append(l);
        const int total = changed.size();
        const Page p = pageOf(c, total);
        QJsonArray list;
        for (int i = p.first; i < total && i < p.first + p.size; ++i)
            list.append(memberEntry(changed[i], QString::number(p.current)));
        return answer(ok({{"timestamp", num(bookTimestamp(*book))},
                          {"data", QJsonObject{{"requestTimestamp", num(since)},
                                               {"bookId", c.value("bookId")},
                                               {"total", total},
                                               {"currentPage", QString::number(p.current)},
                                               {"list", list}}}}));
    });
    route("/api/v3/addrbook/detail", true, [this](Call &c) {
        const RSeedBook *book = findBook(m_seed, c.value("bookId"));
        const std::int64_t id = c.value("id").toLongLong();
        const std::function<const RSeedBook *()> anyBook = [&]() -> const RSeedBook * {
            for (const RSeedBook &b : m_seed.books)
                for (const RSeedMember &m : b.members)
                    if (m.id == id)
                        return &b;
            return nullptr;
        };
        if (!book)
            book = anyBook();
        for (const RSeedMember &m : book ? book->members : QList<RSeedMember>()) {
            if (m.id != id)
                continue;
            QJsonArray groups;
            for (std::int64_t g : m.groups)
                for (const RSeedGroup &group : book->groups)
                    if (group.id == g)
                        groups.append(QJsonObject{{"id", num(group.id)},
                                                  {"pid", num(group.parentId)},
                                                  {"name", group.name}});
            return answer(ok({{"detail", QJsonObject{{"id", text(m.id)},
                                                     {"name", m.name},
                                                     {"phone", m.phone},
                                                     {"email", m.email},
                                                     {"account", m.account},
                                                     {"duty", m.duty},
                                                     {"groups", groups}}}}));
        }
        return refusal(40004, QStringLiteral("no such member"));
    });

    // ---- address books, first generation (the walk group by group) ----
    auto rootOrGroup = [this](Call &c, bool root) {
        const RSeedBook *book = findBook(m_seed, c.value("bookId"));
        if (!book)
            return refusal(40004, QStringLiteral("no such address book"));
        const std::int64_t group = root ? 0 : c.value("groupId").toLongLong();
        QJsonArray groups;
        for (const RSeedGroup &g : book->groups)
            if (g.parentId == group)
                groups.append(QJsonObject{{"id", num(g.id)}, {"name", g.name}});
        QJsonArray members;
        for (const MemberLink &l : linksOf(*book, group))
            members.append(QJsonObject{{"id", num(l.member->id)},
                                       {"name", l.member->name},
                                       {"type", l.member->type},
                                       {"phone", l.member->phone},
                                       {"email", l.member->email},
                                       {"account", l.member->account}});
        return answer(ok({{"groupId", text(group)}, {"groups", groups}, {"members", members}}));
    };
    route("/api/v3/addrbook/getroot", true,
          [rootOrGroup](Call &c) { return rootOrGroup(c, true); });
    route("/api/v3/addrbook/getgroup", true,
          [rootOrGroup](Call &c) { return rootOrGroup(c, false); });
    // Children of one group of a book, and the members of one group.
    auto subgroups = [](const RSeedBook &book, Call &c, bool changedOnly) {
        const std::int64_t group = c.value("groupId").toLongLong();
        const std::int64_t since = c.value("timestamp").toLongLong();
        QJsonArray list;
        for (const RSeedGroup &g : book.groups)
            if (changedOnly ? g.timestamp > since : g.parentId == group)
                list.append(groupEntry(g));
        return answer(ok({{"timestamp", num(bookTimestamp(book))},
                          {"data", QJsonObject{{"groupId", text(group)}, {"list", list}}}}));
    };
    auto submembers = [](const RSeedBook &book, Call &c, bool changedOnly) {
        const std::int64_t group = c.value("groupId").toLongLong();
        const std::int64_t since = c.value("timestamp").toLongLong();
        QJsonArray list;
        for (const MemberLink &l : linksOf(book, changedOnly ? -1 : group))
            if (!changedOnly || l.member->timestamp > since)
                list.append(memberEntry(l, "1"));
        return answer(
            ok({{"timestamp", num(bookTimestamp(book))},
                {"data",
                 QJsonObject{{"groupId", text(group)}, {"currentPage", "1"}, {"list", list}}}}));
    };
    route("/api/v3/addrbook/subgroups", true, [this, subgroups](Call &c) {
        const RSeedBook *book = findBook(m_seed, c.value("bookId"));
        return book ? subgroups(*book, c, false)
                    : refusal(40004, QStringLiteral("no such address book"));
    });
    route("/api/v3/addrbook/submembers", true, [this, submembers](Call &c) {
        const RSeedBook *book = findBook(m_seed, c.value("bookId"));
        return book ? submembers(*book, c, false)
                    : refusal(40004, QStringLiteral("no such address book"));
    });

    // ---- terminals ----
    route("/api/v3/terminal/allGroups", true, [this](Call &c) {
        const RSeedBook &book = m_seed.terminals;
        const int total = book.groups.size();
        const Page p = pageOf(c, total);
        QJsonArray list;
        for (int i = p.first; i < total && i < p.first + p.size; ++i)
            list.append(groupEntry(book.groups[i]));
        return answer(ok({{"data", QJsonObject{{"total", total},
                                               {"currentPage", p.current},
                                               {"timestamp", num(bookTimestamp(book))},
                                               {"list", list}}}}));
    });
    route("/api/v3/terminal/allRooms", true, [this](Call &c) {
        const RSeedBook &book = m_seed.terminals;
        const QList<MemberLink> links = linksOf(book);
        const int total = links.size();
        const Page p = pageOf(c, total);
        QJsonArray list;
        for (int i = p.first; i < total && i < p.first + p.size; ++i)
            list.append(memberEntry(links[i], QString::number(p.current)));
        return answer(ok({{"data", QJsonObject{{"total", total},
                                               {"currentPage", p.current},
                                               {"timestamp", num(bookTimestamp(book))},
                                               {"list", list}}}}));
    });
    route("/api/v3/terminal/groups", true,
          [this, subgroups](Call &c) { return subgroups(m_seed.terminals, c, false); });
    route("/api/v3/terminal/groupDev", true,
          [this, subgroups](Call &c) { return subgroups(m_seed.terminals, c, true); });
    route("/api/v3/terminal/rooms", true,
          [this, submembers](Call &c) { return submembers(m_seed.terminals, c, false); });
    route("/api/v3/terminal/roomDev", true,
          [this, submembers](Call &c) { return submembers(m_seed.terminals, c, true); });
    route("/api/v3/terminal/invite", true, [](Call &) { return answer(ok()); });

    // ---- conferences ----
    route("/api/v3/conference/list", true, [this](Call &c) {
        QJsonArray list;
        Zq::RMutexLocker lock(m_lock);
        for (const RSeedMeeting &m : m_meetings) {
            if (m.confCategory == 1)
                continue; // personal conferences have an operation of their own
            if (m.owner != c.suid && !m.participants.contains(c.suid))
                continue;
            const RSeedUser *owner = userLocked(m.owner);
            list.append(meetingListEntry(m, owner ? owner->nickname : QString()));
        }
        return answer(ok({{"data", QJsonObject{{"list", list}}}}));
    });
    route("/api/v3/conference/get", true, [this](Call &c) {
        Zq::RMutexLocker lock(m_lock);
        RSeedMeeting *m = meetingLocked(c.value("confId"), QString());
        if (!m)
            return refusal(40004, QStringLiteral("no such meeting"));
        const RSeedUser *owner = userLocked(m->owner);
        QJsonObject data = meetingDetailEntry(*m, owner ? owner->nickname : QString());
        QJsonArray participants;
        for (std::int64_t id : m->participants) {
            const RSeedUser *u = userLocked(id);
            participants.append(QJsonObject{{"suid", num(id)},
                                            {"nickname", u ? u->nickname : QString()},
                                            {"thirdUid", ""},
                                            {"type", 1}});
        }
        QJsonArray rooms;
        for (std::int64_t id : m->rooms) {
            QString name;
            for (const RSeedMember &r : m_seed.terminals.members)
                if (r.id == id)
                    name = r.name;
            rooms.append(
                QJsonObject{{"suid", num(id)}, {"nickname", name}, {"thirdUid", ""}, {"type", 2}});
        }
        data.insert("participates", participants);
        data.insert("rooms", rooms);
        return answer(ok({{"data", data}}));
    });
    route("/api/v3/conference/create", true, [this](Call &c) { return createMeeting(c); });
    route("/api/v3/conference/update", true, [this](Call &c) { return updateConference(c); });
    route("/api/v3/conference/delete", true, [this](Call &c) {
        Zq::RMutexLocker lock(m_lock);
        for (int i = 0; i < m_meetings.size(); ++i) {
            if (m_meetings[i].confId != c.value("confId") || m_meetings[i].confCategory == 1)
                continue;
            if (m_meetings[i].owner != c.suid)
                return refusal(40003, QStringLiteral("not the meeting's owner"));
            m_meetings.removeAt(i);
            return answer(ok());
        }
        return refusal(40004, QStringLiteral("no such meeting"));
    });
    for (const char *path : {"/api/v3/conference/startmeeting", "/api/v2/conference/startmeeting"})
        route(path, true, [this](Call &c) { return joinOrStart(c, true); });
    for (const char *path : {"/api/v3/conference/joinmeeting", "/api/v2/conference/joinmeeting"})
        route(path, true, [this](Call &c) { return joinOrStart(c, false); });
    route("/api/v3/conference/haspwd", true, [this](Call &c) {
        Zq::RMutexLocker lock(m_lock);
        const RSeedMeeting *m = meetingLocked(c.value("confId"), c.value("thirdConfId"));
        if (!m)
            return refusal(40004, QStringLiteral("no such meeting"));
        return answer(
            ok({{"hasPwd", m->confPwd.isEmpty() ? 0 : 1}, {"confId", m->confId}, {"token", ""}}));
    });
    route("/api/v3/conference/exclusive", true, [this](Call &c) {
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
    });
    for (const char *path : {"/api/v3/conference/invite", "/api/v3/conference/inviteOnline",
                             "/api/v2/conference/inviteOnline", "/v2/conference/invite"})
        route(path, true, [this](Call &c) { return invite(c); });
    route("/api/v3/conference/getScheduleList", true, [this](Call &) {
        return answer(ok({{"data", QJsonObject{{"list", m_seed.schedules}}}}));
    });

    // ---- recordings ----
    auto recordEntry = [](const RSeedRecord &r, const QString &nick) {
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
    };
    route("/api/v3/record/getRecordList", true, [this, recordEntry](Call &c) {
        Zq::RMutexLocker lock(m_lock);
        takeCallServerRecordingsLocked();
        QList<const RSeedRecord *> own;
        for (const RSeedRecord &r : m_records)
            if (r.owner == c.suid)
                own.append(&r);
        const int total = own.size();
        Page p;
        p.current = std::max(1, c.number("pageCurrent", 1));
        p.size = std::clamp(c.number("pageSize", 1000), 1, 1000);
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
    });
    route("/api/v3/record/recordList", true, [this](Call &c) {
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
        return answer(ok({{"data", QJsonObject{{"total", total},
                                               {"pageSize", size},
                                               {"currentPage", current},
                                               {"list", list}}}}));
    });
    route("/api/v3/record/signId", true, [this](Call &) {
        return answer(ok({{"data", QJsonObject{{"signId", newToken()}}}}));
    });
    route("/api/v3/record/createRecorder", true,
          [this](Call &c) { return createRecorder(c.suid, c.value("recordId")); });
    route("/api/v3/record/getPermission", true, [this](Call &c) {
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
    });
    route("/api/v3/record/setPermission", true, [this](Call &c) {
        Zq::RMutexLocker lock(m_lock);
        for (RSeedRecord &r : m_records) {
            if (r.recordId != c.value("recordId"))
                continue;
            if (r.owner != c.suid)
                return refusal(40003, QStringLiteral("not the recording's owner"));
            r.sharedWith = idsOf(c.value("userIds"));
            return answer(ok());
        }
        return refusal(40004, QStringLiteral("no such recording"));
    });
    route("/api/v3/record/downloadRecord", true, [this](Call &c) {
        Zq::RMutexLocker lock(m_lock);
        for (const RSeedRecord &r : m_records)
            if (r.taskId == c.value("taskId") &&
                (r.owner == c.suid || r.sharedWith.contains(c.suid))) {
                HttpResponse file;
                file.body = "recording " + r.recordId.toStdString() + "\n";
                file.headers = {{"Content-Type", "application/octet-stream"}};
                return file;
            }
        return HttpResponse::json(R"({"code":"404","isSuccess":false})", 404);
    });

    // ---- lives ----
    // A seed live's address on this service when the seed gives a path.
    auto streamAddress = [this](const QJsonObject &l) {
        const QString addr = l.value("streamAddr").toString();
        return addr.startsWith(QLatin1Char('/')) ? address() + addr : addr;
    };
    route("/api/v3/live/list", true, [this, streamAddress](Call &c) {
        QJsonArray list;
        for (const QJsonValue &v : m_seed.lives) {
            const QJsonObject l = v.toObject();
            // The chairman as a person reads it: the owner's name, the id
            // only for an owner the seed does not know.
            const QString ownerId = l.value("owner").toVariant().toString();
            QString chairman = ownerId;
            {
                Zq::RMutexLocker lock(m_lock);
                const RSeedUser *owner = userLocked(ownerId.toLongLong());
                if (owner && !owner->nickname.isEmpty())
                    chairman = owner->nickname;
            }
            list.append(QJsonObject{
                {"confId", l.value("confId").toDouble()},
                {"serviceType", 1},
                {"thirdConfId", l.value("thirdConfId").toString()},
                {"subject", l.value("subject").toString()},
                {"livePwd", l.value("livePwd").toString()},
                {"chairman", chairman},
                {"synopsis", ""},
                {"liveId", l.value("liveId").toDouble()},
                {"streamAddr", streamAddress(l)},
                {"watchRelatedAddr",
                 QStringLiteral("/portal/live/watch.html?liveId=") +
                     QString::number(static_cast<qint64>(l.value("liveId").toDouble()))},
                {"isPublic", l.value("livePwd").toString().isEmpty() ? 1 : 0},
                {"startTime", l.value("startTime").toString()},
                {"watchAddr", ""}});
        }
        return answer(ok({{"token", c.value("token")}, {"data", QJsonObject{{"list", list}}}}));
    });
    route("/api/v3/live/streamAddr", true, [this, streamAddress](Call &c) {
        for (const QJsonValue &v : m_seed.lives) {
            const QJsonObject l = v.toObject();
            if (QString::number(static_cast<qint64>(l.value("confId").toDouble())) !=
                c.value("confId"))
                continue;
            const QString liveId =
                QString::number(static_cast<qint64>(l.value("liveId").toDouble()));
            // The client proves it knows the live password by its digest.
            if (c.value("signId") != md5Hex(liveId + "_" + l.value("livePwd").toString()))
                return refusal(40005, QStringLiteral("wrong live password"));
            return answer(ok({{"data", QJsonObject{{"streamAddr", streamAddress(l)}}}}));
        }
        return refusal(40004, QStringLiteral("no such live"));
    });

    // ---- audience and presidium (RLocalServiceAudience.cpp) ----
    addAudienceRoutes();
}

HttpResponse RLocalService::createMeeting(Call &c)
{
    Zq::RMutexLocker lock(m_lock);
    // A number the user typed is the meeting's, however short; one that is
    // not all digits or names a meeting already there is refused. Without
    // one the service assigns its own.
    const QString typed = c.value("thirdConfId");
    if (!typed.isEmpty()) {
        bool digits = typed.size() <= 20;
        for (const QChar ch : typed)
            digits = digits && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
        if (!digits)
            return refusal(40001, QStringLiteral("bad meeting number"));
        if (meetingLocked(QString(), typed) || meetingLocked(typed, QString()))
            return refusal(40007, QStringLiteral("meeting number in use"));
    }
    // A conference is found by either number: a typed number taken before
    // is never some later meeting's conference number.
    while (meetingLocked(QString::number(m_nextMeeting), QString()))
        ++m_nextMeeting;
    RSeedMeeting m;
    m.confId = QString::number(m_nextMeeting);
    m.thirdConfId = typed.isEmpty()
                        ? QStringLiteral("8002%1").arg(m_nextMeeting, 4, 10, QLatin1Char('0'))
                        : typed;
    ++m_nextMeeting;
    applySchedule(m, c);
    m.owner = c.suid;
    m.inviteCode = m.thirdConfId;
    m.createTime = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    m_meetings.append(m);
    rtraceLog(2, "RLocalService::create::meeting {0} by {1}", m.confId.toStdString(), c.suid);
    return answer(ok({{"data", QJsonObject{{"thirdConfId", m.thirdConfId},
                                           {"confId", m.confId},
                                           {"inviteCode", m.inviteCode}}}}));
}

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
        applySchedule(*m, c);
        return answer(ok({{"data", QJsonObject{{"thirdConfId", m->thirdConfId},
                                               {"inviteCode", m->inviteCode}}}}));
    }
    RSeedMeeting *m = meetingLocked(QString(), c.value("thirdConfId"));
    if (!m)
        return refusal(40004, QStringLiteral("no such meeting"));
    if (m->owner != c.suid)
        return refusal(40003, QStringLiteral("not the meeting's owner"));
    if (c.params.contains("confName"))
        m->confName = c.value("confName");
    if (c.params.contains("confCategory"))
        m->confCategory = c.number("confCategory", m->confCategory);
    return answer(ok({{"token", ""}}));
}

HttpResponse RLocalService::joinOrStart(Call &c, bool start)
{
    Zq::RMutexLocker lock(m_lock);
    RSeedMeeting *m = meetingLocked(c.value("confId"), c.value("thirdConfId"));
    if (!m)
        return refusal(40004, QStringLiteral("no such meeting"));
    const bool owner = m->owner == c.suid;
    if (!owner && !m->confPwd.isEmpty() && !sameText(c.value("confPwd"), m->confPwd))
        return refusal(40005, QStringLiteral("wrong meeting password"));
    if (start)
        m->hasStarted = true;
    noteAttendeeLocked(m->confId, c.suid);
    const RSeedUser *user = userLocked(c.suid);
    QJsonArray relays;
    for (const QString &relay : m_seed.relayMcInfos)
        relays.append(relay);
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
    QJsonObject withCall = conference;
    // With the machine's call server running, the terminal meets the
    // others there, admitted by a ticket for this meeting and user.
    const QString callServer = callServerAddressLocked();
    if (!callServer.isEmpty()) {
        RCallTicket::Claims claims;
        claims.confId = m->confId;
        claims.suid = c.suid;
        claims.chair = owner;
        claims.name = user ? user->nickname : QString();
        claims.expires = QDateTime::currentSecsSinceEpoch() + RCallTicket::kLifetimeSeconds;
        withCall.insert("callServer", callServer);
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

QString RLocalService::callServerAddressLocked() const
{
    // Only a call server that still runs, on this machine, is handed out: a
    // file left by one that died would send every join to a dead address
    // instead of the meeting program's own loopback.
    const QString address = RCallServerAddress::running(m_dataDir);
    if (address.isEmpty() && QFileInfo::exists(RCallTicket::addressFile(m_dataDir)))
        rtraceLog(2,
                  "RLocalService::callServer::{0} is left by a call server that no longer "
                  "runs, or holds no address; joins go without one",
                  RCallTicket::addressFile(m_dataDir).toStdString());
    return address;
}

HttpResponse RLocalService::checkVersion(Call &c)
{
    // Only the Linux client's package is offered; the seed says which.
    if (c.value("clientType") != QLatin1String("linux") || m_seed.clientVersion.isEmpty())
        return answer(QJsonObject{{"respCode", "404"}, {"codeDesc", "no version for the client"}});
    QJsonObject version;
    for (auto it = m_seed.clientVersion.constBegin(); it != m_seed.clientVersion.constEnd(); ++it)
        if (it.key() != QLatin1String("packageBytes"))
            version.insert(it.key(), it.value());
    version.insert("versionNum", m_offeredVersion);
    version.insert("relativePath", m_packagePath);
    // The seed may give the release notes per language ("en", "cn"): the
    // request's "i18n" picks them, English when it names no other.
    const QJsonValue notes = m_seed.clientVersion.value("updateLog");
    if (notes.isObject()) {
        const QJsonObject byLanguage = notes.toObject();
        const QString language = c.value("i18n");
        version.insert("updateLog", byLanguage.contains(language)
                                        ? byLanguage.value(language).toString()
                                        : byLanguage.value("en").toString());
    }
    version.insert("packageSize", QString::number(m_package.size()));
    version.insert("packageSha256",
                   QString::fromLatin1(
                       QCryptographicHash::hash(m_package, QCryptographicHash::Sha256).toHex()));
    if (!m_packageSignature.isEmpty())
        version.insert("packageSignature", QString::fromLatin1(m_packageSignature.toBase64()));
    return answer(QJsonObject{{"respCode", "200"}, {"codeDesc", ""}, {"version", version}});
}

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
        invited = idsOf(c.value("participants"));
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
        push = QJsonDocument(
                   QJsonObject{{"type", "InviteToMeeting"}, {"content", content}, {"data", data}})
                   .toJson(QJsonDocument::Compact);
    }
    if (m_push)
        for (std::int64_t suid : invited)
            m_push->push(suid, push);
    return answer(ok());
}
