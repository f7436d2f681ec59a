/*
 * Lays out a vertical strip of windows by driving one box layout whose settings come from an XML
 * file of attributes on the root element. The constructor writes that file with default values if
 * it does not exist, then builds and configures the box, which the other methods use without a
 * check. Callers give an area and a window count, and read back the rectangles the box worked out.
 * For rendering, the list is continued with further places below the real ones, up to the maximum
 * count read afresh from the file. Unusable settings are replaced one by one by built-in defaults.
 */
#include "rtcbusiness/shared/layout/RVerticalCalculate.h"

#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/layout/LayoutXmlRead.h"
#include "rtcbusiness/shared/layout/LayoutXmlStore.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>

namespace Zq::RRtc {

namespace fs = std::filesystem;
namespace pt = boost::property_tree;

namespace {

// What the default box file holds, in the order it is written.
const std::pair<const char *, const char *> kDefaults[] = {{"mode", "box"},
                                                           {"orientation", "Vertical"},
                                                           {"margin", "5"},
                                                           {"maxCount", "4"},
                                                           {"minWidth", "208"},
                                                           {"minHeight", "117"},
                                                           {"AlignmentH", "AlignHCenter"},
                                                           {"AlignmentV", "AlignVCenter"},
                                                           {"minSpace", "8"}};

std::map<std::string, std::string> readAttributes(const std::string &file)
{
    std::map<std::string, std::string> out;
    try {
        pt::ptree tree;
        readLayoutXml(file, tree);
        if (const auto attrs = tree.get_child_optional("root.<xmlattr>"))
            for (const auto &[name, value] : *attrs)
                out[name] = value.data();
    } catch (const std::exception &e) {
        rtraceLog(4, "RVerticalCalculate: box file {0} unreadable: {1}", file, e.what());
        // Attributes gathered before a failure are dropped, so the caller gets either the whole
        // set or an empty one, and with an empty one each setting takes its default.
        out.clear();
    }
    return out;
}

int toInt(const std::map<std::string, std::string> &attrs, const char *name, int fallback)
{
    const auto it = attrs.find(name);
    if (it == attrs.end() || it->second.empty())
        return fallback;
    try {
        std::size_t used = 0;
        const int value = std::stoi(it->second, &used);
        // The whole text must be used up: for "12px" stoi stops after 2 of 4 characters, so the
        // fallback is returned. A text with no number, or one too large for an int, throws and
        // ends in the fallback as well.
        return used == it->second.size() ? value : fallback;
    } catch (const std::exception &) {
        return fallback;
    }
}

// The first of the names the file carries.
int firstOf(const std::map<std::string, std::string> &attrs, const char *a, const char *b,
            int fallback)
{
    // The second name also steps in when the first is there but holds no number: with width="abc"
    // and minWidth="300" the result is 300.
    return toInt(attrs, a, toInt(attrs, b, fallback));
}

// A margin, spacing or minimum side: a number of pixels from 0 to the
// largest side, else the default.
int pixels(int value, const char *name, int fallback)
{
    // Zero is allowed, as for a strip without margin. A negative or oversized number is logged and
    // replaced, not cut to the nearest limit.
    if (value >= 0 && value <= kLayoutFileLargestSide)
        return value;
    rtraceLog(4, "RVerticalCalculate: {0}={1} is no size in pixels, {2} used", name, value,
              fallback);
    return fallback;
}

} // namespace

std::string RVerticalCalculate::defaultBoxFile()
{
    return (fs::path(Zq::RApp::appDir()) / "config" / "layoutxml" / "boxLayout.xml").string();
}

RVerticalCalculate::RVerticalCalculate()
    : RVerticalCalculate(defaultBoxFile())
{}

RVerticalCalculate::RVerticalCalculate(const std::string &boxFile)
    : m_boxFile(boxFile)
{
    std::error_code ec;
    // The error_code forms keep a file system error from throwing out of the constructor. If the
    // folder cannot be made, the write below fails and is logged.
    if (!m_boxFile.empty() && !fs::exists(m_boxFile, ec)) {
        const fs::path folder = fs::path(m_boxFile).parent_path();
        rtraceLog(4, "RXmlHelper path not exist path: {0}", folder.string());
        fs::create_directories(folder, ec);
        try {
            pt::ptree tree;
            for (const auto &[name, value] : kDefaults)
                tree.put(std::string("root.<xmlattr>.") + name, value);
            pt::write_xml(m_boxFile, tree, std::locale(),
                          pt::xml_writer_make_settings<std::string>('\t', 1, "utf-8"));
        } catch (const std::exception &e) {
            rtraceLog(4, "RVerticalCalculate: cannot write {0}: {1}", m_boxFile, e.what());
        }
    }
    // Runs whether or not the file could be written. The fallbacks in configure() equal the values
    // in kDefaults, so the strip comes out the same without a file.
    configure();
}

void RVerticalCalculate::configure()
{
    if (!m_box)
        m_box = std::make_unique<Zq::ZQNewBoxLayout>(-1, -1);
    const auto attrs = readAttributes(m_boxFile);
    // The strip is vertical whatever the file's "orientation" says; that attribute is not read.
    m_box->setOrientation(Zq::Vertical);
    const auto word = [&](const char *name) {
        const auto it = attrs.find(name);
        return it == attrs.end() ? std::string() : it->second;
    };
    const std::string h = word("AlignmentH");
    // An absent or unknown word means centred, here and for the vertical alignment.
    m_box->setHAlignment(h == "AlignLeft"    ? Zq::AlignLeft
                         : h == "AlignRight" ? Zq::AlignRight
                                             : Zq::AlignHCenter);
    const std::string v = word("AlignmentV");
    m_box->setVAlignment(v == "AlignTop"      ? Zq::AlignTop
                         : v == "AlignBottom" ? Zq::AlignBottom
                                              : Zq::AlignVCenter);
    m_box->setMaxCount(toInt(attrs, "maxCount", kDefaultMaxCount));
    // The sizes and the spacing under the names the default file is written
    // with; the older names still count where a file carries them.
    if (!m_minSize.isSet())
        m_minSize = {pixels(firstOf(attrs, "width", "minWidth", 208), "width", 208),
                     pixels(firstOf(attrs, "height", "minHeight", 117), "height", 117)};
    m_box->setItemMinimumSize(m_minSize);
    m_box->setWidthHeightRation(16.0 / 9.0);
    m_box->setMaxSpace(pixels(firstOf(attrs, "maxSpace", "minSpace", 8), "maxSpace", 8));
    m_box->setMargin(pixels(toInt(attrs, "margin", 5), "margin", 5));
}

void RVerticalCalculate::setGeometry(const RRect &area)
{
    m_box->setGeometry(area, true);
}

RRect RVerticalCalculate::geometry() const
{
    return m_box->geometry();
}

int RVerticalCalculate::setItemCount(int count)
{
    // The answer -1 means that nothing was done, 0 that the box took the new count. A count of 0
    // is turned down, so the strip keeps its last windows.
    if (count == 0 || count == m_itemCount)
        return -1;
    m_itemCount = count;
    m_box->setItemCount(count);
    return 0;
}

int RVerticalCalculate::setItemAndGemotry(const int &count, RRect area)
{
    // With an unchanged count the area decides: the box is left alone only when both are the same
    // as before, which saves a new layout and a log line.
    if (count == 0 || (count == m_itemCount && m_box->geometry() == area))
        return -1;
    rtraceLog(2,
              "RVerticalCalculate::setItemAndGemotry: count:{0},,gemotry:[x:{1},y:{2},w:{3},"
              "h:{4}]",
              count, area.x, area.y, area.width, area.height);
    // The count is kept in the same member setItemCount() compares with, so a later call there
    // with this count does nothing.
    m_itemCount = count;
    m_box->setItemAndGemotry(count, area);
    return 0;
}

void RVerticalCalculate::setItemMinimumSize(RSize size)
{
    if (!size.isSet())
        return;
    m_minSize = size;
    m_box->setItemMinimumSize(size);
}

std::list<RRenderRect> RVerticalCalculate::itemRects() const
{
    // The type is asked from the store at each call, so a changed default state shows in the next
    // list without a new layout. All windows of one list share it.
    const int type = rectTypeOfState(LayoutXmlStore::instance()->defaultRectState());
    std::list<RRenderRect> out;
    int i = 0;
    for (const Zq::ZQNewLayoutItem *item : m_box->items())
        out.emplace_back(i++, item->realRectF(), item->realRect(), 0, type);
    return out;
}

std::list<RRenderRect> RVerticalCalculate::renderRects() const
{
    std::list<RRenderRect> list = itemRects();
    const int a = static_cast<int>(list.size());
    // A count from the file that is zero or negative makes the test below return the real windows
    // alone. The list is filled up, never shortened.
    const int wanted = std::min(fixedCount(), kMaxFilledCount);
    // With no real window there is no first place to copy size, type and window index from, so the
    // empty list is returned.
    if (a == 0 || a >= wanted)
        return list;
    // The strip goes on below its windows, with the same spacing, so the
    // added places never overlap the shown ones.
    const RRenderRect first = list.front();
    const RRectF f = first.rectF();
    const RRect r = first.rect();
    const RRect g = m_box->geometry();
    // The spacing is in pixels and the places are in fractions of the strip, so it is divided by
    // the height: 8 pixels in a height of 1000 give 0.008. A height of 0 must not reach the
    // division.
    const double gap = g.height == 0 ? 0.0 : m_box->getRealSpace() * 1.0 / g.height;
    for (int i = a; i < wanted; ++i) {
        // Each place is reckoned from the first window and not from the one before, so rounding
        // does not add up. With f.y 0.1, f.h 0.2 and a gap of 0.008, place 2 starts at 0.1 + 2 *
        // 0.208 = 0.516.
        const RRectF rf{f.x, f.y + i * (f.h + gap), f.w, f.h};
        const double y = rf.y * g.height;
        // A place whose position leaves the pixel range cannot be shown;
        // neither can any below it.
        if (!(y < static_cast<double>(std::numeric_limits<int>::max())))
            break;
        list.emplace_back(i, rf, RRect{r.x, static_cast<int>(y), r.width, r.height},
                          first.windowIndex(), first.rectType());
    }
    return list;
}

int RVerticalCalculate::fixedCount() const
{
    // Parses the file on every call, and renderRects() calls it each time. An edited file thus
    // changes how far the list is filled, while the box keeps the count configure() gave it.
    return toInt(readAttributes(m_boxFile), "maxCount", kDefaultMaxCount);
}

bool RVerticalCalculate::isItemChanged()
{
    return m_box->isItemChanged();
}

} // namespace Zq::RRtc
