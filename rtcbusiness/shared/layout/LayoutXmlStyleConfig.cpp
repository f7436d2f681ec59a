/*
 * Reads style records from an XML file and turns each style name into the integer key that layouts
 * are stored under. The constructor loads at once; a further load call drops the old records
 * first. Read and parse errors are logged rather than thrown, so callers have to look at the list
 * as well as the loaded flag.
 */
#include "rtcbusiness/shared/layout/LayoutXmlStyleConfig.h"

#include "platform/corelib/RLog.h"
#include "platform/corelib/RStringUtil.h"
#include "rtcbusiness/shared/layout/LayoutXmlRead.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <limits>

namespace Zq::RRtc {

namespace pt = boost::property_tree;

LayoutXmlStyleConfig::LayoutXmlStyleConfig(const std::string &path)
    : m_path(path)
{
    load(path);
}

bool LayoutXmlStyleConfig::load(const std::string &path)
{
    m_styles.clear();
    if (path.empty()) {
        m_loaded = false;
        return false;
    }
    // Set before parsing and left set on failure: it says that a path was given, not that the file
    // was good.
    m_loaded = true;
    try {
        pt::ptree doc;
        readLayoutXml(path, doc);
        const auto root = doc.get_child_optional("root");
        // A document without "root" is accepted as one that holds no styles.
        if (!root)
            return true;
        for (const auto &child : *root) {
            if (child.first != "style")
                continue;
            Style style;
            style.count = child.second.get<int>("<xmlattr>.count", 0);
            style.key = styleKey(child.second.get<std::string>("<xmlattr>.name", ""));
            for (const auto &item : child.second) {
                if (item.first != "item")
                    continue;
                StyleItem si;
                si.pri = item.second.get<int>("<xmlattr>.pri", -1);
                si.key = styleKey(item.second.get<std::string>("<xmlattr>.style", ""));
                style.items.push_back(si);
            }
            m_styles.push_back(style);
        }
    } catch (const std::exception &e) {
        // A malformed style file must not take the program down.
        rtraceLog(4, "LayoutXmlStyleConfig::load {0}: {1}", path, e.what());
        // Drops records gathered before the exception, so a failed file never leaves a partial
        // list.
        m_styles.clear();
    }
    return true;
}

int LayoutXmlStyleConfig::styleKey(const std::string &name)
{
    if (name == "auto")
        return 0;
    if (name == "list")
        return 2000;
    // "lecture_4" has its number from position 8 on, giving 104, the key of a lecture layout with
    // four thumbnails. The largest number accepted is 2147483547, which gives exactly the int
    // maximum.
    if (name.find("lecture_") != std::string::npos) {
        const int n =
            Zq::RStringUtil::stringToint(name.size() > 8 ? name.substr(8) : std::string());
        // A number no lecture key can hold names no style.
        return n > std::numeric_limits<int>::max() - 100 ? -1 : 100 + n;
    }
    // "fix_9" gives 9, the same key a fixed layout file with nine windows gets.
    if (name.find("fix_") != std::string::npos)
        return Zq::RStringUtil::stringToint(name.size() > 4 ? name.substr(4) : std::string());
    return -1;
}

} // namespace Zq::RRtc
