#pragma once

#include "rtcshared_export.h"

#include "rtcbusiness/shared/layout/LayoutDescription.h"

#include <map>
#include <memory>
#include <string>

namespace Zq::RRtc {

// The built-in layout templates (XML texts held by the library) and the
// builder that turns a layout key into a description when no file of the
// layout folder gives one: 1 to 10 and 16 fixed windows, 101 to 108 a
// lecture layout with 1 to 8 thumbnails.
class RTCSHARED_EXPORT LayoutXmlBuiltins
{
public:
    LayoutXmlBuiltins();

    // A new description, empty for keys without a template. The caller owns it.
    std::unique_ptr<LayoutDescription> build(const int &key) const;

    const std::string &lectureTemplate() const { return m_lecture; }
    const std::map<int, std::string> &fixedTemplates() const { return m_fixed; }

private:
    std::string m_lecture;
    std::map<int, std::string> m_fixed;
};

} // namespace Zq::RRtc
