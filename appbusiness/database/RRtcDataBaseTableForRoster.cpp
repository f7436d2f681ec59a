/*
 * Passes the owner on to the common table base and answers "roster", the name that tells this
 * table from others with the same base.
 */
#include "appbusiness/database/RRtcDataBaseTableForRoster.h"

namespace Zq {
namespace RAppBusiness {

RRtcDataBaseTableForRoster::RRtcDataBaseTableForRoster(RRtcDataBase *owner)
    : RRtcDataBaseTable(owner)
{}

RRtcDataBaseTableForRoster::~RRtcDataBaseTableForRoster() = default;

std::string RRtcDataBaseTableForRoster::name() const
{
    return "roster";
}

void RRtcDataBaseTableForRoster::setMySuid(int) {}

} // namespace RAppBusiness
} // namespace Zq
