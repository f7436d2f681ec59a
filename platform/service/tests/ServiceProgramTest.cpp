#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

QString program()
{
    return QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")) + QStringLiteral("/QuenlorService");
}

// Reads the start lines, then stops the program with `signal`. The seed is a
// copy in the test's folder: the program keeps the update publisher's key
// pair beside its seed.
void runAndStop(int signal)
{
    QTemporaryDir data;
    const QString seed = data.filePath(QStringLiteral("seed/service-seed.json"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(seed).absolutePath()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUENLOR_SERVICE_SEED), seed));
    QProcess service;
    service.start(program(), {QStringLiteral("--data-dir"), data.path(), QStringLiteral("--port"),
                              QStringLiteral("0"), QStringLiteral("--seed"), seed});
    ASSERT_TRUE(service.waitForStarted(30000)) << qPrintable(program());
    QByteArray out;
    while (!out.contains("account:") && service.waitForReadyRead(30000))
        out += service.readAllStandardOutput();
    ASSERT_TRUE(out.contains("account:")) << out.constData();
    const QRegularExpression address(QStringLiteral("address: https://127\\.0\\.0\\.1:(\\d+)"));
    const auto match = address.match(QString::fromUtf8(out));
    ASSERT_TRUE(match.hasMatch()) << out.constData();
    EXPECT_GT(match.captured(1).toInt(), 0);
    EXPECT_TRUE(out.contains(("ca: " + data.path() + "/ca.pem").toUtf8()));
    EXPECT_TRUE(QFile::exists(data.path() + QStringLiteral("/ca.pem")));
    EXPECT_TRUE(out.contains("account: alice"));
    EXPECT_FALSE(out.contains("alice-local-1")); // the password stays in the seed file
    // The publisher's key pair beside the seed: the public key named, the
    // private key the owner's alone and never printed.
    const QString seedFolder = QFileInfo(seed).absolutePath();
    EXPECT_TRUE(out.contains(("publisher: " + seedFolder + "/publisher-key.pub.pem").toUtf8()))
        << out.constData();
    QFile privateKey(seedFolder + QStringLiteral("/publisher-key.pem"));
    EXPECT_EQ(privateKey.permissions() & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(privateKey.open(QIODevice::ReadOnly));
    const QByteArray secret = privateKey.readAll();
    ASSERT_TRUE(secret.startsWith("-----BEGIN PRIVATE KEY-----")) << secret.constData();
    const QByteArray body = secret.split('\n').value(1);
    ASSERT_FALSE(body.isEmpty());
    EXPECT_FALSE(out.contains(body));

    ASSERT_GT(service.processId(), 0); // a signal to pid 0 would reach the whole test run
    ::kill(static_cast<pid_t>(service.processId()), signal);
    ASSERT_TRUE(service.waitForFinished(30000));
    EXPECT_EQ(service.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(service.exitCode(), 0);
    const QByteArray rest = service.readAllStandardOutput();
    EXPECT_TRUE(rest.contains("stopped"));
    EXPECT_FALSE(rest.contains(body) || service.readAllStandardError().contains(body));
    // Nor in the service's trace log.
    QDir logs(data.filePath(QStringLiteral("log")));
    for (const QString &name : logs.entryList(QDir::Files)) {
        QFile log(logs.filePath(name));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_FALSE(log.readAll().contains(body)) << name.toStdString();
    }
}

TEST(ServiceProgramTest, PrintsWhatAClientNeedsAndStopsOnSignals)
{
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        runAndStop(signal);
    }
}

TEST(ServiceProgramTest, HelpNamesTheDefaultDataFolder)
{
    QProcess service;
    service.start(program(), {QStringLiteral("--help")});
    ASSERT_TRUE(service.waitForFinished(30000));
    // The help wraps its lines; the folder is one word.
    const QByteArray out = service.readAllStandardOutput().simplified();
    EXPECT_TRUE(out.contains("--data-dir")) << out.constData();
    EXPECT_TRUE(out.contains("(default /")) << out.constData();
    EXPECT_FALSE(out.contains("%1")) << out.constData();
}

TEST(ServiceProgramTest, RefusesABadSeedAndABadPort)
{
    QTemporaryDir data;
    QFile seed(data.path() + QStringLiteral("/seed.json"));
    ASSERT_TRUE(seed.open(QIODevice::WriteOnly));
    seed.write("{\"users\":");
    seed.close();
    const struct
    {
        const char *name;
        QStringList arguments;
    } cases[] = {
        {"bad seed", {QStringLiteral("--seed"), seed.fileName()}},
        {"missing seed", {QStringLiteral("--seed"), data.path() + QStringLiteral("/none.json")}},
        {"bad port", {QStringLiteral("--port"), QStringLiteral("70000")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QProcess service;
        service.start(program(),
                      QStringList{QStringLiteral("--data-dir"), data.path()} + c.arguments);
        ASSERT_TRUE(service.waitForFinished(30000));
        EXPECT_NE(service.exitCode(), 0);
        EXPECT_FALSE(service.readAllStandardError().isEmpty());
    }
}

} // namespace
