// The package road against the local service on 127.0.0.1: the version
// check over https, the download, the checks of size and digest, and the
// installer (a stub script that records its arguments) started on exactly
// the verified file.
#include "plugins/update/PackageInstaller.h"
#include "plugins/update/PackageSignature.h"
#include "plugins/update/VersionRules.h"
#include "plugins/update/ZQVersionRestfullManager.h"

#include "foundation/config/ZQConfig.h"
#include "foundation/rest/RDownLoader.h"
#include "foundation/ui/UiHelpers.h"
#include "platform/service/RLocalService.h"
#include "platform/service/RPublisherKey.h"
#include "platform/tls/RTlsPolicy.h"
#include "testsupport/GtestWait.h"
#include "testsupport/HttpServer.h"
#include "testsupport/TestCertificates.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

namespace {

using Fanlowe::PackageInstaller;
using Fanlowe::PackageSignature;

// Runs an update from offer to installer start against a service living in the test process.
// check() fetches the offer as a ZQVersionInfo; a test passes it on, as it came or altered, to
// PackageInstaller::start(), waits for a signal such as verified or failed, and then calls
// install(). The stub script's output file shows what was really started. The fixture changes
// state of the whole process: environment variables, the default TLS configuration and davevo.ini.
// The tests without the fixture question the service through handle(), run plain test servers, or
// compare signed statements.
struct PackageRoad : ::testing::Test
{
    QTemporaryDir data;
    QTemporaryDir appDir;
    RLocalService service;
    // The default TLS configuration belongs to the whole process, so the one found at the start is
    // kept here for TearDown to put back.
    QSslConfiguration previous;
    // Lies in appDir, which is new for each test, so the file exists only once this test's stub
    // has run.
    QString argvFile;

    void SetUp() override
    {
        // Saved before the first assertion: when SetUp stops at a fatal failure, gtest skips the
        // test body but still runs TearDown, which restores this value whatever happened.
        previous = QSslConfiguration::defaultConfiguration();
        qputenv("QUENLOR_APP_DIR", QFile::encodeName(appDir.path()));
        RLocalService::Options options;
        options.dataDir = data.path();
        options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
        // The service offers a version newer than the build's.
        options.offeredVersion = QStringLiteral("9.1.0");
        QString error;
        ASSERT_TRUE(service.start(options, error)) << qPrintable(error);
        // The client trusts the service's publisher key.
        qputenv("QUENLOR_UPDATE_PUBLISHER_KEY", QFile::encodeName(service.publisherKeyFile()));
        QSslConfiguration tls = previous;
        // setCaCertificates() replaces the list and does not add to it, so both authorities have
        // to be in it: the one of the running service and the one of the test certificates.
        QList<QSslCertificate> cas = QSslCertificate::fromPath(service.caFile());
        cas << QSslCertificate::fromData(
            QByteArray::fromStdString(testsupport::testCaCertificatePem()));
        tls.setCaCertificates(cas);
        QSslConfiguration::setDefaultConfiguration(tls);

        // The stub installer writes what it was given, then ends.
        argvFile = appDir.filePath("installer-argv.txt");
        const QString stub = appDir.filePath("installer.sh");
        QFile script(stub);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script writes the number of its arguments and then each argument on a line of its
        // own, so one argument /a/b gives "1", then "/a/b". It writes to a .tmp name and renames
        // at the end: a test that waits for the file to exist never reads it half written.
        script.write(
            QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '%1.tmp'\nmv '%1.tmp' '%1'\n")
                .arg(argvFile)
                .toUtf8());
        script.close();
        // The execute bit is what lets the system start the script as a program through its #!
        // line.
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ExeOwner);
        QDir().mkpath(Lomadex::getAppConfigPath());
        QSettings ini(Lomadex::getAppConfigPath() + QStringLiteral("davevo.ini"),
                      QSettings::IniFormat);
        ini.setValue(QStringLiteral("update/installer"), stub);
        ini.sync();
        // Clears what an earlier run may have left. packageFiles() has to begin empty, and two
        // tests need the folder's name free to put a link or a plain file there.
        QDir(PackageInstaller::downloadDir()).removeRecursively();
    }
    // The download folder is looked up and removed while the environment is still the one the test
    // ran in; only afterwards are the variables taken away.
    void TearDown() override
    {
        QDir(PackageInstaller::downloadDir()).removeRecursively();
        service.stop();
        QSslConfiguration::setDefaultConfiguration(previous);
        qunsetenv("QUENLOR_APP_DIR");
        qunsetenv("QUENLOR_UPDATE_PUBLISHER_KEY");
    }

    // Waits for either signal, so a failed check ends the wait at once and not at the time limit.
    // On failure or timeout the result is a default ZQVersionInfo, which is why most callers
    // assert a field of it before going on. The wait uses EXPECT because gtest's fatal assertions
    // cannot be used in a function that returns a value.
    ZQVersionInfo check()
    {
        ZQVersionRestfullManager manager;
        QSignalSpy ok(&manager, &ZQVersionRestfullManager::signal_succeed);
        QSignalSpy failed(&manager, &ZQVersionRestfullManager::signal_failuer);
        manager.checkVersion(service.address() +
                                 QStringLiteral("/tolvane4/v1/version/checkversion"),
                             QStringLiteral("5.3.3"), QStringLiteral("cloud"), QString());
        EXPECT_TRUE(QTest::qWaitFor([&] { return ok.count() + failed.count() > 0; },
                                    testsupport::kWaitLimitMs));
        if (ok.isEmpty())
            return ZQVersionInfo();
        return ok.at(0).at(0).value<ZQVersionInfo>();
    }
    // Hidden files are listed too, so a partial download under a dotted name would be noticed. A
    // folder that does not exist gives an empty list, the same as an empty folder.
    QStringList packageFiles() const
    {
        return QDir(PackageInstaller::downloadDir()).entryList(QDir::Files | QDir::Hidden);
    }
};

