#pragma once

#include "rtcshared_export.h"

#include <string>

namespace Zq {

// Reads single attributes out of one XML file, parsing it anew for every
// query so each answer sees the file as it is on disk. A file that cannot be
// read, a missing element or attribute answers the empty text (and is
// logged); nothing throws out of it.
class RTCSHARED_EXPORT RXmlHelper
{
public:
    RXmlHelper() = default;

    // Stores the path; true when its folder exists.
    bool setModeConfig(const std::string &path);
    const std::string &path() const { return m_path; }

    std::string attribute(const std::string &a, const std::string &b, const std::string &c,
                          const std::string &d, const std::string &name) const;
    std::string attribute(const std::string &a, const std::string &b, const std::string &c,
                          const std::string &name) const;
    std::string attribute(const std::string &a, const std::string &b,
                          const std::string &name) const;
    // An attribute of the document element "root".
    std::string attribute(const std::string &name) const;

    // The whole text as a number (optional sign, nothing around it); false,
    // with the value untouched, otherwise.
    static bool stringConvertToInt(const std::string &text, int &value);
    static bool stringConvertToReal(const std::string &text, double &value);

private:
    std::string attributeAt(const std::string &element, const std::string &name) const;

    std::string m_path;
};

} // namespace Zq
