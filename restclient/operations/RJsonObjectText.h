#pragma once

#include "sandrip_export.h"

#include <cstdint>
#include <string>

// The compact JSON object of a request body, built as text: "{", the members
// each followed by ",", the last comma replaced by "}". String values go
// through Zq::RJsonEscape.
class SANDRIP_EXPORT RJsonObjectText
{
public:
    RJsonObjectText &add(const std::string &key, const std::string &value);
    RJsonObjectText &add(const std::string &key, const char *value);
    RJsonObjectText &addNumber(const std::string &key, std::int64_t value);
    std::string text() const;

private:
    std::string m_members;
};
