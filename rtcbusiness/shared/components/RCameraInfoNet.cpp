#include "rtcbusiness/shared/components/RCameraInfoNet.h"

#include "messages/RDevices_t.h"
#include "rtcbusiness/shared/components/RVideoDeviceRecords.h"

namespace Zq {
namespace RRtc {

RCameraInfoNet::RCameraInfoNet(RVideoDeviceRecords *devices)
    : m_devices(devices)
{}

std::list<std::string> RCameraInfoNet::r_availableCameras()
{
    slothjson::RDevices_t list;
    std::list<RVideoDeviceRecord> records;
    if (m_devices && m_devices->getVideoDevices(records) == 0) {
        int pri = 3;
        for (const RVideoDeviceRecord &r : records) {
            slothjson::RDevice_t d;
            d.type = r.kind;
            d.options.id = r.id;
            d.options.name = r.name;
            d.options.uniqename = r.uniqueName;
            d.options.hardwareId = r.hardwareId;
            d.options.state = 1;
            d.options.pri = pri++;
            list.devices.push_back(d);
        }
    }
    std::string text;
    slothjson::dump_to_string(list, text);
    return {text};
}

} // namespace RRtc
} // namespace Zq
