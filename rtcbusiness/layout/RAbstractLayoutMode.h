#pragma once

#include "rtcshared_export.h"

#include "rtcbusiness/layout/RAbstractLayoutCalculate.h"
#include "rtcbusiness/layout/RRtcLayoutTypes.h"

#include <list>
#include <map>
#include <memory>

namespace Zq::RRtc {

// The layout of one display mode: one calculator per screen index (the
// calculator key), owned by the mode. This is the part the list layout mode
// stands on; the mode managers' paging and binding come with the layout
// engine. A mode is owned by its mode manager and used only under that
// manager's lock, as its calculators are.
class RTCSHARED_EXPORT RAbstractLayoutMode
{
public:
    RAbstractLayoutMode(Zq::eRtcMode mode, Zq::eRtcLayoutStyle style)
        : m_mode(mode)
        , m_style(style)
    {}
    RAbstractLayoutMode(const RAbstractLayoutMode &) = delete;
    RAbstractLayoutMode &operator=(const RAbstractLayoutMode &) = delete;
    virtual ~RAbstractLayoutMode() = default;

    Zq::eRtcMode displayMode() const { return m_mode; }
    Zq::eRtcLayoutStyle layoutStyle() const { return m_style; }
    // Registers a calculator under the key, replacing an earlier one.
    void addCalculate(int key, std::unique_ptr<RAbstractLayoutCalculate> calculate)
    {
        m_calculates[key] = std::move(calculate);
    }
    RAbstractLayoutCalculate *calculate(int key) const
    {
        const auto it = m_calculates.find(key);
        return it == m_calculates.end() ? nullptr : it->second.get();
    }
    int layoutSize() const { return static_cast<int>(m_calculates.size()); }
    // The lowest key, -1 without calculators.
    int firstIndex() const { return m_calculates.empty() ? -1 : m_calculates.begin()->first; }
    std::list<int> calculateKeys() const
    {
        std::list<int> keys;
        for (const auto &[key, calc] : m_calculates)
            keys.push_back(key);
        return keys;
    }

private:
    const Zq::eRtcMode m_mode;
    const Zq::eRtcLayoutStyle m_style;
    std::map<int, std::unique_ptr<RAbstractLayoutCalculate>> m_calculates;
};

} // namespace Zq::RRtc
