/*
 * Turns typed requests and results into JSON payload text and back. Each toJosonString overload
 * fills a content object and hands it to write, which adds the type name and returns the text,
 * still without frame tags. On the way in, the fromJsonString overload that takes a payload comes
 * first: it splits off the type, which tells the caller which other overload fits the content.
 * Member names are literals repeated in writer and reader, so a rename must be made in both. Apart
 * from the constant type names, nothing is kept between calls.
 */
#include "platform/ipc/IPCSerialize.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QStringList>
#include <QVariant>

#include <cmath>
#include <limits>

namespace {

// These texts travel as "type", so both ends must agree on them letter for letter. They are built
// during static initialisation, whose order between source files is not fixed, so static
// initialisers elsewhere must not use them.
const QString g_initialize = QStringLiteral("initialize");
const QString g_startMeeting = QStringLiteral("startMeeting");
const QString g_joinMeeting = QStringLiteral("joinMeeting");
const QString g_endMeeting = QStringLiteral("endMeeting");
const QString g_leaveMeeting = QStringLiteral("leaveMeeting");
const QString g_quitModule = QStringLiteral("quitModule");
const QString g_inviteUser = QStringLiteral("inviteUser");
const QString g_logoutPushServer = QStringLiteral("logoutPushServer");
const QString g_changeVideoFontSize = QStringLiteral("changeVideoFontSize");
const QString g_changeVideoFontColor = QStringLiteral("changeVideoFontColor");
const QString g_changeVideoBackgroundColor = QStringLiteral("changeVideoBackgroundColor");
const QString g_setRoomPollDurationTime = QStringLiteral("setRoomPollDurationTime");
const QString g_showSettingPage = QStringLiteral("showSettingPage");
const QString g_setAccount = QStringLiteral("setAccount");
const QString g_setCustomConfig = QStringLiteral("setCustomConfig");
const QString g_setFunctionConfig = QStringLiteral("setFunctionConfig");
const QString g_joinMeetingCallback = QStringLiteral("joinMeetingCallback");
const QString g_leaveMeetingCallback = QStringLiteral("leaveMeetingCallback");
const QString g_endMeetingCallback = QStringLiteral("endMeetingCallback");
const QString g_showInviteWgtCallback = QStringLiteral("showInviteWgtCallback");
const QString g_pushServerRecvMsgCallback = QStringLiteral("pushServerRecvMsgCallback");
const QString g_pushServerIsConnectedCallback = QStringLiteral("pushServerIsConnectedCallback");
const QString g_cancelAppQuitConferenceCallback = QStringLiteral("cancelAppQuitConferenceCallback");
const QString g_joinMeetingWaitingCallback = QStringLiteral("joinMeetingWaitingCallback");

// Takes the bytes as UTF-8. Bytes that are not valid UTF-8 become replacement characters and do
// not survive a round trip.
QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

// A number is not converted to text: both {"appId": 42} and a missing appId give an empty string.
std::string bytes(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString().toStdString() : std::string();
}

// Only a JSON true or false counts; 1, "true", null and a missing key all give the fallback.
bool flag(const QJsonObject &o, const char *key, bool fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isBool() ? v.toBool() : fallback;
}

// A whole number within [low, high], else the fallback.
qint64 whole(const QJsonValue &v, qint64 low, qint64 high, qint64 fallback)
{
    // True for any JSON number, whole or not; a missing key, null or the text "5" stops here.
    if (!v.isDouble())
        return fallback;
    // The variant shows how Qt holds the number. As an integer it keeps all 64 bits, while a
    // double would round 9007199254740993 to 9007199254740992.
    const QVariant variant = v.toVariant();
    qint64 n = 0;
    if (variant.type() == QVariant::LongLong || variant.type() == QVariant::Int ||
        variant.type() == QVariant::ULongLong) {
        bool ok = false;
        n = variant.toLongLong(&ok);
        if (!ok)
            return fallback;
    } else {
        const double d = v.toDouble();
        // Lets 3.0 through as 3 and turns away 2.5. The bound of 9.2e18 lies just below 2^63
        // (about 9.223e18), so the cast that follows stays within qint64, where an out-of-range
        // one would be undefined behaviour.
        if (!std::isfinite(d) || std::floor(d) != d || d < -9.2e18 || d > 9.2e18)
            return fallback;
        n = static_cast<qint64>(d);
    }
    // A number out of range is replaced, not clamped: 3000000000 read through int32 gives 0, not
    // 2147483647.
    return n < low || n > high ? fallback : n;
}

// Gives 0 for a missing, mistyped, fractional or too large number, so a caller cannot tell these
// from a real 0.
int int32(const QJsonObject &o, const char *key)
{
    return static_cast<int>(whole(o.value(QLatin1String(key)), std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max(), 0));
}

// Covers the whole signed range, so negative numbers come through; a caller that needs an unsigned
// id has to check the sign itself.
qint64 int64(const QJsonObject &o, const char *key)
{
    return whole(o.value(QLatin1String(key)), std::numeric_limits<qint64>::min(),
                 std::numeric_limits<qint64>::max(), 0);
}

// Every writer ends here. QJsonObject keeps its members sorted by key, so the text starts with
// "content" and "type" follows, whatever the order of the inserts.
QString write(const QString &type, const QJsonObject &content)
{
    QJsonObject payload;
    payload.insert(QStringLiteral("type"), type);
    payload.insert(QStringLiteral("content"), content);
    QByteArray json = QJsonDocument(payload).toJson(QJsonDocument::Compact);
    // "<" and ">" occur in JSON only inside strings, where their escapes
    // mean the same: no text carried can form a frame tag.
    json.replace('<', "\\u003c");
    json.replace('>', "\\u003e");
    return QString::fromUtf8(json);
}

// Holds a single value under "data", where the one-value readers look for it, so that the content
// is an object for these messages too.
QJsonObject data(const QJsonValue &value)
{
    QJsonObject o;
    o.insert(QStringLiteral("data"), value);
    return o;
}

// Writes into an object the caller already has, so the result members lie side by side with the
// room members and the plain result reader can read both kinds of message.
void putResult(QJsonObject &o, const zqpaas::RResult &result)
{
    o.insert(QStringLiteral("bSuccess"), result.bSuccess);
    o.insert(QStringLiteral("iErrorCode"), result.iErrorCode);
    o.insert(QStringLiteral("strErrorReason"), text(result.strErrorReason));
}

} // namespace

