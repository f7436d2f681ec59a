#include "foundation/rest/RDownLoader.h"
#include "platform/tls/RTlsPolicyQt.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTemporaryFile>

#include <cstdio>

RDownLoader::RDownLoader(QObject *parent)
    : QObject(parent)
{
    iniConnect();
}

RDownLoader::~RDownLoader()
{
    // Ending with the object: the transfer stops and its temporary goes; an earlier file of
    // the target's name stays as it was.
    if (m_pReply) {
        m_pReply->disconnect(this);
        m_pReply->abort();
    }
    dropTemporary();
    delete m_pManager;
}

void RDownLoader::iniConnect()
{
    connect(&m_timer, &QTimer::timeout, this, &RDownLoader::slot_timeout);
}

void RDownLoader::setDownCallBack(RDownCallBack *callBack)
{
    m_pCallBack = callBack;
}

bool RDownLoader::createPath(QString dir)
{
    const QString folder = QFileInfo(dir).absolutePath();
    if (QDir(folder).exists())
        return true;
    return QDir().mkpath(folder);
}

void RDownLoader::downloadFile(QString url, QString dir, QString fileName)
{
    if (m_bDownloading) {
        qDebug() << QStringLiteral("正在下载\u3000不能重复下载");
        return;
    }
    // Only a transfer over the network: an address from a server or a link
    // (a record's transcript, say) naming a local file or another scheme
    // would copy whatever it names to the place chosen. Nothing is made.
    const QUrl address(url, QUrl::TolerantMode);
    if (!isNetworkAddress(address)) {
        qDebug() << "RDownLoader: refused an address of scheme" << address.scheme();
        if (m_pCallBack)
            m_pCallBack->downLoadFinished(false, QStringLiteral("Download failed!"));
        return;
    }
    // A name from a server or a link must not climb out of the folder.
    const QString base = QFileInfo(fileName).fileName();
    createPath(dir);
    // A zero byte ends a name in the system's calls: the file would land
    // under another name than the one asked for.
    if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String("..") ||
        base.contains(QChar(0)) || dir.contains(QChar(0))) {
        if (m_pCallBack)
            m_pCallBack->downLoadFinished(false, QStringLiteral("create file Failed!"));
        return;
    }
    m_targetPath = dir + QDir::separator() + base;

    auto *file = new QTemporaryFile(QFileInfo(m_targetPath).absolutePath() + QDir::separator() +
                                    base + QStringLiteral(".XXXXXX.part"));
    file->setAutoRemove(false);
    if (!file->open()) {
        delete file;
        if (m_pCallBack)
            m_pCallBack->downLoadFinished(false, QStringLiteral("create file Failed!"));
        return;
    }
    m_pFile = file;
    m_bCancelled = false;
    m_redirects = 0;
    startRequest(address);
}

bool RDownLoader::isNetworkAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

void RDownLoader::startRequest(QUrl url)
{
    m_bDownloading = true;
    if (!m_pManager) {
        m_pManager = new QNetworkAccessManager(nullptr);
        connect(m_pManager, &QNetworkAccessManager::authenticationRequired, this,
                &RDownLoader::slotAuthenticationRequired);
        connect(m_pManager, &QNetworkAccessManager::sslErrors, this, &RDownLoader::sslErrors);
    }
    QNetworkRequest request(url);
    request.setSslConfiguration(Zq::Tls::qtConfiguration());
    // Redirects are followed here, one by one, so each hop can be checked.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    m_timer.start(m_timeoutMs);
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    if (m_pManager->networkAccessible() == QNetworkAccessManager::NotAccessible)
        m_pManager->setNetworkAccessible(QNetworkAccessManager::Accessible);
    QT_WARNING_POP
    m_pReply = m_pManager->get(request);
    m_pReply->setReadBufferSize(20480);
    connect(m_pReply, &QNetworkReply::finished, this, &RDownLoader::httpFinished);
    connect(m_pReply, &QNetworkReply::readyRead, this, &RDownLoader::httpReadyRead);
    connect(m_pReply, &QNetworkReply::downloadProgress, this, &RDownLoader::updateDataReadProgress);
    connect(m_pReply, &QNetworkReply::errorOccurred, this, &RDownLoader::slot_networkerror);
}

void RDownLoader::httpReadyRead()
{
    if (!m_pReply || m_pReply->error() != QNetworkReply::NoError || !m_pFile)
        return;
    const QByteArray data = m_pReply->readAll();
    if (!data.isEmpty())
        m_pFile->write(data);
}

