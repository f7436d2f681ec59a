#include "plugins/update/PackageInstaller.h"

#include "foundation/config/ZQConfig.h"
#include "foundation/rest/RDownLoader.h"
#include "foundation/ui/UiHelpers.h"
#include "platform/corelib/RApp.h"
#include "plugins/update/PackageSignature.h"
#include "plugins/update/VersionRules.h"
#include "qtcore/helpers/RIniSettings.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace Fanlowe {

namespace {

Zq::RMutex g_hookLock;
std::function<void()> g_hashStartHook ZQ_GUARDED_BY(g_hookLock);

bool sameStamp(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mode == b.st_mode && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec && a.st_ctim.tv_sec == b.st_ctim.tv_sec &&
           a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

} // namespace

void PackageInstaller::setHashStartHook(std::function<void()> hook)
{
    Zq::RMutexLocker lock(g_hookLock);
    g_hashStartHook = std::move(hook);
}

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
    stopHashing();
    releaseVerified();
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
    // The package's file is named after the address's last segment: a
    // control character (a zero byte above all, where the system's calls end
    // the name) would name another file than the one checked and started.
    const QString name = url.fileName();
    const bool plainName = !name.isEmpty() && std::none_of(name.begin(), name.end(), [](QChar c) {
        return c.unicode() < 0x20 || c.unicode() == 0x7f;
    });
    return sameService && plainName ? url : QUrl();
}

QString PackageInstaller::refusal(const QString &serverAddress, const QString &currentVersion,
                                  const ZQVersionInfo &info)
{
    if (!packageUrl(serverAddress, info.relativePath).isValid())
        return QStringLiteral("the package is not offered over https by the service itself");
    if (!isKnownVersion(currentVersion))
        return QStringLiteral("the installed version is not known");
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
    const QString chosen = ini.value(QStringLiteral("/update/installer")).toString();
    // Ours ships beside the program.
    return chosen.isEmpty()
               ? QCoreApplication::applicationDirPath() + QStringLiteral("/QuenlorInstaller")
               : chosen;
}

QString PackageInstaller::programDir()
{
    Wendrill::RIniSettings ini(Lomadex::getAppConfigPath() + QStringLiteral("davevo.ini"));
    ini.setIniCodec("UTF-8");
    const QString chosen = ini.value(QStringLiteral("/update/programDir")).toString();
    return chosen.isEmpty() ? QString::fromStdString(Zq::RApp::appDir()) : chosen;
}

