#pragma once

#include "lomadex_export.h"

#include "foundation/rest/RDownCallBack.h"

#include <QAuthenticator>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QSslError>
#include <QTimer>
#include <QUrl>

class QFile;

// Downloads one file at a time over HTTP or HTTPS into a local folder and reports progress
// and the outcome to an RDownCallBack. The data go to a temporary file beside the target,
// which replaces the target only when the download completed: a failed or cancelled
// download leaves an earlier file of that name as it was.
class LOMADEX_EXPORT RDownLoader : public QObject
{
    Q_OBJECT
public:
    explicit RDownLoader(QObject *parent = nullptr);
    ~RDownLoader() override;

    void setDownCallBack(RDownCallBack *callBack);
    // Only the base name of fileName is used: the file always lands in dir.
    // Only an http or https address with a host is opened; any other (a
    // local file's, say) ends at once as a failed download, nothing made.
    void downloadFile(QString url, QString dir, QString fileName);
    static bool isNetworkAddress(const QUrl &url);

    // How long the start of a download may stay without progress before networkError is
    // reported (3000 ms by default).
    void setTimeoutInterval(int ms) { m_timeoutMs = ms; }
    static constexpr int kMaxRedirects = 10;

public slots:
    void cancelDownload();
    void httpFinished();
    void httpReadyRead();
    void updateDataReadProgress(qint64 bytesRead, qint64 totalBytes);
    void slotAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);
    void sslErrors(QNetworkReply *reply, QList<QSslError> errors);
    void slot_timeout();
    void slot_networkerror(QNetworkReply::NetworkError error);

private:
    bool createPath(QString dir);
    void startRequest(QUrl url);
    void iniConnect();
    void finish(bool ok, const QString &message);
    void dropTemporary();
    bool redirectAllowed(const QUrl &from, const QUrl &to) const;

    bool m_bDownloading = false;
    QNetworkAccessManager *m_pManager = nullptr;
    QNetworkReply *m_pReply = nullptr;
    QFile *m_pFile = nullptr;
    bool m_bCancelled = false;
    RDownCallBack *m_pCallBack = nullptr;
    QTimer m_timer;
    QString m_targetPath;
    int m_redirects = 0;
    int m_timeoutMs = 3000;
};
