#include "foundation/config/ZQIniConfig.h"
#include "foundation/display/RFileSystemWatcher.h"
#include "testsupport/AddressSpaceCap.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include <cstdio>
#include <memory>

#include <gtest/gtest.h>

namespace {

class TestIni : public ZQ::ZQIniConfig
{
public:
    explicit TestIni(const QString &name)
        : ZQ::ZQIniConfig(name, nullptr)
    {}
    ~TestIni() override = default;
    void writeDefaultConfig() override {}
    using ZQ::ZQIniConfig::fullFileName;
};

class ZQIniConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ini =
            std::make_unique<TestIni>(QUuid::createUuid().toString(QUuid::WithoutBraces) + ".ini");
    }
    void TearDown() override { QFile::remove(ini->fullFileName()); }

    QStringList sections() const
    {
        QSettings s(ini->fullFileName(), QSettings::IniFormat);
        QStringList groups = s.childGroups();
        groups.sort();
        return groups;
    }
    QString raw(const QString &key) const
    {
        QSettings s(ini->fullFileName(), QSettings::IniFormat);
        s.setIniCodec("UTF-8");
        return s.value(key).toString();
    }
    void writeSection(const QString &section, const QString &address, bool complete = true)
    {
        QSettings s(ini->fullFileName(), QSettings::IniFormat);
        s.setIniCodec("UTF-8");
        s.setValue(section + "/Address", address);
        s.setValue(section + "/CorporationCode", "corp-" + section);
        s.setValue(section + "/ProxyAddressUsed", 1);
        s.setValue(section + "/Company", "company-" + section);
        if (complete)
            s.setValue(section + "/ProxyAddress", "proxy-" + section);
    }
    static SaveSetting entry(const QString &address)
    {
        SaveSetting s;
        s.address = address;
        s.corporationCode = "code";
        s.company = "公司";
        s.proxyAddress = "http://proxy:8080";
        s.proxyAddressUsed = 1;
        return s;
    }

    std::unique_ptr<TestIni> ini;
};

} // namespace

TEST_F(ZQIniConfigTest, PlainAndUtf8ValuesRoundTrip)
{
    EXPECT_FALSE(ini->contains("User/name"));
    EXPECT_EQ(ini->value("User/name", "fallback").toString(), "fallback");
    ini->setValue("User/name", QStringLiteral("张三"));
    EXPECT_TRUE(ini->contains("User/name"));
    EXPECT_EQ(ini->value("User/name").toString(), QStringLiteral("张三"));
}

TEST_F(ZQIniConfigTest, CompressedValues)
{
    const QByteArray payload(1000, 'x');
    ini->setValue("blob", payload, true);
    EXPECT_EQ(ini->value("blob", QVariant(), true).toByteArray(), payload);
    // Read without the flag, the stored form is the compressed bytes.
    const QByteArray stored = ini->value("blob").toByteArray();
    EXPECT_EQ(stored, qCompress(payload, 9));
    EXPECT_LT(stored.size(), payload.size());
}

TEST_F(ZQIniConfigTest, ServerEntryTargetSection)
{
    struct Case
    {
        const char *name;
        QStringList existing; // sections written before the save
        QString address;
        QStringList expectedSections;
    } cases[] = {
        {"empty file", {}, "https://a.example", {"Server1"}},
        {"user and Server3",
         {"User", "Server3"},
         "https://new.example",
         {"Server3", "Server4", "User"}},
        {"only user", {"User"}, "https://new.example", {"Server1", "User"}},
        {"older address moves to the top",
         {"Server2", "Server5"},
         "https://Server2.example",
         {"Server5", "Server6"}},
        {"newest address updates in place",
         {"Server2", "Server5"},
         "https://Server5.example",
         {"Server2", "Server5"}},
    };
    for (const Case &c : cases) {
        SetUp();
        for (const QString &section : c.existing)
            writeSection(section, "https://" + section + ".example");
        ini->setValueForAD(QString(), entry(c.address));
        EXPECT_EQ(sections(), c.expectedSections) << c.name;
        TearDown();
    }
}

