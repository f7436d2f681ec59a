/*
 * Checks RDownLoader against local HTTP and HTTPS servers, a temporary folder and a callback that
 * records what it is told. Most tests follow one path: set up a route, start a download, wait for
 * the recorded end, then compare the message, the target file and sometimes the server's request
 * count. The recorder keeps its entries between downloads, so a test that downloads again clears
 * them first. Refusals expected at once are checked without waiting.
 */
#include "foundation/rest/RDownLoader.h"

#include "TestWait.h"
#include "platform/tls/RTlsPolicy.h"
#include "testsupport/HttpServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

using testsupport::HttpRequest;
using testsupport::HttpResponse;
using testsupport::HttpServer;

namespace {

// Records the loader's calls for later checks. The ends and errors are lists rather than flags, so
// that a report made twice shows up as a second entry.
struct Recorder : RDownCallBack
{
    void downProgress(qint64 read, qint64 total) override
    {
        ++progress;
        lastRead = read;
        lastTotal = total;
        // The hook runs after the counters are set, so it can decide by the new lastRead, as the
        // cancelling test does.
        if (onProgress)
            onProgress();
    }
    void downLoadFinished(bool ok, QString message) override { finished.append({ok, message}); }
    void networkError(QNetworkReply::NetworkError code) override { errors.append(code); }

    int progress = 0;
    qint64 lastRead = 0, lastTotal = 0;
    std::function<void()> onProgress;
    QList<QPair<bool, QString>> finished;
    QList<QNetworkReply::NetworkError> errors;
};

class RDownLoaderTest : public ::testing::Test
{
protected:
    RDownLoaderTest()
    {
        loader.setDownCallBack(&recorder);
        server.route("GET", "/file", HttpResponse::text(payload));
        server.route("GET", "/404", HttpResponse::text("missing", 404));
        server.route("GET", "/redirect/abs", HttpResponse::redirect(server.baseUrl() + "/file"));
        // Resolved against "/redirect/rel", "../file" leaves the folder "/redirect/" and becomes
        // "/file".
        server.route("GET", "/redirect/rel", HttpResponse::redirect("../file"));
        // This route leads back to itself, so only the loader's own limit can end the download.
        server.route("GET", "/loop", HttpResponse::redirect("/loop"));
    }

    QString url(const std::string &path) const
    {
        return QString::fromStdString(server.baseUrl() + path);
    }
    QString target() const { return dir.filePath("out.bin"); }
    // The marker text keeps an absent file distinct from an empty one in a failed comparison.
    QByteArray read(const QString &path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Opening for writing truncates the file, so each case starts from the same old content even
    // after an earlier one replaced it.
    void writeOld()
    {
        QFile f(target());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old content");
    }
    // Returns false when no end is reported within the wait. Clear recorder.finished before a
    // further call: an entry left from an earlier download would satisfy the wait at once.
    bool download(const std::string &path, const QString &name = "out.bin")
    {
        loader.downloadFile(url(path), dir.path(), name);
        return waitFor([this] { return !recorder.finished.isEmpty(); });
    }
    // Partial downloads are looked for by their ".part" suffix; an ended download should leave
    // none.
    QStringList leftovers() const { return QDir(dir.path()).entryList({"*.part"}, QDir::Files); }

    // The text is 100003 bytes long, and its distinct tail makes a cut-off file differ in content
    // as well as in length.
    const std::string payload = std::string(100000, 'd') + "end";
    HttpServer server;
    QTemporaryDir dir;
    Recorder recorder;
    // Declared last, so it is destroyed first, while the recorder it calls, the folder and the
    // server still exist.
    RDownLoader loader;
};

} // namespace

TEST_F(RDownLoaderTest, Outcomes)
{
    struct Case
    {
        const char *name;
        std::string path;
        bool ok;
        const char *message;
    } cases[] = {
        {"plain", "/file", true, "OK!"},
        {"absolute redirect", "/redirect/abs", true, "OK!"},
        {"relative redirect", "/redirect/rel", true, "OK!"},
        {"http error", "/404", false, "Download failed!"},
        {"redirect loop", "/loop", false, "Download failed!"},
    };
    for (const Case &c : cases) {
        recorder.finished.clear();
        writeOld();
        ASSERT_TRUE(download(c.path)) << c.name;
        // Exactly one end is expected for each download, redirected or not. The check is an
        // assertion because at(0) below needs an entry.
        ASSERT_EQ(recorder.finished.size(), 1) << c.name;
        EXPECT_EQ(recorder.finished.at(0).first, c.ok) << c.name;
        EXPECT_EQ(recorder.finished.at(0).second, c.message) << c.name;
        // A failure keeps the earlier file; success replaces it.
        EXPECT_EQ(read(target()), c.ok ? QByteArray::fromStdString(payload) : "old content")
            << c.name;
        EXPECT_TRUE(leftovers().isEmpty()) << c.name;
    }
}

// An address a server or a link hands over (a record's transcript address,
// say) is opened only when it is an http or https one with a host: a local
// file's would copy whatever the user can read to the place chosen. The
// refusal ends the download at once, makes nothing and asks no server; an
// earlier file of the target's name stays as it was.
TEST_F(RDownLoaderTest, OnlyNetworkAddressesAreOpened)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString secret = elsewhere.filePath(QStringLiteral("secret.txt"));
    {
        QFile f(secret);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the user's own file");
    }
    const QString local = QUrl::fromLocalFile(secret).toString();
    const struct
    {
        const char *name;
        QString address;
    } refused[] = {
        {"a local file", local},
        {"a local file, upper-case scheme", QStringLiteral("FILE://") + secret},
        {"a bare path", secret},
        {"a resource", QStringLiteral("qrc:/config/RestfulConfig.json")},
        {"data", QStringLiteral("data:text/plain,hello")},
        {"ftp", QStringLiteral("ftp://127.0.0.1/x")},
        {"no host", QStringLiteral("http:///file")},
        {"empty", QString()},
    };
    for (const auto &c : refused) {
        recorder.finished.clear();
        writeOld();
        // Called directly, because download() would wait and so hide a refusal that came late.
        loader.downloadFile(c.address, dir.path(), "out.bin");
        // Told at once: nothing was asked of anyone.
        ASSERT_EQ(recorder.finished.size(), 1) << c.name;
        EXPECT_EQ(recorder.finished.at(0), qMakePair(false, QString("Download failed!"))) << c.name;
        EXPECT_EQ(read(target()), "old content") << c.name;
        EXPECT_TRUE(leftovers().isEmpty()) << c.name;
    }
    // Checked once for the whole loop, before the successful download below adds a request of its
    // own.
    EXPECT_TRUE(server.requests().empty());
    // Not busy after a refusal: the next network address is fetched.
    recorder.finished.clear();
    ASSERT_TRUE(download("/file"));
    EXPECT_EQ(recorder.finished.at(0).second, "OK!");
    EXPECT_EQ(read(target()), QByteArray::fromStdString(payload));
}

