#pragma once

#include "abrevo_export.h"

#include <string>

// Names of configuration groups, modules and properties. The shipped
// configuration files use the same texts; change both together.
namespace Zq::Cadrimo::Config::DD {

namespace RConfigDictionary {
// The folder that holds the application XML configurations, one sub-folder
// each: "<application folder>/config/xml".
ABREVO_EXPORT std::string xmlConfigPth();
// The sub-folder of the user-interface configuration: "ui".
ABREVO_EXPORT std::string uiConfigGroupName();
// The id of the RTC configuration group: "RTCConfig".
ABREVO_EXPORT std::string rtcConfigGroupName();
} // namespace RConfigDictionary

// The application user-interface group (the file "AppUI.xml" of the "ui"
// configuration): the login module and the home frame at its top level, the
// page modules as children of the home frame, the meeting sub-pages as
// children of the meeting module.
namespace AppUI {
// The group: "AppUI".
ABREVO_EXPORT std::string group_name();

namespace RUiModuleProp {
// The switch of every module: "enabled" ("true" turns it on).
ABREVO_EXPORT std::string enabled();
} // namespace RUiModuleProp
namespace PelmarkModuleProp {
// The page the meeting page opens first: "defaultpage".
ABREVO_EXPORT std::string defaultpage();
} // namespace PelmarkModuleProp

namespace RLogin {
ABREVO_EXPORT std::string module_name(); // "RLogin"
} // namespace RLogin

// The branding texts (program names, window title) as the options of a
// module of their own.
namespace RAppCustom {
ABREVO_EXPORT std::string module_name(); // "RAppCustom"
} // namespace RAppCustom

namespace Varnost {
ABREVO_EXPORT std::string module_name(); // "Varnost", the home frame
namespace Mostrel {
ABREVO_EXPORT std::string module_name(); // "Mostrel", incoming calls
} // namespace Mostrel
namespace Belvord {
ABREVO_EXPORT std::string module_name(); // "Belvord", address book
} // namespace Belvord
namespace Elquint {
ABREVO_EXPORT std::string module_name(); // "Elquint", device detection
} // namespace Elquint
namespace RSorveni {
ABREVO_EXPORT std::string module_name(); // "RSorveni"
} // namespace RSorveni
namespace Zorbani {
ABREVO_EXPORT std::string module_name(); // "Zorbani", invitation
} // namespace Zorbani
namespace Ulmavin {
ABREVO_EXPORT std::string module_name(); // "Ulmavin", live list
} // namespace Ulmavin
namespace RPersonalSetting {
ABREVO_EXPORT std::string module_name(); // "RPersonalSetting"
} // namespace RPersonalSetting
namespace RRecordList {
ABREVO_EXPORT std::string module_name(); // "RRecordList"
} // namespace RRecordList
namespace Umbrast {
ABREVO_EXPORT std::string module_name(); // "Umbrast", screen sharing
} // namespace Umbrast
namespace RSystemSetting {
ABREVO_EXPORT std::string module_name(); // "RSystemSetting"
} // namespace RSystemSetting
namespace Fanlowe {
ABREVO_EXPORT std::string module_name(); // "Fanlowe", version update
} // namespace Fanlowe
namespace Pelmark {
ABREVO_EXPORT std::string module_name(); // "Pelmark", the meeting page
namespace RJoinMeeting {
ABREVO_EXPORT std::string module_name(); // "RJoinMeeting"
} // namespace RJoinMeeting
namespace RStartMeeting {
ABREVO_EXPORT std::string module_name(); // "RStartMeeting"
} // namespace RStartMeeting
namespace RScheduleMeeting {
ABREVO_EXPORT std::string module_name(); // "RScheduleMeeting"
} // namespace RScheduleMeeting
namespace PelmarkList {
ABREVO_EXPORT std::string module_name(); // "PelmarkList"
} // namespace PelmarkList
} // namespace Pelmark
} // namespace Varnost
} // namespace AppUI

namespace RTC {
// The RTC group's name inside its configuration: "RTC".
ABREVO_EXPORT std::string group_name();

namespace LurmontModule {
// The layout module: "Lurmont".
ABREVO_EXPORT std::string module_name();
// Its property holding the video-selection thread version: "version".
ABREVO_EXPORT std::string module_version();
// Its switch for the diagnostic selection thread and the bind log:
// "debug_enabled".
ABREVO_EXPORT std::string debug_enabled();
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
namespace ROtherVideoModule {
ABREVO_EXPORT std::string module_name(); // "ROtherVideo"
// How the polled rectangles rotate (0 together by period, else each by its
// age): "pollrule".
ABREVO_EXPORT std::string pollrule();
} // namespace ROtherVideoModule
namespace LurmontRectModule {
ABREVO_EXPORT std::string module_name(); // "LurmontRect"
// The rect state of a rectangle nothing has set: "defaultType".
ABREVO_EXPORT std::string defaultType();
} // namespace LurmontRectModule

} // namespace RTC

} // namespace Zq::Cadrimo::Config::DD
