#include "qtcore/reflect/RReflectFactory.h"
#include "qtcore/reflect/RReflectBase.h"
#include "qtcore/reflect/Reflector.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include <dlfcn.h>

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

// A plug-in loaded on one thread registers its classes while the GUI thread
// keeps creating objects; ThreadSanitizer reports the registry's map if a
// registration and a lookup ever touch it unguarded.
TEST(RReflectFactoryTest, PluginLoadOnAnotherThreadCrossesLookups)
{
    std::atomic<bool> loaded{false};
    void *handle = nullptr;
    std::thread loader([&] {
        handle = ::dlopen(REFLECT_TEST_PLUGIN, RTLD_NOW | RTLD_LOCAL);
        loaded = true;
    });
    int lookups = 0;
    while (!loaded || lookups < 1000) {
        EXPECT_NE(make("ReflectTestEarly"), nullptr);
        make("ReflectTestPlugin" + std::to_string(lookups % 200));
        ++lookups;
    }
    loader.join();
    ASSERT_NE(handle, nullptr) << ::dlerror();
    for (int i = 0; i < 200; ++i) {
        auto o = make("ReflectTestPlugin" + std::to_string(i));
        ASSERT_NE(o, nullptr) << i;
        EXPECT_EQ(o->getClassName(), "ReflectTestPlugin" + std::to_string(i));
    }
    // The plug-in stays loaded: the registry keeps pointers into it.
}

} // namespace