bool PackageInstaller::start(const QString &serverAddress, const QString &currentVersion,
                             const ZQVersionInfo &info)
{
    if (m_running)
        return false;
    const QString why = refusal(serverAddress, currentVersion, info);
    stopHashing();
    releaseVerified();
    m_info = info;
    m_verified = false;
    m_endReported = false;
    m_failedByNetwork = false;
    if (!why.isEmpty()) {
        qDebug() << "PackageInstaller: refused:" << why;
        Q_EMIT failed(why);
        return false;
    }
    const QUrl url = packageUrl(serverAddress, info.relativePath);
    // The publisher's word before any byte: the service's answer alone (its
    // digest included) is no proof of where the package comes from.
    const QString notSigned = PackageSignature::refusal(
        info.packageSignature, PackageSignature::statement(url.fileName(), info.versionNum,
                                                           info.packageSize, info.packageSha256));
    if (!notSigned.isEmpty()) {
        qDebug() << "PackageInstaller: not the publisher's:" << notSigned;
        m_endReported = true;
        Q_EMIT notAuthentic(notSigned);
        return false;
    }
    const QString dir = downloadDir();
    QDir().mkpath(dir);
    QFile::setPermissions(dir,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The package waits there until the installer reads it: a folder that
    // is a link, or that another user owns or may write, would let the
    // package be swapped under its checked name.
    struct stat folder = {};
    if (::lstat(QFile::encodeName(QDir::cleanPath(dir)).constData(), &folder) != 0 ||
        !S_ISDIR(folder.st_mode) || folder.st_uid != ::getuid() || (folder.st_mode & 077) != 0) {
        qDebug() << "PackageInstaller: refused the download folder" << dir;
        Q_EMIT failed(QStringLiteral("the download folder is not this user's alone"));
        return false;
    }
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
    stopHashing();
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
    releaseVerified();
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

void PackageInstaller::abort(const QString &reason, bool byNetwork)
{
    if (!m_endReported)
        m_failedByNetwork = byNetwork;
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
    // Still running while it is hashed: a cancel or a lost network ends it.
    startHashing();
}

void PackageInstaller::startHashing()
{
    stopHashing();
    m_stopHash.store(false);
    const quint64 job = ++m_hashJob;
    const std::string path = QFile::encodeName(m_path).toStdString();
    const qint64 size = m_info.packageSize;
    const QString digest = m_info.packageSha256;
    m_hashThread = std::thread([this, job, path, size, digest] {
        std::function<void()> hook;
        {
            Zq::RMutexLocker lock(g_hookLock);
            hook = g_hashStartHook;
        }
        if (hook)
            hook();
        Verdict verdict;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        struct stat before = {};
        // Read-only before it is read: a change after the check needs a
        // change of mode first, which the stamp shows.
        if (fd >= 0 && ::fchmod(fd, S_IRUSR) == 0 && ::fstat(fd, &before) == 0 &&
            S_ISREG(before.st_mode) && before.st_size == size) {
            QCryptographicHash hash(QCryptographicHash::Sha256);
            std::vector<char> block(1 << 20);
            bool readAll = true;
            for (;;) {
                if (m_stopHash.load()) {
                    readAll = false;
                    break;
                }
                const ssize_t n = ::read(fd, block.data(), block.size());
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0) {
                    readAll = false;
                    break;
                }
                if (n == 0)
                    break;
                hash.addData(block.data(), static_cast<int>(n));
            }
            struct stat after = {};
            verdict.announced = readAll && ::fstat(fd, &after) == 0 && sameStamp(before, after) &&
                                QString::fromLatin1(hash.result().toHex()) == digest;
            verdict.stamp = after;
        }
        if (verdict.announced) {
            verdict.fd = fd;
        } else if (fd >= 0) {
            ::close(fd);
        }
        {
            Zq::RMutexLocker lock(m_verdictLock);
            m_verdict = verdict;
        }
        QMetaObject::invokeMethod(
            this, [this, job] { onHashed(job); }, Qt::QueuedConnection);
    });
}

void PackageInstaller::stopHashing()
{
    if (!m_hashThread.joinable())
        return;
    m_stopHash.store(true);
    m_hashThread.join();
    // Its verdict, if any, is not taken by anyone.
    ++m_hashJob;
    Zq::RMutexLocker lock(m_verdictLock);
    if (m_verdict.fd >= 0)
        ::close(m_verdict.fd);
    m_verdict = Verdict();
}

void PackageInstaller::onHashed(quint64 job)
{
    if (job != m_hashJob)
        return;
    if (m_hashThread.joinable())
        m_hashThread.join();
    Verdict verdict;
    {
        Zq::RMutexLocker lock(m_verdictLock);
        verdict = m_verdict;
        m_verdict = Verdict();
    }
    if (!m_running) {
        if (verdict.fd >= 0)
            ::close(verdict.fd);
        return;
    }
    if (!verdict.announced) {
        fail(QStringLiteral("the package is not the one announced"));
        return;
    }
    releaseVerified();
    m_verifiedFd = verdict.fd;
    m_verifiedStamp = verdict.stamp;
    m_running = false;
    m_verified = true;
    m_endReported = true;
    Q_EMIT verified(m_path);
}

void PackageInstaller::releaseVerified()
{
    if (m_verifiedFd >= 0)
        ::close(m_verifiedFd);
    m_verifiedFd = -1;
    m_verifiedStamp = {};
}

void PackageInstaller::networkError(QNetworkReply::NetworkError code)
{
    if (!m_running)
        return;
    abort(QStringLiteral("the network failed (%1)").arg(int(code)), true);
}

bool PackageInstaller::isVerifiedFile() const
{
    if (m_verifiedFd < 0)
        return false;
    // The file held open cannot be freed, so no other file takes its
    // number; the path must still name it, unchanged since it was hashed.
    struct stat held = {};
    struct stat named = {};
    return ::fstat(m_verifiedFd, &held) == 0 && sameStamp(held, m_verifiedStamp) &&
           ::lstat(QFile::encodeName(m_path).constData(), &named) == 0 &&
           sameStamp(named, m_verifiedStamp);
}

bool PackageInstaller::install()
{
    if (!m_verified || !QFile::exists(m_path))
        return false;
    // The install prompt may wait a long time after the download was
    // checked: the file that runs must still be the one checked.
    if (!isVerifiedFile()) {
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
    // The package is the one argument; the installer waits for this
    // program to end, unpacks into the program folder and starts this
    // program again.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUENLOR_INSTALL_WAIT_PID"),
                       QString::number(QCoreApplication::applicationPid()));
    environment.insert(QStringLiteral("QUENLOR_INSTALL_TARGET"), programDir());
    environment.insert(QStringLiteral("QUENLOR_INSTALL_RESTART"),
                       QCoreApplication::applicationFilePath());
    // The installer reads the package after this program has ended, when
    // nothing here holds the checked file any more: it checks the bytes it
    // unpacks against the same digest.
    environment.insert(QStringLiteral("QUENLOR_INSTALL_SHA256"), m_info.packageSha256);
    QProcess process;
    process.setProgram(program);
    process.setArguments({m_path});
    process.setProcessEnvironment(environment);
    const bool started = process.startDetached();
    qDebug() << "PackageInstaller: installer" << program << m_path << int(started);
    if (started)
        Q_EMIT installerStarted();
    return started;
}

} // namespace Fanlowe
