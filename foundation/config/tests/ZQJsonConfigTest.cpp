/*
 * Runs ZQJsonConfig against real files: the first copy of the default, lookup, rewriting, damaged
 * or missing files, and concurrent writers. Each test builds an object from a fresh file name and
 * a known default, then compares what value() returns with the bytes on disk. Where loading or
 * saving must fail, a MessageCapture checks the logged reason as well.
 */
#include "foundation/config/ZQJsonConfig.h"
#include "MessageCapture.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Gives each test its own default file and target path; googletest builds a new fixture object for
// every test, so nothing carries over.
class ZQJsonConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The config folder is shared by the tests, so a random name keeps their files apart.
        name = QUuid::createUuid().toString(QUuid::WithoutBraces) + ".json";
        path = ZQ::ZQConfig::configDir() + name;
        defaultPath = defaults.filePath("default.json");
        // Built for the lookup rules: "server" occurs in two objects, "x" lies two levels down,
        // and "top" sits at the root.
        writeFile(defaultPath, R"({"Domain":{"server":"https://a.example","port":443},)"
                               R"("Module":{"server":"module-level","deep":{"x":1}},)"
                               R"("top":"t"})");
    }
    void TearDown() override { QFile::remove(path); }

    static void writeFile(const QString &file, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        // A failed ASSERT leaves only this helper, not the test that called it; the failure is
        // still recorded.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    static QByteArray readFile(const QString &file)
    {
        QFile f(file);
        // A file that can't be opened reads as empty, the same as one without content.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }

    QTemporaryDir defaults;
    QString name, path, defaultPath;
};

} // namespace

TEST_F(ZQJsonConfigTest, CopiesTheDefaultAndLooksUpTwoLevels)
{
    ZQ::ZQJsonConfig config(name, defaultPath, nullptr);
    EXPECT_EQ(readFile(path), readFile(defaultPath));

    struct Case
    {
        const char *key;
        QVariant expected;
    } cases[] = {
        {"top", "t"},
        {"port", 443},
        // Both "Domain" and "Module" hold "server": the first name in ascending order wins.
        {"server", "https://a.example"},
        // Two levels down is not searched.
        {"x", QVariant()},
        {"missing", QVariant()},
        {"", QVariant()},
    };
    for (const Case &c : cases) {
        // Passes a default on purpose: a key that isn't found must still give an invalid QVariant,
        // not this text.
        const QVariant got = config.value(QString::fromLatin1(c.key), "default-is-ignored");
        EXPECT_EQ(got.isValid(), c.expected.isValid()) << c.key;
        if (c.expected.isValid()) {
            // Compared as text because a JSON number need not come back as an int; 443 reads "443"
            // either way.
            EXPECT_EQ(got.toString(), c.expected.toString()) << c.key;
        }
    }
}

TEST_F(ZQJsonConfigTest, SetValueRewritesTheFileIndented)
{
    ZQ::ZQJsonConfig config(name, defaultPath, nullptr);
    // Changes the entry that value() would find, the one in "Domain"; the "server" in "Module"
    // must keep its text.
    config.setValue("server", "https://b.example");
    config.setValue("top", "changed");

    const QByteArray text = readFile(path);
    EXPECT_TRUE(text.contains("\n    \"Domain\": {")) << text.constData();
    EXPECT_TRUE(text.endsWith("}\n"));
    const QJsonObject root = QJsonDocument::fromJson(text).object();
    EXPECT_EQ(root.value("Domain").toObject().value("server").toString(), "https://b.example");
    EXPECT_EQ(root.value("Module").toObject().value("server").toString(), "module-level");
    EXPECT_EQ(root.value("top").toString(), "changed");

    // A fresh object reads what was written.
    ZQ::ZQJsonConfig again(name, QString(), nullptr);
    // This object was given no default file, so its values can only come from the file just
    // written.
    EXPECT_EQ(again.value("server").toString(), "https://b.example");
}

