#pragma once

#include "quenlorservicelib_export.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QNetworkAccessManager;

// Captions of the call server's scene peers, told to the local service,
// which pushes them to the meeting's users who switched captions on as the
// service's speech-to-text notices ("NoticeConvertWrite"). The machine's
// call server and service share a data folder and the key the tickets are
// signed with: the service leaves its address in the folder's
// "service-address" while it runs, and the server signs each caption with
// the key, so that no other program puts words into a meeting.
namespace RServiceCaptions {

// One caption: the words of a speaker's utterance so far, and whether it
// is complete.
struct Caption
{
    QString confId;
    QString speaker;
    QString speech;
    bool final = false;
};

// The route the captions are posted to.
QUENLORSERVICELIB_EXPORT const char *route();
// "<dataDir>/service-address".
QUENLORSERVICELIB_EXPORT QString addressFile(const QString &dataDir);
// The service's address from the folder's file, empty without one.
QUENLORSERVICELIB_EXPORT QString address(const QString &dataDir);
// The caption's signature with the key, hexadecimal.
QUENLORSERVICELIB_EXPORT QByteArray signature(const QByteArray &key, const Caption &caption);
// The posted JSON body of a caption, signed.
QUENLORSERVICELIB_EXPORT QByteArray body(const QByteArray &key, const Caption &caption);
// Whether a signature is the caption's with the key (in constant time).
QUENLORSERVICELIB_EXPORT bool verify(const QByteArray &key, const Caption &caption,
                                     const QByteArray &signatureHex);

// Posts captions to the service of a data folder, one after another in
// their order, on the thread that made it (an event loop's); a caption
// that cannot be posted (no service, a refusal) is logged and dropped.
class QUENLORSERVICELIB_EXPORT Poster : public QObject
{
    Q_OBJECT
public:
    Poster(QString dataDir, QByteArray key, QObject *parent = nullptr);
    ~Poster() override;

    void post(const Caption &caption);
    // Posted and answered so far (any answer), for tests.
    int answered() const { return m_answered; }

private:
    const QString m_dataDir;
    const QByteArray m_key;
    std::unique_ptr<QNetworkAccessManager> m_network;
    int m_answered = 0;
    // A refusal or an unreachable service is said once until one passes.
    bool m_failing = false;
};

} // namespace RServiceCaptions
