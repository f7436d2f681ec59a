#include "rtcengine/devices/ptz/PTZCameraManager.h"

#include "rtcengine/devices/ptz/Protocol_D.h"
#include "rtcengine/devices/ptz/Protocol_P.h"
#include "rtcengine/devices/ptz/Protocol_Visca.h"
#include "rtcengine/devices/ptz/SerialPortDo.h"
#include "rtcengine/devices/ptz/TermiosSerialPort.h"
#include "rtcengine/workcentre/ZQLog.h"

#include <algorithm>
#include <cstdlib>

namespace VimoroRtc {

namespace {

std::unique_ptr<PtzProtocol> makeBuilder(int protocol)
{
    switch (protocol) {
    case kPtzVisca:
        return std::make_unique<Protocol_Visca>();
    case kPtzPelcoD:
        return std::make_unique<Protocol_D>();
    case kPtzPelcoP:
        return std::make_unique<Protocol_P>();
    default:
        return nullptr;
    }
}

} // namespace

PTZCameraManager::PortDevices PTZCameraManager::PortDevices::fromEnvironment()
{
    PortDevices d;
    if (const char *v = std::getenv("QUENLOR_PTZ_COM1"); v && *v)
        d.com1 = v;
    if (const char *v = std::getenv("QUENLOR_PTZ_COM2"); v && *v)
        d.com2 = v;
    return d;
}

PTZCameraManager::PTZCameraManager()
    : devices_(PortDevices::fromEnvironment())
    , lister_([this] { return machineAndConfiguredPorts(); })
{}

PTZCameraManager::~PTZCameraManager()
{
    ports.clear();
    isOpen_ = false;
}

int PTZCameraManager::setPortName(std::string name)
{
    portName = std::move(name);
    return 0;
}

void PTZCameraManager::setCameraAddress(int address)
{
    ZQ_INFO("Set Camera Address = %d", address);
    cameraAddress = address > 0 ? address : 1;
}

void PTZCameraManager::setPortDevices(const PortDevices &devices)
{
    devices_ = devices;
}

void PTZCameraManager::setPortLister(PortLister lister)
{
    lister_ =
        lister ? std::move(lister) : PortLister([this] { return machineAndConfiguredPorts(); });
}

std::vector<std::string> PTZCameraManager::machineAndConfiguredPorts() const
{
    std::vector<std::string> out = TermiosSerialPort::availablePorts();
    for (const std::string &configured : {devices_.com1, devices_.com2})
        if (!configured.empty() && std::find(out.begin(), out.end(), configured) == out.end() &&
            TermiosSerialPort::isTerminal(configured))
            out.push_back(configured);
    return out;
}

std::string PTZCameraManager::openPortDevice() const
{
    return ports.empty() ? std::string() : ports.begin()->first;
}

std::string PTZCameraManager::wantedDevice(const std::vector<std::string> &available) const
{
    for (const std::string &name : available) {
        ZQ_INFO("m_availablePortsList  available %s", name.c_str());
        bool match = false;
        if (portName == "COM1")
            match = name == devices_.com1;
        else if (portName == "COM2")
            match = name == devices_.com2;
        else if (portName == "USB")
            match = name.find("USB") != std::string::npos;
        if (match)
            return name;
    }
    return std::string();
}

bool PTZCameraManager::openSerialPort()
{
    ZQ_INFO("PTZCameraManager::openSerialPort Start.");
    const std::vector<std::string> available = lister_();
    if (available.empty()) {
        ZQ_ERROR("m_availablePortsList is empty no com,Please Check");
        return false;
    }
    const std::string device = wantedDevice(available);
    // Frames meant for one camera must not reach whatever else hangs on the
    // other lines, so a missing port opens nothing.
    if (device.empty()) {
        ZQ_ERROR("wanted port %s is not available", portName.c_str());
        return false;
    }
    auto port = std::make_unique<SerialPortDo>();
    if (!port->OpenPort(device)) {
        ZQ_ERROR("OpenPort want_open Name  %s error", device.c_str());
        return false;
    }
    ports[device] = std::move(port);
    isOpen_ = true;
    ++openCount_;
    ZQ_INFO("PTZCameraManager::openSerialPort End.");
    return true;
}

int PTZCameraManager::closeSerialPort()
{
    ZQ_INFO("PTZCameraManager::closeSerialPort Start.");
    if (isOpen_)
        ports.clear();
    isOpen_ = false;
    ZQ_INFO("PTZCameraManager::closeSerialPort End.");
    return 0;
}

bool PTZCameraManager::ensureOpen()
{
    // A stop opens the port like any other command: a camera that is moving
    // when its port was closed must still be stopped.
    if (isOpen_ || openSerialPort())
        return true;
    ZQ_ERROR("openSerialPort error.....");
    return false;
}

int PTZCameraManager::writeFrame(int protocol, const std::function<PtzFrame(PtzProtocol &)> &build)
{
    std::unique_ptr<PtzProtocol> builder = makeBuilder(protocol);
    if (!builder)
        return 0;
    builder->setAddress(cameraAddress);
    const PtzFrame frame = build(*builder);
    int ret = -1;
    bool failed = false;
    for (auto &entry : ports) {
        int n = entry.second->WritePort(frame.data(), static_cast<int>(frame.size()));
        if (n != static_cast<int>(frame.size())) {
            ZQ_ERROR("write to %s failed", entry.first.c_str());
            failed = true;
        }
        ret = n;
    }
    return failed ? -1 : ret;
}

#define ZQ_PTZ_COMMAND(Name, Call, EndFormat)                                                      \
    int PTZCameraManager::Name(int protocol)                                                       \
    {                                                                                              \
        ZQ_INFO("%s Start.", "PTZCameraManager::" #Name);                                          \
        if (!ensureOpen())                                                                         \
            return -1;                                                                             \
        int ret = writeFrame(protocol, [](PtzProtocol &p) { return p.Call(); });                   \
        ZQ_INFO(EndFormat, "PTZCameraManager::" #Name, ret);                                       \
        return ret > 0 ? 0 : ret;                                                                  \
    }

ZQ_PTZ_COMMAND(setPtzUp, ptzUpCmd, "%s ret=%d End.")
ZQ_PTZ_COMMAND(setPtzDown, ptzDownCmd, "%s ret =%d End.")
ZQ_PTZ_COMMAND(setPtzLeft, ptzLeftCmd, "%s ret=%d End.")
ZQ_PTZ_COMMAND(setPtzRight, ptzRightCmd, "%s ret=%d End.")
ZQ_PTZ_COMMAND(setPtzStop, ptzStopCmd, "%s ret=%d End.")
ZQ_PTZ_COMMAND(setPtzZoomIn, zoomInCmd, "%s ret=%d End.")
ZQ_PTZ_COMMAND(setPtzZoomOut, zoomOutCmd, "%s ret=%d End.")
ZQ_PTZ_COMMAND(setPtzZoomStop, zoomStopCmd, "%s ret=%d End.")

#undef ZQ_PTZ_COMMAND

int PTZCameraManager::setPreset(int protocol, int index)
{
    ZQ_INFO("PTZCameraManager::setPreset Start.");
    if (!ensureOpen())
        return -1;
    int ret = writeFrame(protocol, [index](PtzProtocol &p) { return p.setPresetCmd(index); });
    ZQ_INFO("%s ret=%d End.", "PTZCameraManager::setPreset", ret);
    return ret > 0 ? 0 : ret;
}

int PTZCameraManager::gotoPreset(int protocol, int index)
{
    ZQ_INFO("PTZCameraManager::gotoPreset Start.");
    if (!ensureOpen())
        return -1;
    int ret = writeFrame(protocol, [index](PtzProtocol &p) { return p.gotoPresetCmd(index); });
    ZQ_INFO("%s ret= %d End.", "PTZCameraManager::gotoPreset", ret);
    return ret > 0 ? 0 : ret;
}

int PTZCameraManager::ignoreCommand(int)
{
    return 0;
}

} // namespace VimoroRtc