TEST_F(RDownLoaderTest, RedirectLimit)
{
    // Ten hops are followed, the eleventh is refused.
    for (int i = 0; i < 11; ++i)
        server.route("GET", "/hop" + std::to_string(i),
                     HttpResponse::redirect("/hop" + std::to_string(i + 1)));
    // Replaces the loop's last route, which pointed to "/hop11", so that the chain ends at a real
    // file.
    server.route("GET", "/hop10", HttpResponse::redirect("/file"));
    // From "/hop1" the routes 1 to 10 make exactly ten redirects, and the file follows.
    ASSERT_TRUE(download("/hop1"));
    EXPECT_EQ(recorder.finished.at(0).second, "OK!");
    recorder.finished.clear();
    // Starting one step earlier makes "/hop10" the eleventh redirect, so the file behind it must
    // not be fetched.
    ASSERT_TRUE(download("/hop0"));
    EXPECT_EQ(recorder.finished.at(0).second, "Download failed!");
    // The first download asks for ten hops and the file. The second asks for "/hop0" to "/hop10",
    // eleven requests, and stops there: 22 in all.
    EXPECT_EQ(server.requests().size(), 10u + 1u + 11u);
}

TEST_F(RDownLoaderTest, NeverFromHttpsToHttp)
{
    HttpServer secure(HttpServer::Mode::Https);
    // The redirect leads from the HTTPS server to the fixture's plain HTTP one, where the file
    // does exist, so a failure cannot be put down to a missing target.
    secure.route("GET", "/down", HttpResponse::redirect(server.baseUrl() + "/file"));
    secure.route("GET", "/file", HttpResponse::text("secure"));
    loader.downloadFile(QString::fromStdString(secure.baseUrl() + "/down"), dir.path(), "out.bin");
    ASSERT_TRUE(waitFor([this] { return !recorder.finished.isEmpty(); }));
    EXPECT_EQ(recorder.finished.at(0).second, "Download failed!");
    // The plain server must not even be contacted; a failed end alone would not show that.
    EXPECT_TRUE(server.requests().empty());

    recorder.finished.clear();
    // The counter-check: the same HTTPS server delivers a file directly, so the failure above came
    // from the redirect and not from its certificate.
    loader.downloadFile(QString::fromStdString(secure.baseUrl() + "/file"), dir.path(), "out.bin");
    ASSERT_TRUE(waitFor([this] { return !recorder.finished.isEmpty(); }));
    EXPECT_EQ(recorder.finished.at(0).second, "OK!");
    EXPECT_EQ(read(target()), "secure");
}

