#include "qtcore/reflect/RReflectFactory.h"
#include "qtcore/reflect/RReflectBase.h"
#include "qtcore/reflect/Reflector.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct First : RReflectBase
{
};
struct Second : RReflectBase
{
};

RReflectBase *makeFirst()
{
    return new First;
}
RReflectBase *makeSecond()
{
    return new Second;
}

// Registered from a static initialiser before main, as libraries do; this
// also shows the factory comes into being on the first registration.
const Reflector early("ReflectTestEarly", &makeFirst);

std::unique_ptr<RReflectBase> make(const std::string &name)
{
    return std::unique_ptr<RReflectBase>(RReflectFactory::getInstance().getObject(name));
}

TEST(RReflectFactoryTest, StaticRegistrationCreatesNamedDistinctObjects)
{
    auto a = make("ReflectTestEarly");
    auto b = make("ReflectTestEarly");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->getClassName(), "ReflectTestEarly");
    EXPECT_NE(dynamic_cast<First *>(a.get()), nullptr);
}

TEST(RReflectFactoryTest, FirstRegistrationWins)
{
    RReflectFactory &f = RReflectFactory::getInstance();
    f.Register("ReflectTestTwice", &makeFirst);
    f.Register("ReflectTestTwice", &makeSecond);
    {
        Reflector again("ReflectTestTwice", &makeSecond);
    }
    auto o = make("ReflectTestTwice");
    ASSERT_NE(o, nullptr);
    EXPECT_NE(dynamic_cast<First *>(o.get()), nullptr);
    EXPECT_EQ(dynamic_cast<Second *>(o.get()), nullptr);
}

TEST(RReflectFactoryTest, NullCreatorLeavesTheNameFree)
{
    RReflectFactory &f = RReflectFactory::getInstance();
    f.Register("ReflectTestNull", nullptr);
    EXPECT_EQ(make("ReflectTestNull"), nullptr);
    f.Register("ReflectTestNull", &makeSecond);
    auto o = make("ReflectTestNull");
    ASSERT_NE(o, nullptr);
    EXPECT_NE(dynamic_cast<Second *>(o.get()), nullptr);
}

TEST(RReflectFactoryTest, UnknownNamesGiveNull)
{
    // "RApplicationComponent" is asked for by the meeting engine but made by
    // nobody; the lookup is exact and case-sensitive.
    for (const char *name : {"", "reflecttestearly", "REFLECTTESTEARLY", "ReflectTestEarl",
                             "ReflectTestEarlyX", "RApplicationComponent"})
        EXPECT_EQ(make(name), nullptr) << name;
}

TEST(RReflectFactoryTest, ReflectorCopiesAndDestructionChangeNothing)
{
    {
        Reflector r("ReflectTestKept", &makeFirst);
        Reflector copy(r);
        copy = r;
    }
    auto o = make("ReflectTestKept");
    ASSERT_NE(o, nullptr);
    EXPECT_NE(dynamic_cast<First *>(o.get()), nullptr);
}

TEST(RReflectFactoryTest, ClassNameIsCopiedWithTheObject)
{
    RReflectBase base;
    EXPECT_TRUE(base.getClassName().empty());
    std::string name = "RChatComponent";
    base.setClassName(name);
    EXPECT_EQ(base.getClassName(), "RChatComponent");
    RReflectBase copy(base);
    EXPECT_EQ(copy.getClassName(), "RChatComponent");
    RReflectBase assigned;
    assigned = base;
    EXPECT_EQ(assigned.getClassName(), "RChatComponent");
}

} // namespace
