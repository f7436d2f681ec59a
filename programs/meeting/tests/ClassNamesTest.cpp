// The meeting program's classes by name: each view component, window and
// presenter its libraries register is made by the reflection factory under
// its name, a new object each time, knowing the name it was made under; the
// application view nobody registers is made by no one.
#include "qtcore/reflect/RReflectBase.h"
#include "qtcore/reflect/RReflectFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

TEST(MeetingClassNames, EachRegisteredNameMakesANewObjectOfThatName)
{
    const char *const names[] = {
        "LurmontBusiness",
        "LurmontComponent",
        "PelmarkShareBusiness",
        "PelmarkShareWindow",
        "RAudientBusiness",
        "RAudientComponent",
        "RAudioBusiness",
        "RAudioComponent",
        "RAudioSwitchBusiness",
        "RAudioSwitchComponent",
        "RChatBusiness",
        "RChatComponent",
        "RDeviceSettingBusiness",
        "RDeviceSettingComponent",
        "RHandupComponent",
        "RInviteComponent",
        "RMainScreenBusiness",
        "RMainWindow",
        "RModeratorManageBusiness",
        "RModeratorManageComponent",
        "RParticipantBusiness",
        "RParticipantComponent",
        "RRcordBusiness",
        "RRealTimeSubTitleBusiness",
        "RRealtimesubtitleComponent",
        "RRecordComponent",
        "RRenderBusiness",
        "RRenderComponent",
        "RScreenControlBusiness",
        "RShareComponent",
        "RSignBusiness",
        "RSignComponent",
        "RSmallVideoBusiness",
        "RSmallVideoComponent",
        "RStaticsPageBusiness",
        "RStaticspageComponent",
        "RVideoBusiness",
        "RVideoComponent",
        "RVoteBusiness",
        "RVoteComponent",
    };
    for (const char *name : names) {
        SCOPED_TRACE(name);
        std::unique_ptr<RReflectBase> first(RReflectFactory::getInstance().getObject(name));
        ASSERT_NE(first, nullptr) << "nobody registered the name";
        EXPECT_EQ(first->getClassName(), name);
        std::unique_ptr<RReflectBase> second(RReflectFactory::getInstance().getObject(name));
        ASSERT_NE(second, nullptr);
        EXPECT_NE(first.get(), second.get());
    }
    EXPECT_EQ(RReflectFactory::getInstance().getObject("RApplicationComponent"), nullptr);
    EXPECT_EQ(RReflectFactory::getInstance().getObject("raudiobusiness"), nullptr);
}