// The service as `scripts/run.sh` starts it, from the shipped seed and told
// no version to offer: a client of this build (its version as shipped beside
// the program) is offered nothing newer at its login, and the release notes
// come in the language the client asks in.
TEST(ShippedSeed, OffersThisBuildNoNewerVersionAndItsNotesInTheClientsLanguage)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    RLocalService service;
    RLocalService::Options options;
    options.dataDir = data.path();
    options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
    QString error;
    ASSERT_TRUE(service.start(options, error)) << qPrintable(error);
    QSettings shipped(QStringLiteral(QUENLOR_SHIPPED_LOGIN_CONFIG), QSettings::IniFormat);
    const QString build =
        Fanlowe::versionFromText(shipped.value(QStringLiteral("User/Version")).toString());
    // This version is both what the client sends and what the answer is compared with, so the test
    // has no meaning without a real one.
    ASSERT_TRUE(Fanlowe::isKnownVersion(build)) << "no version shipped beside the program";
    // Builds the form body with the client's own buildCheckVersionQuery() and hands it straight to
    // the service's handle(), with no socket or TLS between. It returns the release notes and
    // writes the offered version into the reference. An answer that is no JSON, or lacks the keys,
    // gives empty strings, so it shows up in the comparisons below.
    const auto notes = [&](bool chinese, QString &version) {
        Zq::Http::HttpRequest request;
        request.method = "POST";
        request.path = "/tolvane4/v1/version/checkversion";
        request.headers = {{"content-type", "application/x-www-form-urlencoded"}};
        request.body = buildCheckVersionQuery(build, QStringLiteral("cloud"), QString(), chinese)
                           .toStdString();
        const QJsonObject answer =
            QJsonDocument::fromJson(QByteArray::fromStdString(service.handle(request).body))
                .object()
                .value("version")
                .toObject();
        version = answer.value("versionNum").toString();
        return answer.value("updateLog").toString();
    };
    QString version;
    const QString english = notes(false, version);
    EXPECT_EQ(version, build);
    EXPECT_FALSE(Fanlowe::isNewerVersion(build, version)) << "an update offered at every login";
    EXPECT_FALSE(english.isEmpty());
    // The second call overwrites version, so the check after it is about the Chinese answer and
    // does not repeat the first.
    const QString chinese = notes(true, version);
    EXPECT_EQ(version, build);
    EXPECT_NE(chinese, english);
    // Being different from the English notes does not yet make them Chinese; at least one Han
    // character is asked for as well.
    EXPECT_TRUE(std::any_of(chinese.begin(), chinese.end(), [](QChar c) {
        return c.script() == QChar::Script_Han;
    })) << qPrintable(chinese);
    service.stop();
}

// The package the shipped seed's service offers is named after the version
// it offers, whichever that is, and is served where its name says.
TEST(ShippedSeed, ThePackageIsNamedAfterTheOfferedVersion)
{
    QSettings shipped(QStringLiteral(QUENLOR_SHIPPED_LOGIN_CONFIG), QSettings::IniFormat);
    const QString build =
        Fanlowe::versionFromText(shipped.value(QStringLiteral("User/Version")).toString());
    // An empty offered version stands for a service that was told none; the check must then answer
    // with the build's own version. With 9.2.7 offered, the expected path is
    // /download/quenlor-9.2.7-linux.tar.
    struct Case
    {
        QString offered;
        QString version; // what the check answers
    };
    for (const Case &c :
         {Case{QStringLiteral("9.2.7"), QStringLiteral("9.2.7")}, Case{QString(), build}}) {
        SCOPED_TRACE(c.version.toStdString());
        QTemporaryDir data;
        ASSERT_TRUE(data.isValid());
        RLocalService service;
        RLocalService::Options options;
        options.dataDir = data.path();
        options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
        options.offeredVersion = c.offered;
        QString error;
        ASSERT_TRUE(service.start(options, error)) << qPrintable(error);
        Zq::Http::HttpRequest request;
        request.method = "POST";
        request.path = "/tolvane4/v1/version/checkversion";
        request.headers = {{"content-type", "application/x-www-form-urlencoded"}};
        request.body =
            buildCheckVersionQuery(build, QStringLiteral("cloud"), QString(), false).toStdString();
        const QJsonObject answer =
            QJsonDocument::fromJson(QByteArray::fromStdString(service.handle(request).body))
                .object()
                .value("version")
                .toObject();
        EXPECT_EQ(answer.value("versionNum").toString().toStdString(), c.version.toStdString());
        const QString path = answer.value("relativePath").toString();
        EXPECT_EQ(path.toStdString(),
                  QStringLiteral("/download/quenlor-%1-linux.tar").arg(c.version).toStdString());
        Zq::Http::HttpRequest download;
        download.method = "GET";
        download.path = path.toStdString();
        // Fetches the very path the answer named and compares the length of the body with the
        // announced size. The size travels as JSON text: toString() on a JSON number would give an
        // empty string and fail here.
        EXPECT_EQ(QString::number(service.handle(download).body.size()),
                  answer.value("packageSize").toString());
        service.stop();
    }
    // A version that would make another path, or a name with a line feed
    // (a final one too), is refused at the start.
    for (const char *offered : {"../9.2", "9.1.0\n", "9.1.0\n.tar", "9.1/0"}) {
        SCOPED_TRACE(offered);
        QTemporaryDir data;
        ASSERT_TRUE(data.isValid());
        RLocalService service;
        RLocalService::Options options;
        options.dataDir = data.path();
        options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
        options.offeredVersion = QString::fromLatin1(offered);
        QString error;
        EXPECT_FALSE(service.start(options, error));
        // start() can fail for other reasons, such as the seed, so the message has to name the
        // offered version for the refusal to count.
        EXPECT_TRUE(error.contains(QLatin1String("offered version"))) << qPrintable(error);
        service.stop();
    }
}