// Each key refers to a string above and copies nothing. The wire text does not always follow the
// key's name: KEY_PUSHSERVERMESSAGECB stands for "pushServerRecvMsgCallback".
const QString &IPCSerialize::KEY_INITIALIZE = g_initialize;
const QString &IPCSerialize::KEY_STARTMEETING = g_startMeeting;
const QString &IPCSerialize::KEY_JOINMEETING = g_joinMeeting;
const QString &IPCSerialize::KEY_ENDMEETING = g_endMeeting;
const QString &IPCSerialize::KEY_LEAVEMEETING = g_leaveMeeting;
const QString &IPCSerialize::KEY_QUITMODULE = g_quitModule;
const QString &IPCSerialize::KEY_INVITEUSER = g_inviteUser;
const QString &IPCSerialize::KEY_LOGOUTPUSHSERVER = g_logoutPushServer;
const QString &IPCSerialize::KEY_CHANGEVIDEOFONTSIZE = g_changeVideoFontSize;
const QString &IPCSerialize::KEY_CHANGEVIDEOFONTCOLOR = g_changeVideoFontColor;
const QString &IPCSerialize::KEY_CHANGEVIDEOBACKGROUNDCOLOR = g_changeVideoBackgroundColor;
const QString &IPCSerialize::KEY_SETROOMPOLLDURATIONTIME = g_setRoomPollDurationTime;
const QString &IPCSerialize::KEY_SHOWSETTINGPAGE = g_showSettingPage;
const QString &IPCSerialize::KEY_SETACCOUNT = g_setAccount;
const QString &IPCSerialize::KEY_SETCUSTOMCONFIG = g_setCustomConfig;
const QString &IPCSerialize::KEY_SETFUNCTIONCONFIG = g_setFunctionConfig;
const QString &IPCSerialize::KEY_JOINMEETINGCB = g_joinMeetingCallback;
const QString &IPCSerialize::KEY_LEAVEMEETINGCB = g_leaveMeetingCallback;
const QString &IPCSerialize::KEY_EDNMEETINGCB = g_endMeetingCallback;
const QString &IPCSerialize::KEY_SHOWINVITEWGTCB = g_showInviteWgtCallback;
const QString &IPCSerialize::KEY_PUSHSERVERMESSAGECB = g_pushServerRecvMsgCallback;
const QString &IPCSerialize::KEY_PUSHSERVERISCONNECTEDCB = g_pushServerIsConnectedCallback;
const QString &IPCSerialize::KEY_CANCELAPPQUITCONFERENCECB = g_cancelAppQuitConferenceCallback;
const QString &IPCSerialize::KEY_JOINMEETINGWAITINGCB = g_joinMeetingWaitingCallback;

