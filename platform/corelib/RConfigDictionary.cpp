/*
 * Supplies the configuration names as functions, so that callers spell none of them by hand. Apart
 * from xmlConfigPth(), which builds a path from the application folder, each function returns a
 * fixed text. The nested namespaces tell apart the many functions called module_name(). Results
 * are returned by value, so a pointer from c_str() on an unnamed result is dead after the full
 * expression.
 */
#include "platform/corelib/RConfigDictionary.h"

#include "platform/corelib/RApp.h"
#include "platform/corelib/RDir.h"

namespace Zq::Cadrimo::Config::DD {

std::string RConfigDictionary::xmlConfigPth()
{
    // The application folder is asked for on each call, so a changed environment override moves
    // this path too. The result ends in "xml" without a separator, which callers add before a
    // sub-folder.
    return RApp::appDir() + RDir::separator() + "config" + RDir::separator() + "xml";
}

std::string RConfigDictionary::uiConfigGroupName()
{
    return "ui";
}

std::string AppUI::group_name()
{
    return "AppUI";
}

std::string AppUI::RUiModuleProp::enabled()
{
    return "enabled";
}

std::string AppUI::PelmarkModuleProp::defaultpage()
{
    return "defaultpage";
}

// Differs from RTC::group_name(), which answers "RTC"; the two are not interchangeable in a
// lookup.
std::string RConfigDictionary::rtcConfigGroupName()
{
    return "RTCConfig";
}

std::string RTC::group_name()
{
    return "RTC";
}

std::string RTC::LurmontModule::module_name()
{
    return "Lurmont";
}

std::string RTC::LurmontModule::module_version()
{
    return "version";
}

// A key of its own, distinct from the plain "enabled" of the user-interface modules.
std::string RTC::LurmontModule::debug_enabled()
{
    return "debug_enabled";
}

std::string RTC::RRVideoModule::module_name()
{
    return "RRVideo";
}

std::string RTC::RRVideoModulePro::pri()
{
    return "pri";
}

std::string RTC::RShareModule::module_name()
{
    return "RShare";
}

std::string RTC::RLockModule::module_name()
{
    return "RLock";
}

std::string RTC::RSpeakerModule::module_name()
{
    return "RSpeaker";
}

std::string RTC::RSpeakerModule::historyMemberCount()
{
    return "historyMemberCount";
}

std::string RTC::RLocalModule::module_name()
{
    return "RLocal";
}

std::string RTC::ROtherVideoModule::module_name()
{
    return "ROtherVideo";
}

std::string RTC::ROtherVideoModule::pollrule()
{
    return "pollrule";
}

// Begins with the layout module's name "Lurmont", so a lookup has to compare whole names, not
// prefixes.
std::string RTC::LurmontRectModule::module_name()
{
    return "LurmontRect";
}

std::string RTC::LurmontRectModule::defaultType()
{
    return "defaultType";
}

std::string AppUI::RLogin::module_name()
{
    return "RLogin";
}

std::string AppUI::RAppCustom::module_name()
{
    return "RAppCustom";
}

std::string AppUI::Varnost::module_name()
{
    return "Varnost";
}

std::string AppUI::Varnost::Mostrel::module_name()
{
    return "Mostrel";
}

std::string AppUI::Varnost::Belvord::module_name()
{
    return "Belvord";
}

std::string AppUI::Varnost::Elquint::module_name()
{
    return "Elquint";
}

std::string AppUI::Varnost::RSorveni::module_name()
{
    return "RSorveni";
}

std::string AppUI::Varnost::Zorbani::module_name()
{
    return "Zorbani";
}

std::string AppUI::Varnost::Ulmavin::module_name()
{
    return "Ulmavin";
}

std::string AppUI::Varnost::RPersonalSetting::module_name()
{
    return "RPersonalSetting";
}

std::string AppUI::Varnost::RRecordList::module_name()
{
    return "RRecordList";
}

std::string AppUI::Varnost::Umbrast::module_name()
{
    return "Umbrast";
}

std::string AppUI::Varnost::RSystemSetting::module_name()
{
    return "RSystemSetting";
}

std::string AppUI::Varnost::Fanlowe::module_name()
{
    return "Fanlowe";
}

std::string AppUI::Varnost::Pelmark::module_name()
{
    return "Pelmark";
}

std::string AppUI::Varnost::Pelmark::RJoinMeeting::module_name()
{
    return "RJoinMeeting";
}

std::string AppUI::Varnost::Pelmark::RStartMeeting::module_name()
{
    return "RStartMeeting";
}

std::string AppUI::Varnost::Pelmark::RScheduleMeeting::module_name()
{
    return "RScheduleMeeting";
}

// Shares its first letters with its parent module "Pelmark"; here too only a whole-name comparison
// tells them apart.
std::string AppUI::Varnost::Pelmark::PelmarkList::module_name()
{
    return "PelmarkList";
}

} // namespace Zq::Cadrimo::Config::DD
