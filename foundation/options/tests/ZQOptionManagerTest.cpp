#include "foundation/options/ZQOptionManager.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Report
{
    int id;
    QVariantMap values;
};

QList<Report> run(const QStringList &arguments)
{
    ZQ::ZQOptionManager *manager = ZQ::ZQOptionManager::instance();
    QList<Report> reports;
    auto connection =
        QObject::connect(manager, &ZQ::ZQOptionManager::signal_optionParserFinish,
                         [&reports](const ZQ::eCommanlineType &id, const QVariant &values,
                                    const ZQ::eOptionType &type) {
                             EXPECT_EQ(type, ZQ::eOptionCommandLine);
                             reports.append({static_cast<int>(id), values.toMap()});
                         });
    manager->processCommandLine(arguments);
    QObject::disconnect(connection);
    return reports;
}

QVariantMap map(std::initializer_list<std::pair<QString, QStringList>> entries)
{
    QVariantMap m;
    for (const auto &e : entries)
        m.insert(e.first, e.second);
    return m;
}

} // namespace

// The option table is copied into the program's own configuration folder,
// the one the whole process agrees on (it follows the program-folder
// override), and the copy can be edited.
TEST(ZQOptionManager, OptionTableGoesToTheProgramConfigurationFolder)
{
    struct Made : ZQ::ZQOptionManager
    {
        Made()
            : ZQ::ZQOptionManager(nullptr)
        {}
    };
    QTemporaryDir dir;
    const QByteArray old = qgetenv("QUENLOR_APP_DIR");
    qputenv("QUENLOR_APP_DIR", QFile::encodeName(dir.path()));
    {
        Made made;
    }
    if (old.isEmpty())
        qunsetenv("QUENLOR_APP_DIR");
    else
        qputenv("QUENLOR_APP_DIR", old);
    const QFileInfo table(dir.path() + QStringLiteral("/config/restful/Options.json"));
    EXPECT_TRUE(table.exists());
    EXPECT_TRUE(table.permissions() & QFile::WriteOwner);
}

TEST(ZQOptionManager, InstanceIsShared)
{
    EXPECT_EQ(ZQ::ZQOptionManager::instance(), ZQ::ZQOptionManager::instance());
}

TEST(ZQOptionManager, ProgramPathAloneReportsNoCommand)
{
    ZQ::ZQOptionManager *manager = ZQ::ZQOptionManager::instance();
    QSignalSpy spy(manager, &ZQ::ZQOptionManager::signal_optionParserFinish);
    manager->processCommandLine({"prog"});
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<ZQ::eCommanlineType>(), ZQ::eCommanlineNone);
    EXPECT_FALSE(spy.at(0).at(1).isValid());
}

TEST(ZQOptionManager, OptionTableToSignals)
{
    struct Case
    {
        const char *name;
        QStringList arguments;
        QList<Report> expected;
    } cases[] = {
        {"link anywhere", {"prog", "-l", "x", "dudizivev://joinmeeting?a=1"}, {}},
        {"join word", {"prog", "-joinmeeting", "862"}, {{8, map({{"joinmeeting", {"862"}}})}}},
        {"short link form", {"prog", "jm", "862"}, {{2, map({{"jm", {"862"}}})}}},
        {"two values, one report",
         {"prog", "-joinmeeting", "1", "2"},
         {{8, map({{"joinmeeting", {"1", "2"}}})}}},
        {"last option gets an empty value", {"prog", "-quit"}, {{10, map({{"quit", {""}}})}}},
        {"option followed by an option",
         {"prog", "-end", "-startx", "5"},
         {{11, map({{"end", {""}}})}, {9, map({{"end", {""}}, {"startx", {"5"}}})}}},
        {"table short name", {"prog", "-l", "user"}, {{1, map({{"l", {"user"}}})}}},
        {"table long name is not an option",
         {"prog", "-login", "user"},
         {{-1, map({{"login", {"user"}}})}}},
        {"only the exact word quit",
         {"prog", "-quitmeeting", "x"},
         {{-1, map({{"quitmeeting", {"x"}}})}}},
        {"value of a later option stays its own",
         {"prog", "-l", "user", "-joinmeeting", "5"},
         {{1, map({{"l", {"user"}}})}, {8, map({{"l", {"user"}}, {"joinmeeting", {"5"}}})}}},
    };
    for (const Case &c : cases) {
        const QList<Report> got = run(c.arguments);
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (int i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got.at(i).id, c.expected.at(i).id) << c.name << " #" << i;
            EXPECT_EQ(got.at(i).values, c.expected.at(i).values) << c.name << " #" << i;
        }
    }
}

TEST(ZQOptionManager, UnknownOptionIsReportedAndTheProcessLives)
{
    const QList<Report> got = run({"prog", "--verbose"});
    EXPECT_TRUE(got.isEmpty());
    EXPECT_FALSE(ZQ::ZQOptionManager::instance()->lastError().isEmpty());
    // The next command line is handled as usual.
    EXPECT_EQ(run({"prog", "-joinmeeting", "7"}).size(), 1);
    EXPECT_TRUE(ZQ::ZQOptionManager::instance()->lastError().isEmpty());
}
