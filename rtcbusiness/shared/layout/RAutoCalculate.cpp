/*
 * Lays out a gallery of equal items on a grid whose limits, spacing and alignment come from an XML
 * file. The constructor writes a default file if there is none, then configure() creates the grid
 * and hands it the settings; the other methods use the grid without a null check, so configure()
 * has to run first. Counts and geometry pass through to the grid, and its items come back as
 * render rectangles. A missing or unusable setting falls back to its built-in default.
 */
#include "rtcbusiness/shared/layout/RAutoCalculate.h"

#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/layout/LayoutXmlRead.h"
#include "rtcbusiness/shared/layout/LayoutXmlStore.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <filesystem>
#include <map>

namespace Zq::RRtc {

namespace fs = std::filesystem;
namespace pt = boost::property_tree;

namespace {

// The attributes of the default gallery file, in the order it writes them.
const std::pair<const char *, const char *> kDefaults[] = {{"mode", "gallery"},
                                                           {"rectBorder", "5"},
                                                           {"winBorder", "5"},
                                                           {"maxRow", "5"},
                                                           {"maxCol", "5"},
                                                           {"minWidth", "208"},
                                                           {"minHeight", "117"},
                                                           {"AlignmentH", "AlignHCenter"},
                                                           {"AlignmentV", "AlignVCenter"},
                                                           {"maxSpaceH", "8"},
                                                           {"maxSpaceV", "8"}};

// The attributes of the file's "root"; empty when it cannot be read, so
// that every setting keeps its default.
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
        rtraceLog(4, "RAutoCalculate: gallery file {0} unreadable: {1}", file, e.what());
        // Drops attributes copied before the failure, so that the settings are either all from the
        // file or all defaults.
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
        // The whole text must be the number: "12px" parses as 12 but uses only 2 of 4 characters,
        // so the fallback is taken. Text without a number, or one too large for int, throws and
        // ends in the handler below.
        return used == it->second.size() ? value : fallback;
    } catch (const std::exception &) {
        rtraceLog(4, "RAutoCalculate: {0}=\"{1}\" is not a number", name, it->second);
        return fallback;
    }
}

// A margin, spacing or minimum side: a number of pixels from 0 to the
// largest side, else the default.
int pixels(const std::map<std::string, std::string> &attrs, const char *name, int fallback)
{
    // An unreadable value has already become the fallback here; the range test is for real
    // numbers, so a minWidth of -3 ends as 208.
    const int value = toInt(attrs, name, fallback);
    if (value >= 0 && value <= kLayoutFileLargestSide)
        return value;
    rtraceLog(4, "RAutoCalculate: {0}={1} is no size in pixels, {2} used", name, value, fallback);
    return fallback;
}

std::string word(const std::map<std::string, std::string> &attrs, const char *name,
                 const char *fallback)
{
    // An attribute that is present but empty counts as absent.
    const auto it = attrs.find(name);
    return it == attrs.end() || it->second.empty() ? fallback : it->second;
}

} // namespace

std::string RAutoCalculate::defaultGalleryFile()
{
    return (fs::path(Zq::RApp::appDir()) / "config" / "layoutxml" / "gallery_withLayout.xml")
        .string();
}

RAutoCalculate::RAutoCalculate()
    : RAutoCalculate(defaultGalleryFile())
{}

RAutoCalculate::RAutoCalculate(const std::string &galleryFile)
    : m_galleryFile(galleryFile)
{
    std::error_code ec;
    // The error code overload does not throw; if the check itself fails, the file counts as
    // missing and the write below is tried.
    if (!m_galleryFile.empty() && !fs::exists(m_galleryFile, ec)) {
        m_galleryFileExisted = false;
        const fs::path folder = fs::path(m_galleryFile).parent_path();
        rtraceLog(4, "RXmlHelper path not exist path: {0}", folder.string());
        // A failure here is not looked at, because the write then fails too and is caught below.
        fs::create_directories(folder, ec);
        try {
            pt::ptree tree;
            // Property tree keeps XML attributes under the special child <xmlattr>, which
            // readAttributes() reads back by the same path.
            for (const auto &[name, value] : kDefaults)
                tree.put(std::string("root.<xmlattr>.") + name, value);
            pt::write_xml(m_galleryFile, tree, std::locale(),
                          pt::xml_writer_make_settings<std::string>('\t', 1, "utf-8"));
        } catch (const std::exception &e) {
            // The defaults below serve without the file.
            rtraceLog(4, "RAutoCalculate: cannot write {0}: {1}", m_galleryFile, e.what());
        }
    }
    // Runs after the write, so that a newly made file is read back like any other.
    configure();
}

