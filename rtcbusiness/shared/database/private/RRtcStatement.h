#pragma once

#include "brokers/RDbQuery.h"

#include <cstdint>
#include <string>

namespace Zq {
namespace RAppBusiness {

// One prepared statement on a database's query: values are bound by position, in the order
// they are added, never written into the text.
class RRtcStatement
{
public:
    // Qt SQL's "input" parameter direction.
    static constexpr int kParamIn = 1;

    RRtcStatement(RDbQuery *query, const std::string &text)
        : m_query(query)
        , m_prepared(query && query->r_prepare(text))
    {}

    RRtcStatement &bind(const std::string &value)
    {
        if (m_query)
            m_query->r_bindValue(m_position++, value, kParamIn);
        return *this;
    }
    RRtcStatement &bind(const char *value) { return bind(std::string(value)); }
    RRtcStatement &bind(int value) { return bind(std::to_string(value)); }
    RRtcStatement &bind(std::int64_t value) { return bind(std::to_string(value)); }
    RRtcStatement &bindUnsigned(std::uint64_t value) { return bind(std::to_string(value)); }

    // The same prepared text for the next row: binding starts again at the first position.
    RRtcStatement &again()
    {
        m_position = 0;
        return *this;
    }

    bool prepared() const { return m_prepared; }
    // False when the text could not be prepared or the statement failed.
    bool exec() { return m_prepared && m_query->r_exec(); }

private:
    RDbQuery *m_query;
    bool m_prepared;
    int m_position = 0;
};

} // namespace RAppBusiness
} // namespace Zq
