#pragma once

#include "brokers/RCameraInfoBroker.h"
#include "quenlorbrokers_export.h"

#include <QObject>

namespace Zq {

// Answers for the system's default camera, asked afresh every time.
class QUENLORBROKERS_EXPORT RCameraInfoQt : public QObject, public RCameraInfoBroker
{
    Q_OBJECT
public:
    std::string r_defaultCamera() override;
    std::string r_description() override;
    std::string r_deviceName() override;
    bool r_isAvailable() override;
    int r_orientation() override;
    int r_position() override { return 0; }
    std::list<std::string> r_availableCameras() override;
};

} // namespace Zq
