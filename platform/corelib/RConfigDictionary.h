#pragma once

#include "abrevo_export.h"

#include <string>

// Names of configuration groups, modules and properties. The shipped
// configuration files use the same texts; change both together.
namespace Zq::Cadrimo::Config::DD {

namespace RAppConfig {
// The application configuration group: "AppUI".
ABREVO_EXPORT std::string group_name();
} // namespace RAppConfig

namespace RConfigDictionary {
// The id of the RTC configuration group: "RTCConfig".
ABREVO_EXPORT std::string rtcConfigGroupName();
} // namespace RConfigDictionary

namespace RTC {
// The RTC group's name inside its configuration: "RTC".
ABREVO_EXPORT std::string group_name();

namespace LurmontModule {
// The layout module: "Lurmont".
ABREVO_EXPORT std::string module_name();
// Its property holding the video-selection thread version: "version".
ABREVO_EXPORT std::string module_version();
} // namespace LurmontModule

} // namespace RTC

} // namespace Zq::Cadrimo::Config::DD
