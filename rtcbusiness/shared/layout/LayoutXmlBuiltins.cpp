/*
 * Writes the built-in window layouts as XML in the constructor and parses the requested one in
 * build. Fixed layouts are stored under their window count, 1 to 10 and 16. Lecture layouts share
 * one document that holds a list for each count from 1 to 8. Keys 101 to 108 select a lecture
 * list, and a key without a layout gives an empty description. Each call parses anew and hands out
 * a new object, so callers can change what they get.
 */
#include "rtcbusiness/shared/layout/LayoutXmlBuiltins.h"

#include "platform/corelib/RLog.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <sstream>
#include <vector>

namespace Zq::RRtc {

namespace pt = boost::property_tree;

namespace {

// A window's corner and size as fractions of the layout area, so 0.5 is half its width or height.
struct Win
{
    double x, y, w, h;
};

// Default stream formatting drops trailing zeros: 0.5 becomes "0.5", where std::to_string would
// give "0.500000".
std::string num(double v)
{
    std::ostringstream s;
    s << v;
    return s.str();
}

std::string itemXml(int index, const Win &r)
{
    return "<item index=\"" + std::to_string(index) + "\" x=\"" + num(r.x) + "\" y=\"" + num(r.y) +
           "\" w=\"" + num(r.w) + "\" h=\"" + num(r.h) + "\"/>";
}

// The count is taken from the window list, so the two cannot disagree. Row and col are only
// written out as attributes and do not affect where the windows lie.
std::string fixedXml(const char *mode, int row, int col, const std::vector<Win> &wins, bool borders)
{
    std::string text = std::string("<root mode=\"") + mode + "\"" +
                       (borders ? " rectBorder=\"5\" winBorder=\"5\"" : "") + "><list count=\"" +
                       std::to_string(wins.size()) + "\" row=\"" + std::to_string(row) +
                       "\" col=\"" + std::to_string(col) + "\">";
    // Fixed layouts number their windows from 1, the lecture lists from 0.
    int index = 1;
    for (const auto &w : wins)
        text += itemXml(index++, w);
    return text + "</list></root>";
}

// Fills row by row: grid(3, 0.33, 0.33) puts its fourth window at x 0, y 0.33.
std::vector<Win> grid(int n, double step, double size)
{
    std::vector<Win> wins;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            wins.push_back({c * step, r * step, size, size});
    return wins;
}

// Items of one list element with all five attributes; others are skipped.
bool readItem(const pt::ptree &item, LayoutItem *out)
{
    const auto attrs = item.get_child_optional("<xmlattr>");
    if (!attrs)
        return false;
    const auto index = attrs->get_optional<std::string>("index");
    const auto x = attrs->get_optional<std::string>("x");
    const auto y = attrs->get_optional<std::string>("y");
    const auto w = attrs->get_optional<std::string>("w");
    const auto h = attrs->get_optional<std::string>("h");
    // Checked before anything is written, so an incomplete item leaves the output untouched. Text
    // that is not a number makes stod throw, which build catches.
    if (!index || !x || !y || !w || !h)
        return false;
    out->index = static_cast<uint32_t>(std::stod(*index));
    out->rect = {std::stod(*x), std::stod(*y), std::stod(*w), std::stod(*h)};
    return true;
}

} // namespace

LayoutXmlBuiltins::LayoutXmlBuiltins()
{
    m_fixed[1] = fixedXml("fixedMode", 1, 1, {{0, 0, 1, 1}}, true);
    // A y of 0.25 with a height of 0.5 leaves a quarter free above and below the pair.
    m_fixed[2] = fixedXml("fixedMode", 1, 2, {{0, 0.25, 0.5, 0.5}, {0.5, 0.25, 0.5, 0.5}}, true);
    m_fixed[3] = fixedXml("fixedMode", 2, 2,
                          {{0.25, 0, 0.5, 0.5}, {0, 0.5, 0.5, 0.5}, {0.5, 0.5, 0.5, 0.5}}, true);
    m_fixed[4] = fixedXml(
        "fixedMode", 2, 2,
        {{0, 0, 0.5, 0.5}, {0.5, 0, 0.5, 0.5}, {0, 0.5, 0.5, 0.5}, {0.5, 0.5, 0.5, 0.5}}, true);
    // The first window fills the area and the other four lie over it near the bottom. Together
    // they are 4 * 0.125 = 0.5 wide, centred from 0.25 to 0.75.
    m_fixed[5] = fixedXml("fixedScreen", 2, 3,
                          {{0, 0, 1, 1},
                           {0.25, 0.87, 0.125, 0.125},
                           {0.375, 0.87, 0.125, 0.125},
                           {0.5, 0.87, 0.125, 0.125},
                           {0.625, 0.87, 0.125, 0.125}},
                          true);
    // Thirds cut to four digits: 0.6666 + 0.3333 = 0.9999 keeps the last row and column inside the
    // area.
    const double t = 0.3333, two = 0.6666;
    m_fixed[6] = fixedXml("fixedMode", 2, 3,
                          {{0, 0, two, two},
                           {two, 0, t, t},
                           {two, t, t, t},
                           {two, two, t, t},
                           {t, two, t, t},
                           {0, two, t, t}},
                          true);
    m_fixed[7] = fixedXml("fixedScreen", 2, 4,
                          {{0, 0, 0.5, 0.5},
                           {0.5, 0, 0.5, 0.5},
                           {0, 0.5, 0.5, 0.5},
                           {0.5, 0.5, 0.25, 0.25},
                           {0.75, 0.5, 0.25, 0.25},
                           {0.5, 0.75, 0.25, 0.25},
                           {0.75, 0.75, 0.25, 0.25}},
                          true);
    m_fixed[8] = fixedXml("fixedScreen", 2, 4,
                          {{0, 0, 0.75, 0.75},
                           {0.75, 0, 0.25, 0.25},
                           {0.75, 0.25, 0.25, 0.25},
                           {0.75, 0.5, 0.25, 0.25},
                           {0.75, 0.75, 0.25, 0.25},
                           {0.5, 0.75, 0.25, 0.25},
                           {0.25, 0.75, 0.25, 0.25},
                           {0, 0.75, 0.25, 0.25}},
                          true);
    m_fixed[9] = fixedXml("fixedScreen", 2, 3, grid(3, 0.33, 0.33), true);
    // Two half-size windows on top and two rows of four quarter-size ones below make 2 + 8 = 10.
    std::vector<Win> ten = {{0, 0, 0.5, 0.5}, {0.5, 0, 0.5, 0.5}};
    for (double y : {0.5, 0.75})
        for (double x : {0.0, 0.25, 0.5, 0.75})
            ten.push_back({x, y, 0.25, 0.25});
    m_fixed[10] = fixedXml("fixedScreen", 2, 4, ten, false);
    m_fixed[16] = fixedXml("fixedScreen", 2, 4, grid(4, 0.25, 0.25), true);

    // The large window needs pri and isBig besides its position, or build does not take it over.
    // Its index 0 is replaced there.
    m_lecture = "<root mode=\"lectureMode\" rectBorder=\"5\" winBorder=\"5\">"
                "<lecture index=\"0\" x=\"0.06\" y=\"0.128\" w=\"0.866\" h=\"0.866\" "
                "isBig=\"true\" pri=\"1\" "
                "mode=\"speaker\"/>";
    for (int n = 1; n <= 8; ++n) {
        // One window gives 1 by 1, two give 1 by 2, three give 2 by 2, and five to eight give 2 by
        // 3. build finds a list by its count alone.
        const int row = n <= 2 ? 1 : 2;
        const std::string shape = n == 4 ? "row=\"2\" tcol=\"2\""
                                         : "row=\"" + std::to_string(row) + "\" col=\"" +
                                               std::to_string(n == 1   ? 1
                                                              : n <= 4 ? 2
                                                                       : 3) +
                                               "\"";
        m_lecture += "<list count=\"" + std::to_string(n) + "\" " + shape + ">";
        // Centres a row of n windows, each 0.125 wide, on 0.5. For n = 3 they start at 0.3125,
        // 0.4375 and 0.5625 and end at 0.6875; for n = 8 they span the full width.
        for (int i = 0; i < n; ++i)
            m_lecture += itemXml(i, {0.5 - 0.0625 * n + 0.125 * i, 0, 0.125, 0.125});
        m_lecture += "</list>";
    }
    m_lecture += "</root>";
}

// Does not return null: an unknown key or a parse error yields an empty description, and the error
// is also logged.
std::unique_ptr<LayoutDescription> LayoutXmlBuiltins::build(const int &key) const
{
    auto description = std::make_unique<LayoutDescription>();
    try {
        if (key >= 101 && key <= 108) {
            // Key 103 asks for the lecture layout with three small windows.
            const int n = key - 100;
            std::istringstream in(m_lecture);
            pt::ptree doc;
            pt::read_xml(in, doc);
            const auto root = doc.get_child_optional("root");
            if (!root)
                return description;
            LayoutItem big;
            if (const auto lecture = root->get_child_optional("lecture")) {
                LayoutItem candidate;
                const auto attrs = lecture->get_child_optional("<xmlattr>");
                const auto pri = attrs ? attrs->get_optional<std::string>("pri") : boost::none;
                const auto isBig = attrs ? attrs->get_optional<std::string>("isBig") : boost::none;
                // Copied to big only when complete; otherwise big keeps its default values.
                if (readItem(*lecture, &candidate) && pri && isBig) {
                    candidate.pri = static_cast<int>(std::stod(*pri));
                    candidate.isBig = *isBig == "true";
                    big = candidate;
                }
            }
            for (const auto &child : *root) {
                // Also skips the attribute node and the lecture element. A missing or unreadable
                // count becomes -1, which matches no n from 1 to 8.
                if (child.first != "list" || child.second.get<int>("<xmlattr>.count", -1) != n)
                    continue;
                for (const auto &item : child.second) {
                    LayoutItem li;
                    if (item.first == "item" && readItem(item.second, &li)) {
                        description->items.push_back(li);
                        description->zorders.push_back(li.zorder);
                    }
                }
                // The large window goes last and takes the next free index: after small windows 0,
                // 1 and 2 it gets 3.
                big.index = static_cast<uint32_t>(description->items.size());
                description->items.push_back(big);
                break;
            }
            return description;
        }
        const auto it = m_fixed.find(key);
        // The iterator is used only after this check, since a key in range, such as 11, may still
        // have no entry.
        if (key < 1 || key > 25 || it == m_fixed.end())
            return description;
        std::istringstream in(it->second);
        pt::ptree doc;
        pt::read_xml(in, doc);
        const auto root = doc.get_child_optional("root");
        if (!root)
            return description;
        std::list<int> zorders;
        for (const auto &child : *root) {
            if (child.first != "list")
                continue;
            for (const auto &item : child.second) {
                LayoutItem li;
                if (item.first == "item" && readItem(item.second, &li)) {
                    description->items.push_back(li);
                    zorders.push_back(li.zorder);
                }
            }
            description->zorders = zorders;
        }
    } catch (const std::exception &e) {
        rtraceLog(4, "LayoutXmlBuiltins::build key {0}: {1}", key, e.what());
        // Drops whatever was read before the exception, so a caller does not receive half a
        // layout.
        description = std::make_unique<LayoutDescription>();
    }
    return description;
}

} // namespace Zq::RRtc
