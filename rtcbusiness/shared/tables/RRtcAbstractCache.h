#pragma once

#include "rtcshared_export.h"

#include <boost/any.hpp>

#include <map>
#include <string>

namespace Zq::RRtc {

// A key/value cache: one map from a text key to a value of any type. It has
// no lock: each owner uses its caches from one thread or guards them itself.
class RTCSHARED_EXPORT RRtcAbstractCache
{
public:
    RRtcAbstractCache() = default;
    virtual ~RRtcAbstractCache() = default;
    RRtcAbstractCache(const RRtcAbstractCache &) = delete;
    RRtcAbstractCache &operator=(const RRtcAbstractCache &) = delete;

    virtual int cacheType() const { return -1; }
    // Copies the value of the key into `value`; false, and `value` as it
    // was, when the key is not stored.
    virtual bool getValue(std::string key, boost::any &value) const;
    virtual void setValue(std::string key, boost::any value);
    virtual void removeValue(std::string key);
    virtual std::string cacheSign() const { return std::string(); }

    // A typed read: the stored value when the key holds a T, else null.
    template <typename T> const T *typedValue(const std::string &key) const
    {
        auto it = m_values.find(key);
        return it == m_values.end() ? nullptr : boost::any_cast<T>(&it->second);
    }

private:
    std::map<std::string, boost::any> m_values;
};

} // namespace Zq::RRtc
