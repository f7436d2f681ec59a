#include "plugins/update/PackageInstaller.h"

#include "foundation/config/ZQConfig.h"
#include "foundation/rest/RDownLoader.h"
#include "foundation/ui/UiHelpers.h"
#include "plugins/update/VersionRules.h"
#include "qtcore/helpers/RIniSettings.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>

namespace Fanlowe {

PackageInstaller::PackageInstaller(QObject *parent)
    : QObject(parent)
    , m_loader(std::make_unique<RDownLoader>())
{
    m_loader->setDownCallBack(this);
    // A slow first byte is not a broken network.
    m_loader->setTimeoutInterval(30000);
}

PackageInstaller::~PackageInstaller()
{
    m_loader->setDownCallBack(nullptr);
}

QUrl PackageInstaller::packageUrl(const QString &serverAddress, const QString &relativePath)
{
    const QUrl base(serverAddress.endsWith(QLatin1Char('/')) ? serverAddress
                                                             : serverAddress + QLatin1Char('/'));
    if (!base.isValid() || relativePath.trimmed().isEmpty())
        return QUrl();
    const QUrl url = base.resolved(QUrl(relativePath));
    const bool sameService = url.scheme() == QLatin1String("https") &&
                             base.scheme() == QLatin1String("https") && url.host() == base.host() &&
                             url.port(443) == base.port(443) && url.userInfo().isEmpty();
    return sameService && !url.fileName().isEmpty() ? url : QUrl();
}

QString PackageInstaller::refusal(const QString &serverAddress, const QString &currentVersion,
                                  const ZQVersionInfo &info)
{
    if (!packageUrl(serverAddress, info.relativePath).isValid())
        return QStringLiteral("the package is not offered over https by the service itself");
    if (!isNewerVersion(currentVersion, info.versionNum))
        return QStringLiteral("the offered version %1 is not newer than %2")
            .arg(info.versionNum, currentVersion);
    if (info.packageSize < 0 || info.packageSize > kMaxPackageBytes)
        return QStringLiteral("the package size is not given or too large");
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    if (!hex.match(info.packageSha256).hasMatch())
        return QStringLiteral("the package digest is not given");
    return QString();
}

QString PackageInstaller::downloadDir()
{
    return ZQ::ZQConfig::appDataDir() + QDir::separator() + QStringLiteral("update") +
           QDir::separator();
}

QString PackageInstaller::installerProgram()
{
    Wendrill::RIniSettings ini(Lomadex::getAppConfigPath() + QStringLiteral("davevo.ini"));
    ini.setIniCodec("UTF-8");
    return ini.value(QStringLiteral("/update/installer")).toString();
}

bool PackageInstaller::start(const QString &serverAddress, const QString &currentVersion,
                             const ZQVersionInfo &info)
{
    if (m_running)
        return false;
    const QString why = refusal(serverAddress, currentVersion, info);
    m_info = info;
    m_verified = false;
    m_endReported = false;
    if (!why.isEmpty()) {
        qDebug() << "PackageInstaller: refused:" << why;
        Q_EMIT failed(why);
        return false;
    }
    const QUrl url = packageUrl(serverAddress, info.relativePath);
    const QString dir = downloadDir();
    QDir().mkpath(dir);
    QFile::setPermissions(dir,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_path = dir + url.fileName();
    m_running = true;
    qDebug() << "PackageInstaller: downloading" << url.toString() << "to" << m_path;
    m_loader->downloadFile(url.toString(), dir, url.fileName());
    // The downloader may give up at once (no file can be made there): that
    // end is already told, and no download runs to show progress of.
    return m_running;
}

void PackageInstaller::cancel()
{
    if (!m_running)
        return;
    // The end of the cancelled download is not a failure to tell.
    m_endReported = true;
    m_loader->cancelDownload();
    m_running = false;
    removePackage();
}

void PackageInstaller::networkLost()
{
    if (!m_running)
        return;
    abort(QStringLiteral("the network went away"));
}

void PackageInstaller::removePackage()
{
    if (!m_path.isEmpty() && QFile::exists(m_path))
        QFile::remove(m_path);
}

void PackageInstaller::fail(const QString &reason)
{
    m_running = false;
    removePackage();
    if (m_endReported)
        return;
    m_endReported = true;
    Q_EMIT failed(reason);
}

void PackageInstaller::abort(const QString &reason)
{
    // Not running any more before the downloader stops: the end it reports
    // of its aborted transfer must not stand in for the reason here.
    m_running = false;
    m_loader->cancelDownload();
    fail(reason);
}

void PackageInstaller::downProgress(qint64 bytesRead, qint64 totalBytes)
{
    if (!m_running)
        return;
    if (bytesRead > m_info.packageSize || totalBytes > m_info.packageSize) {
        // More than announced: no use reading further.
        abort(QStringLiteral("the package is larger than announced"));
        return;
    }
    Q_EMIT progress(totalBytes > 0 ? int(bytesRead * 100 / totalBytes) : -1);
}

void PackageInstaller::downLoadFinished(bool ok, QString message)
{
    if (!m_running) {
        removePackage();
        return;
    }
    if (!ok) {
        fail(message);
        return;
    }
    if (!isAnnouncedPackage()) {
        fail(QStringLiteral("the package is not the one announced"));
        return;
    }
    m_running = false;
    m_verified = true;
    m_endReported = true;
    Q_EMIT verified(m_path);
}

void PackageInstaller::networkError(QNetworkReply::NetworkError code)
{
    if (!m_running)
        return;
    abort(QStringLiteral("the network failed (%1)").arg(int(code)));
}

bool PackageInstaller::isAnnouncedPackage() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != m_info.packageSize)
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return hash.addData(&file) &&
           QString::fromLatin1(hash.result().toHex()) == m_info.packageSha256;
}

bool PackageInstaller::install()
{
    if (!m_verified || !QFile::exists(m_path))
        return false;
    // The install prompt may wait a long time after the download was
    // checked: the file that runs is checked again right before it runs.
    if (!isAnnouncedPackage()) {
        qDebug() << "PackageInstaller: the package changed since it was checked" << m_path;
        m_verified = false;
        removePackage();
        return false;
    }
    const QString program = installerProgram();
    if (program.isEmpty() || !QFileInfo(program).isAbsolute() ||
        !QFileInfo(program).isExecutable()) {
        qDebug() << "PackageInstaller: no installer program at" << program;
        return false;
    }
    const bool started = QProcess::startDetached(program, {m_path});
    qDebug() << "PackageInstaller: installer" << program << m_path << int(started);
    if (started)
        Q_EMIT installerStarted();
    return started;
}

} // namespace Fanlowe
