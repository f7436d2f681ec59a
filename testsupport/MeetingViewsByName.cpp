// The meeting engine's screens make the video widgets and the share window
// by class name, through the reflection factory; a test that runs the engine
// never names them, and the linker (--as-needed) would drop their libraries
// and with them the names they register. This file refers to one class of
// each, so a test that links it has them as the meeting program has.
#include "meetingui/sharewindow/PelmarkShareWindow.h"
#include "meetingui/video/RRenderComponent.h"

#include <typeinfo>

namespace testsupport {

extern const std::type_info *const kMeetingViewsByName[];
const std::type_info *const kMeetingViewsByName[] = {
    &typeid(Zq::RDaveVOView::RRenderComponent),
    &typeid(Zq::RDaveVOView::PelmarkShareWindow),
};

} // namespace testsupport