void RDownLoader::updateDataReadProgress(qint64 bytesRead, qint64 totalBytes)
{
    if (m_bCancelled)
        return;
    // Each piece that arrives starts the wait anew: a transfer that stops
    // half-way is as lost as one that never starts.
    m_timer.start(m_timeoutMs);
    if (m_pCallBack)
        m_pCallBack->downProgress(bytesRead, totalBytes);
}

void RDownLoader::dropTemporary()
{
    if (!m_pFile)
        return;
    m_pFile->close();
    m_pFile->remove();
    delete m_pFile;
    m_pFile = nullptr;
}

void RDownLoader::finish(bool ok, const QString &message)
{
    m_bDownloading = false;
    if (m_pReply) {
        m_pReply->deleteLater();
        m_pReply = nullptr;
    }
    if (m_pCallBack)
        m_pCallBack->downLoadFinished(ok, message);
}

bool RDownLoader::redirectAllowed(const QUrl &from, const QUrl &to) const
{
    if (!isNetworkAddress(to))
        return false;
    const QString scheme = to.scheme().toLower();
    // Never from an encrypted transfer down to a plain one.
    return !(from.scheme().toLower() == QLatin1String("https") && scheme == QLatin1String("http"));
}

void RDownLoader::httpFinished()
{
    m_timer.stop();
    if (!m_pReply)
        return;

    if (m_bCancelled) {
        dropTemporary();
        finish(false, QStringLiteral("download aborted"));
        return;
    }
    if (m_pReply->error() != QNetworkReply::NoError) {
        dropTemporary();
        finish(false, QStringLiteral("Download failed!"));
        return;
    }

    const QVariant target = m_pReply->attribute(QNetworkRequest::RedirectionTargetAttribute);
    if (target.isValid()) {
        const QUrl from = m_pReply->url();
        const QUrl next = from.resolved(target.toUrl());
        if (++m_redirects > kMaxRedirects || !redirectAllowed(from, next)) {
            qDebug() << "RDownLoader: redirect refused" << m_redirects;
            dropTemporary();
            finish(false, QStringLiteral("Download failed!"));
            return;
        }
        m_pReply->deleteLater();
        m_pReply = nullptr;
        if (m_pFile) {
            m_pFile->resize(0);
            m_pFile->seek(0);
        }
        startRequest(next);
        return;
    }

    bool ok = m_pFile && m_pFile->flush();
    if (m_pFile) {
        const QString temporary = m_pFile->fileName();
        m_pFile->close();
        // rename() replaces the target in one step, so readers see the old or the new file.
        ok = ok && std::rename(QFile::encodeName(temporary).constData(),
                               QFile::encodeName(m_targetPath).constData()) == 0;
        if (!ok)
            QFile::remove(temporary);
        delete m_pFile;
        m_pFile = nullptr;
    }
    finish(ok, ok ? QStringLiteral("OK!") : QStringLiteral("Download failed!"));
    if (m_pManager) {
        m_pManager->deleteLater();
        m_pManager = nullptr;
    }
}

void RDownLoader::cancelDownload()
{
    m_timer.stop();
    if (!m_bDownloading)
        return;
    m_bCancelled = true;
    m_bDownloading = false;
    if (m_pReply) {
        disconnect(m_pReply, &QNetworkReply::readyRead, this, &RDownLoader::httpReadyRead);
        m_pReply->abort();
    }
}

void RDownLoader::slotAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator)
{
    Q_UNUSED(reply)
    Q_UNUSED(authenticator)
    qDebug() << "need password!";
    if (m_pCallBack)
        m_pCallBack->downLoadFinished(false, QStringLiteral("need password!"));
}

void RDownLoader::sslErrors(QNetworkReply *reply, QList<QSslError> errors)
{
    Q_UNUSED(reply)
    Q_UNUSED(errors)
    m_timer.stop();
}

void RDownLoader::slot_timeout()
{
    m_timer.stop();
    if (m_pCallBack)
        m_pCallBack->networkError(QNetworkReply::TimeoutError);
}

void RDownLoader::slot_networkerror(QNetworkReply::NetworkError error)
{
    // Only the network's own failures (the connection, its proxy): a
    // server's answer such as 404 is a failed download, and the abort of a
    // cancel is no failure at all.
    if (m_bCancelled || error == QNetworkReply::NoError ||
        error == QNetworkReply::OperationCanceledError ||
        error >= QNetworkReply::ContentAccessDenied)
        return;
    m_timer.stop();
    qDebug() << "RDownLoader: network error" << int(error);
    if (m_pCallBack)
        m_pCallBack->networkError(error);
}