TEST_F(RDownLoaderTest, UntrustedPeerFails)
{
    HttpServer untrusted(HttpServer::Mode::HttpsUntrusted);
    untrusted.route("GET", "/file", HttpResponse::text("x"));
    loader.downloadFile(QString::fromStdString(untrusted.baseUrl() + "/file"), dir.path(),
                        "out.bin");
    ASSERT_TRUE(waitFor([this] { return !recorder.finished.isEmpty(); }));
    EXPECT_EQ(recorder.finished.at(0).second, "Download failed!");
    // No old file was written in this test, so a failed handshake must leave the target absent.
    EXPECT_FALSE(QFile::exists(target()));
}

// The downloader's trust is the TLS policy's: with the process default trusting only the
// system's roots, the policy's extra CA file decides.
TEST_F(RDownLoaderTest, TrustComesFromTheTlsPolicy)
{
    HttpServer secure(HttpServer::Mode::Https);
    secure.route("GET", "/file", HttpResponse::text("secure"));
    // The default configuration is shared by the whole process, so it is kept here and put back at
    // the end for the other tests.
    const QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
    QSslConfiguration plain = saved;
    // Only the system's authorities remain, which leaves the extra CA file as the one thing that
    // differs between the two rounds.
    plain.setCaCertificates(QSslConfiguration::systemCaCertificates());
    QSslConfiguration::setDefaultConfiguration(plain);
    // The round without the CA comes first and must fail; the second names the server's own CA
    // file and must succeed.
    for (const bool extraCa : {false, true}) {
        Zq::Tls::setExtraCaFile(extraCa ? secure.caCertificateFile() : std::string());
        // A loader of its own each time: its network manager keeps a connection's settings.
        Recorder result;
        RDownLoader fresh;
        fresh.setDownCallBack(&result);
        fresh.downloadFile(QString::fromStdString(secure.baseUrl() + "/file"), dir.path(),
                           "out.bin");
        ASSERT_TRUE(waitFor([&result] { return !result.finished.isEmpty(); }));
        EXPECT_EQ(result.finished.at(0).second, extraCa ? "OK!" : "Download failed!") << extraCa;
    }
    EXPECT_EQ(read(target()), "secure");
    QSslConfiguration::setDefaultConfiguration(saved);
    Zq::Tls::setExtraCaFile({});
}

TEST_F(RDownLoaderTest, OnlyTheBaseNameOfTheTargetIsUsed)
{
    // The leading "../../" is dropped and "escaped.bin" lands in the chosen folder, which the two
    // existence checks below confirm from both sides.
    ASSERT_TRUE(download("/file", "../../escaped.bin"));
    EXPECT_EQ(recorder.finished.at(0).second, "OK!");
    EXPECT_TRUE(QFile::exists(dir.filePath("escaped.bin")));
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).absoluteFilePath("../../escaped.bin")));

    recorder.finished.clear();
    // ".." offers no usable file name. The end is expected before the call returns, so nothing
    // waits here.
    loader.downloadFile(url("/file"), dir.path(), "..");
    ASSERT_EQ(recorder.finished.size(), 1);
    EXPECT_EQ(recorder.finished.at(0).second, "create file Failed!");

    // A zero byte would end the name in the system's calls: another file.
    recorder.finished.clear();
    loader.downloadFile(url("/file"), dir.path(), QStringLiteral("out") + QChar(0) + "x.bin");
    ASSERT_EQ(recorder.finished.size(), 1);
    EXPECT_EQ(recorder.finished.at(0).second, "create file Failed!");
    // "out" is the name that would remain if the text were cut at the zero character.
    EXPECT_FALSE(QFile::exists(dir.filePath("out")));
}

// Pins how the folder text is read: the part up to its last slash is created. For "a/b" that is
// only "a", so opening a file in "a/b" fails; for "a/b/" it is the whole path.
TEST_F(RDownLoaderTest, MissingFolder)
{
    const QString missing = dir.filePath("a/b");
    loader.downloadFile(url("/file"), missing, "out.bin");
    ASSERT_EQ(recorder.finished.size(), 1);
    EXPECT_EQ(recorder.finished.at(0), qMakePair(false, QString("create file Failed!")));
    EXPECT_TRUE(QDir(dir.filePath("a")).exists());
    // The file is opened before the network is used, so a bad target costs no request.
    EXPECT_TRUE(server.requests().empty());

    recorder.finished.clear();
    loader.downloadFile(url("/file"), missing + "/", "out.bin");
    ASSERT_TRUE(waitFor([this] { return !recorder.finished.isEmpty(); }));
    EXPECT_EQ(recorder.finished.at(0).second, "OK!");
    EXPECT_TRUE(QFile::exists(missing + "/out.bin"));
}

