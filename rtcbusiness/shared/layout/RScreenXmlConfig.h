#pragma once

#include "rtcshared_export.h"

#include "messages/RModes_t.h"
#include "messages/RScreens_t.h"

#include <string>

namespace Zq::RRtc {

// The screens and display modes of "screen.xml" in the layout folder. A
// file that cannot be read leaves the defaults (three hidden screens for
// modes 10001 to 10003, no modes) and is logged; saving writes the file
// back, or answers false when the object has no file or the write fails.
// Used by the layout store under its lock.
class RTCSHARED_EXPORT RScreenXmlConfig
{
public:
    RScreenXmlConfig();
    explicit RScreenXmlConfig(const std::string &path);

    slothjson::RScreens_t screens() const { return m_screens; }
    slothjson::RModes_t modes() const { return m_modes; }
    bool isLoaded() const { return m_loaded; }
    const std::string &path() const { return m_path; }
    bool saveScreens(const slothjson::RScreens_t &screens);
    bool saveModes(const slothjson::RModes_t &modes);

    // "auto" 0, "fix_" n, "lecture_" 100 + n; the text of a style number.
    static int styleOfText(const std::string &text);
    static std::string textOfStyle(int style);

private:
    bool read();
    bool write() const;
    void setDefaultScreens();

    std::string m_path;
    bool m_loaded = false;
    slothjson::RScreens_t m_screens;
    slothjson::RModes_t m_modes;
};

} // namespace Zq::RRtc
