// libFuzzer target over the Qt network replies the programs read through
// their small REST clients and their downloader, each through the real
// exchange with an HTTP server on 127.0.0.1 that answers with the input:
//
// - 0: the main program's client-version check (ZQConfigRestfullManager):
//   the answer's status and body read by the REST client's reply reader and
//   the check's own reader. It always reports its result code; it reports a
//   success, with the answer's address, exactly when the answer is a JSON
//   object whose "respCode" is "200".
// - 1: the version-update plug-in's check (ZQVersionRestfullManager): one
//   outcome, a success with the version record or a failure, never both.
// - 2: the downloader (RDownLoader) over a chain of answers, each a status
//   (a redirect among them), a location and a body, from an HTTP or an
//   HTTPS server (the test CA's, trusted): exactly one end is reported (a
//   download that stalls is reported as a network error and cancelled, as
//   its owner does); a success leaves an answer's body as the file, a
//   failure leaves no file and no temporary behind, no more than the
//   downloader's bound of redirects is followed, and none from HTTPS down to
//   HTTP. Every location is on these servers (an address from the input is
//   never reached).
// - 3: the version update's package rules and installer (PackageInstaller,
//   VersionRules, PackageSignature) over a package the HTTPS server serves:
//   an offer the rules refuse, or one the publisher (a key of the run's
//   own) did not sign, asks the server for nothing and leaves no file (the
//   unsigned one told as such, never as a failed download); a package that
//   is not the announced one (its size and SHA-256) is removed and never
//   installed; one that is stays as the only file of the download folder,
//   inside the scratch folder, and the installer (a stub) starts on it. No
//   version is newer than itself, and of two versions at most one is newer
//   than the other.
//
// Input: the case's byte (0, 6, 12 … for case 0; 3, 9, 15 … for case 3),
// then for 0 and 1 a status byte and the body; for 3 six lines (the
// installed version, the offered one, the package's address relative to the
// service, its size and its digest in hex: "=" for those of the body; its
// signature in base64: "=" for the publisher's of the offer) and the body;
// for
// 2 the answers, separated by NUL bytes, each a status byte (its value
// modulo 8 picks it from kStatuses: 200 is 8, since a 0 separates), the
// location up to a line end (its first byte picks its form, locationOf), and
// the body.
#include "fuzz/support/FuzzScratch.h"

#include "foundation/rest/RDownCallBack.h"
#include "foundation/rest/RDownLoader.h"
#include "foundation/ui/UiHelpers.h"
#include "platform/service/RPublisherKey.h"
#include "plugins/update/PackageInstaller.h"
#include "plugins/update/PackageSignature.h"
#include "plugins/update/VersionRules.h"
#include "plugins/update/ZQVersionRestfullManager.h"
#include "programs/main/shell/ZQConfigRestfullManager.h"
#include "testsupport/HttpServer.h"
#include "testsupport/QtTrust.h"

#include "platform/corelib/RMutex.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTimer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const int kStatuses[] = {200, 301, 302, 303, 307, 308, 404, 500};

struct Answer
{
    int status = 200;
    std::string location;
    std::string body;
};

// The server's answers: the n-th request of an input gets the n-th, the
// last one again after them.
class Server
{
public:
    Server()
    {
        if (!m_server.listening() || !m_secure.listening())
            std::abort();
        QSslConfiguration::setDefaultConfiguration(testsupport::testCaConfiguration());
        for (const bool secure : {false, true})
            (secure ? m_secure : m_server)
                .setDefault([this, secure](const Zq::Http::HttpRequest &) {
                    Zq::RMutexLocker lock(m_lock);
                    ++m_requests;
                    m_downgraded = m_downgraded || (m_lastSecure && !secure);
                    if (m_answers.empty())
                        return Zq::Http::HttpResponse::text("", 404);
                    const Answer &a = m_answers[std::min(m_next++, m_answers.size() - 1)];
                    Zq::Http::HttpResponse r = Zq::Http::HttpResponse::text(a.body, a.status);
                    if (!a.location.empty())
                        r.headers.emplace_back("Location", a.location);
                    m_lastSecure = secure;
                    return r;
                });
    }
    void answer(std::vector<Answer> answers)
    {
        Zq::RMutexLocker lock(m_lock);
        m_answers = std::move(answers);
        m_next = 0;
        m_requests = 0;
        m_lastSecure = false;
        m_downgraded = false;
    }
    // Whether a request over HTTP followed one over HTTPS.
    bool downgraded()
    {
        Zq::RMutexLocker lock(m_lock);
        return m_downgraded;
    }
    int requests()
    {
        Zq::RMutexLocker lock(m_lock);
        return m_requests;
    }
    std::string baseUrl() const { return m_server.baseUrl(); }
    std::string secureUrl() const { return m_secure.baseUrl(); }

private:
    Zq::RMutex m_lock;
    std::vector<Answer> m_answers ZQ_GUARDED_BY(m_lock);
    std::size_t m_next ZQ_GUARDED_BY(m_lock) = 0;
    int m_requests ZQ_GUARDED_BY(m_lock) = 0;
    bool m_lastSecure ZQ_GUARDED_BY(m_lock) = false;
    bool m_downgraded ZQ_GUARDED_BY(m_lock) = false;
    // Last, so that they stop (and their threads end) before what they read goes.
    testsupport::HttpServer m_server{testsupport::HttpServer::Mode::Http};
    testsupport::HttpServer m_secure{testsupport::HttpServer::Mode::Https};
};

