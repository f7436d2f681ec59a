#pragma once

#include "foundation/rest/RDownCallBack.h"
#include "plugins/update/ZQVersionRestfullManager.h"

#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <sys/stat.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class RDownLoader;

namespace Fanlowe {

// Downloads the package a version check names and starts the installer on
// it, only for a package the publisher signed (PackageSignature: the
// signature of its name, version, size and SHA-256 verifies with the
// publisher's public key, checked before anything is downloaded) and only
// after the file is exactly what was announced and signed (its size and
// SHA-256). The package is read and hashed once, on a thread of its own
// (a package may be 2 GiB), and the verdict comes back as a signal; the
// checked file is then made read-only and held open, and the installer
// starts only on that very file, unchanged since. The package comes over https from the service's
// own host, never from elsewhere; the installer is the absolute program that
// "/update/installer" of config/davevo.ini names (ours, QuenlorInstaller
// beside the program, when it names none), started without a shell with the
// package path as its one argument.
class PackageInstaller : public QObject, public RDownCallBack
{
    Q_OBJECT
public:
    // Biggest package accepted whatever the service says.
    static constexpr qint64 kMaxPackageBytes = 2LL * 1024 * 1024 * 1024;

    explicit PackageInstaller(QObject *parent = nullptr);
    ~PackageInstaller() override;

    // The package address: relativePath resolved against the service
    // address; invalid when it leaves the service's host, port or https.
    static QUrl packageUrl(const QString &serverAddress, const QString &relativePath);
    // Why the announced package cannot be taken (empty when it can).
    static QString refusal(const QString &serverAddress, const QString &currentVersion,
                           const ZQVersionInfo &info);
    static QString downloadDir();
    // "/update/installer" of config/davevo.ini, or ours beside the program.
    static QString installerProgram();
    // The folder the installer unpacks into: "/update/programDir" of
    // config/davevo.ini, or the program folder.
    static QString programDir();

    // Starts the download; false (with failed) when the package is refused.
    bool start(const QString &serverAddress, const QString &currentVersion,
               const ZQVersionInfo &info);
    void cancel();
    // The machine went offline: a running download stops and ends as one
    // failure, its partial file removed.
    void networkLost();
    // Starts the installer on the verified package, when the file at its
    // path is still the one checked; true when it runs.
    bool install();

    // Called on the hashing thread as it starts (tests hold it there).
    static void setHashStartHook(std::function<void()> hook);

    bool running() const { return m_running; }
    // The last failure was the downloader's network error or time-out (not
    // a lost network, a refusal or a package that is not the one announced).
    bool failedByNetwork() const { return m_failedByNetwork; }
    QString packagePath() const { return m_path; }
    RDownLoader *downLoader() const { return m_loader.get(); }

    void downProgress(qint64 bytesRead, qint64 totalBytes) override;
    void downLoadFinished(bool ok, QString message) override;
    void networkError(QNetworkReply::NetworkError code) override;

Q_SIGNALS:
    // 0 … 100, or -1 while the size is not known.
    void progress(int percent);
    void verified(const QString &path);
    // One signal per failed download, whatever ended it: failed, or
    // notAuthentic for a package the publisher did not sign (nothing was
    // downloaded then).
    void failed(const QString &reason);
    void notAuthentic(const QString &reason);
    void installerStarted();

private:
    void fail(const QString &reason);
    // Stops the transfer and fails with this reason.
    void abort(const QString &reason, bool byNetwork = false);
    void removePackage();
    // Hashes the file at m_path on m_hashThread; onHashed takes the verdict.
    void startHashing();
    void onHashed(quint64 job);
    void stopHashing();
    void releaseVerified();
    // The file at m_path is still the one checked and held open.
    bool isVerifiedFile() const;

    struct Verdict
    {
        bool announced = false;
        int fd = -1;
        struct stat stamp = {};
    };

    std::unique_ptr<RDownLoader> m_loader;
    // m_hashThread reads only the path, size and digest it is handed and
    // m_stopHash; it leaves its verdict in m_verdict under m_verdictLock.
    std::thread m_hashThread;
    std::atomic<bool> m_stopHash{false};
    quint64 m_hashJob = 0;
    Zq::RMutex m_verdictLock;
    Verdict m_verdict ZQ_GUARDED_BY(m_verdictLock);
    // GUI thread: the checked file, held open, and how it stood then.
    int m_verifiedFd = -1;
    struct stat m_verifiedStamp = {};
    ZQVersionInfo m_info;
    QString m_path;
    bool m_running = false;
    bool m_verified = false;
    bool m_endReported = false;
    bool m_failedByNetwork = false;
};

} // namespace Fanlowe
