#pragma once

#include "rtcshared_export.h"

#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/layout/LayoutDescription.h"
#include "rtcbusiness/layout/LayoutXmlBuiltins.h"
#include "rtcbusiness/layout/LayoutXmlStyleConfig.h"

#include <list>
#include <map>
#include <memory>
#include <string>

namespace Zq::RRtc {

// The process-wide store of layout descriptions by layout key. This form
// answers from the built-in templates; the layout folder's files come with
// the layout engine.
class RTCSHARED_EXPORT LayoutXmlStore
{
public:
    static LayoutXmlStore *instance();

    // A copy of the description of the key (empty when none).
    LayoutDescription layout(int key);
    // Reads the style configuration; a file that cannot be read or parsed
    // leaves the store without styles. False when no style was loaded.
    bool loadStyles(const std::string &path);
    // A copy of the style records, empty when none are loaded.
    std::list<LayoutXmlStyleConfig::Style> styles() const;

    // The rect state of a rectangle nothing has set.
    int defaultRectState() const { return 5; }
    // The rect type of the magic layout configuration, which serves as the
    // default rectangle state; this store holds no such configuration, so
    // it answers the plain default.
    int maxCount() const { return defaultRectState(); }

private:
    LayoutXmlStore() = default;

    mutable Zq::RMutex m_lock;
    LayoutXmlBuiltins m_builtins;
    std::map<int, std::unique_ptr<LayoutDescription>> m_layouts ZQ_GUARDED_BY(m_lock);
    std::list<LayoutXmlStyleConfig::Style> m_styles ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq::RRtc
