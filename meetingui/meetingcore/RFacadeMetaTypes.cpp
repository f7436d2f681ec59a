/*
 * Registers the facade's records with Qt at run time, which queued signals need to copy their
 * arguments.
 */
#include "meetingui/meetingcore/RFacadeMetaTypes.h"

namespace Zq::RDaveVOPresenter {

void registerFacadeMetaTypes()
{
    // Each name must match the spelling in the signal signatures, because string-based connections
    // look argument types up by name.
    qRegisterMetaType<rudvane::RResult>("rudvane::RResult");
    qRegisterMetaType<rudvane::RRoomInfo>("rudvane::RRoomInfo");
    qRegisterMetaType<rudvane::eShareState>("rudvane::eShareState");
    qRegisterMetaType<rudvane::RAnnotationInfo>("rudvane::RAnnotationInfo");
    qRegisterMetaType<rudvane::RScreenConfig>("rudvane::RScreenConfig");
    qRegisterMetaType<rudvane::RAudioInfo>("rudvane::RAudioInfo");
    qRegisterMetaType<rudvane::RVideoInfo>("rudvane::RVideoInfo");
    qRegisterMetaType<rudvane::RNetWorkQuality>("rudvane::RNetWorkQuality");
    qRegisterMetaType<std::string>("std::string");
}

} // namespace Zq::RDaveVOPresenter