QCoreApplication *g_app = nullptr;
Server *g_server = nullptr;
RPublisherKey *g_publisher = nullptr;

// Runs the event loop until `done` holds (or a bound far above an answer
// from this machine passes, which fails the input).
template <typename Done> void waitFor(Done done)
{
    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    bound.start(20000);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(1);
    loop.exec();
    if (!done())
        std::abort();
    // What the same call stack still posts (a success after a result).
    QCoreApplication::processEvents();
}

bool isAcceptedCheck(const std::string &body)
{
    const QJsonDocument d = QJsonDocument::fromJson(QByteArray::fromStdString(body));
    return d.isObject() && d.object().value(QStringLiteral("respCode")).toString() == "200";
}

void shellCheck(const Answer &answer)
{
    g_server->answer({answer});
    ZQConfigRestfullManager manager;
    int results = 0, successes = 0;
    QVariant value;
    QObject::connect(&manager, &ZQRestfullManager::signal_failuer, [&](int) { ++results; });
    QObject::connect(&manager, &ZQRestfullManager::signal_succeed, [&](QVariant v) {
        ++successes;
        value = v;
    });
    manager.checkVersion(QString::fromStdString(g_server->baseUrl() + "/check"),
                         QStringLiteral("1.0.0"), QStringLiteral("linux"), QStringLiteral("1"),
                         false);
    waitFor([&] { return results > 0; });
    const bool accepted = answer.status == 200 && isAcceptedCheck(answer.body);
    if (results != 1 || successes != (accepted ? 1 : 0))
        std::abort();
    if (accepted &&
        value.toString() != QJsonDocument::fromJson(QByteArray::fromStdString(answer.body))
                                .object()
                                .value(QStringLiteral("url"))
                                .toString())
        std::abort();
}

void pluginCheck(const Answer &answer)
{
    // The plug-in resends a failed exchange: its answers are all given.
    g_server->answer({Answer{200, std::string(), answer.body}});
    ZQVersionRestfullManager manager;
    int failures = 0, successes = 0;
    QObject::connect(&manager, &ZQRestfullManager::signal_failuer, [&](int) { ++failures; });
    QObject::connect(&manager, &ZQRestfullManager::signal_succeed, [&](QVariant v) {
        ++successes;
        (void)v.value<ZQVersionInfo>();
    });
    manager.checkVersion(QString::fromStdString(g_server->baseUrl() + "/version"),
                         QStringLiteral("1.0.0"), QStringLiteral("ind"), QStringLiteral("7"));
    waitFor([&] { return failures + successes > 0; });
    if (failures + successes != 1)
        std::abort();
}

class Download : public RDownCallBack
{
public:
    void downLoadFinished(bool ok, QString) override
    {
        ++ends;
        this->ok = ok;
    }
    void networkError(QNetworkReply::NetworkError) override { ++errors; }
    int ends = 0;
    int errors = 0;
    bool ok = false;
};

