#include "restclient/operations/RJsonObjectText.h"

#include "platform/corelib/RJsonEscape.h"

RJsonObjectText &RJsonObjectText::add(const std::string &key, const std::string &value)
{
    m_members += "\"" + key + "\":\"" + Zq::RJsonEscape::escaped(value) + "\",";
    return *this;
}

RJsonObjectText &RJsonObjectText::add(const std::string &key, const char *value)
{
    return add(key, std::string(value ? value : ""));
}

RJsonObjectText &RJsonObjectText::addNumber(const std::string &key, std::int64_t value)
{
    m_members += "\"" + key + "\":" + std::to_string(value) + ",";
    return *this;
}

std::string RJsonObjectText::text() const
{
    if (m_members.empty())
        return "{}";
    std::string out = "{" + m_members;
    out.back() = '}';
    return out;
}
