#pragma once

#include "lomadex_export.h"

#include "foundation/rest/ZQRestful.h"

#include <QJsonDocument>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QSslError>
#include <QVariant>

// The base of the small REST clients of the main program and of the
// version-update plug-in: one request queue of its own, the queue's four
// outcomes turned into signal_succeed (the value parseReply filled) or
// signal_failuer (an error kind below). A subclass builds each request with
// the manager as its parent and hands it to request().
class LOMADEX_EXPORT ZQRestfullManager : public QObject
{
    Q_OBJECT
public:
    enum eError {
        eError_Timeout = 1,
        eError_ServerConnetError = 2, // the reply is not JSON
        eError_SslError = 3,
        eError_NetworkError = 4,
    };
    // When a finished reply is released: as soon as its body is read (the
    // main program and the version-update plug-in), or only when the body is
    // not JSON (a parsed reply then stays until the manager goes).
    enum eReleasePolicy { eReleaseAfterRead, eReleaseOnBadReplyOnly };

    // Whether each release of a finished reply also goes to the trace log
    // (the version-update plug-in's checks do; the main program's do not).
    enum eReleaseTrace { eReleaseUntraced, eReleaseTraced };

    explicit ZQRestfullManager(QObject *parent = nullptr, eReleasePolicy policy = eReleaseAfterRead,
                               eReleaseTrace trace = eReleaseUntraced);
    ~ZQRestfullManager() override;

    void request(ZQ::ZQRestfulRequest *pRequest);
    // 0 means success and fills value.
    virtual int parseReply(const QJsonDocument &reply, QVariant &value) = 0;

Q_SIGNALS:
    void signal_succeed(QVariant value);
    void signal_failuer(int error);

public Q_SLOTS:
    void slot_onRequestFinished(ZQ::ZQRestfulRequest *pRequest);
    void slot_onRestfulError(ZQ::ZQRestfulRequest *pRequest, QNetworkReply::NetworkError error);
    void slot_onRestfulASslError(ZQ::ZQRestfulRequest *pRequest, QList<QSslError> list);
    void slot_onRestfulTimeout(ZQ::ZQRestfulRequest *pRequest);

private:
    // traced: the release's own trace line, when this manager traces.
    void releaseFinished(ZQ::ZQRestfulRequest *pRequest, const char *where, bool traced = true);

    ZQ::ZQRestful m_restful;
    const eReleasePolicy m_policy;
    const eReleaseTrace m_trace;
};
