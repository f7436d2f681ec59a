/*
 * Fills a layout store from a folder's XML files while it is being constructed, then answers
 * queries by layout key. The load step picks a reader by file name, and the readers put their
 * results in place under m_lock once parsing is done. The magic layout goes first because its rect
 * type is the default state of windows parsed afterwards. Queries hand out copies made under the
 * same lock, so a later change to the store does not reach a caller. A key no file supplied is
 * built from the built-in templates on first request and kept.
 */
#include "rtcbusiness/shared/layout/LayoutXmlStore.h"

#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/components/LayoutConfigXml.h"
#include "rtcbusiness/shared/layout/LayoutXmlRead.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <vector>

namespace Zq::RRtc {

namespace fs = std::filesystem;
namespace pt = boost::property_tree;

namespace {

// The XML files of the folder and of its subfolders whose names end in
// ".xml", in path order so that "the later file" is the same on every
// system.
std::vector<fs::path> listXmlFiles(const fs::path &folder)
{
    std::vector<fs::path> out;
    std::error_code ec;
    // The lambda takes itself as its last parameter because a lambda held in an auto variable
    // cannot name itself in its own body.
    auto scan = [&](const fs::path &dir, bool descend, auto &self) -> void {
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            const fs::path p = it->path();
            const bool isXml = p.extension() == ".xml";
            if (it->is_directory(ec)) {
                // A subfolder is entered only when its own name ends in ".xml", and only from the
                // top folder: the nested call passes false for descend, so the walk goes one level
                // deep.
                if (descend && isXml)
                    self(p, false, self);
            } else if (isXml) {
                out.push_back(p);
            }
        }
        // A folder that cannot be opened ends the loop at once and adds nothing. The error is not
        // passed on; the caller just gets a shorter or empty list.
        ec.clear();
    };
    scan(folder, true, scan);
    std::sort(out.begin(), out.end());
    return out;
}

// One window from an item's attributes; false when the item has none.
bool readWindow(const pt::ptree &item, int defaultState, bool withPriority, LayoutItem &out)
{
    const auto attrs = item.get_child_optional("<xmlattr>");
    if (!attrs)
        return false;
    // Each get with a default returns that default both when the attribute is absent and when its
    // text does not convert, so x="abc" reads as 0 and raises nothing.
    out.index = static_cast<uint32_t>(attrs->get<int>("index", 0));
    out.rect = {attrs->get<double>("x", 0), attrs->get<double>("y", 0), attrs->get<double>("w", 0),
                attrs->get<double>("h", 0)};
    out.zorder = attrs->get<int>("zorder", 0);
    // Lecture thumbnails are read with withPriority false: their pri and isBig attributes are
    // ignored even when the file has them.
    out.pri = withPriority ? attrs->get<int>("pri", 0) : 0;
    out.isBig = withPriority ? attrs->get<bool>("isBig", false) : false;
    out.state = attrs->get<int>("state", defaultState);
    return true;
}

} // namespace

std::string LayoutXmlStore::defaultFolder()
{
    return (fs::path(Zq::RApp::appDir()) / "config" / "layoutxml").string();
}

// The store is never deleted, so the pointer stays valid for code that still runs while the
// process exits.
LayoutXmlStore *LayoutXmlStore::instance()
{
    // Made and loaded once; the layout folder is read during the making.
    static LayoutXmlStore *store = new LayoutXmlStore(defaultFolder());
    return store;
}

LayoutXmlStore::LayoutXmlStore(const std::string &folder)
{
    load(folder);
}

