/*
 * Checks how ZQConfig builds a file's full path from the user data folder, the "config" or group
 * folder and the file name, and what it logs about the file when constructed. A small subclass
 * makes the base usable on its own, and a MessageCapture opened before the object records the
 * constructor's messages.
 */
#include "foundation/config/ZQConfig.h"
#include "MessageCapture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// Stubs the virtual functions so that objects can be made, and republishes three base members so
// that the tests can call them directly.
class PlainConfig : public ZQ::ZQConfig
{
public:
    using ZQ::ZQConfig::ZQConfig;
    ~PlainConfig() override = default;
    void writeDefaultConfig() override {}
    void setValue(const QString &, const QVariant &, bool) override {}
    QVariant value(const QString &, const QVariant &, bool) const override { return {}; }

    using ZQ::ZQConfig::exists;
    using ZQ::ZQConfig::fullFileName;
    using ZQ::ZQConfig::setGroup;
};

// Has no slash at its end, so the expected paths below add "/config/" or "/restful/" themselves.
QString dataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace

// The folders are the user's own data folder of this program, as the
// platform defines it: $XDG_DATA_HOME/<organisation>/<program> (the test
// main points XDG_DATA_HOME at a private folder and names the program).
// Worked out here from those settings, not from the code's own helper.
TEST(ZQConfig, DirectoriesFollowTheUserDataFolder)
{
    const QString user = qEnvironmentVariable("XDG_DATA_HOME") + "/" +
                         QCoreApplication::organizationName() + "/" +
                         QCoreApplication::applicationName();
    ASSERT_FALSE(qEnvironmentVariable("XDG_DATA_HOME").isEmpty());
    EXPECT_EQ(ZQ::ZQConfig::appDataDir(), user);
    EXPECT_EQ(ZQ::ZQConfig::configDir(), user + "/config/");
    PlainConfig config(QStringLiteral("b.ini"), nullptr);
    EXPECT_EQ(config.fullFileName(), user + "/config/b.ini");
}

TEST(ZQConfig, SecondConstructorTextDoesNotMoveTheFile)
{
    // Tries the usual folder name, a different one and a null text; all three must give the same
    // path.
    for (const QString &second : {QStringLiteral("config"), QStringLiteral("restful"), QString()}) {
        PlainConfig config(QStringLiteral("a.ini"), second, nullptr);
        EXPECT_EQ(config.fullFileName(), dataDir() + "/config/a.ini") << second.toStdString();
    }
}

TEST(ZQConfig, EmptyFileNameIsMissing)
{
    MessageCapture capture;
    PlainConfig config(QString(), nullptr);
    EXPECT_FALSE(config.exists());
    // The list's contains() compares whole lines, so the leading blank shows that the file name
    // before it was empty.
    EXPECT_TRUE(capture.lines().contains(" is not exists,please write default config to file"));
}

TEST(ZQConfig, ValidCheckReportsMissingFileDirectoryAndFile)
{
    const QString dir = ZQ::ZQConfig::configDir();
    QDir().mkpath(dir);
    // A folder bearing the file's name: exists() is true for it, yet the constructor must report
    // that it is not a valid file name.
    QDir().mkpath(dir + "adir.ini");
    {
        // The inner scope closes the new, empty file before a config object looks at it.
        QFile f(dir + "present.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    struct Case
    {
        const char *name;
        const char *expected;
        bool exists;
    } cases[] = {
        {"absent.ini", "absent.ini is not exists,please write default config to file", false},
        {"adir.ini", "adir.ini is not a valid fileName", true},
        {"present.ini", "present.ini is constructor ", true},
    };
    for (const Case &c : cases) {
        MessageCapture capture;
        PlainConfig config(QString::fromLatin1(c.name), nullptr);
        EXPECT_TRUE(capture.lines().contains(QString::fromLatin1(c.expected))) << c.name;
        EXPECT_EQ(config.exists(), c.exists) << c.name;
    }
}

TEST(ZQConfig, SetGroupMovesTheFileOutOfConfig)
{
    PlainConfig config(QStringLiteral("RestfulConfig.json"), nullptr);
    // The group replaces the "config" folder rather than adding a level below it.
    config.setGroup(QStringLiteral("restful"));
    EXPECT_EQ(config.fullFileName(), dataDir() + "/restful/RestfulConfig.json");
}
