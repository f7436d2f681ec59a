#pragma once

// VISCA: the address byte (0x80 + camera address for cameras 1 to 7), the
// command bytes and the terminator FF; no checksum.

#include "rtcengine/devices/ptz/PtzProtocol.h"

#include <initializer_list>

namespace VimoroRtc {

class FEROLIN_EXPORT Protocol_Visca : public PtzProtocol
{
public:
    Protocol_Visca() = default;
    PtzFrame ptzUpCmd() override;
    PtzFrame ptzDownCmd() override;
    PtzFrame ptzLeftCmd() override;
    PtzFrame ptzRightCmd() override;
    PtzFrame ptzStopCmd() override;
    PtzFrame zoomInCmd() override;
    PtzFrame zoomOutCmd() override;
    PtzFrame zoomStopCmd() override;
    PtzFrame setPresetCmd(int preset) override;
    PtzFrame gotoPresetCmd(int preset) override;
    void setAddress(int address) override;

private:
    PtzFrame build(std::initializer_list<uint8_t> body) const;

    int address = 1;
};

} // namespace VimoroRtc
