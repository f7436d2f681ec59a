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