void download(const std::vector<Answer> &answers, bool secure)
{
    g_server->answer(answers);
    const QString dir = QString::fromStdString(fuzzsupport::scratchSubdir("download"));
    Download callback;
    RDownLoader loader;
    loader.setDownCallBack(&callback);
    loader.setTimeoutInterval(5000);
    loader.downloadFile(
        QString::fromStdString((secure ? g_server->secureUrl() : g_server->baseUrl()) + "/package"),
        dir, QStringLiteral("package.bin"));
    waitFor([&] { return callback.ends > 0 || callback.errors > 0; });
    if (callback.ends == 0) {
        loader.cancelDownload();
        waitFor([&] { return callback.ends > 0; });
    }
    QCoreApplication::processEvents();
    if (callback.ends != 1 || g_server->requests() > RDownLoader::kMaxRedirects + 1 ||
        g_server->downgraded())
        std::abort();
    const QStringList left = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (!callback.ok) {
        if (!left.isEmpty())
            std::abort();
        return;
    }
    if (left != QStringList{QStringLiteral("package.bin")})
        std::abort();
    // The answer that ended the chain: the first that is no redirect.
    QFile file(dir + QStringLiteral("/package.bin"));
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    const QByteArray written = file.readAll();
    bool matched = false;
    for (const Answer &a : answers)
        matched = matched || written == QByteArray::fromStdString(a.body);
    if (!matched)
        std::abort();
}

// A location on the servers, from the input's text: an absolute address of
// the HTTP or the HTTPS server, a relative one, or one of a scheme the
// downloader refuses (never reached).
std::string locationOf(const std::string &text)
{
    if (text.empty())
        return std::string();
    const std::string path = text.substr(1);
    const std::string host = g_server->baseUrl().substr(std::strlen("http://"));
    switch (static_cast<unsigned char>(text[0]) % 4) {
    case 0:
        return g_server->baseUrl() + "/" + path;
    case 1:
        return g_server->secureUrl() + "/" + path;
    case 2:
        return path;
    default:
        return "ftp://" + host + "/" + path;
    }
}

// The next line of `text` from `at` on, `at` moved past it.
std::string lineOf(const std::string &text, std::size_t &at)
{
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string line = text.substr(at, end - at);
    at = std::min(end + 1, text.size());
    return line;
}

