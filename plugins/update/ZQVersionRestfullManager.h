#pragma once

#include "foundation/rest/ZQRestfullManager.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QMetaType>
#include <QString>
#include <QVariant>

// The service's answer to a version check.
struct ZQVersionInfo
{
    QString versionNum;
    QString downloadUrl;
    QString updateLog;
    QString releaseDate;
    QString relativePath;
    bool isForce = false;
    QString platInd;
    bool isIndMatch = false;
    bool isVerSupport = false;
    bool isPlatMix = false;
    bool canLogin = false;
    QString downloadwithStartFuncUrl;
    QString unSupportInfo;
    // False only when the service says "platInd": null.
    bool hasPlatInd = false;
    // What the package must be before anything installs it: its size in
    // bytes (-1 when the service did not say) and its SHA-256 in hex.
    qint64 packageSize = -1;
    QString packageSha256;
    // The publisher's detached signature of the package's statement
    // (PackageSignature); empty when the service gave none that decodes.
    QByteArray packageSignature;

    ZQVersionInfo() { clear(); }
    void clear();
};
Q_DECLARE_METATYPE(ZQVersionInfo)

// The platform this client asks for ("linux").
QString clientPlatform();

// The version check's form body: versionNum, clientInd, clientType,
// companyID and i18n, each value percent-encoded.
QByteArray buildCheckVersionQuery(const QString &versionNum, const QString &clientInd,
                                  const QString &companyID, bool chinese);

// Reads a version-check answer: 0 with the record in value; 1 for JSON that
// is no object; the respCode when it is a number other than 200 and 0; -1
// for any other respCode.
int parseVersionInfo(const QJsonDocument &reply, QVariant &value);

// Posts version checks; the answer arrives as signal_succeed (a
// ZQVersionInfo) or signal_failuer (an error kind, or kCheckRefused when the
// service answered but refused the check).
class ZQVersionRestfullManager : public ZQRestfullManager
{
    Q_OBJECT
public:
    // The service answered with something other than a version.
    static constexpr int kCheckRefused = 5;

    explicit ZQVersionRestfullManager(QObject *parent = nullptr);
    ~ZQVersionRestfullManager() override;

    void checkVersion(const QString &url, const QString &versionNum, const QString &clientInd,
                      const QString &companyID);
    int parseReply(const QJsonDocument &reply, QVariant &value) override;

private:
    bool m_isChinese = false;
};
