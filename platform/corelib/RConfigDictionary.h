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

// Modules inside the layout module's video module ("RRVideo").
namespace RRVideoModule {
ABREVO_EXPORT std::string module_name();
} // namespace RRVideoModule
namespace RRVideoModulePro {
// The priority property of the role modules: "pri".
ABREVO_EXPORT std::string pri();
} // namespace RRVideoModulePro
namespace RShareModule {
ABREVO_EXPORT std::string module_name(); // "RShare"
} // namespace RShareModule
namespace RLockModule {
ABREVO_EXPORT std::string module_name(); // "RLock"
} // namespace RLockModule
namespace RSpeakerModule {
ABREVO_EXPORT std::string module_name(); // "RSpeaker"
// How many former speakers are remembered: "historyMemberCount".
ABREVO_EXPORT std::string historyMemberCount();
} // namespace RSpeakerModule
namespace RLocalModule {
ABREVO_EXPORT std::string module_name(); // "RLocal"
} // namespace RLocalModule
namespace LurmontRectModule {
ABREVO_EXPORT std::string module_name(); // "LurmontRect"
// The rect state of a rectangle nothing has set: "defaultType".
ABREVO_EXPORT std::string defaultType();
} // namespace LurmontRectModule

} // namespace RTC

} // namespace Zq::Cadrimo::Config::DD