// Still carries an empty content object: {"content":{},"type":"quitModule"}.
QString IPCSerialize::toJosonString(const QString &type)
{
    return write(type, QJsonObject());
}

QString IPCSerialize::toJosonString(const QString &type, const QString &value)
{
    return write(type, data(value));
}

QString IPCSerialize::toJosonString(const QString &type, int value)
{
    return write(type, data(value));
}

// A bare string literal passed as the value lands here and sends true, because a pointer converts
// to bool ahead of any conversion to QString. Text has to be passed as a QString.
QString IPCSerialize::toJosonString(const QString &type, bool value)
{
    return write(type, data(value));
}

// The object goes one level down, under "data", unlike the records below, whose members lie
// directly in the content.
QString IPCSerialize::toJosonString(const QString &type, const QJsonObject &object)
{
    return write(type, data(object));
}

// The HexArgb form keeps the alpha, which the default form of name() leaves out: red at alpha 128
// is sent as "#80ff0000".
QString IPCSerialize::toJosonString(const QString &type, const QColor &colour)
{
    return write(type, data(colour.name(QColor::HexArgb)));
}

// The members go straight into the content without "data", so only the matching reader with five
// targets finds them.
QString IPCSerialize::toJosonString(const QString &type, int x, int y, int w, int h, bool visible)
{
    QJsonObject o;
    o.insert(QStringLiteral("x"), x);
    o.insert(QStringLiteral("y"), y);
    o.insert(QStringLiteral("w"), w);
    o.insert(QStringLiteral("h"), h);
    o.insert(QStringLiteral("visible"), visible);
    return write(type, o);
}

// An empty list gives an empty string, which appendList reads back as no entries.
QString IPCSerialize::listText(const std::list<int> &values)
{
    QStringList parts;
    for (int v : values)
        parts.append(QString::number(v));
    return parts.join(QLatin1Char(','));
}

void IPCSerialize::appendList(const QString &listText, std::list<int> &values)
{
    // Splitting an empty string yields one empty part, which would add a 0 to the list.
    if (listText.isEmpty())
        return;
    for (const QString &part : listText.split(QLatin1Char(','))) {
        bool ok = false;
        // A part that is no decimal int, or is too large for one, still takes its place as 0, so
        // the later entries keep their positions.
        const int v = part.toInt(&ok, 10);
        values.push_back(ok ? v : 0);
    }
}

// Each list travels as one string, users 3 and 5 as "3,5". The reader accepts only a string there
// and passes over a JSON array.
QString IPCSerialize::toJosonString(const QString &type, std::list<int> users, int mode,
                                    std::list<int> types)
{
    QJsonObject o;
    o.insert(QStringLiteral("listUserId"), listText(users));
    o.insert(QStringLiteral("inviteMode"), mode);
    o.insert(QStringLiteral("inviteType"), listText(types));
    return write(type, o);
}

