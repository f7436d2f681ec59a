#pragma once

#include "lomadex_export.h"

#include <QNetworkReply>
#include <QString>

// Receives the progress and the outcome of an RDownLoader download. Every operation has an
// empty default; the downloader never deletes its callback.
class LOMADEX_EXPORT RDownCallBack
{
public:
    // totalBytes is -1 while the size is not known yet.
    virtual void downProgress(qint64 bytesRead, qint64 totalBytes)
    {
        Q_UNUSED(bytesRead)
        Q_UNUSED(totalBytes)
    }
    // The end of a download, or a refusal to start.
    virtual void downLoadFinished(bool ok, QString message)
    {
        Q_UNUSED(ok)
        Q_UNUSED(message)
    }
    // A network problem: the connection or its proxy failed (refused, host not
    // found, reset; the failed end follows), or nothing arrived in time (the
    // download goes on). A server's refusal (404, say) is only a failed end.
    virtual void networkError(QNetworkReply::NetworkError code) { Q_UNUSED(code) }
};
