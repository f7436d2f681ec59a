#pragma once

#include "rtcbusiness/shared/layout/RRtcScreenLayoutBean.h"
#include "rtcshared_export.h"

#include <list>
#include <string>

namespace Zq::RRtc {

// The reader of "layoutconfig.xml": a "root" element holding "list"
// elements, each holding "item" elements whose attributes describe one
// screen, with an optional "options" element for its network option. Every
// item starts from a fresh record; an attribute that is missing or does not
// read keeps the record's value. A file that cannot be read, is no XML or
// has no "root" leaves the reader invalid, without items.
class RTCSHARED_EXPORT LayoutConfigXml
{
public:
    explicit LayoutConfigXml(const std::string &path);

    bool isValid() const { return m_valid; }
    const std::string &path() const { return m_path; }
    const std::list<RRtcScreenLayoutBean> &items() const { return m_items; }

private:
    bool read();

    std::string m_path;
    bool m_valid = false;
    std::list<RRtcScreenLayoutBean> m_items;
};

} // namespace Zq::RRtc