QStringList downloadedFiles()
{
    return QDir(Fanlowe::PackageInstaller::downloadDir())
        .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

void package(const std::string &input)
{
    using Fanlowe::PackageInstaller;
    std::size_t at = 0;
    const QString current = QString::fromStdString(lineOf(input, at));
    ZQVersionInfo info;
    info.versionNum = QString::fromStdString(lineOf(input, at));
    info.relativePath = QString::fromStdString(lineOf(input, at));
    const std::string size = lineOf(input, at);
    const std::string digest = lineOf(input, at);
    const std::string signature = lineOf(input, at);
    const QByteArray body = QByteArray::fromStdString(input.substr(at));
    const QString bodyDigest =
        QString::fromLatin1(QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex());
    bool numeric = false;
    info.packageSize =
        size == "=" ? body.size() : QString::fromStdString(size).toLongLong(&numeric);
    if (size != "=" && !numeric)
        info.packageSize = -1;
    info.packageSha256 = digest == "=" ? bodyDigest : QString::fromStdString(digest);
    const QString fileName = PackageInstaller::packageUrl(
                                 QString::fromStdString(g_server->secureUrl()), info.relativePath)
                                 .fileName();
    const QByteArray statement = Fanlowe::PackageSignature::statement(
        fileName, info.versionNum, info.packageSize, info.packageSha256);
    info.packageSignature = signature == "="
                                ? g_publisher->sign(statement)
                                : QByteArray::fromBase64(QByteArray::fromStdString(signature));

    for (const QString &v : {current, info.versionNum})
        if (Fanlowe::isNewerVersion(v, v))
            std::abort();
    if (Fanlowe::isNewerVersion(current, info.versionNum) &&
        Fanlowe::isNewerVersion(info.versionNum, current))
        std::abort();

    QDir(PackageInstaller::downloadDir()).removeRecursively();
    g_server->answer({Answer{200, std::string(), body.toStdString()}});
    const QString service = QString::fromStdString(g_server->secureUrl());
    const QString why = PackageInstaller::refusal(service, current, info);
    const bool signedOffer =
        Fanlowe::PackageSignature::refusal(info.packageSignature, statement).isEmpty();
    PackageInstaller installer;
    int failures = 0, verifications = 0, installs = 0, notAuthentic = 0;
    QObject::connect(&installer, &PackageInstaller::failed, [&](const QString &) { ++failures; });
    QObject::connect(&installer, &PackageInstaller::notAuthentic,
                     [&](const QString &) { ++notAuthentic; });
    QObject::connect(&installer, &PackageInstaller::verified,
                     [&](const QString &) { ++verifications; });
    QObject::connect(&installer, &PackageInstaller::installerStarted, [&] { ++installs; });
    const bool started = installer.start(service, current, info);
    if (!why.isEmpty() || !signedOffer) {
        QCoreApplication::processEvents();
        // The rules first; then the publisher's word, before any byte.
        const int told = why.isEmpty() ? notAuthentic : failures;
        const int other = why.isEmpty() ? failures : notAuthentic;
        if (started || told != 1 || other != 0 || verifications != 0 || g_server->requests() != 0 ||
            !downloadedFiles().isEmpty() || installer.install() || installs != 0)
            std::abort();
        return;
    }
    waitFor([&] { return failures + verifications > 0; });
    if (failures + verifications != 1 || notAuthentic != 0)
        std::abort();
    const QStringList left = downloadedFiles();
    if (failures) {
        if (!left.isEmpty() || installer.install() || installs != 0)
            std::abort();
        return;
    }
    // Verified: the announced package, the one file there, as served.
    const QFileInfo file(installer.packagePath());
    if (body.size() != info.packageSize || bodyDigest != info.packageSha256 ||
        left != QStringList{file.fileName()} ||
        file.absolutePath() != QDir(PackageInstaller::downloadDir()).absolutePath() ||
        !file.absoluteFilePath().startsWith(
            QString::fromStdString(fuzzsupport::scratchDir() + "/")))
        std::abort();
    QFile held(installer.packagePath());
    if (!held.open(QIODevice::ReadOnly) || held.readAll() != body)
        std::abort();
    if (!installer.install() || installs != 1)
        std::abort();
    QDir(PackageInstaller::downloadDir()).removeRecursively();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The download folder (the user's data folder) and the configuration
    // naming the installer lie in the scratch folder.
    const QString scratch = QString::fromStdString(fuzzsupport::scratchDir());
    qputenv("XDG_DATA_HOME", QFile::encodeName(scratch + QStringLiteral("/data")));
    qputenv("QUENLOR_APP_DIR", QFile::encodeName(scratch + QStringLiteral("/program")));
    g_app = new QCoreApplication(*argc, *argv);
    // The installer: a stub that ends at once.
    const QString stub = scratch + QStringLiteral("/installer.sh");
    QFile script(stub);
    if (!script.open(QIODevice::WriteOnly) || script.write("#!/bin/sh\nexit 0\n") < 0)
        std::abort();
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir().mkpath(Lomadex::getAppConfigPath());
    {
        QSettings ini(Lomadex::getAppConfigPath() + QStringLiteral("davevo.ini"),
                      QSettings::IniFormat);
        ini.setValue(QStringLiteral("update/installer"), stub);
    }
    if (!Fanlowe::PackageInstaller::downloadDir().startsWith(scratch + QLatin1Char('/')))
        std::abort();
    g_server = new Server;
    // The publisher: a key pair of the run's own, which the client trusts.
    g_publisher = new RPublisherKey;
    QString error;
    if (!g_publisher->load(scratch + QStringLiteral("/publisher"), error))
        std::abort();
    qputenv("QUENLOR_UPDATE_PUBLISHER_KEY", QFile::encodeName(g_publisher->publicKeyFile()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::string input(reinterpret_cast<const char *>(data + 1), size - 1);
    if (data[0] % 3 == 0 && (data[0] / 3) % 2 == 1) {
        package(input);
        return 0;
    }
    switch (data[0] % 3) {
    case 0:
    case 1: {
        Answer a;
        a.status = kStatuses[static_cast<unsigned char>(input[0]) % 8];
        a.body = input.substr(1);
        if (data[0] % 3 == 0)
            shellCheck(a);
        else
            pluginCheck(a);
        break;
    }
    default: {
        std::vector<Answer> answers;
        std::size_t at = 0;
        while (at < input.size() && answers.size() < 16) {
            std::size_t end = input.find('\0', at);
            if (end == std::string::npos)
                end = input.size();
            const std::string part = input.substr(at, end - at);
            at = end + 1;
            if (part.empty())
                continue;
            Answer a;
            a.status = kStatuses[static_cast<unsigned char>(part[0]) % 8];
            const std::size_t line = part.find('\n', 1);
            a.location = locationOf(part.substr(1, line == std::string::npos ? 0 : line - 1));
            a.body = line == std::string::npos ? part.substr(1) : part.substr(line + 1);
            answers.push_back(a);
        }
        // The case's byte also says where the download starts: 2, 8, 14 …
        // over HTTP, 5, 11, … over HTTPS.
        if (!answers.empty())
            download(answers, (data[0] / 3) % 2 == 1);
        break;
    }
    }
    return 0;
}