void LayoutXmlStore::load(const std::string &folder)
{
    // The whole name has to match, and the number in it only identifies the kind of file; the key
    // comes from the windows counted in loadFixedLayout.
    static const std::regex fixedName("fixedScreen_\\d+Count\\.xml");
    static const std::string magicName = "magiclayoutconfig.xml";
    bool stylesRead = false;
    bool screensRead = false;
    std::vector<fs::path> files = listXmlFiles(folder);
    // The magic layout first: the layout files' windows take their default
    // state from its rect type.
    const auto magic = std::find_if(files.begin(), files.end(), [](const fs::path &p) {
        return p.filename().string() == magicName;
    });
    if (magic != files.end()) {
        readMagicLayout(magic->string());
        // Taken out so that the loop does not read it again. Another file of this name, in a
        // subfolder, stays in the list and changes the default state only for the files after it.
        files.erase(magic);
    }
    // Path order settles duplicates. A later fixed, lecture or change layout replaces an earlier
    // one with the same key, while for the screen layouts and the styles the first file that loads
    // wins and the rest are passed over. The reader methods lock for themselves, so m_lock is not
    // held across these calls.
    for (const fs::path &path : files) {
        const std::string name = path.filename().string();
        if (name == magicName)
            readMagicLayout(path.string());
        else if (std::regex_match(name, fixedName))
            loadFixedLayout(path.string(), 0);
        else if (name == "lectureMode.xml")
            loadLectureLayouts(path.string());
        else if (name == "changeScreen_5Count.xml")
            loadFixedLayout(path.string(), 1001);
        else if (name == "layoutconfig.xml" && !screensRead)
            screensRead = readScreenLayouts(path.string());
        else if (name == "extensionalStyle.xml" && !stylesRead)
            stylesRead = loadStyles(path.string());
        else if (name == "screen.xml") {
            Zq::RMutexLocker lock(m_lock);
            // The first "screen.xml" in path order is kept; later ones are not opened.
            if (!m_screenConfig)
                m_screenConfig = std::make_unique<RScreenXmlConfig>(path.string());
        }
    }
    Zq::RMutexLocker lock(m_lock);
    if (!m_screenConfig)
        m_screenConfig = std::make_unique<RScreenXmlConfig>();
    if (!screensRead) {
        m_screenLayouts.clear();
        for (int id = 0; id < 3; ++id) {
            m_screenLayouts.emplace_back(id, "screen" + std::to_string(id + 1), true, false,
                                         RRtcStreamInfo(0, 0, 1920, 1080), id == 0 ? 0 : 1, id,
                                         RRtcIpOptionsBean());
        }
    }
}

// The file is parsed before the lock is taken, and the list is replaced only when the file is
// valid. The result tells load whether a later file of the same name should still be tried.
bool LayoutXmlStore::readScreenLayouts(const std::string &path)
{
    const LayoutConfigXml config(path);
    if (!config.isValid()) {
        rtraceLog(3, "LayoutXmlStore: screen layout file {0} skipped", path);
        return false;
    }
    Zq::RMutexLocker lock(m_lock);
    m_screenLayouts = config.items();
    return true;
}

std::list<RRtcScreenLayoutBean> LayoutXmlStore::screenLayouts() const
{
    Zq::RMutexLocker lock(m_lock);
    return m_screenLayouts;
}

slothjson::RScreens_t LayoutXmlStore::screens() const
{
    Zq::RMutexLocker lock(m_lock);
    // The null test covers a store made by the private default constructor, which never runs load.
    return m_screenConfig ? m_screenConfig->screens() : slothjson::RScreens_t();
}

slothjson::RModes_t LayoutXmlStore::modes() const
{
    Zq::RMutexLocker lock(m_lock);
    return m_screenConfig ? m_screenConfig->modes() : slothjson::RModes_t();
}

bool LayoutXmlStore::saveScreens(const slothjson::RScreens_t &screens)
{
    Zq::RMutexLocker lock(m_lock);
    // The write happens with m_lock held, so two saves on one store cannot overlap.
    return m_screenConfig && m_screenConfig->saveScreens(screens);
}

bool LayoutXmlStore::saveModes(const slothjson::RModes_t &modes)
{
    Zq::RMutexLocker lock(m_lock);
    return m_screenConfig && m_screenConfig->saveModes(modes);
}

// Stores the first "list" that holds at least one window and ignores those after it. A key of 0
// means that the window count becomes the key; 1001 is passed for the change layout.
void LayoutXmlStore::loadFixedLayout(const std::string &path, int key)
{
    try {
        pt::ptree doc;
        readLayoutXml(path, doc);
        for (const auto &[name, list] : doc.get_child("root")) {
            if (name != "list")
                continue;
            auto description = std::make_unique<LayoutDescription>();
            for (const auto &[itemName, item] : list) {
                LayoutItem window;
                // An item without attributes is skipped and so does not count towards the key.
                if (itemName == "item" && readWindow(item, defaultRectState(), true, window)) {
                    description->items.push_back(window);
                    description->zorders.push_back(window.zorder);
                }
            }
            if (description->items.empty())
                continue;
            // A fixed file's key is the windows it holds, whatever its name
            // says.
            const int k = key != 0 ? key : static_cast<int>(description->items.size());
            // Locked only now, because defaultRectState, called for each item above, takes the
            // same mutex.
            Zq::RMutexLocker lock(m_lock);
            m_layouts[k] = std::move(description);
            m_fileKeys.insert(k);
            return;
        }
    } catch (const std::exception &e) {
        rtraceLog(4, "LayoutXmlStore: layout file {0} skipped: {1}", path, e.what());
    }
}