QString IPCSerialize::toJosonString(const QString &type, const zqpaas::Configuration &c)
{
    QJsonObject o;
    o.insert(QStringLiteral("appId"), text(c.appId));
    o.insert(QStringLiteral("companyId"), text(c.companyId));
    o.insert(QStringLiteral("secretKey"), text(c.secretKey));
    // The cast picks the qint64 constructor. QJsonValue has none for unsigned 64-bit numbers, and
    // such an argument would be ambiguous.
    o.insert(QStringLiteral("userId"), static_cast<qint64>(c.userId));
    o.insert(QStringLiteral("domains"), text(c.domains));
    o.insert(QStringLiteral("proxyDomains"), text(c.proxyDomains));
    o.insert(QStringLiteral("token"), text(c.token));
    o.insert(QStringLiteral("clientType"), c.clientType);
    o.insert(QStringLiteral("proxyCompanyId"), text(c.proxyCompanyId));
    o.insert(QStringLiteral("domainVersion"), text(c.domainVersion));
    o.insert(QStringLiteral("linkType"), text(c.linkType));
    o.insert(QStringLiteral("appVer"), text(c.appVer));
    o.insert(QStringLiteral("appendInfo"), text(c.appendInfo));
    o.insert(QStringLiteral("bUserProDomain"), c.bUserProDomain);
    o.insert(QStringLiteral("bEdgeGroup"), c.bEdgeGroup);
    o.insert(QStringLiteral("bSupportSever6"), c.bSupportSever6);
    o.insert(QStringLiteral("userName"), text(c.userName));
    return write(type, o);
}

QString IPCSerialize::toJosonString(const QString &type, const QString &roomId,
                                    const zqpaas::RoomConfiguration &r, bool asReturn)
{
    QJsonObject o;
    o.insert(QStringLiteral("roomId"), roomId);
    o.insert(QStringLiteral("roomPwd"), text(r.roomPwd));
    o.insert(QStringLiteral("userName"), text(r.userName));
    o.insert(QStringLiteral("companyId"), text(r.companyId));
    o.insert(QStringLiteral("enableVideo"), r.enableVideo);
    o.insert(QStringLiteral("enableAudio"), r.enableAudio);
    o.insert(QStringLiteral("isMute"), r.isMute);
    o.insert(QStringLiteral("isDisAudioDev"), r.isDisAudioDev);
    o.insert(QStringLiteral("isCameraOn"), r.isCameraOn);
    o.insert(QStringLiteral("enableRec"), r.enableRec);
    o.insert(QStringLiteral("isProScreen"), r.isProScreen);
    o.insert(QStringLiteral("encodeType"), r.encodeType);
    // An ordinary request has no "show" member at all; isReturnRequest takes its absence as false.
    if (asReturn)
        o.insert(QStringLiteral("show"), true);
    return write(type, o);
}

QString IPCSerialize::toJosonString(const QString &type, const zqpaas::RResult &result)
{
    QJsonObject o;
    putResult(o, result);
    return write(type, o);
}

// Result and room share one flat content object, so a new room member must not reuse the name
// bSuccess, iErrorCode or strErrorReason: a later insert under the same key replaces the earlier
// value.
QString IPCSerialize::toJosonString(const QString &type, const zqpaas::RResult &result,
                                    const zqpaas::RRoomInfo &room)
{
    QJsonObject o;
    putResult(o, result);
    o.insert(QStringLiteral("roomId"), text(room.roomId));
    o.insert(QStringLiteral("confId"), text(room.confId));
    o.insert(QStringLiteral("roomName"), text(room.roomName));
    o.insert(QStringLiteral("startTime"), text(room.startTime));
    o.insert(QStringLiteral("endTime"), text(room.endTime));
    o.insert(QStringLiteral("companyId"), text(room.companyId));
    o.insert(QStringLiteral("isAudience"), room.isAudience);
    o.insert(QStringLiteral("isWaitArea"), room.isWaitArea);
    o.insert(QStringLiteral("userId"), static_cast<qint64>(room.userId));
    o.insert(QStringLiteral("bHaveEncrypt"), room.bHaveEncrypt);
    return write(type, o);
}

