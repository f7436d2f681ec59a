// The company's lives: their list, the address of a protected one for a
// client that knows its password, and the stream itself ("/live/<id>.ts"),
// made once per live and sent at the pace it plays.

#include "platform/service/RLocalService.h"
#include "platform/service/private/RLocalServiceCall.h"

#include "platform/corelib/RLog.h"
#include "platform/mediagen/MediaGen.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

using rlocalservice::answer;
using rlocalservice::ok;
using rlocalservice::refusal;
using Zq::Http::HttpResponse;

namespace {

// Serves the seed's lives in three steps: a list, an address given against a password digest, and
// the stream. Ids are stored as JSON numbers and turned into whole-number text before they are
// compared or put in a link. The stream's file is generated on first request under m_liveLock,
// kept in m_liveDir and reused afterwards; m_lock guards only the lookup of an owner's name. The
// stream answer is a callback that writes its own headers and paces the data.
QString md5Hex(const QString &value)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(value.toUtf8(), QCryptographicHash::Md5).toHex());
}

} // namespace

// An address starting with "/" belongs to this service and gets its own address() in front; any
// other is returned as the seed gives it.
QString RLocalService::liveAddress(const QJsonObject &l) const
{
    const QString addr = l.value("streamAddr").toString();
    return addr.startsWith(QLatin1Char('/')) ? address() + addr : addr;
}

HttpResponse RLocalService::liveList(Call &c)
{
    QJsonArray list;
    for (const QJsonValue &v : m_seed.lives) {
        const QJsonObject l = v.toObject();
        // The chairman as a person reads it: the owner's name, the id
        // only for an owner the seed does not know.
        const QString ownerId = l.value("owner").toVariant().toString();
        // The id also stays when the owner is known but has an empty nickname.
        QString chairman = ownerId;
        {
            // Held only for the lookup and the copy of the name, not while the entry is built.
            Zq::RMutexLocker lock(m_lock);
            const RSeedUser *owner = userLocked(ownerId.toLongLong());
            if (owner && !owner->nickname.isEmpty())
                chairman = owner->nickname;
        }
        // isPublic is derived from the password: 1 when it is empty, 0 otherwise. The id in the
        // watch link goes through qint64 because QString::number on a double would write 12345678
        // as "1.23457e+07".
        list.append(
            QJsonObject{{"confId", l.value("confId").toDouble()},
                        {"serviceType", 1},
                        {"thirdConfId", l.value("thirdConfId").toString()},
                        {"subject", l.value("subject").toString()},
                        {"livePwd", l.value("livePwd").toString()},
                        {"chairman", chairman},
                        {"synopsis", ""},
                        {"liveId", l.value("liveId").toDouble()},
                        {"streamAddr", liveAddress(l)},
                        {"watchRelatedAddr",
                         QStringLiteral("/portal/live/watch.html?liveId=") +
                             QString::number(static_cast<qint64>(l.value("liveId").toDouble()))},
                        {"isPublic", l.value("livePwd").toString().isEmpty() ? 1 : 0},
                        {"startTime", l.value("startTime").toString()},
                        {"watchAddr", ""}});
    }
    return answer(ok({{"token", c.value("token")}, {"data", QJsonObject{{"list", list}}}}));
}

HttpResponse RLocalService::liveStreamAddress(Call &c)
{
    // The first live with the asked confId decides: a wrong digest there ends the search with a
    // refusal.
    for (const QJsonValue &v : m_seed.lives) {
        const QJsonObject l = v.toObject();
        if (QString::number(static_cast<qint64>(l.value("confId").toDouble())) != c.value("confId"))
            continue;
        // The digest covers the live id, an underscore and the password: for live 7 with password
        // "pw" it is the MD5 of "7_pw" in lower-case hex, compared case-sensitively.
        const QString liveId = QString::number(static_cast<qint64>(l.value("liveId").toDouble()));
        // The client proves it knows the live password by its digest.
        if (c.value("signId") != md5Hex(liveId + "_" + l.value("livePwd").toString()))
            return refusal(40005, QStringLiteral("wrong live password"));
        return answer(ok({{"data", QJsonObject{{"streamAddr", liveAddress(l)}}}}));
    }
    return refusal(40004, QStringLiteral("no such live"));
}

