/*
 * Turns the screen items of an XML file into layout records, all or nothing. The constructor runs
 * the read once; the walk goes from the root through its lists to their items, while small
 * converters turn attribute text into numbers and styles. A converter with no value to give leaves
 * the record's own value in place, but a missing mandatory attribute throws. That exception, like
 * one from the parser, ends in a single catch, after which the constructor drops the items
 * gathered so far.
 */
#include "rtcbusiness/shared/components/LayoutConfigXml.h"

#include "platform/corelib/RLog.h"
#include "platform/corelib/RStringUtil.h"
#include "rtcbusiness/shared/layout/LayoutXmlRead.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <cmath>
#include <limits>
#include <locale>
#include <optional>
#include <stdexcept>

namespace Zq::RRtc {

namespace pt = boost::property_tree;

namespace {

const char kAttributes[] = "<xmlattr>";

// Gives nothing only for an absent attribute; text that is present counts as a value, whatever
// stringToint makes of it.
std::optional<int> intOf(const pt::ptree &attrs, const char *key)
{
    const auto text = attrs.get_optional<std::string>(key);
    if (!text)
        return std::nullopt;
    return Zq::RStringUtil::stringToint(*text);
}

// A coordinate: a real number truncated toward zero; nothing for text that
// does not read as a finite number.
std::optional<int> coordinateOf(const pt::ptree &attrs, const char *key)
{
    const auto value = attrs.get_optional<double>(key);
    // The range test has to come before the cast, since converting a double that does not fit an
    // int is undefined. "-3.7" gives -3, "3e9" gives nothing.
    if (!value || !std::isfinite(*value) || std::fabs(*value) > 2147483647.0)
        return std::nullopt;
    return static_cast<int>(std::trunc(*value));
}

// "auto" gives 0, "fix_4" gives 4 and "lecture_3" gives 103. Other text gives nothing, and the
// caller then keeps the record's style.
std::optional<int> styleOf(const std::string &text)
{
    static const std::string lecture = "lecture_";
    static const std::string fix = "fix_";
    if (text == "auto")
        return 0;
    if (text.compare(0, lecture.size(), lecture) == 0) {
        const int n = Zq::RStringUtil::stringToint(text.substr(lecture.size()));
        // A number no lecture style can hold names no style.
        if (n > std::numeric_limits<int>::max() - 100)
            return std::nullopt;
        return 100 + n;
    }
    if (text.compare(0, fix.size(), fix) == 0)
        return Zq::RStringUtil::stringToint(text.substr(fix.size()));
    return std::nullopt;
}

// An attribute the format cannot do without: its absence makes the whole file
// unusable (the caller catches and leaves no items).
std::string required(const pt::ptree &attrs, const char *key)
{
    // Presence is what counts: an attribute with empty text passes.
    const auto text = attrs.get_optional<std::string>(key);
    if (!text)
        throw std::runtime_error(std::string("the attribute \"") + key + "\" is missing");
    return *text;
}

RRtcScreenLayoutBean itemOf(const pt::ptree &item)
{
    RRtcScreenLayoutBean bean;
    for (const auto &child : item) {
        if (child.first == kAttributes) {
            const pt::ptree &a = child.second;
            if (auto v = intOf(a, "id"))
                bean.setId(*v);
            // A screen without its name or style says nothing usable: the
            // file is refused whole rather than opening an unnamed window.
            bean.setName(required(a, "name"));
            if (auto v = a.get_optional<bool>("is_hidden"))
                bean.setHidden(*v);
            RRtcStreamInfo r = bean.rect();
            const int x = coordinateOf(a, "x").value_or(static_cast<int>(r.tId()));
            const int y = coordinateOf(a, "y").value_or(r.flag());
            const int w = coordinateOf(a, "w").value_or(r.width());
            const int h = coordinateOf(a, "h").value_or(r.height());
            // The x travels in an unsigned field: -10 is stored as 4294967286, and the cast of
            // tId() above turns such a value back.
            bean.setRect(RRtcStreamInfo(static_cast<uint32_t>(x), y, w, h));
            if (auto v = intOf(a, "pri"))
                bean.setPri(*v);
            if (auto v = styleOf(required(a, "style")))
                bean.setStyle(*v);
        } else if (child.first == "options") {
            // An element without attributes is read as an empty tree, so it fails on the missing
            // "ip" like any other incomplete one.
            static const pt::ptree none;
            const auto attrs = child.second.get_child_optional(kAttributes);
            const pt::ptree &o = attrs ? *attrs : none;
            const std::string ip = required(o, "ip");
            const auto valid = o.get_optional<bool>("is_valid");
            // Only absence throws here; a value that is present but reads as no bool keeps the
            // record's own flag.
            required(o, "is_valid");
            bean.setIpOptions(RRtcIpOptionsBean(ip, valid ? *valid : bean.ipOptions().isValid()));
        }
    }
    return bean;
}

} // namespace

LayoutConfigXml::LayoutConfigXml(const std::string &path)
    : m_path(path)
{
    if (!read()) {
        m_valid = false;
        // Items ahead of the failing one are already in the list, so it has to be emptied.
        m_items.clear();
    }
}

bool LayoutConfigXml::read()
{
    m_valid = true;
    if (m_path.empty()) {
        m_valid = false;
        return false;
    }
    try {
        pt::ptree tree;
        readLayoutXml(m_path, tree, 0, std::locale());
        // Throws when there is no such element, which the catch below turns into a refusal; a root
        // without lists is valid and yields no items.
        const pt::ptree &root = tree.get_child("root");
        for (const auto &list : root) {
            if (list.first != "list")
                continue;
            for (const auto &item : list.second)
                if (item.first == "item")
                    m_items.push_back(itemOf(item.second));
        }
    } catch (const std::exception &e) {
        rtraceLog(3, "LayoutConfigXml::read: {0} unusable: {1}", m_path, e.what());
        return false;
    }
    return true;
}

} // namespace Zq::RRtc