TEST_F(ZQIniConfigTest, SavedEntryKeepsAllFiveKeys)
{
    ini->setValueForAD(QString(), entry("https://a.example"));
    EXPECT_EQ(raw("Server1/Address"), "https://a.example");
    EXPECT_EQ(raw("Server1/CorporationCode"), "code");
    EXPECT_EQ(raw("Server1/Company"), QStringLiteral("公司"));
    EXPECT_EQ(raw("Server1/ProxyAddress"), "http://proxy:8080");
    EXPECT_EQ(raw("Server1/ProxyAddressUsed"), "1");

    SaveSetting changed = entry("https://a.example");
    changed.company = "other";
    ini->setValueForAD(QString(), changed);
    EXPECT_EQ(sections(), QStringList{"Server1"});
    EXPECT_EQ(raw("Server1/Company"), "other");
}

TEST_F(ZQIniConfigTest, ListingIsNewestFirstAndSkipsIncompleteOrBadAddresses)
{
    writeSection("Server1", "https://one.example");
    writeSection("Server3", "https://three.example");
    writeSection("Server2", "https://two.example", /*complete=*/false);
    writeSection("Server4", "no-scheme.example");
    writeSection("Server5", "://empty-scheme");
    writeSection("Server6", "https://");
    writeSection("User", "https://user.example");

    QList<SaveSetting> list;
    SaveSetting sentinel;
    sentinel.address = "kept";
    list.append(sentinel);
    ini->valueForAD(list);

    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list.at(0).address, "https://three.example");
    EXPECT_EQ(list.at(0).corporationCode, "corp-Server3");
    EXPECT_EQ(list.at(0).company, "company-Server3");
    EXPECT_EQ(list.at(0).proxyAddress, "proxy-Server3");
    EXPECT_EQ(list.at(0).proxyAddressUsed, 1);
    EXPECT_EQ(list.at(1).address, "https://one.example");
    EXPECT_EQ(list.at(2).address, "kept");
}

TEST_F(ZQIniConfigTest, DeleteValueRemovesEverySectionWithTheAddress)
{
    writeSection("Server1", "https://dup.example");
    writeSection("Server2", "https://keep.example");
    writeSection("Server3", "https://dup.example");
    writeSection("User", "https://dup.example");
    ini->deleteValue(QString(), "https://dup.example");
    EXPECT_EQ(sections(), QStringList{"Server2"});
}

TEST_F(ZQIniConfigTest, NameLists)
{
    struct Case
    {
        const char *name;
        QString stored;
        QString op; // "add" or "del"
        QString value;
        QString expected;
    } cases[] = {
        {"add moves the name last", "a,b,,c", "add", "b", "a,c,b"},
        {"add to a missing key", QString(), "add", "x", "x"},
        {"add appends a new name", "a", "add", "b", "a,b"},
        {"delete keeps empty parts", "a,,b", "del", "b", "a,"},
        {"delete from a missing key writes an empty text", QString(), "del", "b", ""},
    };
    for (const Case &c : cases) {
        SetUp();
        if (!c.stored.isNull())
            ini->setValue("names", c.stored);
        if (c.op == "add")
            ini->setValueForADYuName("names", c.value);
        else
            ini->deleteValueADYuName("names", c.value);
        EXPECT_TRUE(ini->contains("names")) << c.name;
        EXPECT_EQ(raw("names"), c.expected) << c.name;
        TearDown();
    }
}

TEST_F(ZQIniConfigTest, EmptyNameWritesNothing)
{
    ini->setValueForADYuName("names", QString());
    EXPECT_FALSE(ini->contains("names"));
}

TEST_F(ZQIniConfigTest, NameListReadsBackAsOneQuotedText)
{
    ini->setValueForADYuName("names", "a");
    ini->setValueForADYuName("names", "b");
    EXPECT_EQ(ini->valueForYuName("names"), QStringList{"a,b"});
    EXPECT_TRUE(ini->valueForYuName("missing").isEmpty());
}