TEST_F(ZQJsonConfigTest, ReadOnlyDefaultGivesAWritableCopy)
{
    // Files of the built-in resources are read-only; so is this default.
    QFile::setPermissions(defaultPath, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    ZQ::ZQJsonConfig config(name, defaultPath, nullptr);
    config.setValue("top", "written");
    EXPECT_EQ(QJsonDocument::fromJson(readFile(path)).object().value("top").toString(), "written");
}

TEST_F(ZQJsonConfigTest, UnknownOrDeepKeysAreNeverAdded)
{
    ZQ::ZQJsonConfig config(name, defaultPath, nullptr);
    // "x" exists only inside Module.deep, which is too deep to be found, so its stored 1 must
    // survive this call.
    config.setValue("x", 2);
    config.setValue("nowhere", 3);
    EXPECT_FALSE(config.value("nowhere").isValid());
    const QJsonObject root = QJsonDocument::fromJson(readFile(path)).object();
    EXPECT_FALSE(root.contains("nowhere"));
    EXPECT_EQ(root.value("Module").toObject().value("deep").toObject().value("x").toInt(), 1);
}

TEST_F(ZQJsonConfigTest, ExistingFileIsNeverReplacedByTheDefault)
{
    writeFile(path, "not json at all");
    // Opened before the config object because the file is read, and its error logged, during
    // construction.
    MessageCapture capture;
    ZQ::ZQJsonConfig config(name, defaultPath, nullptr);
    EXPECT_EQ(readFile(path), "not json at all");
    EXPECT_TRUE(capture.contains(QStringLiteral("Restful配置文件不是正确的Json文件")));
    EXPECT_FALSE(config.value("top").isValid());
}

TEST_F(ZQJsonConfigTest, DamagedFileIsLeftAloneBySetValue)
{
    struct Case
    {
        const char *name;
        QByteArray content;
        const char *message;
    } cases[] = {
        {"not json", "{broken", "Restful配置文件不是正确的Json文件"},
        {"array", "[1,2]", "Restful配置文件内容不是正确的JsonObject"},
    };
    for (const Case &c : cases) {
        // The object loads good values first and the file is damaged afterwards. So "top" is known
        // in memory and takes the new value, while the file on disk must keep its bytes.
        ZQ::ZQJsonConfig config(name, defaultPath, nullptr);
        writeFile(path, c.content);
        MessageCapture capture;
        config.setValue("top", "memory-only");
        EXPECT_EQ(readFile(path), c.content) << c.name;
        EXPECT_TRUE(capture.contains(QString::fromUtf8(c.message))) << c.name;
        EXPECT_EQ(config.value("top").toString(), "memory-only") << c.name;
        // With the file gone, the next case's constructor copies the default again and starts from
        // good values.
        QFile::remove(path);
    }
}

TEST_F(ZQJsonConfigTest, MissingFileWithoutDefaultStaysMissing)
{
    MessageCapture capture;
    ZQ::ZQJsonConfig config(name, QString(), nullptr);
    EXPECT_TRUE(capture.contains(QStringLiteral("Restful配置文件打开失败：%1").arg(path)));
    EXPECT_FALSE(config.value("top").isValid());
    // Nothing was loaded, so "top" is an unknown key, and setting it must not create the file
    // either.
    config.setValue("top", "x");
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ZQJsonConfigTest, SetCopyFilePathReloads)
{
    ZQ::ZQJsonConfig config(name, QString(), nullptr);
    EXPECT_FALSE(config.value("top").isValid());
    // The same object must pick up the default's content at once, without being built again.
    config.setCopyFilePath(defaultPath);
    EXPECT_EQ(config.value("top").toString(), "t");
}

TEST_F(ZQJsonConfigTest, WritesFromManyThreadsLeaveAValidFile)
{
    ZQ::ZQJsonConfig config(name, defaultPath, nullptr);
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([&config, t] {
            // Thread t writes t * 100 to t * 100 + 24, so thread 2 writes 200 to 224 and no two
            // writes share a value.
            for (int i = 0; i < 25; ++i)
                config.setValue("port", t * 100 + i);
        });
    for (auto &w : writers)
        w.join();

    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(readFile(path), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    // Which thread writes last is not fixed, so the test only asks that file and memory agree.
    const int port = doc.object().value("Domain").toObject().value("port").toInt();
    EXPECT_EQ(port, config.value("port").toInt());
    // No temporary is left beside the file.
    const QStringList left = QDir(ZQ::ZQConfig::configDir()).entryList({name + "*"}, QDir::Files);
    EXPECT_EQ(left, QStringList{name});
}
