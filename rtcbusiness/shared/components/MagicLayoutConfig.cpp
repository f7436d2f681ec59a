/*
 * Holds the settings of the magic layout, taken either from built-in values or from an XML file.
 * Loading first parses the whole file as a gate, and a refusal there returns before any setter
 * runs, so the path constructor can fill in the built-in values instead. Past the gate, a Reader
 * fetches the attributes one at a time, and each group is assembled in a local record before its
 * setter gets it. The comparisons at the top work field by field, and the one for the whole
 * configuration builds on them.
 */
#include "rtcbusiness/shared/components/MagicLayoutConfig.h"

#include "platform/corelib/RLog.h"
#include "platform/corelib/RStringUtil.h"
#include "rtcbusiness/shared/layout/LayoutXmlRead.h"
#include "rtcbusiness/shared/layout/RXmlHelper.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <cmath>
#include <tuple>

namespace Zq {
namespace RRtc {

bool MagicLayoutFrame::operator==(const MagicLayoutFrame &o) const
{
    return std::tie(leftmargin, rightmargin, topmargin, bottommargin, spacing, rectType) ==
           std::tie(o.leftmargin, o.rightmargin, o.topmargin, o.bottommargin, o.spacing,
                    o.rectType);
}

bool MagicLayoutSelectStream::operator==(const MagicLayoutSelectStream &o) const
{
    return basewidth == o.basewidth && baseheight == o.baseheight;
}

bool MagicLayoutPoll::operator==(const MagicLayoutPoll &o) const
{
    return FCPP == o.FCPP && algorithm == o.algorithm;
}

// The coordinates are doubles compared exactly, without tolerance: two views are equal only if
// their numbers match to the last bit.
bool MagicLayoutLecture::operator==(const MagicLayoutLecture &o) const
{
    return std::tie(index, x, y, w, h, first, second, flag, last) ==
           std::tie(o.index, o.x, o.y, o.w, o.h, o.first, o.second, o.flag, o.last);
}

bool MagicLayoutColor::operator==(const MagicLayoutColor &o) const
{
    return std::tie(red, green, blue, alpha) == std::tie(o.red, o.green, o.blue, o.alpha);
}

bool MagicLayoutAddOn::operator==(const MagicLayoutAddOn &o) const
{
    return enable == o.enable && width == o.width && height == o.height && color == o.color;
}

bool MagicLayoutMark::operator==(const MagicLayoutMark &o) const
{
    return std::tie(relativeposition, xmargin, ymargin, spacing, background, nickname, muteimage) ==
           std::tie(o.relativeposition, o.xmargin, o.ymargin, o.spacing, o.background, o.nickname,
                    o.muteimage);
}

namespace {

// Mind the order of the two sizes, width before height: (true, 0, 30, ...) is an add-on 30 high,
// (true, 2, 0, ...) one 2 wide.
MagicLayoutAddOn addOn(bool enable, int width, int height, MagicLayoutColor color)
{
    MagicLayoutAddOn a;
    a.enable = enable;
    a.width = width;
    a.height = height;
    a.color = color;
    return a;
}

constexpr MagicLayoutColor kWhite{255, 255, 255, 255};

// The attribute readers of one file; every read parses the file anew.
struct Reader
{
    RXmlHelper xml;

