#include "platform/service/RPublisherKey.h"
#include "platform/service/RServiceIdentity.h"
#include "platform/service/RServiceSeed.h"

#include <QFile>
#include <QFileInfo>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ServiceSeedTest, ShippedSeedReadsAndBadSeedsAreRefused)
{
    RServiceSeed seed;
    QString error;
    ASSERT_TRUE(RServiceSeed::load(QStringLiteral(QUENLOR_SERVICE_SEED), seed, error))
        << qPrintable(error);
    EXPECT_GE(seed.users.size(), 2);
    EXPECT_GE(seed.books.size(), 2);
    EXPECT_FALSE(seed.terminals.members.isEmpty());
    EXPECT_FALSE(seed.meetings.isEmpty());

    const struct
    {
        const char *name;
        QByteArray text;
    } bad[] = {
        {"not JSON", "{users"},
        {"an array", "[]"},
        {"no user", R"({"users":[]})"},
        {"a user without an account", R"({"users":[{"suid":1}]})"},
        {"a user without an id", R"({"users":[{"account":"a"}]})"},
    };
    for (const auto &b : bad) {
        SCOPED_TRACE(b.name);
        RServiceSeed out;
        out.mcIpPort = QStringLiteral("kept");
        QString why;
        EXPECT_FALSE(RServiceSeed::parse(b.text, out, why));
        EXPECT_FALSE(why.isEmpty());
        EXPECT_EQ(out.mcIpPort, QStringLiteral("kept"));
    }
    EXPECT_FALSE(RServiceSeed::load(QStringLiteral("/nonexistent/seed.json"), seed, error));

    RServiceSeed generated;
    ASSERT_TRUE(RServiceSeed::parse(
        R"({"users":[{"suid":1,"account":"a"}],"addressBooks":[{"id":9,"groups":[{"id":1},{"id":2}],"generatedMembers":5}]})",
        generated, error));
    ASSERT_EQ(generated.books.size(), 1);
    EXPECT_EQ(generated.books[0].members.size(), 5);
    EXPECT_EQ(generated.books[0].members[1].groups, QList<std::int64_t>{2});
}

TEST(ServiceIdentityTest, TheAuthorityIsMadeOnceAndItsKeyStaysPrivate)
{
    QTemporaryDir dir;
    const QString data = dir.path() + QStringLiteral("/service");
    RServiceIdentity first;
    QString error;
    ASSERT_TRUE(RServiceIdentity::ensure(data, first, error)) << qPrintable(error);
    const QString keyPath = data + QStringLiteral("/ca-key.pem");
    EXPECT_EQ(QFileInfo(keyPath).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    EXPECT_EQ(first.caFile, data + QStringLiteral("/ca.pem"));

    RServiceIdentity second;
    ASSERT_TRUE(RServiceIdentity::ensure(data, second, error));
    EXPECT_EQ(second.caPem, first.caPem);
    EXPECT_NE(second.certificatePem, first.certificatePem);

    // The server certificate verifies against the kept CA for the loopback
    // names, and against nothing else.
    const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = before;
    trusting.setCaCertificates(QSslCertificate::fromPath(second.caFile));
    QSslConfiguration::setDefaultConfiguration(trusting);
    const QList<QSslCertificate> chain{
        QSslCertificate(QByteArray::fromStdString(second.certificatePem))};
    EXPECT_TRUE(QSslCertificate::verify(chain, QStringLiteral("127.0.0.1")).isEmpty());
    EXPECT_FALSE(QSslCertificate::verify(chain, QStringLiteral("example.com")).isEmpty());
    QSslConfiguration::setDefaultConfiguration(before);
    EXPECT_FALSE(QSslCertificate::verify(chain, QStringLiteral("127.0.0.1")).isEmpty());

    // A key made readable by others is made private again.
    QFile::setPermissions(keyPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    ASSERT_TRUE(RServiceIdentity::ensure(data, second, error));
    EXPECT_FALSE(QFileInfo(keyPath).permissions() & QFile::ReadOther);

    RServiceIdentity none;
    EXPECT_FALSE(RServiceIdentity::ensure(QStringLiteral("/proc/no-such-folder"), none, error));
}

} // namespace

// The update publisher's key pair: made once, kept (the same public key at
// every later start), the private key the owner's alone; one that others
// could read, or that is no key, stops the start rather than sign with it.
TEST(PublisherKeyTest, TheKeyPairIsMadeOnceAndItsPrivateKeyStaysTheOwners)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QByteArray first;
    for (int start = 0; start < 2; ++start) {
        RPublisherKey key;
        QString error;
        ASSERT_TRUE(key.load(folder.path(), error)) << qPrintable(error);
        EXPECT_EQ(key.sign("statement").size(), 64);
        QFile publicFile(key.publicKeyFile());
        ASSERT_TRUE(publicFile.open(QIODevice::ReadOnly));
        const QByteArray pem = publicFile.readAll();
        EXPECT_TRUE(pem.startsWith("-----BEGIN PUBLIC KEY-----")) << pem.constData();
        if (start == 0)
            first = pem;
        EXPECT_EQ(pem, first) << "a new key pair at a later start";
    }
    const QString privatePath = folder.filePath(RPublisherKey::privateKeyName());
    EXPECT_EQ(QFile::permissions(privatePath) & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);

    ASSERT_TRUE(QFile::setPermissions(privatePath, QFile::ReadOwner | QFile::WriteOwner |
                                                       QFile::ReadGroup | QFile::ReadOther));
    RPublisherKey readable;
    QString error;
    EXPECT_FALSE(readable.load(folder.path(), error));
    EXPECT_TRUE(error.contains(QLatin1String("0600"))) << qPrintable(error);
    EXPECT_TRUE(readable.sign("statement").isEmpty());

    ASSERT_TRUE(QFile::setPermissions(privatePath, QFile::ReadOwner | QFile::WriteOwner));
    {
        QFile broken(privatePath);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("not a key\n");
    }
    RPublisherKey garbage;
    EXPECT_FALSE(garbage.load(folder.path(), error));
    EXPECT_TRUE(error.contains(QLatin1String("no Ed25519 private key"))) << qPrintable(error);
}