// The whole good case in order: install() refuses while nothing is verified, start() downloads and
// checks, and only then does install() start the stub, with the verified path as its single
// argument.
TEST_F(PackageRoad, AGoodPackageReachesTheInstallerByItsExactPath)
{
    const ZQVersionInfo info = check();
    ASSERT_EQ(info.versionNum, QStringLiteral("9.1.0"));
    ASSERT_EQ(info.packageSize, 262144);
    // A SHA-256 digest written in hexadecimal has 64 characters.
    ASSERT_EQ(info.packageSha256.size(), 64);
    PackageInstaller installer;
    QSignalSpy verified(&installer, &PackageInstaller::verified);
    QSignalSpy failed(&installer, &PackageInstaller::failed);
    QSignalSpy started(&installer, &PackageInstaller::installerStarted);
    EXPECT_FALSE(installer.install()) << "nothing verified yet";
    ASSERT_TRUE(installer.start(service.address(), QStringLiteral("5.3.3"), info));
    ASSERT_TRUE(QTest::qWaitFor([&] { return verified.count() + failed.count() > 0; },
                                testsupport::kWaitLimitMs));
    // What is streamed after the assertion is evaluated only when it fails, that is when the spy
    // holds at least one entry, so at(0) does not run on an empty list.
    ASSERT_EQ(failed.count(), 0) << failed.at(0).at(0).toString().toStdString();
    const QString path = verified.at(0).at(0).toString();
    // downloadDir() ends with a slash, so the file name is appended directly; other tests have to
    // take the slash off before they use the folder as a plain name.
    EXPECT_EQ(path, PackageInstaller::downloadDir() + QStringLiteral("quenlor-9.1.0-linux.tar"));
    EXPECT_EQ(QFileInfo(path).size(), 262144);
    // Keeps only the read bits of group and others and compares them with no permission at all:
    // nobody but the owner may list the folder.
    EXPECT_EQ(QFile(PackageInstaller::downloadDir()).permissions() &
                  (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());
    ASSERT_TRUE(installer.install());
    // Counted with no wait in between: installerStarted is emitted before install() returns. The
    // script itself runs on its own time, so its output has to be waited for.
    EXPECT_EQ(started.count(), 1);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QFile::exists(argvFile); }, testsupport::kWaitLimitMs));
    QFile argv(argvFile);
    ASSERT_TRUE(argv.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(argv.readAll()), QStringLiteral("1\n") + path + QLatin1Char('\n'));
}

// The installer learns from its environment what to wait for, where to
// unpack and what to start again: this program, its folder (or the one the
// settings name) and this program's file, and the digest the package was
// checked against (it reads the package once this program has ended); without a setting of its own
// it is ours, beside the program.
// The package waits in its folder until the installer reads it: a folder
// that is a link (to one others may write) is refused before a byte comes.
TEST_F(PackageRoad, ADownloadFolderThatIsALinkIsRefused)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    // Qt gives owner, user, group and others one hexadecimal digit each, and 7 is read, write and
    // execute together, so the link's target is open to everyone.
    ASSERT_TRUE(QFile::setPermissions(elsewhere.path(), QFileDevice::Permissions(0x7777)));
    // cleanPath() drops the trailing slash. With it, QFileInfo::path() would give the folder
    // itself and not its parent, and the link could not be made under that name.
    const QString folder = QDir::cleanPath(PackageInstaller::downloadDir());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(folder).path()));
    ASSERT_TRUE(QFile::link(elsewhere.path(), folder));
    const ZQVersionInfo info = check();
    ASSERT_EQ(info.versionNum, QStringLiteral("9.1.0"));
    PackageInstaller installer;
    QSignalSpy verified(&installer, &PackageInstaller::verified);
    QSignalSpy failed(&installer, &PackageInstaller::failed);
    // The refusal comes inside start(): it returns false, failed has already been emitted once,
    // and no transfer is left running.
    EXPECT_FALSE(installer.start(service.address(), QStringLiteral("5.3.3"), info));
    EXPECT_EQ(failed.count(), 1);
    EXPECT_FALSE(installer.running());
    EXPECT_EQ(verified.count(), 0);
    EXPECT_TRUE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // Removes the link itself and not the folder it points to, before the fixture's cleanup
    // reaches the download folder.
    QFile::remove(folder);
}

