/*
 * Command methods pass a command byte and two data bytes to build, which writes them between fixed
 * markers in the member frame, appends the check byte and returns a copy. A call to setAddress
 * takes effect from the next command on.
 */
#include "rtcengine/devices/ptz/Protocol_P.h"

namespace VimoroRtc {

PtzFrame Protocol_P::build(uint8_t command, uint8_t data3, uint8_t data4)
{
    frame[0] = 0xA0;
    frame[1] = static_cast<uint8_t>(addressByte & 0xFF);
    frame[2] = 0x00;
    frame[3] = command;
    frame[4] = data3;
    frame[5] = data4;
    frame[6] = 0xAF;
    // The start and end markers are part of the XOR: up for address 1 gives A0 ^ 08 ^ 10 ^ AF =
    // 17.
    uint8_t x = 0;
    for (int i = 0; i <= 6; ++i)
        x ^= frame[i];
    frame[7] = x;
    return PtzFrame(frame.begin(), frame.end());
}

PtzFrame Protocol_P::ptzUpCmd()
{
    return build(0x08, 0x00, 0x10);
}

PtzFrame Protocol_P::ptzDownCmd()
{
    return build(0x10, 0x00, 0x10);
}

PtzFrame Protocol_P::ptzLeftCmd()
{
    return build(0x04, 0x10, 0x00);
}

PtzFrame Protocol_P::ptzRightCmd()
{
    return build(0x02, 0x10, 0x00);
}

PtzFrame Protocol_P::ptzStopCmd()
{
    return build(0x00, 0x00, 0x00);
}

PtzFrame Protocol_P::zoomInCmd()
{
    return build(0x20, 0x00, 0x00);
}

PtzFrame Protocol_P::zoomOutCmd()
{
    return build(0x40, 0x00, 0x00);
}

PtzFrame Protocol_P::zoomStopCmd()
{
    return build(0x00, 0x00, 0x00);
}

PtzFrame Protocol_P::setPresetCmd(int preset)
{
    return build(0x03, 0x00, static_cast<uint8_t>(preset & 0xFF));
}

PtzFrame Protocol_P::gotoPresetCmd(int preset)
{
    return build(0x07, 0x00, static_cast<uint8_t>(preset & 0xFF));
}

void Protocol_P::setAddress(int address)
{
    // Not masked until build: 300 is kept as 299 and sent as 0x2B.
    addressByte = address - 1;
}

} // namespace VimoroRtc