void RAutoCalculate::configure()
{
    // The grid is made once and kept, so a repeated call changes the settings of the same object.
    if (!m_grid)
        m_grid = std::make_unique<Zq::ZQNewGridLayout>(-1, -1, -1);
    const auto attrs = readAttributes(m_galleryFile);
    const std::string orientation = word(attrs, "orientation", "Horizontal");
    // Found as a part of the text, so a longer value holding the word counts too; anything else is
    // horizontal. The alignments below need an exact match instead. The default file has no
    // orientation attribute and so gives horizontal.
    m_grid->setOrientation(orientation.find("Horizontal") != std::string::npos ? Zq::Horizontal
                           : orientation.find("Vertical") != std::string::npos ? Zq::Vertical
                                                                               : Zq::Horizontal);
    const std::string h = word(attrs, "AlignmentH", "AlignHCenter");
    m_grid->setHAlignment(h == "AlignLeft"    ? Zq::AlignLeft
                          : h == "AlignRight" ? Zq::AlignRight
                                              : Zq::AlignHCenter);
    const std::string v = word(attrs, "AlignmentV", "AlignVCenter");
    m_grid->setVAlignment(v == "AlignTop"      ? Zq::AlignTop
                          : v == "AlignBottom" ? Zq::AlignBottom
                                               : Zq::AlignVCenter);
    const int columns = toInt(attrs, "maxCol", 5);
    const int rows = toInt(attrs, "maxRow", 5);
    // Rows go first, although the columns are read first.
    m_grid->setRowColumnMaxCount(rows, columns);
    // A minimum size given through setItemMinimumSize() is kept over the file's. The defaults, 208
    // by 117, have exactly the 16:9 ratio set below.
    if (!m_minSize.isSet())
        m_minSize = {pixels(attrs, "minWidth", 208), pixels(attrs, "minHeight", 117)};
    m_grid->setItemMinimumSize(m_minSize);
    m_grid->setWidthHeightRation(16.0 / 9.0);
    m_grid->setMaxHSpace(pixels(attrs, "maxSpaceH", 8));
    m_grid->setMaxVSpace(pixels(attrs, "maxSpaceV", 8));
    m_grid->setMargin(pixels(attrs, "winBorder", 5));
}

void RAutoCalculate::setGeometry(const RRect &area)
{
    m_grid->setGeometry(area, true);
}

RRect RAutoCalculate::geometry() const
{
    return m_grid->geometry();
}

int RAutoCalculate::setItemCount(int count)
{
    // A count of 0 is refused, not taken as an empty gallery: the grid keeps its last count and
    // rectangles. The same count again is refused too, which saves a new layout.
    if (count == 0 || count == m_itemCount)
        return -1;
    m_itemCount = count;
    m_grid->setItemCount(count);
    return 0;
}

int RAutoCalculate::setItemAndGemotry(const int &count, RRect area)
{
    // Count and area must both be unchanged for the call to be skipped; a new area with the old
    // count still lays out again.
    if (count == 0 || (count == m_itemCount && m_grid->geometry() == area))
        return -1;
    m_itemCount = count;
    m_grid->setItemAndGemotry(count, area);
    return 0;
}

void RAutoCalculate::setItemMinimumSize(RSize size)
{
    if (!size.isSet())
        return;
    // Remembered as well as passed on, so that a later configure() does not replace it with the
    // file's value.
    m_minSize = size;
    m_grid->setItemMinimumSize(size);
}

std::list<RRenderRect> RAutoCalculate::itemRects() const
{
    // The rect type is the type form of the default state, not the state
    // itself: the two tables differ.
    const int type = rectTypeOfState(LayoutXmlStore::instance()->defaultRectState());
    std::list<RRenderRect> out;
    // Ids from 0 and window index 0 are what a mode gives its main calculator, so renderRectList()
    // can take these rectangles as they are.
    int i = 0;
    for (const Zq::ZQNewLayoutItem *item : m_grid->items())
        out.emplace_back(i++, item->realRectF(), item->realRect(), 0, type);
    return out;
}

// Makes the same rectangles as itemRects(), one at a time and without a list; the numbering,
// window index and type in the two must stay alike. The type is worked out once, as it is the same
// for the whole grid.
void RAutoCalculate::visitRenderRects(const RectVisitor &visit) const
{
    const int type = rectTypeOfState(LayoutXmlStore::instance()->defaultRectState());
    int i = 0;
    for (const Zq::ZQNewLayoutItem *item : m_grid->items())
        visit(RRenderRect(i++, item->realRectF(), item->realRect(), 0, type));
}

bool RAutoCalculate::isItemChanged()
{
    return m_grid->isItemChanged();
}

int RAutoCalculate::maxItemCount() const
{
    return m_grid->getMaxItemCount();
}

} // namespace Zq::RRtc
