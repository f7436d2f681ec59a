#include "brokers/RBrokerSetting.h"
#include "brokers/RCameraFactory.h"
#include "brokers/RDataBaseFactory.h"
#include "brokers/RTimerFactory.h"
#include "brokers/RWebSocketFactory.h"
#include "brokers/tests/RNullFactories.h"

#include <gtest/gtest.h>

#include <list>

namespace {

class RBrokerSettingTest : public ::testing::Test
{
protected:
    RNullFactories::Timer timerA;
    RNullFactories::Timer timerB;
    RNullFactories::Timer timerC;
    RNullFactories::DataBase database;
    RNullFactories::WebSocket websocket;
    RNullFactories::Camera camera;

    static Zq::RBroker *timer(const Zq::RBrokerSetting &s)
    {
        return s.getBroker(Zq::RTimerFactory::getClassNameStatic());
    }
};

TEST_F(RBrokerSettingTest, EmptySettingFindsNothing)
{
    const Zq::RBrokerSetting s;
    for (const char *key :
         {"RBroker", "RIdBroker", "RCameraFactory", "RDataBaseFactory", "RTimerFactory",
          "RWebSocketFactory", "RSysInfoBrokerFactory", "RObject", ""})
        EXPECT_EQ(s.getBroker(key), nullptr) << key;
}

TEST_F(RBrokerSettingTest, LookupComparesWholeNamesCaseSensitively)
{
    Zq::RBrokerSetting s;
    s.appendBroker(&timerA);
    s.appendBroker(&database);
    struct Case
    {
        const char *key;
        Zq::RBroker *expected;
    };
    const Case cases[] = {
        {"RTimerFactory", &timerA},
        {"RDataBaseFactory", &database},
        {"rtimerfactory", nullptr},
        {"RTIMERFACTORY", nullptr},
        {"RTimer", nullptr},
        {"RTimerFactory ", nullptr},
        {" RTimerFactory", nullptr},
        {"RTimerFactoryX", nullptr},
        {"RBroker", nullptr},
        {"RObject", nullptr},
        {"", nullptr},
    };
    for (const Case &c : cases)
        EXPECT_EQ(s.getBroker(c.key), c.expected) << '"' << c.key << '"';
    EXPECT_EQ(s.getBroker(std::string("RTimerFactory\0x", 15)), nullptr);
}

TEST_F(RBrokerSettingTest, AppendingTheSameBrokerTwiceKeepsOneEntry)
{
    Zq::RBrokerSetting s;
    s.appendBroker(&timerA);
    s.appendBroker(&timerB);
    s.appendBroker(&timerA); // no change: A keeps its first place
    EXPECT_EQ(timer(s), &timerA);
    s.removeBroker(&timerA);
    EXPECT_EQ(timer(s), &timerB); // A was listed once only
    s.appendBroker(nullptr);
    s.removeBroker(&timerB);
    EXPECT_EQ(timer(s), nullptr);
}

TEST_F(RBrokerSettingTest, RemovingKeepsTheOrderOfTheOthers)
{
    Zq::RBrokerSetting s;
    s.appendBroker(&timerA);
    s.appendBroker(&database);
    s.appendBroker(&timerB);
    s.appendBroker(&timerC);
    s.removeBroker(&camera); // not listed: nothing changes
    EXPECT_EQ(timer(s), &timerA);
    s.removeBroker(&timerB);
    EXPECT_EQ(timer(s), &timerA);
    s.removeBroker(&timerA);
    EXPECT_EQ(timer(s), &timerC);
    EXPECT_EQ(s.getBroker("RDataBaseFactory"), &database);
}

TEST_F(RBrokerSettingTest, TwoBrokersOfOneKeyGiveTheFirstThenTheOther)
{
    Zq::RBrokerSetting s;
    s.appendBroker(&timerB);
    s.appendBroker(&timerA);
    EXPECT_EQ(timer(s), &timerB);
    s.removeBroker(&timerB);
    EXPECT_EQ(timer(s), &timerA);
}

TEST_F(RBrokerSettingTest, SetBrokersKeepsDuplicatesAndRemoveTakesOnlyTheFirst)
{
    Zq::RBrokerSetting s;
    s.appendBroker(&camera);
    s.setBrokers({&timerA, &websocket, &timerA, &timerB});
    EXPECT_EQ(s.getBroker("RCameraFactory"), nullptr); // replaced as a whole
    s.removeBroker(&timerA);
    EXPECT_EQ(timer(s), &timerA); // the second entry remains
    s.removeBroker(&timerA);
    EXPECT_EQ(timer(s), &timerB);
    EXPECT_EQ(s.getBroker("RWebSocketFactory"), &websocket);
}

TEST_F(RBrokerSettingTest, CopiesAreIndependent)
{
    Zq::RBrokerSetting source;
    source.appendBroker(&timerA);
    const Zq::RBrokerSetting copy(source);
    Zq::RBrokerSetting assigned;
    assigned.appendBroker(&camera);
    assigned = source;
    source.appendBroker(&database);
    source.removeBroker(&timerA);

    for (const Zq::RBrokerSetting *s :
         {&copy, static_cast<const Zq::RBrokerSetting *>(&assigned)}) {
        EXPECT_EQ(timer(*s), &timerA);
        EXPECT_EQ(s->getBroker("RDataBaseFactory"), nullptr);
        EXPECT_EQ(s->getBroker("RCameraFactory"), nullptr);
    }
    EXPECT_EQ(timer(source), nullptr);
}

TEST_F(RBrokerSettingTest, SelfAssignmentKeepsTheList)
{
    Zq::RBrokerSetting s;
    s.appendBroker(&timerA);
    s.appendBroker(&timerB);
    Zq::RBrokerSetting &alias = s;
    s = alias;
    EXPECT_EQ(timer(s), &timerA);
    s.removeBroker(&timerA);
    EXPECT_EQ(timer(s), &timerB);
}

TEST_F(RBrokerSettingTest, NeverDestroysWhatItLists)
{
    auto *owned = new RNullFactories::Timer;
    {
        Zq::RBrokerSetting s;
        s.appendBroker(owned);
        Zq::RBrokerSetting copy = s;
        copy.setBrokers({});
        s.removeBroker(owned);
    }
    EXPECT_STREQ(owned->getClassName(), "RTimerFactory"); // still alive (ASan would tell)
    delete owned;
}

TEST_F(RBrokerSettingTest, NullEntriesFromSetBrokersAreSkippedByLookup)
{
    Zq::RBrokerSetting s;
    s.setBrokers({nullptr, &timerA});
    EXPECT_EQ(timer(s), &timerA);
}

} // namespace