// First looks at the defaults used when davevo.ini names no installer, then starts a stub that
// writes down the environment it was given. Each round goes the full way of check, download and
// install, since install() needs a verified package.
TEST_F(PackageRoad, TheInstallerIsToldWhichProgramToWaitForUnpackIntoAndStartAgain)
{
    {
        QSettings ini(Lomadex::getAppConfigPath() + QStringLiteral("davevo.ini"),
                      QSettings::IniFormat);
        ini.remove(QStringLiteral("update/installer"));
        ini.sync();
    }
    EXPECT_EQ(PackageInstaller::installerProgram(),
              QCoreApplication::applicationDirPath() + QStringLiteral("/QuenlorInstaller"));
    EXPECT_EQ(PackageInstaller::programDir(), appDir.path());
    const QString envFile = appDir.filePath(QStringLiteral("installer-env.txt"));
    const QString stub = appDir.filePath(QStringLiteral("installer-env.sh"));
    QFile script(stub);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Four lines are expected back: the process id to wait for, the folder to unpack into, the
    // program to start again and the package's digest. As with the other stub, the rename at the
    // end keeps the test from reading an unfinished file.
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$QUENLOR_INSTALL_WAIT_PID\" "
                                "\"$QUENLOR_INSTALL_TARGET\" \"$QUENLOR_INSTALL_RESTART\" "
                                "\"$QUENLOR_INSTALL_SHA256\" > "
                                "'%1.tmp'\nmv '%1.tmp' '%1'\n")
                     .arg(envFile)
                     .toUtf8());
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString chosenDir = appDir.filePath(QStringLiteral("installed"));
    // The round without update/programDir has to come first: the second round writes that setting
    // and nothing in the loop removes it again. The first expects the program folder as target,
    // the second the chosen one.
    for (const QString &programDir : {QString(), chosenDir}) {
        SCOPED_TRACE(programDir.toStdString());
        // The file of the round before would satisfy the wait below at once, and the test would
        // read the old target.
        QFile::remove(envFile);
        {
            QSettings ini(Lomadex::getAppConfigPath() + QStringLiteral("davevo.ini"),
                          QSettings::IniFormat);
            ini.setValue(QStringLiteral("update/installer"), stub);
            if (!programDir.isEmpty())
                ini.setValue(QStringLiteral("update/programDir"), programDir);
            ini.sync();
        }
        const ZQVersionInfo info = check();
        PackageInstaller installer;
        QSignalSpy verified(&installer, &PackageInstaller::verified);
        QSignalSpy failed(&installer, &PackageInstaller::failed);
        ASSERT_TRUE(installer.start(service.address(), QStringLiteral("5.3.3"), info));
        QUENLOR_WAIT_UNTIL(verified.count() + failed.count() > 0);
        ASSERT_EQ(verified.count(), 1);
        ASSERT_TRUE(installer.install());
        QUENLOR_WAIT_UNTIL(QFile::exists(envFile));
        QFile env(envFile);
        ASSERT_TRUE(env.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(env.readAll()),
                  QString::number(QCoreApplication::applicationPid()) + QLatin1Char('\n') +
                      (programDir.isEmpty() ? appDir.path() : programDir) + QLatin1Char('\n') +
                      QCoreApplication::applicationFilePath() + QLatin1Char('\n') +
                      info.packageSha256 + QLatin1Char('\n'));
    }
    // SetUp writes only update/installer, so a programDir left in the file would not be reset by
    // it.
    QSettings ini(Lomadex::getAppConfigPath() + QStringLiteral("davevo.ini"), QSettings::IniFormat);
    ini.remove(QStringLiteral("update/programDir"));
}

// The package is read and hashed once, beside the GUI thread: an event
// posted while the hash is held runs, and the installer's start reads the
// file no more.
TEST_F(PackageRoad, ThePackageIsHashedOnceBesideTheGuiThread)
{
    const ZQVersionInfo info = check();
    ASSERT_EQ(info.packageSize, 262144);
    // Guards the flags and the counter below, which the hook writes on the hashing thread while
    // the test reads or sets them on the GUI thread.
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false;
    bool released = false;
    bool gaveUp = false;
    int hashes = 0;
    QThread *const gui = QThread::currentThread();
    bool onGui = false;
    // The hook holds the hash until the test releases it. wait_for() gives the mutex back while it
    // waits, so isEntered() and the timer can take it. onGui stays true once set, however many
    // hashes follow.
    PackageInstaller::setHashStartHook([&] {
        std::unique_lock<std::mutex> lock(mutex);
        ++hashes;
        onGui = onGui || QThread::currentThread() == gui;
        entered = true;
        // Gives up on its own only so that a hash on the GUI thread still
        // ends the test.
        gaveUp = !changed.wait_for(lock, std::chrono::seconds(10), [&] { return released; });
    });
    PackageInstaller installer;
    QSignalSpy verified(&installer, &PackageInstaller::verified);
    QSignalSpy failed(&installer, &PackageInstaller::failed);
    ASSERT_TRUE(installer.start(service.address(), QStringLiteral("5.3.3"), info));
    const auto isEntered = [&] {
        std::lock_guard<std::mutex> lock(mutex);
        return entered;
    };
    // A failed download would never reach the hook, so the failure ends this wait too.
    QUENLOR_WAIT_UNTIL(isEntered() || failed.count() > 0);
    bool handledDuringTheHash = false;
    // The timer can fire only when the GUI thread returns to its event loop, in the wait below.
    // With the hash on another thread it runs while the hook still waits, and gaveUp is false.
    // With the hash on the GUI thread it would run only after the hook's ten seconds were over,
    // and gaveUp would be true.
    QTimer::singleShot(0, [&] {
        std::lock_guard<std::mutex> lock(mutex);
        handledDuringTheHash = !gaveUp;
        released = true;
        changed.notify_all();
    });
    QUENLOR_WAIT_UNTIL(verified.count() + failed.count() > 0);
    // The hook holds references to this test's locals, so it is taken out before they go out of
    // scope.
    PackageInstaller::setHashStartHook(nullptr);
    ASSERT_EQ(failed.count(), 0) << failed.at(0).at(0).toString().toStdString();
    EXPECT_TRUE(handledDuringTheHash);
    EXPECT_FALSE(onGui);
    ASSERT_TRUE(installer.install());
    EXPECT_EQ(hashes, 1);
}