QString IPCSerialize::toJosonString(const QString &type, const zqpaas::RPAASCustomConfig &c)
{
    QJsonObject o;
    o.insert(QStringLiteral("titleBarName"), text(c.titleBarName));
    o.insert(QStringLiteral("titleBarName_En"), text(c.titleBarName_En));
    o.insert(QStringLiteral("titleIcon"), text(c.titleIcon));
    return write(type, o);
}

QString IPCSerialize::toJosonString(const QString &type, const zqpaas::RPAASFunctionConfig &c)
{
    QJsonObject o;
    o.insert(QStringLiteral("realtimeSubtitle"), text(c.realtimeSubtitle));
    return write(type, o);
}

// The target is written in every case, so a default the caller set beforehand is replaced by 0
// when "data" is missing or mistyped. The bool reader does the same with false.
void IPCSerialize::fromJsonString(const QJsonObject &content, int &value)
{
    value = int32(content, "data");
}

void IPCSerialize::fromJsonString(const QJsonObject &content, bool &value)
{
    value = flag(content, "data", false);
}

void IPCSerialize::fromJsonString(const QJsonObject &content, QString &value)
{
    const QJsonValue v = content.value(QStringLiteral("data"));
    value = v.isString() ? v.toString() : QString();
}

// Anything but an object under "data" gives an empty object.
void IPCSerialize::fromJsonString(const QJsonObject &content, QJsonObject &object)
{
    object = content.value(QStringLiteral("data")).toObject();
}

// A missing value or a text that names no colour gives an invalid QColor, which the caller can
// detect with isValid(). The nine-character "#80ff0000" is read with its alpha first, as the
// writer sends it.
void IPCSerialize::fromJsonString(const QJsonObject &content, QColor &colour)
{
    const QJsonValue v = content.value(QStringLiteral("data"));
    colour = v.isString() ? QColor(v.toString()) : QColor();
}

// Each member is checked on its own: {"x": 10, "w": 640.5} gives x 10, w 0 and visible false, so
// one bad member does not spoil the others.
void IPCSerialize::fromJsonString(const QJsonObject &content, int &x, int &y, int &w, int &h,
                                  bool &visible)
{
    x = int32(content, "x");
    y = int32(content, "y");
    w = int32(content, "w");
    h = int32(content, "h");
    visible = flag(content, "visible", false);
}

// The lists are not cleared: users already holding 1 becomes 1, 3, 5 after reading "3,5". The
// mode, in contrast, is overwritten.
void IPCSerialize::fromJsonString(const QJsonObject &content, std::list<int> &users, int &mode,
                                  std::list<int> &types)
{
    const QJsonValue u = content.value(QStringLiteral("listUserId"));
    if (u.isString())
        appendList(u.toString(), users);
    mode = int32(content, "inviteMode");
    const QJsonValue t = content.value(QStringLiteral("inviteType"));
    if (t.isString())
        appendList(t.toString(), types);
}

void IPCSerialize::fromJsonString(const QJsonObject &o, zqpaas::Configuration &c)
{
    c.appId = bytes(o, "appId");
    c.companyId = bytes(o, "companyId");
    c.secretKey = bytes(o, "secretKey");
    // Read whole: ids above 2^31 are real ids, not zero.
    const qint64 id = int64(o, "userId");
    // The sign is checked before the cast, which would turn -1 into 18446744073709551615. A
    // negative id reads as 0, just like a missing one.
    c.userId = id < 0 ? 0 : static_cast<std::uint64_t>(id);
    c.domains = bytes(o, "domains");
    c.proxyDomains = bytes(o, "proxyDomains");
    c.token = bytes(o, "token");
    c.clientType = int32(o, "clientType");
    c.proxyCompanyId = bytes(o, "proxyCompanyId");
    c.domainVersion = bytes(o, "domainVersion");
    c.linkType = bytes(o, "linkType");
    c.appVer = bytes(o, "appVer");
    c.appendInfo = bytes(o, "appendInfo");
    c.bUserProDomain = flag(o, "bUserProDomain", false);
    c.bEdgeGroup = flag(o, "bEdgeGroup", false);
    c.bSupportSever6 = flag(o, "bSupportSever6", false);
    c.userName = bytes(o, "userName");
}

