#pragma once

#include "rtcshared_export.h"

#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/shared/components/MagicLayoutConfig.h"
#include "rtcbusiness/shared/layout/LayoutDescription.h"
#include "rtcbusiness/shared/layout/LayoutXmlBuiltins.h"
#include "rtcbusiness/shared/layout/LayoutXmlStyleConfig.h"
#include "rtcbusiness/shared/layout/RRtcScreenLayoutBean.h"
#include "rtcbusiness/shared/layout/RScreenXmlConfig.h"

#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace Zq::RRtc {

// The process-wide store of layout descriptions by layout key. This form
// answers from the built-in templates; the layout folder's files come with
// the layout engine.
class RTCSHARED_EXPORT LayoutXmlStore
{
public:
    // The store of the layout folder under the application folder, loaded
    // on first use.
    static LayoutXmlStore *instance();
    // A store of its own over a folder (read at once); for other folders.
    explicit LayoutXmlStore(const std::string &folder);
    // The layout folder: "config", "layoutxml" under the application folder.
    static std::string defaultFolder();
    // The screens and modes of "screen.xml" (the defaults without one).
    slothjson::RScreens_t screens() const;
    slothjson::RModes_t modes() const;
    // Writes the screens back; false without a screen file or when the
    // write fails.
    bool saveScreens(const slothjson::RScreens_t &screens);
    bool saveModes(const slothjson::RModes_t &modes);
    // The screens of "layoutconfig.xml" in file order; without that file,
    // or when it does not read, three hidden 1920 x 1080 screens ("screen1"
    // of style 0, "screen2" and "screen3" of style 1).
    std::list<RRtcScreenLayoutBean> screenLayouts() const;
    // Keys the folder's files supplied, ascending.
    std::list<int> fileKeys() const;

    // A copy of the description of the key (empty when none).
    LayoutDescription layout(int key);
    // Reads the style configuration; a file that cannot be read or parsed
    // leaves the store without styles. False when no style was loaded.
    bool loadStyles(const std::string &path);
    // A copy of the style records, empty when none are loaded.
    std::list<LayoutXmlStyleConfig::Style> styles() const;

    // The rect type of the magic layout configuration ("magiclayoutconfig.xml"
    // of the folder, else the built-in values: 5): the state of a rectangle
    // nothing has set, and the default state of every window the folder's
    // layout files describe.
    int defaultRectState() const;
    int maxCount() const { return defaultRectState(); }
    // A copy of the magic layout configuration.
    MagicLayoutConfig magicLayoutConfig() const;

private:
    LayoutXmlStore() = default;
    // Reads the folder's layout files: the magic layout configuration first
    // (the others take their default window state from it), fixed layouts by
    // item count, lecture layouts as 100 + n, the change layout as 1001, the
    // style configuration; a broken file is logged and skipped.
    void load(const std::string &folder);
    void loadFixedLayout(const std::string &path, int key);
    void readMagicLayout(const std::string &path);
    // False (and logged) when the file does not read.
    bool readScreenLayouts(const std::string &path);
    void loadLectureLayouts(const std::string &path);

    mutable Zq::RMutex m_lock;
    LayoutXmlBuiltins m_builtins;
    std::map<int, std::unique_ptr<LayoutDescription>> m_layouts ZQ_GUARDED_BY(m_lock);
    std::list<LayoutXmlStyleConfig::Style> m_styles ZQ_GUARDED_BY(m_lock);
    std::set<int> m_fileKeys ZQ_GUARDED_BY(m_lock);
    std::unique_ptr<RScreenXmlConfig> m_screenConfig ZQ_GUARDED_BY(m_lock);
    MagicLayoutConfig m_magic ZQ_GUARDED_BY(m_lock);
    std::list<RRtcScreenLayoutBean> m_screenLayouts ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq::RRtc
