#pragma once

#include "rtcshared_export.h"

#include <string>

namespace Zq {
namespace RRtc {

struct RTCSHARED_EXPORT MagicLayoutFrame
{
    int leftmargin = 0;
    int rightmargin = 0;
    int topmargin = 0;
    int bottommargin = 0;
    int spacing = 0;
    int rectType = 0;
    bool operator==(const MagicLayoutFrame &o) const;
};

struct RTCSHARED_EXPORT MagicLayoutSelectStream
{
    int basewidth = 0;
    int baseheight = 0;
    bool operator==(const MagicLayoutSelectStream &o) const;
};

struct RTCSHARED_EXPORT MagicLayoutPoll
{
    int FCPP = 0;
    int algorithm = 0;
    bool operator==(const MagicLayoutPoll &o) const;
};

// The lecture view: only the rectangle (fractions of the layout area) comes
// from the file; the other members keep these values.
struct RTCSHARED_EXPORT MagicLayoutLecture
{
    int index = 0;
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    int first = 0;
    int second = 0;
    bool flag = false;
    int last = 5;
    bool operator==(const MagicLayoutLecture &o) const;
};

struct RTCSHARED_EXPORT MagicLayoutColor
{
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    bool operator==(const MagicLayoutColor &o) const;
};

struct RTCSHARED_EXPORT MagicLayoutAddOn
{
    bool enable = false;
    int width = 0;
    int height = 0;
    MagicLayoutColor color;
    bool operator==(const MagicLayoutAddOn &o) const;
};

struct RTCSHARED_EXPORT MagicLayoutMark
{
    int relativeposition = 0;
    int xmargin = 0;
    int ymargin = 0;
    int spacing = 0;
    MagicLayoutAddOn background;
    MagicLayoutAddOn nickname;
    MagicLayoutAddOn muteimage;
    bool operator==(const MagicLayoutMark &o) const;
};

// The magic layout's geometry and decorations, read from its XML file
// ("magiclayoutconfig.xml" of the layout folder): margins and spacing, the
// reference picture size, the poll settings, the lecture rectangle, the
// outline and the marks on each video. A value copy; the layout engine reads
// the parts through the getters.
class RTCSHARED_EXPORT MagicLayoutConfig
{
public:
    // The defaults; not loaded.
    MagicLayoutConfig();
    // Loads the file; an empty path gives the defaults and is not loaded, as
    // does a file that is missing, no XML or has no "magiclayout" element
    // (logged). From a magic layout file every value comes from the file: one
    // it lacks reads as empty text (false, 0), except a missing or unreadable
    // lecture coordinate, which keeps its default.
    explicit MagicLayoutConfig(const std::string &path);

    bool loaded() const { return m_loaded; }

    MagicLayoutFrame frame() const { return m_frame; }
    void setFrame(const MagicLayoutFrame &frame) { m_frame = frame; }
    MagicLayoutSelectStream selectstream() const { return m_selectstream; }
    void setSelectstream(const MagicLayoutSelectStream &s) { m_selectstream = s; }
    MagicLayoutPoll poll() const { return m_poll; }
    void setPoll(const MagicLayoutPoll &poll) { m_poll = poll; }
    MagicLayoutLecture lecture() const { return m_lecture; }
    void setLecture(const MagicLayoutLecture &lecture) { m_lecture = lecture; }
    MagicLayoutAddOn outline() const { return m_outline; }
    void setOutline(const MagicLayoutAddOn &outline) { m_outline = outline; }
    MagicLayoutMark mark() const { return m_mark; }
    void setMark(const MagicLayoutMark &mark) { m_mark = mark; }
    MagicLayoutAddOn background() const { return m_mark.background; }
    void setBackground(const MagicLayoutAddOn &a) { m_mark.background = a; }
    MagicLayoutAddOn nickname() const { return m_mark.nickname; }
    void setNickname(const MagicLayoutAddOn &a) { m_mark.nickname = a; }
    MagicLayoutAddOn muteimage() const { return m_mark.muteimage; }
    void setMuteimage(const MagicLayoutAddOn &a) { m_mark.muteimage = a; }

    bool operator==(const MagicLayoutConfig &o) const;

private:
    // False (and not loaded) for an empty path.
    bool load(const std::string &path);
    void applyDefaults();

    MagicLayoutFrame m_frame;
    MagicLayoutSelectStream m_selectstream;
    MagicLayoutPoll m_poll;
    MagicLayoutLecture m_lecture;
    MagicLayoutAddOn m_outline;
    MagicLayoutMark m_mark;
    bool m_loaded = false;
};

} // namespace RRtc
} // namespace Zq
