#include "platform/system/DataProtection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

mode_t modeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

} // namespace

TEST(DataProtection, SealsAndOpensWithAPrivateKey)
{
    QTemporaryDir dir;
    const QString keyFile = dir.filePath("nested/quenlor/userdata.key");
    Zq::DataProtection protection(keyFile);
    QByteArray sealed;
    ASSERT_TRUE(protection.protect("meeting-pw", sealed));
    EXPECT_FALSE(sealed.contains("meeting-pw"));
    EXPECT_TRUE(Zq::DataProtection::looksProtected(sealed));
    EXPECT_EQ(modeOf(keyFile), 0600u);
    EXPECT_EQ(modeOf(QFileInfo(keyFile).absolutePath()), 0700u);

    QByteArray clear;
    ASSERT_TRUE(protection.unprotect(sealed, clear));
    EXPECT_EQ(clear, "meeting-pw");

    // The same text sealed twice differs (fresh nonce) and both open.
    QByteArray second;
    ASSERT_TRUE(protection.protect("meeting-pw", second));
    EXPECT_NE(sealed, second);
    ASSERT_TRUE(protection.unprotect(second, clear));
}

TEST(DataProtection, RefusesForeignDamagedOrClearValues)
{
    QTemporaryDir dir;
    Zq::DataProtection mine(dir.filePath("a.key"));
    Zq::DataProtection other(dir.filePath("b.key"));
    QByteArray sealed;
    ASSERT_TRUE(mine.protect("x", sealed));
    QByteArray clear = "unchanged";
    EXPECT_FALSE(other.unprotect(sealed, clear));
    QByteArray damaged = sealed;
    damaged[damaged.size() - 1] = static_cast<char>(damaged.at(damaged.size() - 1) ^ 1);
    EXPECT_FALSE(mine.unprotect(damaged, clear));
    EXPECT_FALSE(mine.unprotect("plain text", clear));
    EXPECT_EQ(clear, "unchanged");
}

TEST(DataProtection, KeyReadableByOthersIsNotUsed)
{
    QTemporaryDir dir;
    const QString keyFile = dir.filePath("k.key");
    Zq::DataProtection protection(keyFile);
    QByteArray sealed;
    ASSERT_TRUE(protection.protect("x", sealed));
    ASSERT_EQ(::chmod(QFile::encodeName(keyFile).constData(), 0644), 0);
    QByteArray out;
    QString error;
    EXPECT_FALSE(protection.protect("y", out, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(protection.unprotect(sealed, out));
    EXPECT_TRUE(out.isEmpty());
}

TEST(DataProtection, DefaultKeyFollowsTheConfigHome)
{
    EXPECT_EQ(Zq::DataProtection::defaultKeyFile(),
              qEnvironmentVariable("XDG_CONFIG_HOME") + "/quenlor/userdata.key");
}
