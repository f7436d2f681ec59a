/*
 * Keeps the database pointer given at construction, possibly null and never deleted here, and
 * hands it back to derived tables.
 */
#include "rtcbusiness/shared/database/RRtcDataBaseTable.h"

namespace Zq {
namespace RAppBusiness {

RRtcDataBaseTable::RRtcDataBaseTable(RRtcDataBase *owner)
    : m_owner(owner)
{}

RRtcDataBaseTable::~RRtcDataBaseTable() = default;

std::string RRtcDataBaseTable::name() const
{
    return "rrtcdatabasetable";
}

RRtcDataBase *RRtcDataBaseTable::dataBase()
{
    return m_owner;
}

} // namespace RAppBusiness
} // namespace Zq
