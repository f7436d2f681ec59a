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

} // namespace Zq::Cadrimo::Config::DD
