/*
 * Each command method hands its command byte and two data bytes to build, which fills the member
 * frame and returns a copy of it. The address is read at that moment, so setAddress must run
 * before the command it should affect.
 */
#include "rtcengine/devices/ptz/Protocol_D.h"

namespace VimoroRtc {

PtzFrame Protocol_D::build(uint8_t command2, uint8_t data1, uint8_t data2)
{
    frame[0] = 0xFF;
    frame[1] = static_cast<uint8_t>(address & 0xFF);
    frame[2] = 0x00;
    frame[3] = command2;
    frame[4] = data1;
    frame[5] = data2;
    // The start byte at index 0 stays out of the sum: up for address 1 gives 0x01 + 0x08 + 0x10 =
    // 0x19.
    unsigned sum = 0;
    for (int i = 1; i <= 5; ++i)
        sum += frame[i];
    frame[6] = static_cast<uint8_t>(sum & 0xFF);
    return PtzFrame(frame.begin(), frame.end());
}

PtzFrame Protocol_D::ptzUpCmd()
{
    return build(0x08, 0x00, 0x10);
}

PtzFrame Protocol_D::ptzDownCmd()
{
    return build(0x10, 0x00, 0x10);
}

PtzFrame Protocol_D::ptzLeftCmd()
{
    return build(0x04, 0x10, 0x00);
}

PtzFrame Protocol_D::ptzRightCmd()
{
    return build(0x02, 0x10, 0x00);
}

PtzFrame Protocol_D::ptzStopCmd()
{
    return build(0x00, 0x00, 0x00);
}

PtzFrame Protocol_D::zoomInCmd()
{
    return build(0x20, 0x00, 0x00);
}

PtzFrame Protocol_D::zoomOutCmd()
{
    return build(0x40, 0x00, 0x00);
}

PtzFrame Protocol_D::zoomStopCmd()
{
    // The same frame as ptzStopCmd.
    return build(0x00, 0x00, 0x00);
}

PtzFrame Protocol_D::setPresetCmd(int preset)
{
    return build(0x03, 0x00, static_cast<uint8_t>(preset & 0xFF));
}

PtzFrame Protocol_D::gotoPresetCmd(int preset)
{
    return build(0x07, 0x00, static_cast<uint8_t>(preset & 0xFF));
}

void Protocol_D::setAddress(int value)
{
    address = value;
}

} // namespace VimoroRtc
