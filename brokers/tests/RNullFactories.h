#pragma once

#include "brokers/RCameraFactory.h"
#include "brokers/RDataBaseFactory.h"
#include "brokers/RSysInfoBrokerFactory.h"
#include "brokers/RTimerFactory.h"
#include "brokers/RWebSocketFactory.h"

#include <string>

// Concrete factories of every interface that make nothing, for tests where
// only a factory's identity and lookup matter.
namespace RNullFactories {

struct Timer : Zq::RTimerFactory
{
    Zq::RTimerBroker *createTimer() override { return nullptr; }
    bool destroyTimer(Zq::RTimerBroker *) override { return false; }
};

struct DataBase : Zq::RDataBaseFactory
{
    Zq::RDbBroker *createDataBase(const std::string &, const std::string &) override
    {
        return nullptr;
    }
    void destroyDataBase(Zq::RDbBroker *) override {}
};

struct WebSocket : Zq::RWebSocketFactory
{
    Zq::RWebSocketBroker *createWebSocket(const std::string &, int, int) override
    {
        return nullptr;
    }
    bool destroyWebSocket(Zq::RWebSocketBroker *) override { return false; }
    Zq::RWebsocketServerBroker *createWebSocketServer(const std::string &, int) override
    {
        return nullptr;
    }
    bool destroyWebSocketServer(Zq::RWebsocketServerBroker *) override { return false; }
};

struct Camera : Zq::RCameraFactory
{
    Zq::RCameraBroker *createCamera(const std::string &, int) override { return nullptr; }
    bool destroyCamera(Zq::RCameraBroker *) override { return false; }
    Zq::RCameraInfoBroker *cameraInfo() override { return nullptr; }
    bool destroyCameraInfo(Zq::RCameraInfoBroker *) override { return false; }
};

struct SysInfo : Zq::RSysInfoBrokerFactory
{
    Zq::RSysInfoBroker *createSysInfo(const std::string &) override { return nullptr; }
    bool destroySysInfo(Zq::RSysInfoBroker *) override { return false; }
    Zq::RProcessorInfoBroker *createProcessorInfo() override { return nullptr; }
    bool destroyProcessorInfo(Zq::RProcessorInfoBroker *) override { return false; }
    Zq::RAppProcessInfoBroker *createAppProcessInfo() override { return nullptr; }
    bool destroyAppProcessInfo(Zq::RAppProcessInfoBroker *) override { return false; }
};

} // namespace RNullFactories
