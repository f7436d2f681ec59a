/*
 * Registers one creator, which makes a NamedProcessor, in the shared reflection registry under
 * each of five processor class names.
 */
#include "TestProcessors.h"

#include "rtcbusiness/shared/hub/Reflector.h"

namespace hubtest {

void registerTestProcessors()
{
    for (const char *name : {"RMsgRoomProcess", "RMsgRtcEnginesProcess", "RMsgTermProcess",
                             "RMsgAudioProcess", "RMsgVideoProcess"})
        Zq::RRtc::RReflectRegistry::instance().registerCreator(
            name, &Zq::RRtc::Reflector::create<NamedProcessor>);
}

} // namespace hubtest