    // In the three overloads the last string is the attribute and those before it are the element
    // path from the outside in. The number of strings alone picks the overload, so one left out
    // still compiles but reads another place.
    int integer(const std::string &a, const std::string &b, const std::string &name) const
    {
        return RStringUtil::stringToint(xml.attribute(a, b, name));
    }
    int integer(const std::string &a, const std::string &b, const std::string &c,
                const std::string &name) const
    {
        return RStringUtil::stringToint(xml.attribute(a, b, c, name));
    }
    int integer(const std::string &a, const std::string &b, const std::string &c,
                const std::string &d, const std::string &name) const
    {
        return RStringUtil::stringToint(xml.attribute(a, b, c, d, name));
    }
    // Serves colors two levels below "add-on", such as "mark" then "background". Each channel is a
    // separate attribute read and is not checked against a range.
    MagicLayoutColor color(const std::string &c, const std::string &d) const
    {
        MagicLayoutColor col;
        col.red = integer("magiclayout", "add-on", c, d, "colorR");
        col.green = integer("magiclayout", "add-on", c, d, "colorG");
        col.blue = integer("magiclayout", "add-on", c, d, "colorB");
        col.alpha = integer("magiclayout", "add-on", c, d, "colorA");
        return col;
    }
    bool enabled(const std::string &c, const std::string &d) const
    {
        // Only the exact text "true" switches an add-on on; "1" or "TRUE" leaves it off.
        return xml.attribute("magiclayout", "add-on", c, d, "enable") == "true";
    }
    int markItem(const std::string &d, const std::string &name) const
    {
        return integer("magiclayout", "add-on", "mark", d, name);
    }
    // A coordinate that is missing, no number or not finite ("nan", "inf")
    // keeps the value it had: the view is laid out from it.
    void coordinate(const std::string &name, double &value) const
    {
        const std::string text = xml.attribute("magiclayout", "lecture", name);
        // The text is converted into a local first, so a failed conversion cannot touch the
        // caller's value.
        double read = 0;
        if (RXmlHelper::stringConvertToReal(text, read) && std::isfinite(read))
            value = read;
        else
            rtraceLog(3, "MagicLayoutConfig lecture {0} not a number, kept {1}", name, value);
    }
};

} // namespace

MagicLayoutConfig::MagicLayoutConfig()
{
    applyDefaults();
}

MagicLayoutConfig::MagicLayoutConfig(const std::string &path)
{
    // A refused load has set no group yet, so the built-in values fill a fresh object and never
    // mix with values from the file.
    if (!load(path))
        applyDefaults();
}

void MagicLayoutConfig::applyDefaults()
{
    setFrame(MagicLayoutFrame{20, 20, 20, 20, 2, 5});
    setSelectstream(MagicLayoutSelectStream{1920, 1080});
    setPoll(MagicLayoutPoll{30, 0});
    MagicLayoutLecture lecture;
    // The same four numbers stand in load() as the fallback for single coordinates; change both
    // places together, or a file that omits one gets a different view from no file at all.
    lecture.x = 0.06;
    lecture.y = 0.128;
    lecture.w = 0.866;
    lecture.h = 0.866;
    setLecture(lecture);
    setOutline(addOn(true, 2, 0, kWhite));
    MagicLayoutMark mark;
    mark.relativeposition = 0;
    mark.xmargin = 20;
    mark.ymargin = 20;
    mark.spacing = 2;
    setMark(mark);
    setBackground(addOn(true, 0, 30, kWhite));
    setNickname(addOn(true, 2, 0, kWhite));
    setMuteimage(addOn(true, 18, 18, MagicLayoutColor{}));
}

bool MagicLayoutConfig::load(const std::string &path)
{
    // Set ahead of the checks, so every refusing branch below has to reset it before it returns.
    m_loaded = true;
    if (path.empty()) {
        m_loaded = false;
        return false;
    }
    // A file that is missing, unreadable, no XML or not a magic layout would
    // read as all zeros (no margins, rect type 0): the built-in values serve
    // instead.
    try {
        // This tree only decides whether the file is acceptable; the values are read later through
        // the Reader, not from here.
        boost::property_tree::ptree doc;
        readLayoutXml(path, doc);
        if (!doc.get_child_optional("magiclayout")) {
            rtraceLog(
                3, "MagicLayoutConfig: {0} refused: no magiclayout element, built-in values used",
                path);
            m_loaded = false;
            return false;
        }
    } catch (const std::exception &e) {
        rtraceLog(3, "MagicLayoutConfig: {0} refused: {1}, built-in values used", path, e.what());
        m_loaded = false;
        return false;
    }
    Reader r;
    // The helper has to be given the file before the first attribute is asked of it.
    r.xml.setModeConfig(path);

    MagicLayoutFrame frame;
    // From here on the integers have no fallback: in an accepted file a missing margin does not
    // get the built-in 20, it becomes what stringToint makes of the text returned.
    frame.leftmargin = r.integer("magiclayout", "layout", "leftmargin");
    frame.rightmargin = r.integer("magiclayout", "layout", "rightmargin");
    frame.topmargin = r.integer("magiclayout", "layout", "topmargin");
    frame.bottommargin = r.integer("magiclayout", "layout", "bottommargin");
    frame.spacing = r.integer("magiclayout", "layout", "spacing");
    frame.rectType = r.integer("magiclayout", "layout", "rectType");
    setFrame(frame);

    MagicLayoutSelectStream select;
    select.basewidth = r.integer("magiclayout", "selectstream", "basewidth");
    select.baseheight = r.integer("magiclayout", "selectstream", "baseheight");
    setSelectstream(select);

    MagicLayoutPoll poll;
    poll.FCPP = r.integer("magiclayout", "poll", "FCPP");
    poll.algorithm = r.integer("magiclayout", "poll", "algorithm");
    setPoll(poll);

    // The lecture view's defaults stand for what the file does not give.
    MagicLayoutLecture lecture;
    lecture.x = 0.06;
    lecture.y = 0.128;
    lecture.w = 0.866;
    lecture.h = 0.866;
    // Each coordinate falls back by itself: a file giving only x="0.1" yields 0.1, 0.128, 0.866,
    // 0.866. The other fields of the record are not read and keep their initial values.
    r.coordinate("x", lecture.x);
    r.coordinate("y", lecture.y);
    r.coordinate("w", lecture.w);
    r.coordinate("h", lecture.h);
    setLecture(lecture);

    MagicLayoutAddOn outline;
    outline.enable = r.xml.attribute("magiclayout", "add-on", "outline", "enable") == "true";
    outline.width = r.integer("magiclayout", "add-on", "outline", "width");
    // The outline sits directly under "add-on", one level higher than the parts of the mark, so
    // its color is read here rather than through Reader::color, which expects two names below
    // "add-on".
    MagicLayoutColor outlineColor;
    outlineColor.red = r.integer("magiclayout", "add-on", "outline", "colorR");
    outlineColor.green = r.integer("magiclayout", "add-on", "outline", "colorG");
    outlineColor.blue = r.integer("magiclayout", "add-on", "outline", "colorB");
    outlineColor.alpha = r.integer("magiclayout", "add-on", "outline", "colorA");
    outline.color = outlineColor;
    setOutline(outline);

    // Only the placement numbers go into this record. The background, nickname and mute image lie
    // below "mark" in the file and are handed over by their own setters afterwards.
    MagicLayoutMark mark;
    mark.relativeposition = r.integer("magiclayout", "add-on", "mark", "relativeposition");
    mark.xmargin = r.integer("magiclayout", "add-on", "mark", "xmargin");
    mark.ymargin = r.integer("magiclayout", "add-on", "mark", "ymargin");
    mark.spacing = r.integer("magiclayout", "add-on", "mark", "spacing");
    setMark(mark);

    // The width is not read for the background and keeps the record's initial value; the same goes
    // for the nickname's height and the mute image's color below.
    MagicLayoutAddOn background;
    background.enable = r.enabled("mark", "background");
    background.height = r.markItem("background", "height");
    background.color = r.color("mark", "background");
    setBackground(background);

    MagicLayoutAddOn nickname;
    nickname.enable = r.enabled("mark", "nickname");
    nickname.width = r.markItem("nickname", "width");
    nickname.color = r.color("mark", "nickname");
    setNickname(nickname);

    MagicLayoutAddOn muteimage;
    muteimage.enable = r.enabled("mark", "muteimage");
    muteimage.width = r.markItem("muteimage", "width");
    muteimage.height = r.markItem("muteimage", "height");
    setMuteimage(muteimage);
    return true;
}

// The loaded flag takes part, so a configuration read from a file differs from one whose file was
// refused, even when all their values agree.
bool MagicLayoutConfig::operator==(const MagicLayoutConfig &o) const
{
    return m_frame == o.m_frame && m_selectstream == o.m_selectstream && m_poll == o.m_poll &&
           m_lecture == o.m_lecture && m_outline == o.m_outline && m_mark == o.m_mark &&
           m_loaded == o.m_loaded;
}

} // namespace RRtc
} // namespace Zq