// Between verified and install() the package lies on disk while the user decides. Both ways of
// changing it in that time have to make install() refuse, delete the file and leave nothing for a
// second try.
TEST_F(PackageRoad, APackageChangedAfterItsCheckIsNotStarted)
{
    const ZQVersionInfo info = check();
    ASSERT_EQ(info.packageSize, 262144);
    // The first replacement keeps the size of 262144 bytes but is a different file moved over the
    // name, so a look at the size alone would miss it. The second stays the same file and shrinks
    // to 1000 bytes.
    const struct
    {
        const char *name;
        QByteArray replacement;
        bool inPlace; // else a new file put in its place
    } cases[] = {
        {"another file of the same size", QByteArray(262144, 'z'), false},
        {"cut short", QByteArray(1000, 'x'), true},
    };
    for (const auto &c : cases) {
        PackageInstaller installer;
        QSignalSpy verified(&installer, &PackageInstaller::verified);
        QSignalSpy failed(&installer, &PackageInstaller::failed);
        QSignalSpy started(&installer, &PackageInstaller::installerStarted);
        ASSERT_TRUE(installer.start(service.address(), QStringLiteral("5.3.3"), info)) << c.name;
        QUENLOR_WAIT_UNTIL(verified.count() + failed.count() > 0) << c.name;
        ASSERT_EQ(verified.count(), 1) << c.name;
        // Replaced while the install prompt waits for the user.
        const QString path = installer.packagePath();
        EXPECT_EQ(QFileInfo(path).permissions() & QFileDevice::WriteOwner,
                  QFileDevice::Permissions())
            << c.name << ": the checked package is read-only";
        QFile package(c.inPlace ? path : path + QStringLiteral(".new"));
        // The checked package has lost its write permission, so the owner has to give it back
        // before the file can be opened for writing in place.
        if (c.inPlace)
            package.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        ASSERT_TRUE(package.open(QIODevice::WriteOnly | QIODevice::Truncate)) << c.name;
        package.write(c.replacement);
        package.close();
        if (!c.inPlace) {
            // The C function replaces an existing target in one step, whereas QFile::rename()
            // refuses when the name is taken. The new file lies in the same folder, so the move
            // stays within one file system.
            ASSERT_EQ(::rename(QFile::encodeName(package.fileName()).constData(),
                               QFile::encodeName(path).constData()),
                      0)
                << c.name;
        }
        EXPECT_FALSE(installer.install()) << c.name;
        EXPECT_EQ(started.count(), 0) << c.name;
        EXPECT_FALSE(QFile::exists(installer.packagePath())) << c.name;
        EXPECT_FALSE(installer.install()) << c.name << ": nothing left to start";
    }
    EXPECT_FALSE(QFile::exists(argvFile));
}

