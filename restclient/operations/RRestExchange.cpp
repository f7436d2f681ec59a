#include "restclient/operations/RRestExchange.h"

#include "platform/corelib/RLog.h"
#include "platform/corelib/RStringIpVerify.h"
#include "platform/tls/RTlsPolicy.h"
#include "platform/tls/RTlsPolicyQt.h"
#include "restclient/operations/BodyEncoding.h"
#include "restclient/operations/RHttpReplyParser.h"
#include "restclient/operations/RHttpsConnection.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

std::atomic<int> g_replyTimeoutMs{6000};

// The TLS policy's configuration for this thread's calls. Building it copies the process's
// trust and reads and parses the extra CA file, which was half of what a call on a kept
// connection cost; so the thread keeps the one it built while what it was built from stays
// the same: the process's default configuration and the extra CA file (its name, size and
// time of change). Any change builds it again, and RHttpsConnection::forThread then drops
// the kept connections made under the old one. Each thread has its own (nothing shared).
QSslConfiguration policyConfiguration()
{
    struct Built
    {
        bool valid = false;
        QSslConfiguration base;
        std::string caFile;
        qint64 caSize = -1;
        QDateTime caChanged;
        QSslConfiguration tls;
    };
    static thread_local Built built;
    const QSslConfiguration base = QSslConfiguration::defaultConfiguration();
    const std::string caFile = Zq::Tls::extraCaFile();
    qint64 caSize = -1;
    QDateTime caChanged;
    if (!caFile.empty()) {
        const QFileInfo info(QFile::decodeName(caFile.c_str()));
        if (info.exists()) {
            caSize = info.size();
            caChanged = info.lastModified();
        }
    }
    if (!built.valid || !(built.base == base) || built.caFile != caFile || built.caSize != caSize ||
        built.caChanged != caChanged) {
        built.tls = Zq::Tls::qtConfiguration(base);
        built.base = base;
        built.caFile = caFile;
        built.caSize = caSize;
        built.caChanged = caChanged;
        built.valid = true;
    }
    return built.tls;
}

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// As many as Qt's network access allowed before.
const int kMaxRedirects = 50;

// Where a request goes, as the connection and the request's head name it.
struct Target
{
    QUrl url;
    QString host;
    quint16 port = 443;
    QByteArray path;       // path and query, encoded
    QByteArray hostHeader; // host, bracketed when IPv6, and a port other than 443
};

Target targetOf(const QUrl &url)
{
    Target t;
    t.url = url;
    t.host = url.host();
    t.port = static_cast<quint16>(url.port(443));
    t.path = url.path(QUrl::FullyEncoded).toLatin1();
    if (t.path.isEmpty())
        t.path = "/";
    if (url.hasQuery())
        t.path += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    t.hostHeader = url.host(QUrl::FullyEncoded).toLatin1();
    if (t.hostHeader.contains(':'))
        t.hostHeader = '[' + t.hostHeader + ']';
    if (url.port() > 0 && url.port() != 443)
        t.hostHeader += ':' + QByteArray::number(url.port());
    return t;
}

// The target of a URL text. A thread calls the same few addresses again and
// again, so it keeps the last one it read (the target depends on the text
// alone); the caller gets its own copy, which a call made meanwhile from
// inside its wait cannot change.
Target targetFor(const std::string &urlText)
{
    struct Kept
    {
        bool valid = false;
        std::string text;
        Target target;
    };
    static thread_local Kept kept;
    if (!kept.valid || kept.text != urlText) {
        kept.target = targetOf(QUrl(fromUtf8(urlText), QUrl::TolerantMode));
        kept.text = urlText;
        kept.valid = true;
    }
    return kept.target;
}

// The request as it goes on the wire, head and body in one piece.
QByteArray requestBytes(const Target &target, const QByteArray &method,
                        const RRestExchange::Call &call, const QByteArray *body)
{
    QByteArray out;
    out.reserve(512 + (body ? body->size() : 0));
    out += method + ' ' + target.path + " HTTP/1.1\r\nHost: " + target.hostHeader + "\r\n";
    out += "Connection: keep-alive\r\nAccept-Encoding: gzip, deflate\r\n"
           "Accept-Language: en-US,*\r\nUser-Agent: Mozilla/5.0\r\n";
    if (body) {
        out += call.kind == RRestExchange::BodyKind::Json
                   ? QByteArrayLiteral("Content-Type: application/json\r\n")
                   : QByteArrayLiteral("Content-Type: application/x-www-form-urlencoded\r\n");
        out += "Content-Length: " + QByteArray::number(body->size()) + "\r\n";
    }
    if (!call.authorization.empty()) {
        // A line break in the value would start a header of its own.
        QByteArray value(call.authorization.data(), static_cast<int>(call.authorization.size()));
        value.replace('\r', QByteArray()).replace('\n', QByteArray());
        out += "Authorization: " + value + "\r\n";
    }
    out += "\r\n";
    if (body)
        out += *body;
    return out;
}

} // namespace

int RRestExchange::replyTimeoutMs()
{
    return g_replyTimeoutMs.load();
}

void RRestExchange::setReplyTimeoutMs(int ms)
{
    g_replyTimeoutMs.store(ms > 0 ? ms : 6000);
}

