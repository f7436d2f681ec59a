/*
 * Each command method lists its own body, terminator included, and build puts the address byte in
 * front in a new vector. The only state between calls is the address, read when a frame is built.
 */
#include "rtcengine/devices/ptz/Protocol_Visca.h"

namespace VimoroRtc {

PtzFrame Protocol_Visca::build(std::initializer_list<uint8_t> body) const
{
    PtzFrame out;
    out.reserve(body.size() + 1);
    // Modulo 256, subtracting 0x80 equals adding it: address 1 gives -127, which masks to 0x81.
    out.push_back(static_cast<uint8_t>((address - 0x80) & 0xFF));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// Pan-tilt drive at pan and tilt speed 5.
PtzFrame Protocol_Visca::ptzUpCmd()
{
    return build({0x01, 0x06, 0x01, 0x05, 0x05, 0x03, 0x01, 0xFF});
}

PtzFrame Protocol_Visca::ptzDownCmd()
{
    return build({0x01, 0x06, 0x01, 0x05, 0x05, 0x03, 0x02, 0xFF});
}

PtzFrame Protocol_Visca::ptzLeftCmd()
{
    // The two bytes before FF are pan, then tilt: 01 and 02 pick a direction and 03 holds that
    // axis still, so left is 01 03 and up is 03 01.
    return build({0x01, 0x06, 0x01, 0x05, 0x05, 0x01, 0x03, 0xFF});
}

PtzFrame Protocol_Visca::ptzRightCmd()
{
    return build({0x01, 0x06, 0x01, 0x05, 0x05, 0x02, 0x03, 0xFF});
}

PtzFrame Protocol_Visca::ptzStopCmd()
{
    return build({0x01, 0x06, 0x01, 0x05, 0x05, 0x03, 0x03, 0xFF});
}

// Zoom at standard speed.
PtzFrame Protocol_Visca::zoomInCmd()
{
    return build({0x01, 0x04, 0x07, 0x02, 0xFF});
}

PtzFrame Protocol_Visca::zoomOutCmd()
{
    return build({0x01, 0x04, 0x07, 0x03, 0xFF});
}

PtzFrame Protocol_Visca::zoomStopCmd()
{
    return build({0x01, 0x04, 0x07, 0x00, 0xFF});
}

// Memory set and recall.
PtzFrame Protocol_Visca::setPresetCmd(int preset)
{
    return build({0x01, 0x04, 0x3F, 0x01, static_cast<uint8_t>(preset & 0xFF), 0xFF});
}

PtzFrame Protocol_Visca::gotoPresetCmd(int preset)
{
    return build({0x01, 0x04, 0x3F, 0x02, static_cast<uint8_t>(preset & 0xFF), 0xFF});
}

void Protocol_Visca::setAddress(int value)
{
    address = value;
}

} // namespace VimoroRtc