void IPCSerialize::fromJsonString(const QJsonObject &o, QString &roomId,
                                  zqpaas::RoomConfiguration &r)
{
    roomId = QString::fromStdString(bytes(o, "roomId"));
    r.roomPwd = bytes(o, "roomPwd");
    r.userName = bytes(o, "userName");
    r.companyId = bytes(o, "companyId");
    // The defaults are not uniform: enableVideo, enableAudio and isCameraOn count as on when
    // missing or mistyped, the other flags as off. The writer above sends all of them, so this
    // matters for content that lacks some.
    r.enableVideo = flag(o, "enableVideo", true);
    r.enableAudio = flag(o, "enableAudio", true);
    r.isMute = flag(o, "isMute", false);
    r.isDisAudioDev = flag(o, "isDisAudioDev", false);
    r.isCameraOn = flag(o, "isCameraOn", true);
    r.enableRec = flag(o, "enableRec", false);
    r.isProScreen = flag(o, "isProScreen", false);
    r.encodeType = int32(o, "encodeType");
}

// Looks only at the mark. The room reader does not report it, so a caller has to ask here as well
// to tell a return from a new entry.
bool IPCSerialize::isReturnRequest(const QJsonObject &o)
{
    return flag(o, "show", false);
}

// Without a readable bSuccess the result counts as failed, possibly with iErrorCode 0, so success
// must be judged by the flag and not by the code.
void IPCSerialize::fromJsonString(const QJsonObject &o, zqpaas::RResult &result)
{
    result.bSuccess = flag(o, "bSuccess", false);
    result.iErrorCode = int32(o, "iErrorCode");
    result.strErrorReason = bytes(o, "strErrorReason");
}

void IPCSerialize::fromJsonString(const QJsonObject &o, zqpaas::RResult &result,
                                  zqpaas::RRoomInfo &room)
{
    // Reads the result members from the same object as the room members that follow.
    fromJsonString(o, result);
    room.roomId = bytes(o, "roomId");
    room.confId = bytes(o, "confId");
    room.roomName = bytes(o, "roomName");
    room.startTime = bytes(o, "startTime");
    room.endTime = bytes(o, "endTime");
    room.companyId = bytes(o, "companyId");
    room.isAudience = flag(o, "isAudience", false);
    room.isWaitArea = flag(o, "isWaitArea", false);
    // Unlike the id in Configuration, this one has no sign check and is assigned as read.
    room.userId = int64(o, "userId");
    room.bHaveEncrypt = flag(o, "bHaveEncrypt", false);
}

// A member left out empties its field, so a partial config clears what it does not mention instead
// of keeping the old text.
void IPCSerialize::fromJsonString(const QJsonObject &o, zqpaas::RPAASCustomConfig &c)
{
    c.titleBarName = bytes(o, "titleBarName");
    c.titleBarName_En = bytes(o, "titleBarName_En");
    c.titleIcon = bytes(o, "titleIcon");
}

void IPCSerialize::fromJsonString(const QJsonObject &o, zqpaas::RPAASFunctionConfig &c)
{
    c.realtimeSubtitle = bytes(o, "realtimeSubtitle");
}

// Since unreadable text leaves type as it was, a caller that reuses its variables should clear
// type first, or the previous message's type would seem to have come again.
void IPCSerialize::fromJsonString(const QString &payload, QString &type, QJsonObject &content)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(payload.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || doc.isNull())
        return;
    // Valid JSON that is not an object, such as [1], is not treated as unreadable: it goes on with
    // an empty object, so type is set to empty and content stays as it was.
    const QJsonObject top = doc.isObject() ? doc.object() : QJsonObject();
    const QJsonValue t = top.value(QStringLiteral("type"));
    type = t.isString() ? t.toString() : QString();
    // Once a type is there, a missing or non-object "content" replaces the target with an empty
    // object, from which the other readers give their defaults.
    if (!type.isEmpty())
        content = top.value(QStringLiteral("content")).toObject();
}
