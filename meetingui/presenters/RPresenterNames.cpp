// The presenters' class names in the reflection factory: each is made with
// no Qt parent and its default settings. The participant presenter
// registers itself beside its own code.
#include "meetingui/presenters/LurmontBusiness.h"
#include "meetingui/presenters/PelmarkShareBusiness.h"
#include "meetingui/presenters/RAudientBusiness.h"
#include "meetingui/presenters/RAudioBusiness.h"
#include "meetingui/presenters/RChatBusiness.h"
#include "meetingui/presenters/RDeviceSettingBusiness.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "meetingui/presenters/RModeratorManageBusiness.h"
#include "meetingui/presenters/RRecordSubtitleBusiness.h"
#include "meetingui/presenters/RRenderBusiness.h"
#include "meetingui/presenters/RScreenControlBusiness.h"
#include "meetingui/presenters/RSignVoteBusiness.h"
#include "meetingui/presenters/RSmallVideoBusiness.h"
#include "meetingui/presenters/RStaticsPageBusiness.h"
#include "meetingui/presenters/RVideoBusiness.h"
#include "qtcore/reflect/Reflector.h"

namespace Zq::RDaveVOPresenter {

namespace {

// One instantiation per presenter gives them all the same plain function signature, so that a
// single table can hold the address of each. The return converts to RReflectBase, so a type that
// does not derive from it fails to compile here rather than at lookup.
template <typename Presenter> RReflectBase *makePresenter()
{
    // Without a Qt parent no object tree deletes the presenter; the caller gets a raw pointer and
    // has to arrange its lifetime.
    return new Presenter;
}

// Each row ties a text key to the function that makes the type. The compiler checks the type but
// not the text, so renaming a class leaves its key as it was, and code that asks by name depends
// on the exact spelling, as in RRcordBusiness. A new presenter needs its header above and a row
// here.
const Reflector g_presenterNames[] = {
    {"LurmontBusiness", &makePresenter<LurmontBusiness>},
    {"PelmarkShareBusiness", &makePresenter<PelmarkShareBusiness>},
    {"RAudientBusiness", &makePresenter<RAudientBusiness>},
    {"RAudioBusiness", &makePresenter<RAudioBusiness>},
    {"RAudioSwitchBusiness", &makePresenter<RAudioSwitchBusiness>},
    {"RChatBusiness", &makePresenter<RChatBusiness>},
    {"RDeviceSettingBusiness", &makePresenter<RDeviceSettingBusiness>},
    {"RMainScreenBusiness", &makePresenter<RMainScreenBusiness>},
    {"RModeratorManageBusiness", &makePresenter<RModeratorManageBusiness>},
    {"RRcordBusiness", &makePresenter<RRcordBusiness>},
    {"RRealTimeSubTitleBusiness", &makePresenter<RRealTimeSubTitleBusiness>},
    {"RRenderBusiness", &makePresenter<RRenderBusiness>},
    {"RScreenControlBusiness", &makePresenter<RScreenControlBusiness>},
    {"RSignBusiness", &makePresenter<RSignBusiness>},
    {"RSmallVideoBusiness", &makePresenter<RSmallVideoBusiness>},
    {"RStaticsPageBusiness", &makePresenter<RStaticsPageBusiness>},
    {"RVideoBusiness", &makePresenter<RVideoBusiness>},
    {"RVoteBusiness", &makePresenter<RVoteBusiness>},
};

} // namespace

} // namespace Zq::RDaveVOPresenter