// Turns each non-empty "list" into a layout of its thumbnails plus one shared lecture window. The
// layouts are gathered in a local map first, so an exception halfway through the file leaves the
// store as it was.
void LayoutXmlStore::loadLectureLayouts(const std::string &path)
{
    try {
        pt::ptree doc;
        readLayoutXml(path, doc);
        const pt::ptree &root = doc.get_child("root");
        LayoutItem lecture;
        // A missing "lecture" element makes get_child throw, and the whole file is skipped.
        readWindow(root.get_child("lecture"), defaultRectState(), true, lecture);
        std::map<int, std::unique_ptr<LayoutDescription>> found;
        for (const auto &[name, list] : root) {
            if (name != "list")
                continue;
            auto description = std::make_unique<LayoutDescription>();
            description->isExtens = list.get<bool>("<xmlattr>.isExtens", false);
            for (const auto &[itemName, item] : list) {
                LayoutItem window;
                if (itemName == "item" && readWindow(item, defaultRectState(), false, window)) {
                    description->items.push_back(window);
                    description->zorders.push_back(window.zorder);
                }
            }
            // Counted before the lecture window is added. Three thumbnails give n = 3, the lecture
            // window gets index 3, items ends up with four entries and the key is 103. A second
            // list with three thumbnails replaces the first.
            const int n = static_cast<int>(description->items.size());
            if (n == 0)
                continue;
            LayoutItem big = lecture;
            big.index = static_cast<uint32_t>(n);
            description->items.push_back(big);
            found[100 + n] = std::move(description);
        }
        Zq::RMutexLocker lock(m_lock);
        for (auto &[k, description] : found) {
            m_layouts[k] = std::move(description);
            m_fileKeys.insert(k);
        }
    } catch (const std::exception &e) {
        rtraceLog(4, "LayoutXmlStore: lecture file {0} skipped: {1}", path, e.what());
    }
}

std::list<int> LayoutXmlStore::fileKeys() const
{
    Zq::RMutexLocker lock(m_lock);
    return {m_fileKeys.begin(), m_fileKeys.end()};
}

LayoutDescription LayoutXmlStore::layout(int key)
{
    Zq::RMutexLocker lock(m_lock);
    auto it = m_layouts.find(key);
    // Layouts from files are already in the map and so take precedence over the templates. What is
    // built here is kept for the next call but not entered in m_fileKeys, so fileKeys does not
    // report it.
    if (it == m_layouts.end())
        it = m_layouts.emplace(key, m_builtins.build(key)).first;
    // Set on every call, so a description cached earlier still goes out with the current magic
    // layout.
    it->second->options = m_magic;
    return *it->second;
}

void LayoutXmlStore::readMagicLayout(const std::string &path)
{
    // A refused file leaves what the store holds: the built-in values, or
    // those of a magic layout read before it (the reader logs why).
    MagicLayoutConfig read(path);
    if (!read.loaded())
        return;
    Zq::RMutexLocker lock(m_lock);
    m_magic = read;
}

// Takes m_lock itself; call it without holding the lock, as the layout readers do.
int LayoutXmlStore::defaultRectState() const
{
    Zq::RMutexLocker lock(m_lock);
    return m_magic.frame().rectType;
}

MagicLayoutConfig LayoutXmlStore::magicLayoutConfig() const
{
    Zq::RMutexLocker lock(m_lock);
    return m_magic;
}

bool LayoutXmlStore::loadStyles(const std::string &path)
{
    LayoutXmlStyleConfig config(path);
    // The loaded flag alone is not enough: the reader also sets it for a file that failed to
    // parse, and only the empty list shows that. A file without styles therefore counts as not
    // loaded, and load goes on to the next one.
    const bool loaded = config.isLoaded() && !config.styles().empty();
    Zq::RMutexLocker lock(m_lock);
    m_styles = loaded ? config.styles() : std::list<LayoutXmlStyleConfig::Style>();
    return loaded;
}

std::list<LayoutXmlStyleConfig::Style> LayoutXmlStore::styles() const
{
    Zq::RMutexLocker lock(m_lock);
    return m_styles;
}

} // namespace Zq::RRtc
