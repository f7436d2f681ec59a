#pragma once

#include "rtcshared_export.h"

#include <string>

namespace Zq {
namespace RAppBusiness {

class RRtcDataBase;

// Base of the table objects: each remembers the database it works on and reaches SQL only
// through that database's connection and query.
class RTCSHARED_EXPORT RRtcDataBaseTable
{
public:
    explicit RRtcDataBaseTable(RRtcDataBase *owner = nullptr);
    RRtcDataBaseTable(const RRtcDataBaseTable &other) = default;
    RRtcDataBaseTable &operator=(const RRtcDataBaseTable &other) = default;
    virtual ~RRtcDataBaseTable();

    // The registry name.
    virtual std::string name() const;
    virtual RRtcDataBase *dataBase();

private:
    RRtcDataBase *m_owner;
};

} // namespace RAppBusiness
} // namespace Zq
