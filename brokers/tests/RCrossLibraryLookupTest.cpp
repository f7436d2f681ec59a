#include "brokers/RBrokerSetting.h"
#include "brokers/RTimerFactory.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <string>

namespace {

// The factory comes from a library opened with RTLD_LOCAL, as plug-ins are:
// finding it by its interface key and down-casting it only works when the
// interface's type information is shared across library boundaries.
TEST(RCrossLibraryLookupTest, FactoryOfAnotherLibraryIsFoundAndCast)
{
    const std::string path = VORDANE_TEST_FACTORY_PATH;
    void *lib = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << ::dlerror();
    using Create = Zq::RBroker *(*)();
    using Destroy = void (*)(Zq::RBroker *);
    auto create = reinterpret_cast<Create>(::dlsym(lib, "createTestTimerFactory"));
    auto destroy = reinterpret_cast<Destroy>(::dlsym(lib, "destroyTestTimerFactory"));
    ASSERT_NE(create, nullptr);
    ASSERT_NE(destroy, nullptr);

    Zq::RBroker *factory = create();
    Zq::RBrokerSetting setting;
    setting.appendBroker(factory);
    const Zq::RBrokerSetting handedOver = setting; // passed on by value

    EXPECT_EQ(handedOver.getBroker("RTestTimerFactory"), nullptr);
    EXPECT_EQ(handedOver.getBroker("RBroker"), nullptr);
    Zq::RBroker *found = handedOver.getBroker(Zq::RTimerFactory::getClassNameStatic());
    ASSERT_EQ(found, factory);
    EXPECT_NE(dynamic_cast<Zq::RTimerFactory *>(found), nullptr);

    destroy(factory);
    ::dlclose(lib);
}

} // namespace
