#pragma once

#include "rtcbusiness/shared/database/RRtcDataBase.h"
#include "rtcshared_export.h"

namespace Zq {
namespace RAppBusiness {

// user.db in the folder "nologin": the devices, kept apart from any account.
class RTCSHARED_EXPORT RRtcDataBaseForNoLogin : public RRtcDataBase
{
public:
    explicit RRtcDataBaseForNoLogin(RDataBaseFactory *factory);
    ~RRtcDataBaseForNoLogin() override;

    std::string name() override;
    bool initNoLogin(const std::string &folder) override;

    bool createDB(const std::string &folder);
    bool createTable();
};

} // namespace RAppBusiness
} // namespace Zq
