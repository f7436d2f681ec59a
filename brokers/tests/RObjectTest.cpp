#include "brokers/RObject.h"
#include "brokers/RBroker.h"
#include "brokers/RCameraFactory.h"
#include "brokers/RDataBaseFactory.h"
#include "brokers/RIdBroker.h"
#include "brokers/RSysInfoBrokerFactory.h"
#include "brokers/RTimerFactory.h"
#include "brokers/RWebSocketFactory.h"
#include "brokers/tests/RNullFactories.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

TEST(RObjectTest, WithoutIdentityTheNameIsRObject)
{
    Zq::RObject object;
    EXPECT_STREQ(object.getClassName(), "RObject");
}

// A factory of elsewhere, like the main program's, installing nothing.
class RLocalTimerFactory : public RNullFactories::Timer
{
};

// Something that does install its own identity (only this library's classes
// do so; shown to check that a later identity replaces the earlier one).
class RReplacingBroker : public Zq::RBroker
{
public:
    RReplacingBroker() { installIdentity<RReplacingBroker>(); }
    static const char *getClassNameStatic() { return "RReplacingBroker"; }
};

TEST(RObjectTest, EachClassCarriesItsKey)
{
    struct Case
    {
        std::function<std::unique_ptr<Zq::RBroker>()> make;
        const char *staticName;
        const char *key;
    };
    const std::vector<Case> cases = {
        {[] { return std::make_unique<Zq::RBroker>(); }, Zq::RBroker::getClassNameStatic(),
         "RBroker"},
        {[] { return std::make_unique<Zq::RIdBroker>(); }, Zq::RIdBroker::getClassNameStatic(),
         "RIdBroker"},
        {[] { return std::make_unique<RNullFactories::Camera>(); },
         Zq::RCameraFactory::getClassNameStatic(), "RCameraFactory"},
        {[] { return std::make_unique<RNullFactories::DataBase>(); },
         Zq::RDataBaseFactory::getClassNameStatic(), "RDataBaseFactory"},
        {[] { return std::make_unique<RNullFactories::Timer>(); },
         Zq::RTimerFactory::getClassNameStatic(), "RTimerFactory"},
        {[] { return std::make_unique<RNullFactories::WebSocket>(); },
         Zq::RWebSocketFactory::getClassNameStatic(), "RWebSocketFactory"},
        {[] { return std::make_unique<RNullFactories::SysInfo>(); },
         Zq::RSysInfoBrokerFactory::getClassNameStatic(), "RSysInfoBrokerFactory"},
        {[] { return std::make_unique<RLocalTimerFactory>(); }, "RTimerFactory", "RTimerFactory"},
        {[] { return std::make_unique<RReplacingBroker>(); }, "RReplacingBroker",
         "RReplacingBroker"},
    };
    for (const Case &c : cases) {
        EXPECT_STREQ(c.staticName, c.key);
        const std::unique_ptr<Zq::RBroker> b = c.make();
        EXPECT_STREQ(b->getClassName(), c.key);
        // The text is static: the same pointer for two objects.
        EXPECT_EQ(c.make()->getClassName(), b->getClassName()) << c.key;
    }
}

TEST(RObjectTest, IdBrokerKeepsItsId)
{
    Zq::RIdBroker b;
    b.setid(0xFFFFFFFFFFFFFFFFULL);
    EXPECT_EQ(b.id(), 0xFFFFFFFFFFFFFFFFULL);
    Zq::RBroker &base = b;
    EXPECT_NE(dynamic_cast<Zq::RIdBroker *>(&base), nullptr);
}

TEST(RObjectTest, BrokersAreNotCopyable)
{
    EXPECT_FALSE(std::is_copy_constructible_v<Zq::RBroker>);
    EXPECT_FALSE(std::is_copy_assignable_v<Zq::RTimerFactory>);
    EXPECT_FALSE(std::is_copy_constructible_v<Zq::RObject>);
    EXPECT_TRUE(std::has_virtual_destructor_v<Zq::RBroker>);
    EXPECT_FALSE(std::is_polymorphic_v<Zq::RObject>);
}

} // namespace