HttpResponse RLocalService::liveStream(const QString &path)
{
    // Drops the six characters of "/live/" and the three of ".ts": "/live/42.ts" has 11, so two
    // are kept from index 6, giving "42". The caller must pass a path of that shape, as nothing
    // here checks it.
    const QString liveId = path.mid(6, path.size() - 9);
    // The id becomes part of a file name below, so only one that equals a seed live's id goes on.
    bool known = false;
    for (const QJsonValue &v : m_seed.lives)
        known = known || QString::number(static_cast<qint64>(
                             v.toObject().value(QStringLiteral("liveId")).toDouble())) == liveId;
    if (!known || liveId.isEmpty())
        return HttpResponse::json(R"({"code":"404","isSuccess":false})", 404);

    // Made once per live and kept in the data folder: 30 s of the checkable
    // test picture and sound.
    constexpr int kSeconds = 30;
    const QString file = QDir(m_liveDir).filePath(liveId + QStringLiteral(".ts"));
    {
        // Covers both the check and the making, so two first viewers do not generate the same file
        // at once; the second waits and finds it ready. The lock is shared by all lives, so a
        // request for another one waits too.
        Zq::RMutexLocker lock(m_liveLock);
        if (!QFileInfo::exists(file)) {
            QDir().mkpath(m_liveDir);
            mediagen::Options media;
            // Written under a temporary name and renamed when complete, so the existence check
            // never takes a half-written file for a finished one. After a failure the partial file
            // is removed and the next request tries again.
            media.out = (file + QStringLiteral(".part.ts")).toStdString();
            media.width = 640;
            media.height = 360;
            media.seconds = kSeconds;
            std::string error;
            if (!mediagen::generate(media, error) ||
                !QFile::rename(QString::fromStdString(media.out), file)) {
                rtraceLog(4, "RLocalService::liveStream::{0}", error);
                QFile::remove(QString::fromStdString(media.out));
                return HttpResponse::json(R"({"code":"500","isSuccess":false})", 500);
            }
        }
    }
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return HttpResponse::json(R"({"code":"500","isSuccess":false})", 500);
    // Shared ownership keeps the data alive for the callback, which runs after this function has
    // returned.
    auto bytes = std::make_shared<std::string>(in.readAll().toStdString());
    HttpResponse response;
    response.raw = [bytes](const std::function<bool(const std::string &)> &write) {
        if (!write("HTTP/1.1 200 OK\r\nContent-Type: video/mp2t\r\nCache-Control: no-cache\r\n"
                   "Connection: close\r\n\r\n"))
            return;
        // A second ahead at once (the player's probe), then at the pace the
        // media plays, in packets of whole TS cells.
        const size_t perSecond = bytes->size() / kSeconds + 1;
        // A TS cell is 188 bytes, so each write carries 32 whole cells, 6016 bytes; only the last
        // may be shorter.
        const size_t chunk = 188 * 32;
        size_t sent = 0;
        const auto begin = std::chrono::steady_clock::now();
        while (sent < bytes->size()) {
            const size_t n = std::min(chunk, bytes->size() - sent);
            if (!write(bytes->substr(sent, n)))
                return;
            sent += n;
            if (sent > perSecond) {
                // Due times are counted from the start, not from the last write, so delays do not
                // add up: after 1.5 seconds' worth of data the due time is 0.5 s, and if that has
                // passed the sleep returns at once. The writing thread is held for about 29
                // seconds over a full stream.
                const auto due = begin + std::chrono::microseconds(static_cast<long long>(
                                             (sent - perSecond) * 1e6 / double(perSecond)));
                std::this_thread::sleep_until(due);
            }
        }
    };
    return response;
}
