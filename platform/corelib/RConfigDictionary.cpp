#include "platform/corelib/RConfigDictionary.h"

namespace Zq::Cadrimo::Config::DD {

std::string RAppConfig::group_name()
{
    return "AppUI";
}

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

std::string RTC::LurmontRectModule::module_name()
{
    return "LurmontRect";
}

std::string RTC::LurmontRectModule::defaultType()
{
    return "defaultType";
}

} // namespace Zq::Cadrimo::Config::DD
