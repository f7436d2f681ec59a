// The single-instance channel of the programs: the socket's place in the
// user's runtime folder, and a server that hands the user's own
// connections' data on and drops one that sends nothing in time.
#include "platform/system/RUserLocalServer.h"
#include "platform/system/RUserRuntimeDir.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A private runtime folder for the test's sockets.
struct PrivateRuntime
{
    PrivateRuntime()
    {
        previous = qgetenv("XDG_RUNTIME_DIR");
        // The XDG rules want a runtime folder that its owner alone can enter, mode 0700.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
    }
    ~PrivateRuntime() { qputenv("XDG_RUNTIME_DIR", previous); }
    // As a member it exists before the constructor body asks for its path, and it is removed only
    // after the destructor body has put the old variable back.
    QTemporaryDir dir;
    QByteArray previous;
};

} // namespace

TEST(UserLocalServer, TheSocketLiesInTheRuntimeFolderUnderASafeName)
{
    PrivateRuntime runtime;
    ASSERT_TRUE(runtime.dir.isValid());
    // Stops here if the variable was not taken up; the paths below would otherwise be checked
    // against some other folder.
    ASSERT_EQ(Zq::RUserRuntimeDir::path(), runtime.dir.path());
    EXPECT_EQ(Zq::RUserLocalServer::socketPath(QStringLiteral("Jolvern")),
              runtime.dir.path() + QStringLiteral("/Jolvern.sock"));
    // A slash in the name would lead out of the folder, so the expected name is built with
    // safeName; its exact spelling is not fixed here.
    EXPECT_EQ(Zq::RUserLocalServer::socketPath(QStringLiteral("../a b")),
              runtime.dir.path() + QLatin1Char('/') +
                  Zq::RUserRuntimeDir::safeName(QStringLiteral("../a b")) +
                  QStringLiteral(".sock"));
}

TEST(UserLocalServer, TheUsersOwnDataIsReadAndASilentStartIsDropped)
{
    PrivateRuntime runtime;
    ASSERT_TRUE(runtime.dir.isValid());
    const QString path = Zq::RUserLocalServer::socketPath(QStringLiteral("channel"));
    QLocalServer server;
    server.setSocketOptions(QLocalServer::UserAccessOption);
    QByteArray got;
    QObject::connect(&server, &QLocalServer::newConnection, [&] {
        Zq::RUserLocalServer::acceptOwnUser(&server, 200, "refused",
                                            [&](QLocalSocket *s) { got += s->readAll(); });
    });
    ASSERT_TRUE(server.listen(path)) << server.errorString().toStdString();

    QLocalSocket speaker;
    speaker.connectToServer(path);
    ASSERT_TRUE(speaker.waitForConnected(5000));
    speaker.write("hello\n");
    ASSERT_TRUE(speaker.waitForBytesWritten(5000));
    // Server and client share this thread, so the lambda above runs only while qWaitFor turns the
    // event loop; connecting and writing before that succeed because the system queues them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return got == "hello\n"; }, 5000)) << got.constData();

    QLocalSocket silent;
    silent.connectToServer(path);
    ASSERT_TRUE(silent.waitForConnected(5000));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return silent.state() == QLocalSocket::UnconnectedState; }, 5000))
        << "a start that sends nothing is kept";
    // Still the first connection's six bytes: the dropped one added nothing.
    EXPECT_EQ(got, "hello\n");
}