TEST_F(RDownLoaderTest, CancelAfterProgressKeepsTheOldFile)
{
    HttpResponse stalled = HttpResponse::text(payload);
    // The server stops after 30000 of the 100003 bytes, so the download cannot complete by itself
    // before the cancellation.
    stalled.stallAfterBytes = 30000;
    // Qt reports progress at most every 100 ms from the start; answer late enough for one.
    stalled.delayMs = 150;
    server.route("GET", "/stall", stalled);
    writeOld();
    // Cancels from inside the progress callback, and only once bytes have arrived, so that a
    // partly received file is what gets discarded.
    recorder.onProgress = [this] {
        if (recorder.lastRead > 0)
            loader.cancelDownload();
    };
    ASSERT_TRUE(download("/stall"));
    // One end only, although the cancellation was made in the middle of a callback.
    EXPECT_EQ(recorder.finished.size(), 1);
    EXPECT_EQ(recorder.finished.at(0), qMakePair(false, QString("download aborted")));
    EXPECT_EQ(read(target()), "old content");
    EXPECT_TRUE(leftovers().isEmpty());
    // Cancelling when idle does nothing.
    loader.cancelDownload();
    EXPECT_EQ(recorder.finished.size(), 1);
}

TEST_F(RDownLoaderTest, SilentStartReportsOneNetworkErrorAndGoesOn)
{
    HttpResponse late = HttpResponse::text("late data");
    // The answer takes 400 ms against a time-out of 100 ms set below, so the silence outlasts
    // several intervals, yet a single error is expected and the download still completes.
    late.delayMs = 400;
    server.route("GET", "/late", late);
    loader.setTimeoutInterval(100);
    ASSERT_TRUE(download("/late"));
    EXPECT_EQ(recorder.errors.size(), 1);
    EXPECT_EQ(recorder.finished.at(0).second, "OK!");
    EXPECT_EQ(read(target()), "late data");
    EXPECT_GT(recorder.progress, 0);
}

// A connection refused is the network's failure and is told as one, besides
// the failed end; a server's own refusal (404) is only a failed end.
TEST_F(RDownLoaderTest, ARefusedConnectionIsANetworkError)
{
    quint16 closedPort = 0;
    {
        // Listening without a port number makes the system choose a free one. The probe closes at
        // the end of this block, so the port is known and nothing answers on it.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    writeOld();
    loader.downloadFile(QStringLiteral("http://127.0.0.1:%1/file").arg(closedPort), dir.path(),
                        "out.bin");
    ASSERT_TRUE(waitFor([this] { return !recorder.finished.isEmpty(); }));
    EXPECT_EQ(recorder.errors,
              QList<QNetworkReply::NetworkError>{QNetworkReply::ConnectionRefusedError});
    EXPECT_EQ(recorder.finished.at(0), qMakePair(false, QString("Download failed!")));
    EXPECT_EQ(read(target()), "old content");
    EXPECT_TRUE(leftovers().isEmpty());

    // Both lists are cleared, since the refused connection's error would otherwise fail the check
    // that a 404 reports none.
    recorder.finished.clear();
    recorder.errors.clear();
    ASSERT_TRUE(download("/404"));
    EXPECT_TRUE(recorder.errors.isEmpty());
    EXPECT_EQ(recorder.finished.at(0).second, "Download failed!");
}

TEST_F(RDownLoaderTest, SecondRequestWhileBusyIsRefused)
{
    HttpResponse late = HttpResponse::text("first");
    // The delay keeps the first download under way while the second is requested.
    late.delayMs = 100;
    server.route("GET", "/late", late);
    loader.downloadFile(url("/late"), dir.path(), "out.bin");
    // This call is expected to be dropped without a report: the single recorded end belongs to the
    // first download, and no "other.bin" appears.
    loader.downloadFile(url("/file"), dir.path(), "other.bin");
    ASSERT_TRUE(waitFor([this] { return !recorder.finished.isEmpty(); }));
    EXPECT_EQ(recorder.finished.size(), 1);
    EXPECT_EQ(read(target()), "first");
    EXPECT_FALSE(QFile::exists(dir.filePath("other.bin")));

    // Once idle, the same downloader serves the next download.
    recorder.finished.clear();
    // Uses the name that was refused before, so the file found afterwards can only come from this
    // download.
    ASSERT_TRUE(download("/file", "other.bin"));
    EXPECT_EQ(recorder.finished.at(0).second, "OK!");
    EXPECT_EQ(read(dir.filePath("other.bin")), QByteArray::fromStdString(payload));
}
