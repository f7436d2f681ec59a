#pragma once

#include "brokers/RBrokerSetting.h"
#include "rtcshared_export.h"

namespace Zq {
namespace RAppBusiness {

// Where the database manager business finds its broker setting: the master control's, which
// after start-up holds the database factory the main program handed over.
class RTCSHARED_EXPORT RRtcDataBaseSettingSeam
{
public:
    virtual ~RRtcDataBaseSettingSeam();
    virtual RBrokerSetting setting() = 0;
};

} // namespace RAppBusiness
} // namespace Zq