TEST_F(PackageRoad, AWrongOrUnannouncedPackageIsNeverInstalledNorKept)
{
    const ZQVersionInfo good = check();
    ASSERT_EQ(good.packageSize, 262144);
    struct Case
    {
        const char *name;
        ZQVersionInfo info;
        // What start() is expected to return: true where the fault shows only in the bytes
        // received, false where the offer itself is enough to refuse.
        bool downloads;
        const char *reason;
    };
    // The publisher signed a size and a digest the bytes served do not have
    // (the same key as the service's, from its folder): the download's own
    // check refuses them.
    RPublisherKey publisher;
    QString keyError;
    ASSERT_TRUE(publisher.load(data.path(), keyError)) << qPrintable(keyError);
    // Takes a copy and signs its present values, so it has to be called after the fields are
    // changed. Without a fresh signature these offers would be stopped as not authentic before any
    // byte was loaded, and the size and digest checks would not be reached.
    const auto signedFor = [&](ZQVersionInfo info) {
        info.packageSignature = publisher.sign(
            PackageSignature::statement(QStringLiteral("quenlor-9.1.0-linux.tar"), info.versionNum,
                                        info.packageSize, info.packageSha256));
        return info;
    };
    ZQVersionInfo wrongSize = good;
    // One byte less than is served: 262143 announced against 262144 sent, so the last byte is
    // already too much.
    wrongSize.packageSize = good.packageSize - 1;
    wrongSize = signedFor(wrongSize);
    ZQVersionInfo wrongHash = good;
    wrongHash.packageSha256 = QString(64, QLatin1Char('0'));
    wrongHash = signedFor(wrongHash);
    // The offers from here on keep the signature of the good one, though their fields no longer
    // match it. They are still expected through failed with a reason of their own, so these checks
    // come before the one of the signature.
    ZQVersionInfo noHash = good;
    noHash.packageSha256.clear();
    ZQVersionInfo noSize = good;
    noSize.packageSize = -1;
    ZQVersionInfo older = good;
    older.versionNum = QStringLiteral("5.3.3");
    ZQVersionInfo elsewhere = good;
    elsewhere.relativePath = QStringLiteral("https://elsewhere.test/p.tar");
    ZQVersionInfo sneaky = good;
    // Begins with a slash like a local path, but when a URL is resolved, two slashes introduce a
    // host, here elsewhere.test.
    sneaky.relativePath = QStringLiteral("//elsewhere.test/p.tar");
    ZQVersionInfo noPath = good;
    noPath.relativePath.clear();
    // A file name with a zero byte or another control character: the system
    // would save and start another name than the one checked.
    ZQVersionInfo zeroByte = good;
    zeroByte.relativePath =
        QStringLiteral("/download/quenlor-9.1.0") + QChar(0) + QStringLiteral("x-linux.tar");
    ZQVersionInfo control = good;
    // The hexadecimal escape takes in every hex digit that follows; the hyphen is none, so the
    // character is exactly 1.
    control.relativePath = QStringLiteral("/download/quenlor-9.1.0\x01-linux.tar");
    const Case cases[] = {
        {"wrong size", wrongSize, true, "larger than announced"},
        {"wrong digest", wrongHash, true, "not the one announced"},
        {"no digest", noHash, false, "digest is not given"},
        {"no size", noSize, false, "size is not given"},
        {"not newer", older, false, "not newer"},
        {"another host", elsewhere, false, "over https by the service"},
        {"a host in the path", sneaky, false, "over https by the service"},
        {"no path", noPath, false, "over https by the service"},
        {"a zero byte in the name", zeroByte, false, "over https by the service"},
        {"a control character in the name", control, false, "over https by the service"},
    };
    for (const Case &c : cases) {
        PackageInstaller installer;
        QSignalSpy failed(&installer, &PackageInstaller::failed);
        QSignalSpy verified(&installer, &PackageInstaller::verified);
        EXPECT_EQ(installer.start(service.address(), QStringLiteral("5.3.3"), c.info), c.downloads)
            << c.name;
        // The offers refused at once have emitted failed already and pass straight through; the
        // two that download need the event loop to run.
        ASSERT_TRUE(QTest::qWaitFor([&] { return failed.count() > 0; }, testsupport::kWaitLimitMs))
            << c.name;
        EXPECT_TRUE(failed.at(0).at(0).toString().contains(QLatin1String(c.reason)))
            << c.name << ": " << failed.at(0).at(0).toString().toStdString();
        EXPECT_EQ(verified.count(), 0) << c.name;
        EXPECT_FALSE(installer.install()) << c.name;
        EXPECT_TRUE(packageFiles().isEmpty())
            << c.name << ": " << packageFiles().join(',').toStdString();
    }
    EXPECT_FALSE(QFile::exists(argvFile));
}

TEST_F(PackageRoad, ADownloadThatCannotBeginIsNotReportedAsRunning)
{
    const ZQVersionInfo info = check();
    ASSERT_EQ(info.packageSize, 262144);
    // A plain file where the download folder should be: no package file can
    // be made, so the download ends before it starts.
    QString folder = PackageInstaller::downloadDir();
    // Takes off the trailing slash, so that the folder's name can be used for a plain file.
    folder.chop(1);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(folder).absolutePath()));
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    PackageInstaller installer;
    QSignalSpy failed(&installer, &PackageInstaller::failed);
    // The downloader fails while start() is still running; start() must notice this and not return
    // true for a transfer that has already ended.
    EXPECT_FALSE(installer.start(service.address(), QStringLiteral("5.3.3"), info));
    EXPECT_FALSE(installer.running());
    EXPECT_EQ(failed.count(), 1);
    EXPECT_FALSE(installer.install());
    QFile::remove(folder);
}

// No event loop runs between start() and cancel(), so neither outcome has been delivered yet when
// the transfer is aborted.
TEST_F(PackageRoad, CancelLeavesNoFileAndNoPrompt)
{
    const ZQVersionInfo info = check();
    PackageInstaller installer;
    QSignalSpy failed(&installer, &PackageInstaller::failed);
    QSignalSpy verified(&installer, &PackageInstaller::verified);
    ASSERT_TRUE(installer.start(service.address(), QStringLiteral("5.3.3"), info));
    installer.cancel();
    EXPECT_FALSE(installer.running());
    // Whatever the downloader still reports of the aborted transfer.
    QTest::qWait(0);
    // Delivers what the aborted transfer may have queued while the installer and the spies still
    // exist; a late signal would be counted below.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(verified.count(), 0);
    EXPECT_TRUE(packageFiles().isEmpty());
}