bool RRestExchange::isServiceDomain(const std::string &domain)
{
    if (domain.empty())
        return false;
    const QUrl url(fromUtf8(domain), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return false;
    if (!url.userInfo().isEmpty() || !url.path().isEmpty() || url.hasQuery() || url.hasFragment())
        return false;
    // Refuse anything QUrl silently repaired: the text must be the URL itself.
    const QString text = fromUtf8(domain);
    return !text.contains(QLatin1Char('@')) && !text.contains(QLatin1Char('\\')) &&
           !text.contains(QLatin1Char(' ')) && text.count(QLatin1Char('/')) == 2;
}

int RRestExchange::codeValue(const std::string &code)
{
    // The usual code is a few plain digits, read as they stand; anything
    // else (blanks, a sign, more digits than fit for sure) goes through
    // the general reading.
    if (!code.empty() && code.size() <= 9 &&
        std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        int value = 0;
        for (const char c : code)
            value = value * 10 + (c - '0');
        return value;
    }
    bool ok = false;
    const int value = fromUtf8(code).trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

std::string RRestExchange::run(const Call &call, Outcome &outcome)
{
    // Whatever an earlier exchange left in the record must not survive this one.
    outcome.code = failureCode();
    outcome.des.clear();

    const std::string domain = Zq::RStringIpVerify::ipv6StringTransitionForReq(call.domain);
    const std::string urlText = domain + call.path;
    // Checked before anything is written: a text that is no bare origin may
    // carry a query with secrets, and nothing is sent to it either.
    // A thread asks the same service again and again: the domain it last
    // found sound is not parsed again (the verdict depends on the text alone).
    static thread_local std::string t_soundDomain;
    if (domain.empty() || domain != t_soundDomain) {
        if (!isServiceDomain(domain)) {
            outcome.des = "invalid service domain";
            rtraceLog(4, "{0}::path:{1}, invalid service domain", call.formName, call.path);
            return std::string();
        }
        t_soundDomain = domain;
    }
    if (!QCoreApplication::instance()) {
        outcome.des = "no Qt application object";
        rtraceLog(4, "{0}::path:{1}, no Qt application object", call.formName, call.path);
        return std::string();
    }

    // The one TLS policy: TLS 1.2 or later with the peer and its host name
    // verified, on top of the process's trust and its extra CA file.
    const QSslConfiguration tls = policyConfiguration();

    // One bound for the whole exchange: connecting, redirects, and every
    // byte of the reply however it arrives.
    const QDeadlineTimer deadline(replyTimeoutMs(), Qt::PreciseTimer);
    Target target = targetFor(urlText);
    const QUrl origin = target.url;
    QByteArray method = QByteArrayLiteral("POST");
    QByteArray body = call.body;
    bool withBody = true;
    QByteArray replyBody;
    int status = 0;
    bool answered = false;
    for (int redirects = 0;; ++redirects) {
        RHttpReplyParser parser;
        RHttpsConnection *connection = RHttpsConnection::forThread(target.host, target.port, tls);
        const RHttpsConnection::Result result = connection->exchange(
            requestBytes(target, method, call, withBody ? &body : nullptr), parser, deadline);
        if (result == RHttpsConnection::Result::TimedOut) {
            outcome.code = timeoutCode();
            outcome.des = "timeout";
            break;
        }
        if (result == RHttpsConnection::Result::Rejected) {
            const bool tooLarge = parser.error() == RHttpReplyParser::Error::BodyTooLarge ||
                                  parser.error() == RHttpReplyParser::Error::HeadTooLarge;
            outcome.code = tooLarge ? tooLargeCode() : failureCode();
            outcome.des = parser.errorText();
            break;
        }
        if (result == RHttpsConnection::Result::TransportFailed) {
            outcome.code = failureCode();
            outcome.des = connection->errorText().toStdString();
            break;
        }
        connection->finish(parser.keepAlive());
        status = parser.status();
        const bool redirect =
            status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
        const std::string location = parser.header("location");
        if (redirect && !location.empty()) {
            // Credentials (forms, JSON bodies, the Authorization header) may
            // follow a redirect only to the same scheme, host and port.
            const QUrl next = target.url.resolved(QUrl(fromUtf8(location), QUrl::TolerantMode));
            if (next.scheme() != origin.scheme() ||
                next.host().compare(origin.host(), Qt::CaseInsensitive) != 0 ||
                next.port(443) != origin.port(443)) {
                outcome.code = failureCode();
                outcome.des = "redirect to another origin refused";
                break;
            }
            if (redirects >= kMaxRedirects) {
                outcome.code = failureCode();
                outcome.des = "too many redirects";
                break;
            }
            // As browsers do: 307 and 308 repeat the request, the others
            // fetch the new place.
            if (status != 307 && status != 308) {
                method = QByteArrayLiteral("GET");
                withBody = false;
            }
            target = targetOf(next);
            continue;
        }
        answered = true;
        replyBody = parser.body();
        break;
    }
    if (answered) {
        if (status == 200) {
            outcome.code = okCode();
        } else if (status == 404) {
            outcome.code = notFoundCode();
            outcome.des = "404";
        } else {
            outcome.code = failureCode();
            outcome.des = "server replied " + std::to_string(status);
        }
    }
    rtraceLog(2, "{0}::path:{1}, code:{2}, status:{3}", call.formName, call.path, outcome.code,
              status);
    // The answer is text up to its first NUL byte, whatever it holds after
    // it. Invalid UTF-8 becomes the replacement character; ASCII, the usual
    // answer, is UTF-8 as it stands.
    const int textSize =
        static_cast<int>(qstrnlen(replyBody.constData(), static_cast<uint>(replyBody.size())));
    const QByteArray text =
        BodyEncoding::isAscii(replyBody.constData(), static_cast<std::size_t>(textSize))
            ? replyBody.left(textSize)
            : QString::fromUtf8(replyBody.constData(), textSize).toUtf8();
    return std::string(text.constData(), static_cast<std::size_t>(text.size()));
}
