// The meeting program's classes by name: each view component, window and
// presenter its libraries register is made by the reflection factory under
// its name, a new object each time, knowing the name it was made under; the
// application view nobody registers is made by no one; the engine makes its
// presenters so.
#include "meetingui/presenters/LurmontBusiness.h"
#include "meetingui/presenters/PelmarkShareBusiness.h"
#include "meetingui/presenters/RAudientBusiness.h"
#include "meetingui/presenters/RAudioBusiness.h"
#include "meetingui/presenters/RChatBusiness.h"
#include "meetingui/presenters/RDeviceSettingBusiness.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "meetingui/presenters/RMeetingPresenters.h"
#include "meetingui/presenters/RModeratorManageBusiness.h"
#include "meetingui/presenters/RParticipantBusiness.h"
#include "meetingui/presenters/RRecordSubtitleBusiness.h"
#include "meetingui/presenters/RRenderBusiness.h"
#include "meetingui/presenters/RScreenControlBusiness.h"
#include "meetingui/presenters/RSignVoteBusiness.h"
#include "meetingui/presenters/RSmallVideoBusiness.h"
#include "meetingui/presenters/RStaticsPageBusiness.h"
#include "meetingui/presenters/RVideoBusiness.h"
#include "qtcore/reflect/RReflectBase.h"
#include "qtcore/reflect/RReflectFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

TEST(MeetingClassNames, EachRegisteredNameMakesANewObjectOfThatName)
{
    // The spelling has to match the registration letter for letter, as the lookup minds case. So
    // RRcordBusiness stands beside RRecordComponent, and RRealTimeSubTitleBusiness beside
    // RRealtimesubtitleComponent: evening them out here would ask for names that nobody
    // registered.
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
    // The name goes into the trace, so a failure tells which entry it came from. A missing name
    // ends the whole test at the ASSERT, and the names after it in the list are then not tried.
    for (const char *name : names) {
        SCOPED_TRACE(name);
        // The factory hands over a bare pointer and the test takes ownership of it: the object is
        // deleted through RReflectBase when the pass ends.
        std::unique_ptr<RReflectBase> first(RReflectFactory::getInstance().getObject(name));
        ASSERT_NE(first, nullptr) << "nobody registered the name";
        EXPECT_EQ(first->getClassName(), name);
        // Made while the first object is still alive. Had the first been deleted already, the
        // allocator could give the second the same address, and comparing the two pointers would
        // prove nothing.
        std::unique_ptr<RReflectBase> second(RReflectFactory::getInstance().getObject(name));
        ASSERT_NE(second, nullptr);
        EXPECT_NE(first.get(), second.get());
    }
    // A name without a registration gives a null pointer rather than an exception or a default
    // object.
    EXPECT_EQ(RReflectFactory::getInstance().getObject("RApplicationComponent"), nullptr);
    // The same letters as RAudioBusiness, which the loop above has just made, but in lower case:
    // this pins the lookup to the exact case.
    EXPECT_EQ(RReflectFactory::getInstance().getObject("raudiobusiness"), nullptr);
}

// The engine's presenters are made by their class names (each knows the name
// it was made under), over a record without views or managers.
TEST(MeetingClassNames, TheEnginesPresentersAreMadeByName)
{
    // The record is declared before the presenters, so it is destroyed after them.
    auto param = std::make_shared<Zq::RDaveVOPresenter::Param>();
    Zq::RDaveVOPresenter::RMeetingPresenters presenters(param);
    // The pointers are borrowed from the presenters object and are not deleted here. Turning a
    // presenter pointer into a RReflectBase pointer needs the presenter's complete class, so a
    // forward declaration would not do.
    const std::pair<RReflectBase *, const char *> made[] = {
        {presenters.mainScreen(), "RMainScreenBusiness"},
        {presenters.render(), "RRenderBusiness"},
        {presenters.screens(), "RScreenControlBusiness"},
        {presenters.audio(), "RAudioBusiness"},
        {presenters.audioSwitch(), "RAudioSwitchBusiness"},
        {presenters.video(), "RVideoBusiness"},
        {presenters.chat(), "RChatBusiness"},
        {presenters.audience(), "RAudientBusiness"},
        {presenters.deviceSetting(), "RDeviceSettingBusiness"},
        {presenters.sign(), "RSignBusiness"},
        {presenters.vote(), "RVoteBusiness"},
        {presenters.record(), "RRcordBusiness"},
        {presenters.subtitle(), "RRealTimeSubTitleBusiness"},
        {presenters.statistics(), "RStaticsPageBusiness"},
        {presenters.participants(), "RParticipantBusiness"},
        {presenters.share(), "PelmarkShareBusiness"},
        {presenters.moderator(), "RModeratorManageBusiness"},
        {presenters.layout(), "LurmontBusiness"},
        {presenters.smallVideo(), "RSmallVideoBusiness"},
    };
    // The null check has to be an ASSERT, since the next line calls through the pointer.
    for (const auto &presenter : made) {
        SCOPED_TRACE(presenter.second);
        ASSERT_NE(presenter.first, nullptr);
        EXPECT_EQ(presenter.first->getClassName(), presenter.second);
    }
}
