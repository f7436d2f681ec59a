#pragma once

#include "messages/RAcquisitionCardOptions_t.h"
#include "messages/RDeviceOptions_t.h"
#include "messages/RNetCameraPresetpositionOptions_t.h"
#include "messages/RNetCameraPresetposition_t.h"
#include "messages/RNetCamera_t.h"
#include "messages/RNetCameras_t.h"
#include "platform/corelib/RMutex.h"
#include "rtcbusiness/shared/database/RRtcDataBaseTable.h"
#include "rtcshared_export.h"

#include <string>

namespace Zq {

class RDbBroker;
class RDbQuery;

namespace RAppBusiness {

// The table object of user.db, registered as "device": network cameras, their preset
// positions and their control protocols. Each operation runs at most one statement, under the
// object's lock. Camera addresses may carry credentials and are never written to a log or to
// standard output.
class RTCSHARED_EXPORT RRtcDataBaseTableForDevice : public RRtcDataBaseTable
{
public:
    explicit RRtcDataBaseTableForDevice(RRtcDataBase *owner = nullptr);
    ~RRtcDataBaseTableForDevice() override;
    RRtcDataBaseTableForDevice(const RRtcDataBaseTableForDevice &) = delete;
    RRtcDataBaseTableForDevice &operator=(const RRtcDataBaseTableForDevice &) = delete;

    std::string name() const override;

    bool insertNetCamera(const slothjson::RNetCamera_t &camera) ZQ_EXCLUDES(m_lock);
    bool updateNetCamera(const slothjson::RNetCamera_t &camera) ZQ_EXCLUDES(m_lock);
    slothjson::RNetCamera_t getNetCamera(const std::string &uniqname) ZQ_EXCLUDES(m_lock);
    slothjson::RNetCameras_t getNetCameras() ZQ_EXCLUDES(m_lock);
    bool deleteNetCamera(const std::string &uniqname) ZQ_EXCLUDES(m_lock);
    bool deleteAllNetCamera() ZQ_EXCLUDES(m_lock);
    bool deleteNetCameraEarliest() ZQ_EXCLUDES(m_lock);

    bool insertPtz(const slothjson::RNetCameraPresetpositionOptions_t &preset) ZQ_EXCLUDES(m_lock);
    bool insertPtzCard(const slothjson::RNetCameraPresetpositionOptions_t &preset)
        ZQ_EXCLUDES(m_lock);
    bool updatePtzCard(const slothjson::RNetCameraPresetpositionOptions_t &preset)
        ZQ_EXCLUDES(m_lock);
    // There is no statement for a preset stored without card, so this writes nothing and
    // says so: false.
    bool updatePtz(const slothjson::RNetCameraPresetpositionOptions_t &preset);
    slothjson::RNetCameraPresetpositionOptions_t getPtz(const std::string &hw, int index)
        ZQ_EXCLUDES(m_lock);
    slothjson::RNetCameraPresetpositionOptions_t getPtzCard(const std::string &hw, int index,
                                                            int cardtype) ZQ_EXCLUDES(m_lock);
    slothjson::RNetCameraPresetposition_t getPtzByHWUniqname(const std::string &hw)
        ZQ_EXCLUDES(m_lock);
    slothjson::RNetCameraPresetposition_t getPtzByHWUniqname(slothjson::RDeviceOptions_t options,
                                                             int type) ZQ_EXCLUDES(m_lock);
    bool deletePtz(const std::string &hw, int index) ZQ_EXCLUDES(m_lock);
    bool deletePtzCard(const std::string &hw, int index, int cardtype) ZQ_EXCLUDES(m_lock);
    bool deletePtzByHWuiqname(const std::string &hw) ZQ_EXCLUDES(m_lock);

    bool insertControlProtocol(const slothjson::RDeviceOptions_t &options) ZQ_EXCLUDES(m_lock);
    bool updateControlProtocol(const slothjson::RDeviceOptions_t &options) ZQ_EXCLUDES(m_lock);
    slothjson::RDeviceOptions_t getControlProtocol(const std::string &hw) ZQ_EXCLUDES(m_lock);
    bool deleteControlProtocol(const std::string &hw) ZQ_EXCLUDES(m_lock);
    bool insertControlProtocolCard(const slothjson::RAcquisitionCardOptions_t &card,
                                   const std::string &hw) ZQ_EXCLUDES(m_lock);
    bool updateControlProtocolCard(const slothjson::RAcquisitionCardOptions_t &card,
                                   const std::string &hw) ZQ_EXCLUDES(m_lock);
    slothjson::RAcquisitionCardOptions_t getControlProtocolCard(const std::string &hw, int type)
        ZQ_EXCLUDES(m_lock);

private:
    struct Sql
    {
        RDbBroker *connection = nullptr;
        RDbQuery *query = nullptr;
        explicit operator bool() const { return connection && query; }
    };
    Sql sql();
    // Runs a prepared write; on a failure logs `failText`, rolls back and answers false.
    template <typename Bind>
    bool write(const std::string &statement, const char *failText, Bind bind) ZQ_REQUIRES(m_lock);

    RRecursiveMutex m_lock;
};

} // namespace RAppBusiness
} // namespace Zq