// Three ways for a transfer to break off, each of which must end in exactly one failed signal: a
// redirect from https to http, a body that stops short of its announced length, and one that
// stalls after some progress. It uses no fixture, so it sets up and restores TLS and the publisher
// key itself.
TEST(PackageNetwork, ALostConnectionIsToldOnceAndADowngradedRedirectRefused)
{
    testsupport::HttpServer plain(testsupport::HttpServer::Mode::Http);
    plain.route("GET", "/p.tar", testsupport::HttpResponse::text("plain bytes"));
    testsupport::HttpServer secure(testsupport::HttpServer::Mode::Https);
    ASSERT_TRUE(secure.listening());
    const std::string plainUrl = "http://127.0.0.1:" + std::to_string(plain.port()) + "/p.tar";
    secure.route("GET", "/down/p.tar", testsupport::HttpResponse::redirect(plainUrl));
    testsupport::HttpResponse broken;
    // 100000 bytes are announced, but the server goes silent after 1000, so the client can only
    // run into its timeout.
    broken.body = std::string(4096, 'x');
    broken.headers = {{"Content-Length", "100000"}};
    broken.stallAfterBytes = 1000;
    secure.route("GET", "/lost/p.tar", broken);
    // Half the package arrives, then nothing more: the stall after data
    // that already moved the progress is a lost connection too.
    testsupport::HttpResponse stalled;
    stalled.raw = [](const std::function<bool(const std::string &)> &write) {
        if (!write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n"))
            return;
        // Slow enough that the client hears of each piece as progress.
        for (int i = 0; i < 4; ++i) {
            // The pause of 150 ms is half the client's timeout of 300 ms, so the pieces themselves
            // do not trip it; the silence after the last one does.
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            if (!write(std::string(1000, 'x')))
                return;
        }
        // Writes nothing but keeps the connection open, and ends once the write function reports
        // false.
        while (write(std::string()))
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    };
    secure.route("GET", "/stalled/p.tar", stalled);
    QSslConfiguration previous = QSslConfiguration::defaultConfiguration();
    QSslConfiguration tls = previous;
    tls.setCaCertificates(
        QSslCertificate::fromData(QByteArray::fromStdString(testsupport::testCaCertificatePem())));
    QSslConfiguration::setDefaultConfiguration(tls);
    const QString server = QStringLiteral("https://127.0.0.1:%1").arg(secure.port());

    // A publisher of the test's own signs what is offered.
    QTemporaryDir keys;
    RPublisherKey publisher;
    QString keyError;
    ASSERT_TRUE(publisher.load(keys.path(), keyError)) << qPrintable(keyError);
    qputenv("QUENLOR_UPDATE_PUBLISHER_KEY", QFile::encodeName(publisher.publicKeyFile()));
    ZQVersionInfo info;
    info.versionNum = QStringLiteral("9.1.0");
    info.packageSize = 100000;
    // Only has to have the form of a digest: none of the three transfers completes, so it is never
    // compared with a whole package.
    info.packageSha256 = QString(64, QLatin1Char('a'));
    // The signature covers the file name and not the whole path. All three paths end in p.tar, so
    // one signature serves every round.
    info.packageSignature = publisher.sign(packageStatement(
        QStringLiteral("p.tar"), info.versionNum, info.packageSize, info.packageSha256));
    for (const char *path : {"/down/p.tar", "/lost/p.tar", "/stalled/p.tar"}) {
        info.relativePath = QString::fromLatin1(path);
        PackageInstaller installer;
        installer.downLoader()->setTimeoutInterval(300);
        QSignalSpy failed(&installer, &PackageInstaller::failed);
        ASSERT_TRUE(installer.start(server, QStringLiteral("5.3.3"), info)) << path;
        ASSERT_TRUE(QTest::qWaitFor([&] { return failed.count() > 0; }, testsupport::kWaitLimitMs))
            << path;
        // Lets anything still queued arrive first, so a second report of the same loss would be
        // counted.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(failed.count(), 1) << path << ": one prompt";
        if (QByteArray(path) != "/down/p.tar") {
            EXPECT_TRUE(failed.at(0).at(0).toString().startsWith(QLatin1String("the network")))
                << path << ": " << failed.at(0).at(0).toString().toStdString();
        }
        EXPECT_FALSE(installer.install()) << path;
        EXPECT_FALSE(QFile::exists(installer.packagePath())) << path;
    }
    QSslConfiguration::setDefaultConfiguration(previous);
    qunsetenv("QUENLOR_UPDATE_PUBLISHER_KEY");
}

// The statement the service signs is the one the client checks: the same
// name, version, size and digest give the same text on both sides.
TEST(PackageSignatureTest, TheClientChecksTheStatementTheServiceSigns)
{
    // 64 characters beginning with capital letters, so both sides also have to treat the case of
    // the digest alike.
    const QString sha = QStringLiteral("AB") + QString(62, QLatin1Char('0'));
    EXPECT_EQ(
        PackageSignature::statement(QStringLiteral("p.tar"), QStringLiteral("9.1.0"), 12, sha),
        packageStatement(QStringLiteral("p.tar"), QStringLiteral("9.1.0"), 12, sha));
    EXPECT_NE(
        PackageSignature::statement(QStringLiteral("p.tar"), QStringLiteral("9.1.0"), 12, sha),
        PackageSignature::statement(QStringLiteral("p.tar"), QStringLiteral("9.1.1"), 12, sha));
}

// Only a package whose name, version, size and digest the publisher signed
// is downloaded: a missing, changed or foreign signature, a signature of
// another offer, or no usable publisher key is told as such
// (notAuthentic, never as a failed download), and nothing is asked of the
// service, kept or installed.
TEST_F(PackageRoad, APackageThePublisherDidNotSignIsNeitherDownloadedNorInstalled)
{
    const ZQVersionInfo good = check();
    // An Ed25519 signature is always 64 bytes long.
    ASSERT_EQ(good.packageSignature.size(), 64) << "the service signs what it offers";
    QTemporaryDir elsewhere;
    RPublisherKey stranger;
    QString keyError;
    ASSERT_TRUE(stranger.load(elsewhere.path(), keyError)) << qPrintable(keyError);
    const QString garbage = elsewhere.filePath(QStringLiteral("garbage.pem"));
    {
        QFile f(garbage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("-----BEGIN PUBLIC KEY-----\nnot a key\n-----END PUBLIC KEY-----\n");
    }
    struct Case
    {
        const char *name;
        ZQVersionInfo info;
        QString key; // the client's publisher key file
        const char *reason;
    };
    ZQVersionInfo unsignedOffer = good;
    unsignedOffer.packageSignature.clear();
    ZQVersionInfo changed = good;
    // Flips the lowest bit of one byte. The length stays 64, so only the verification itself can
    // tell the difference.
    changed.packageSignature[10] = char(changed.packageSignature.at(10) ^ 0x01);
    ZQVersionInfo cut = good;
    cut.packageSignature.chop(1);
    ZQVersionInfo otherVersion = good; // what was signed is 9.1.0
    // 9.2.0 is still newer than 5.3.3, so the offer passes the version check and is stopped by the
    // signature.
    otherVersion.versionNum = QStringLiteral("9.2.0");
    ZQVersionInfo otherDigest = good;
    otherDigest.packageSha256 = QString(64, QLatin1Char('0'));
    ZQVersionInfo otherSize = good;
    otherSize.packageSize = good.packageSize - 1;
    ZQVersionInfo foreign = good;
    // The statement is the correct one for the good offer; nothing but the key that signed it is
    // wrong.
    foreign.packageSignature = stranger.sign(
        PackageSignature::statement(QStringLiteral("quenlor-9.1.0-linux.tar"), good.versionNum,
                                    good.packageSize, good.packageSha256));
    const QString own = service.publisherKeyFile();
    const Case cases[] = {
        {"no signature", unsignedOffer, own, "not signed"},
        {"a changed signature", changed, own, "not the publisher's"},
        {"a cut signature", cut, own, "not the publisher's"},
        {"another version", otherVersion, own, "not the publisher's"},
        {"another digest", otherDigest, own, "not the publisher's"},
        {"another size", otherSize, own, "not the publisher's"},
        {"another publisher's signature", foreign, own, "not the publisher's"},
        {"the client trusts another publisher", good, stranger.publicKeyFile(),
         "not the publisher's"},
        {"no publisher key", good, QString(), "no publisher key"},
        {"a key file that holds no key", good, garbage, "no Ed25519 public key"},
        {"a key file that is missing", good, elsewhere.filePath(QStringLiteral("none.pem")),
         "cannot be read"},
    };
    for (const Case &c : cases) {
        qputenv("QUENLOR_UPDATE_PUBLISHER_KEY", QFile::encodeName(c.key));
        // check() and the good offer's way here have left requests in the list. Cleared before
        // each start(), it can hold only what that start() asked for.
        service.http()->clearRequests();
        PackageInstaller installer;
        QSignalSpy notAuthentic(&installer, &PackageInstaller::notAuthentic);
        QSignalSpy failed(&installer, &PackageInstaller::failed);
        QSignalSpy verified(&installer, &PackageInstaller::verified);
        EXPECT_FALSE(installer.start(service.address(), QStringLiteral("5.3.3"), c.info)) << c.name;
        EXPECT_FALSE(installer.running()) << c.name;
        // No wait is needed: notAuthentic is emitted inside start(), before anything is sent.
        ASSERT_EQ(notAuthentic.count(), 1) << c.name;
        EXPECT_TRUE(notAuthentic.at(0).at(0).toString().contains(QLatin1String(c.reason)))
            << c.name << ": " << notAuthentic.at(0).at(0).toString().toStdString();
        // Gives a late signal or a request the chance to show up before the counts are taken.
        QCoreApplication::processEvents();
        EXPECT_EQ(failed.count(), 0) << c.name;
        EXPECT_EQ(verified.count(), 0) << c.name;
        EXPECT_FALSE(installer.install()) << c.name;
        EXPECT_TRUE(service.http()->requests().empty()) << c.name << ": the package was asked for";
        EXPECT_TRUE(packageFiles().isEmpty()) << c.name;
    }
    EXPECT_FALSE(QFile::exists(argvFile));

    // The key as the program folder's setting ("/update/publisherkey",
    // relative to the program folder): the signed package goes through.
    qunsetenv("QUENLOR_UPDATE_PUBLISHER_KEY");
    // The variable has just been removed, as it still named the missing file of the last case.
    // From here on the key can be found only through the setting, whose relative path must lead to
    // this copy in the program folder.
    ASSERT_TRUE(QFile::copy(own, appDir.filePath(QStringLiteral("config/publisher.pem"))));
    {
        QSettings ini(Lomadex::getAppConfigPath() + QStringLiteral("davevo.ini"),
                      QSettings::IniFormat);
        ini.setValue(QStringLiteral("update/publisherkey"), QStringLiteral("config/publisher.pem"));
    }
    PackageInstaller installer;
    QSignalSpy verified(&installer, &PackageInstaller::verified);
    QSignalSpy failed(&installer, &PackageInstaller::failed);
    ASSERT_TRUE(installer.start(service.address(), QStringLiteral("5.3.3"), good));
    // The same offer that was refused under the wrong keys now has to pass, which shows that the
    // refusals above came from the key and not from the offer.
    QUENLOR_WAIT_UNTIL(verified.count() + failed.count() > 0);
    EXPECT_EQ(verified.count(), 1);
    ASSERT_TRUE(installer.install());
}

} // namespace
