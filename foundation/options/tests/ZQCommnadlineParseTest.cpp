#include "foundation/options/ZQCommnadlineParse.h"
#include "foundation/options/ZQJsonParser.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ZQCommnadlineParse, SecondRegistrationKeepsTheFirstRecord)
{
    ZQ::ZQCommnadlineParse parser;
    EXPECT_TRUE(parser.addOption(1, "m", "meeting", "first"));
    EXPECT_FALSE(parser.addOption(2, "m", "other", "second"));
    EXPECT_EQ(parser.optionId("m"), 1);
    EXPECT_EQ(parser.optionId("never"), -1);
}

TEST(ZQCommnadlineParse, EmptyShortNameRegistersTheLongName)
{
    ZQ::ZQCommnadlineParse parser;
    EXPECT_TRUE(parser.addOption(5, "", "meeting", ""));
    parser.setSingleDashWordOptionMode(true);
    ASSERT_TRUE(parser.process({"prog", "-meeting", "42"}));
    EXPECT_EQ(parser.optionNames(), QStringList{"meeting"});
    EXPECT_EQ(parser.values("meeting"), QStringList{"42"});
    // Records are keyed by the (empty) short name.
    EXPECT_EQ(parser.optionId("meeting"), -1);
    EXPECT_EQ(parser.optionId(""), 5);
}

TEST(ZQCommnadlineParse, UnknownOptionIsAnErrorNotAnExit)
{
    ZQ::ZQCommnadlineParse parser;
    parser.addOption(1, "l", "login", "");
    EXPECT_FALSE(parser.process({"prog", "-x", "1"}));
    EXPECT_FALSE(parser.errorText().isEmpty());
    EXPECT_FALSE(parser.process({"prog", "-l"})); // value missing
}

TEST(ZQCommnadlineParse, OptionFoundByAnEarlierParseIsAccepted)
{
    ZQ::ZQCommnadlineParse parser;
    parser.addOption(1, "l", "login", "");
    ASSERT_TRUE(parser.process({"prog", "-l", "x"}));
    EXPECT_TRUE(parser.addOption(9, "l", "login", ""));
    EXPECT_EQ(parser.optionId("l"), 1);
}

TEST(ZQJsonParser, DuplicateIdsKeepTheFirstEntry)
{
    QTemporaryDir dir;
    const QString table = dir.filePath("table.json");
    QFile f(table);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        R"({"A":[{"ID":2,"ShortName":"x"},{"ID":3,"ShortName":"y"},{},{"ID":2,"ShortName":"z"}],)"
        R"("B":"not an array"})");
    f.close();

    ZQ::ZQJsonParser parser;
    ASSERT_TRUE(parser.parseTable(dir.filePath("copy.json"), table));
    const QVariantList a = parser.table().value("A").toList();
    ASSERT_EQ(a.size(), 3);
    EXPECT_EQ(a.at(0).toMap().value("ShortName").toString(), "x");
    EXPECT_EQ(a.at(1).toMap().value("ShortName").toString(), "y");
    EXPECT_TRUE(a.at(2).toMap().isEmpty());
    EXPECT_EQ(parser.table().value("B").toString(), "not an array");
}

TEST(ZQJsonParser, BuiltInTableIsCopiedOnceAndRead)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath("Options.json");
    ZQ::ZQJsonParser parser;
    ASSERT_TRUE(parser.parseFile(copy));
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_EQ(parser.table().value("ZQClientCMD").toList().size(), 7);
    EXPECT_EQ(parser.table().value("URL").toList().size(), 1);

    // An existing file is left in place, and the built-in table is still what is read.
    QFile f(copy);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("{}");
    f.close();
    ASSERT_TRUE(parser.parseFile(copy));
    EXPECT_EQ(parser.table().value("ZQClientCMD").toList().size(), 7);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "{}");
}

TEST(ZQJsonParser, BrokenTableFails)
{
    QTemporaryDir dir;
    const QString table = dir.filePath("table.json");
    QFile f(table);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{broken");
    f.close();
    ZQ::ZQJsonParser parser;
    EXPECT_FALSE(parser.parseTable(dir.filePath("copy.json"), table));
    EXPECT_TRUE(parser.table().isEmpty());
}