// Reads come from the settings kept open for the file; a change made on disk by someone
// else (another process, an editor replacing the file) is read once the watcher saw it.
TEST_F(ZQIniConfigTest, AChangeOnDiskIsReadAfterTheWatcherSawIt)
{
    ini->setValue("Restful/SslProtocol", 10);
    EXPECT_EQ(ini->value("Restful/SslProtocol").toInt(), 10);
    ASSERT_TRUE(RFileSystemWatcher::instance()->files().contains(ini->fullFileName()) ||
                QTest::qWaitFor([&] {
                    return RFileSystemWatcher::instance()->files().contains(ini->fullFileName());
                }));

    struct Case
    {
        const char *how;
        QByteArray text;
        int expected;
    };
    // Each text of another length: the settings tell a changed file by its size and time,
    // and two writes within the file system's time step share a time.
    const Case cases[] = {{"written in place", "[Restful]\nSslProtocol=120\n", 120},
                          {"replaced by a new file", "[Restful]\nSslProtocol=1300\n", 1300},
                          {"written in place again", "[Restful]\nSslProtocol=140000\n", 140000}};
    for (const Case &c : cases) {
        QSignalSpy changed(RFileSystemWatcher::instance(), &QFileSystemWatcher::fileChanged);
        if (std::string(c.how).find("replaced") != std::string::npos) {
            const QString other = ini->fullFileName() + ".new";
            QFile f(other);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.text);
            f.close();
            ASSERT_EQ(::rename(QFile::encodeName(other).constData(),
                               QFile::encodeName(ini->fullFileName()).constData()),
                      0);
        } else {
            QFile f(ini->fullFileName());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.text);
        }
        ASSERT_TRUE(changed.wait(30000)) << c.how;
        EXPECT_EQ(ini->value("Restful/SslProtocol").toInt(), c.expected) << c.how;
    }
    // Its own writes are read back at once.
    ini->setValue("Restful/SslProtocol", 15);
    EXPECT_EQ(ini->value("Restful/SslProtocol").toInt(), 15);
    EXPECT_EQ(raw("Restful/SslProtocol"), "15");
}

// A damaged value written into the file by someone else before the watcher
// told of it (here: no event is processed in between) makes nothing throw:
// a change reads the file again, escaped first, and keeps the rest of the
// file; the update the settings posted themselves with an earlier change,
// which would read the file again unescaped, never comes.
TEST_F(ZQIniConfigTest, ADamagedValueWrittenBeforeTheWatcherToldIsKeptAsText)
{
    struct Case
    {
        const char *how;
        bool change; // else the posted events delivered, then a read
    };
    const Case cases[] = {{"a change", true}, {"the posted update, then a read", false}};
    for (const Case &c : cases) {
        const auto config =
            std::make_unique<TestIni>(QUuid::createUuid().toString(QUuid::WithoutBraces) + ".ini");
        config->setValue("Restful/SslProtocol", 10);
        {
            QFile file(config->fullFileName());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << c.how;
            file.write("[Other]\nlist=@Variant(\\0\\0\\0\\tx7f)\n[Restful]\nSslProtocol=10\n");
        }
        {
            const testsupport::AddressSpaceCap cap;
            ASSERT_TRUE(cap.set()) << c.how;
            if (c.change) {
                config->setValue("Restful/SslProtocol", 11);
                EXPECT_TRUE(config->value("Other/list").toString().startsWith("@Variant("))
                    << c.how;
            } else {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
                (void)config->value("Other/list");
            }
        }
        EXPECT_EQ(config->value("Restful/SslProtocol").toInt(), c.change ? 11 : 10) << c.how;
        QFile::remove(config->fullFileName());
    }
}

// A value or list item Qt would read as a serialised variant (this one claims
// a list of 2^32 entries, which made the reader allocate without bound) is
// kept as the text it is, and so is the rest of the file.
TEST_F(ZQIniConfigTest, ASerialisedValueIsKeptAsText)
{
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(ini->fullFileName()).path()));
        QFile file(ini->fullFileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[General]\nserverList=@Variant(\\0\\0\\0\\tx7f)\nplain=\"@Variant(x)\"\n"
                   "kept=@@Variant(y)\nservers=a, @Variant(\\0\\0\\0\\tx7f)\nname=Alice\n");
    }
    EXPECT_EQ(ini->value("name").toString(), QStringLiteral("Alice"));
    // Qt unescapes the "\0" and "\t" of the text; the value stays a string
    // (keys of the [General] section have no group).
    const QVariant list = ini->value("serverList");
    EXPECT_EQ(list.type(), QVariant::String);
    EXPECT_TRUE(list.toString().startsWith(QStringLiteral("@Variant(")))
        << list.toString().toStdString();
    EXPECT_EQ(ini->value("plain").toString(), QStringLiteral("@Variant(x)"));
    EXPECT_EQ(ini->value("kept").toString(), QStringLiteral("@Variant(y)"))
        << "an escaped value is not escaped twice";
    // Qt reads each item of a list as a value of its own.
    const QStringList items = ini->value("servers").toStringList();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0], QStringLiteral("a"));
    EXPECT_TRUE(items[1].startsWith(QStringLiteral("@Variant("))) << items[1].toStdString();
    QList<SaveSetting> servers;
    ini->valueForAD(servers);
}
