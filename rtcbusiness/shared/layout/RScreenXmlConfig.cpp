/*
 * Loads the screens and display modes from one XML file into memory and writes them back as a
 * whole. The constructor that takes a path parses the file and falls back to the built-in screens
 * when that fails; the one without a path starts from those screens at once. Parsing fills local
 * lists and hands them to the members at its end, so a half-read file leaves no trace. Saving
 * replaces one of the two lists and then rewrites the file from both. Style numbers travel through
 * the file as short texts, converted in both directions by a pair of static functions.
 */
#include "rtcbusiness/shared/layout/RScreenXmlConfig.h"

#include "platform/corelib/RLog.h"
#include "platform/corelib/RStringUtil.h"
#include "rtcbusiness/shared/layout/LayoutXmlRead.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <cmath>
#include <filesystem>
#include <limits>

namespace Zq::RRtc {

namespace pt = boost::property_tree;

namespace {

// A number attribute with its fraction cut off; 0 when it is no number or
// no int holds it (the file is outside input: its text may be anything).
int whole(const pt::ptree &attrs, const char *name)
{
    // The range test must come before the cast, because casting a double that no int can hold is
    // undefined. "1919.9" gives 1919, "-0.5" gives 0, and "1e12" or "nan" gives 0.
    const double v = std::trunc(attrs.get<double>(name, 0.0));
    return std::isfinite(v) && std::fabs(v) <= 2147483647.0 ? static_cast<int>(v) : 0;
}

void putRect(pt::ptree &attrs, const slothjson::RRect_t &r)
{
    attrs.put("x", r.top_left.x);
    attrs.put("y", r.top_left.y);
    attrs.put("w", r.size.w);
    attrs.put("h", r.size.h);
}

// Unlike the plain get calls in read(), this cannot fail on a bad or absent number: that side
// simply becomes 0 and the rest of the rectangle is kept.
slothjson::RRect_t rectOf(const pt::ptree &attrs)
{
    slothjson::RRect_t r;
    r.top_left.x = whole(attrs, "x");
    r.top_left.y = whole(attrs, "y");
    r.size.w = whole(attrs, "w");
    r.size.h = whole(attrs, "h");
    return r;
}

} // namespace

RScreenXmlConfig::RScreenXmlConfig()
{
    setDefaultScreens();
}

RScreenXmlConfig::RScreenXmlConfig(const std::string &path)
    : m_path(path)
{
    // An empty path ends here too, without a log line, since read() turns it down before it opens
    // anything.
    if (!read()) {
        setDefaultScreens();
        m_modes = slothjson::RModes_t();
    }
}

void RScreenXmlConfig::setDefaultScreens()
{
    // Assigning a fresh value first drops screens held before, so a second call does not add three
    // more.
    m_screens = slothjson::RScreens_t();
    m_screens.max_count = 3;
    const char *names[] = {"screen1", "screen2", "screen3"};
    for (int i = 0; i < 3; ++i) {
        slothjson::RScreen_t s;
        s.id = i;
        // The id is held twice, in the screen and in its options. Both are set alike here and in
        // read(), and write() takes the one in the options.
        s.options.id = i;
        s.options.name = names[i];
        // Screen 0 gets mode 10001 and screen 2 gets mode 10003.
        s.options.modeid = 10001 + i;
        s.options.is_hidden = true;
        s.options.is_init = false;
        s.options.resolution.size.w = 1920;
        s.options.resolution.size.h = 1080;
        m_screens.screens.push_back(s);
    }
}

int RScreenXmlConfig::styleOfText(const std::string &text)
{
    if (text == "auto")
        return 0;
    // The number after the eight characters of the prefix is shifted by 100 to keep lecture styles
    // apart from the fixed ones: "lecture_5" gives 105, while "fix_5" gives 5.
    if (text.find("lecture_") != std::string::npos) {
        const int n = Zq::RStringUtil::stringToint(text.size() > 8 ? text.substr(8) : "");
        // A number no lecture style can hold is no style the file knows.
        return n > std::numeric_limits<int>::max() - 100 ? 0 : 100 + n;
    }
    if (text.find("fix_") != std::string::npos)
        return Zq::RStringUtil::stringToint(text.size() > 4 ? text.substr(4) : "");
    // A text of neither kind counts as "auto" and does not make the file unreadable.
    return 0;
}

std::string RScreenXmlConfig::textOfStyle(int style)
{
    if (style == 0)
        return "auto";
    // Style 105 becomes "lecture_5". Style 100 and those from 1000 up take the "fix_" form below,
    // which styleOfText() turns back into the same number because it adds nothing there.
    if (style > 100 && style < 1000)
        return "lecture_" + std::to_string(style - 100);
    return "fix_" + std::to_string(style);
}

bool RScreenXmlConfig::read()
{
    m_loaded = !m_path.empty();
    if (!m_loaded)
        return false;
    try {
        pt::ptree doc;
        readLayoutXml(m_path, doc);
        const pt::ptree &root = doc.get_child("root");
        // Everything is collected in locals first. Any get without a default throws when its
        // attribute is absent, and the members must then still hold what they held before.
        slothjson::RScreens_t screens;
        slothjson::RModes_t modes;
        bool sawScreens = false;
        // The children of the root may come in any order, and elements with other names are passed
        // over.
        for (const auto &[name, node] : root) {
            if (name == "screens") {
                sawScreens = true;
                screens.max_count = node.get<int>("<xmlattr>.count", 0);
                for (const auto &[childName, child] : node) {
                    if (childName != "screen")
                        continue;
                    // Every screen starts from the defaults: one screen's
                    // address must not carry over to the next.
                    slothjson::RScreen_t s;
                    // A screen element without attributes throws here, which gives up the whole
                    // file and not just this screen. The same holds for a screen without a name.
                    const pt::ptree &a = child.get_child("<xmlattr>");
                    s.id = a.get<int>("id", 0);
                    s.options.id = s.id;
                    s.options.name = a.get<std::string>("name");
                    s.options.is_hidden = a.get<bool>("is_hidden", true);
                    // The file's "is_valid" is the is_init flag of the options; write() uses the
                    // same pairing, so a change of one name needs the other.
                    s.options.is_init = a.get<bool>("is_valid", false);
                    s.options.resolution = rectOf(a);
                    s.options.modeid = a.get<int>("modeid", -1);
                    // The address element is optional, but once it is there with attributes it
                    // must carry both "ip" and "is_valid", or the read fails.
                    if (const auto ip = child.get_child_optional("ip_options.<xmlattr>")) {
                        s.options.ip_options.ip = ip->get<std::string>("ip");
                        s.options.ip_options.is_valid = ip->get<bool>("is_valid");
                    }
                    screens.screens.push_back(s);
                }
            } else if (name == "modes") {
                for (const auto &[childName, child] : node) {
                    if (childName != "mode")
                        continue;
                    slothjson::RMode_t m;
                    const pt::ptree &a = child.get_child("<xmlattr>");
                    // An id or priority that is absent or no whole number becomes -1, whereas an
                    // absent style below fails the read.
                    m.modeid = a.get<int>("id", -1);
                    m.options.modeId = m.modeid;
                    m.options.pri = a.get<int>("pri", -1);
                    m.options.style = styleOfText(a.get<std::string>("style"));
                    for (const auto &[viewName, view] : child) {
                        if (viewName != "view")
                            continue;
                        const pt::ptree &va = view.get_child("<xmlattr>");
                        slothjson::RViewOptions_t v;
                        v.pri = va.get<int>("pri");
                        v.name = va.get<std::string>("name");
                        v.is_valid = va.get<bool>("is_valid", false);
                        v.geo = rectOf(va);
                        m.options.views.push_back(v);
                    }
                    modes.modes.push_back(m);
                }
            }
        }
        // A file with no "screens" element gets a maximum of 1 and an empty list; an element that
        // is there without a usable count gets 0.
        if (!sawScreens)
            screens.max_count = 1;
        // Nothing from here on can meet a bad attribute, so screens and modes change together.
        m_screens = screens;
        m_modes = modes;
        return true;
    } catch (const std::exception &e) {
        rtraceLog(4, "RScreenXmlConfig: {0} unreadable, defaults used: {1}", m_path, e.what());
        return false;
    }
}

bool RScreenXmlConfig::write() const
{
    if (m_path.empty())
        return false;
    try {
        pt::ptree doc;
        // The references returned by add_child stay good while siblings are added, because a
        // property tree keeps its children in nodes that do not move. The code below relies on
        // this.
        pt::ptree &root = doc.add_child("root", pt::ptree());
        pt::ptree &screens = root.add_child("screens", pt::ptree());
        screens.put("<xmlattr>.count", m_screens.max_count);
        for (const auto &s : m_screens.screens) {
            pt::ptree &node = screens.add_child("screen", pt::ptree());
            pt::ptree &a = node.add_child("<xmlattr>", pt::ptree());
            a.put("id", s.options.id);
            a.put("name", s.options.name);
            // Flags are written as 1 and 0, which the bool reads in read() accept.
            a.put("is_hidden", s.options.is_hidden ? 1 : 0);
            a.put("is_valid", s.options.is_init ? 1 : 0);
            putRect(a, s.options.resolution);
            a.put("modeid", s.options.modeid);
            pt::ptree &ip = node.add_child("ip_options.<xmlattr>", pt::ptree());
            ip.put("ip", s.options.ip_options.ip);
            ip.put("is_valid", s.options.ip_options.is_valid ? 1 : 0);
        }
        pt::ptree &modes = root.add_child("modes", pt::ptree());
        // This count is informative for other readers of the file; read() takes as many modes as
        // it finds.
        modes.put("<xmlattr>.count", m_modes.modes.size());
        for (const auto &m : m_modes.modes) {
            pt::ptree &node = modes.add_child("mode", pt::ptree());
            node.put("<xmlattr>.id", m.modeid);
            node.put("<xmlattr>.pri", m.options.pri);
            node.put("<xmlattr>.style", textOfStyle(m.options.style));
            for (const auto &v : m.options.views) {
                pt::ptree &va = node.add_child("view.<xmlattr>", pt::ptree());
                va.put("pri", v.pri);
                va.put("name", v.name);
                va.put("is_valid", v.is_valid ? 1 : 0);
                putRect(va, v.geo);
            }
        }
        // A new file beside the old one, then renamed over it: a failed
        // write leaves the old file whole.
        const std::string tmp = m_path + ".tmp";
        pt::write_xml(tmp, doc, std::locale(),
                      pt::xml_writer_make_settings<std::string>('\t', 1, "utf-8"));
        // The rename comes last, after write_xml has closed the file. It throws on failure, as
        // write_xml does, so both kinds of failure reach the log line below.
        std::filesystem::rename(tmp, m_path);
        return true;
    } catch (const std::exception &e) {
        rtraceLog(4, "RScreenXmlConfig: {0} not written: {1}", m_path, e.what());
        return false;
    }
}

bool RScreenXmlConfig::saveScreens(const slothjson::RScreens_t &screens)
{
    // The list is replaced before the write, so the object keeps the new screens even when the
    // answer is false. The modes already held go into the file with them.
    m_screens = screens;
    return write();
}

bool RScreenXmlConfig::saveModes(const slothjson::RModes_t &modes)
{
    // As with the screens, the whole file is written again, here with the screens already held.
    m_modes = modes;
    return write();
}

} // namespace Zq::RRtc
