#include "rtcbusiness/shared/database/RRtcDataBaseForNoLogin.h"

#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/database/RRtcDataBaseTableForDevice.h"
#include "rtcbusiness/shared/database/RRtcSqlStatements.h"

namespace Zq {
namespace RAppBusiness {

RRtcDataBaseForNoLogin::RRtcDataBaseForNoLogin(RDataBaseFactory *factory)
    : RRtcDataBase(factory, "RRtcDataBaseForNoLogin")
{}

RRtcDataBaseForNoLogin::~RRtcDataBaseForNoLogin() = default;

std::string RRtcDataBaseForNoLogin::name()
{
    return "RRtcDataBaseForNoLogin";
}

bool RRtcDataBaseForNoLogin::initNoLogin(const std::string &folder)
{
    if (!createDB(folder))
        return false;
    return createTable();
}

bool RRtcDataBaseForNoLogin::createDB(const std::string &folder)
{
    return openDataBaseFile({folder}, "user.db", "RRtcDataBaseForNoLogin", "user.db", nullptr);
}

bool RRtcDataBaseForNoLogin::createTable()
{
    // Each statement's own result counts: a table that could not be made is a failure. The
    // card table is made too, since the card statements address it.
    const bool ok =
        createTables({sqlCreateNetCameraTable(), sqlCreatePtzTable(),
                      sqlCreateControlProtocolTable(), sqlCreateControlProtocolCardTable()},
                     "RRtcDataBaseForNoLogin::createTable:r_transaction",
                     "RRtcDataBaseForNoLogin::createTable:r_commit");
    if (ok && query())
        addTable(new RRtcDataBaseTableForDevice(this));
    return ok;
}

} // namespace RAppBusiness
} // namespace Zq
