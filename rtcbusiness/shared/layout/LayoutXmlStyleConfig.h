#pragma once

#include "rtcshared_export.h"

#include <list>
#include <string>

namespace Zq::RRtc {

// The style configuration "extensionalStyle.xml" of the layout folder and
// the rule that turns a style name into a layout key.
class RTCSHARED_EXPORT LayoutXmlStyleConfig
{
public:
    struct StyleItem
    {
        int key = -1;
        int pri = -1;
    };
    struct Style
    {
        int key = -1;
        int count = 0;
        std::list<StyleItem> items;
    };

    explicit LayoutXmlStyleConfig(const std::string &path);

    // Reads the file into the style list; false for an empty path. A file
    // that cannot be read or parsed is logged and leaves no styles: the
    // layouts go on without them.
    bool load(const std::string &path);
    bool isLoaded() const { return m_loaded; }
    std::list<Style> styles() const { return m_styles; }

    // "auto" 0, "list" 2000, "lecture_N" 100 + N, "fix_N" N, else -1.
    static int styleKey(const std::string &name);

private:
    std::string m_path;
    bool m_loaded = false;
    std::list<Style> m_styles;
};

} // namespace Zq::RRtc
