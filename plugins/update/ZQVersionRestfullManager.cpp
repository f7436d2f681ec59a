/*
 * Carries a version check from form body to parsed record. checkVersion() encodes the body and
 * hands a POST request to the base class; the JSON reply comes to parseReply(), which lets
 * parseVersionInfo() fill a ZQVersionInfo inside the QVariant. The free functions keep no state,
 * so building the body and reading a reply both work without a network.
 */
#include "plugins/update/ZQVersionRestfullManager.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/corelib/RLog.h"

#include <QDebug>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QUrl>

void ZQVersionInfo::clear()
{
    versionNum.clear();
    downloadUrl.clear();
    updateLog.clear();
    releaseDate.clear();
    relativePath.clear();
    isForce = false;
    hasPlatInd = false;
    packageSize = -1;
    packageSha256.clear();
    packageSignature.clear();
}

QString clientPlatform()
{
    return QStringLiteral("linux");
}

// For version "1.2", client "A&B", company "X" and English the body is
// versionNum=1.2&clientInd=A%26B&clientType=linux&companyID=X&i18n=en.
QByteArray buildCheckVersionQuery(const QString &versionNum, const QString &clientInd,
                                  const QString &companyID, bool chinese)
{
    // Each value encoded on its own: an "&" or "=" in a company name stays
    // inside its value.
    const auto pair = [](const char *key, const QString &value) {
        return QByteArray(key) + '=' + QUrl::toPercentEncoding(value);
    };
    return pair("versionNum", versionNum) + '&' + pair("clientInd", clientInd) + '&' +
           pair("clientType", clientPlatform()) + '&' + pair("companyID", companyID) + '&' +
           pair("i18n", chinese ? QStringLiteral("cn") : QStringLiteral("en"));
}

namespace {

// Only JSON strings count: a missing key, a null or a bare number gives an empty text. A respCode
// sent as the number 200 is therefore not the "200" tested below.
QString textOf(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString() : QString();
}

// "1" is true; "0", an empty text and words such as "true" are false, because toInt() gives 0 for
// them.
bool flagOf(const QJsonObject &o, const char *key)
{
    return textOf(o, key).toInt() != 0;
}

} // namespace

int parseVersionInfo(const QJsonDocument &reply, QVariant &value)
{
    if (!reply.isObject())
        return 1;
    const QJsonObject root = reply.object();
    const QString code = textOf(root, "respCode");
    if (code != QLatin1String("200")) {
        bool ok = false;
        const int number = code.toInt(&ok, 10);
        // Codes such as "0" or "abc" become -1, since returning 0 would read as success. On each
        // failure value is left untouched.
        return ok && number != 0 ? number : -1;
    }
    // A missing version object reads as an empty one: the result is still 0, with empty texts and
    // a packageSize of -1.
    const QJsonObject v = root.value(QLatin1String("version")).toObject();
    ZQVersionInfo info;
    info.versionNum = textOf(v, "versionNum");
    info.downloadUrl = textOf(v, "downloadUrl");
    info.downloadwithStartFuncUrl = textOf(v, "downloadwithStartFuncUrl");
    info.updateLog = textOf(v, "updateLog");
    info.relativePath = textOf(v, "relativePath");
    info.releaseDate = textOf(v, "releaseDate");
    info.unSupportInfo = textOf(v, "unSupportInfo");
    info.isForce = flagOf(v, "isForce");
    // A key that is absent reads as Undefined in Qt, not Null, so it leaves this true.
    info.hasPlatInd = !v.value(QLatin1String("platInd")).isNull();
    info.platInd = textOf(v, "platInd");
    info.isIndMatch = flagOf(v, "isIndMatch");
    info.isVerSupport = flagOf(v, "isVerSupport");
    info.isPlatMix = flagOf(v, "isPlatMix");
    info.canLogin = flagOf(v, "canLogin");
    bool sized = false;
    // "1048576" is taken as it is; "12MB", "-5" or a missing size becomes -1, so an unknown size
    // is never mistaken for an empty package.
    const qint64 size = textOf(v, "packageSize").toLongLong(&sized);
    info.packageSize = sized && size >= 0 ? size : -1;
    info.packageSha256 = textOf(v, "packageSha256").toLower();
    // Strict base64: a signature with stray characters is none.
    const QByteArray::FromBase64Result signature = QByteArray::fromBase64Encoding(
        textOf(v, "packageSignature").toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (signature)
        info.packageSignature = *signature;
    value = QVariant::fromValue(info);
    return 0;
}

ZQVersionRestfullManager::ZQVersionRestfullManager(QObject *parent)
    // Released once read (a reply kept until the manager went was a leak per
    // check), and traced as the plug-in's checks always were.
    : ZQRestfullManager(parent, eReleaseAfterRead, eReleaseTraced)
    , m_isChinese(Lomadex::getAppLanguageIsChinese(QStringLiteral("davevo.ini")))
{
    // Lets the record also travel by value through queued connections.
    qRegisterMetaType<ZQVersionInfo>("ZQVersionInfo");
}

ZQVersionRestfullManager::~ZQVersionRestfullManager() = default;

// The language sent is the one read when this manager was made; a later change needs a new
// manager.
void ZQVersionRestfullManager::checkVersion(const QString &url, const QString &versionNum,
                                            const QString &clientInd, const QString &companyID)
{
    const QByteArray body = buildCheckVersionQuery(versionNum, clientInd, companyID, m_isChinese);
    qDebug() << "%%%%%%%%%%%%%%byte:" << body;
    rtraceLog(2, "ZQVersionRestfullManager::checkVersion restful:{0}", body.toStdString());
    const bool secure = url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    QNetworkRequest request{QUrl(url, QUrl::TolerantMode)};
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded"));
    auto *restful = new ZQ::ZQRestfulRequest(
        request, QNetworkAccessManager::PostOperation, body,
        secure ? ZQ::ZQRestfulRequest::eRestfulSecure : ZQ::ZQRestfulRequest::eRestfulPlain, this);
    restful->setAutoResend(true);
    // The class name is needed: the local variable request hides the base's method of that name.
    ZQRestfullManager::request(restful);
}

// Listeners get the same kCheckRefused for each failure; the exact code goes only to the caller,
// as the return value.
int ZQVersionRestfullManager::parseReply(const QJsonDocument &reply, QVariant &value)
{
    const int result = parseVersionInfo(reply, value);
    // A refusal is a failure the user must hear of, not silence.
    if (result != 0)
        Q_EMIT signal_failuer(kCheckRefused);
    return result;
}
