#pragma once

#include "rtcshared_export.h"

#include "rtcbusiness/shared/layout/LayoutDescription.h"
#include "rtcbusiness/shared/layout/RAbstractLayoutCalculate.h"
#include "rtcbusiness/shared/layout/RRtcLayoutTypes.h"
#include "rtcbusiness/shared/layout/RRtcPageBean.h"
#include "rtcbusiness/shared/layout/RRtcRectSelectBean.h"

#include <list>
#include <map>
#include <memory>
#include <optional>

namespace Zq::RRtc {

class RRazUvodaCache;

// The layout of one display mode: its calculators by key (0 the main one),
// owned by the mode, merged into one numbered render list, with the paging
// through the conference's terminals. A mode is owned by its mode manager
// and used only under that manager's lock, as its calculators are.
class RTCSHARED_EXPORT RAbstractLayoutMode
{
public:
    RAbstractLayoutMode(Zq::eRtcMode mode, Zq::eRtcLayoutStyle style)
        : m_mode(mode)
        , m_style(style)
    {}
    RAbstractLayoutMode(RRazUvodaCache *cache, Zq::eRtcLayoutStyle style)
        : m_style(style)
        , m_cache(cache)
    {}
    RAbstractLayoutMode(const RAbstractLayoutMode &) = delete;
    RAbstractLayoutMode &operator=(const RAbstractLayoutMode &) = delete;
    virtual ~RAbstractLayoutMode();

    Zq::eRtcMode displayMode() const { return m_mode; }
    Zq::eRtcLayoutStyle layoutStyle() const { return m_style; }
    RRazUvodaCache *cache() const { return m_cache; }

    virtual int setGeometry(const RRect &area, int key);
    virtual int setItemCount(const int &count, int key);
    virtual int setItemAndGemotry(const int &count, RRect area, int key);
    virtual int rectCount(int key) const;
    virtual int maxItemCount(int key) const;
    virtual int fixedCount(int key) const;
    virtual void setItemMinimumSize(int key, RSize size);
    virtual RRect geometry(int key) const;
    // The calculator's rectangles; the list of a lecture layout numbered on
    // from the main calculator's.
    virtual std::list<RRenderRect> itemRects(int key) const;
    // Everything the mode renders, numbered from 0 in calculator order. Made
    // once per change of the mode's calculators (through the setters here)
    // and kept: the reference holds until the next change.
    const std::list<RRenderRect> &renderRectList() const;
    // The length of the render list.
    int renderRectCount() const;
    // The number of terminals the pages count, as a caller that lays out
    // several modes in one go read it once for all (none: read from the
    // cache each time, as without the call).
    void setPagingTerminals(std::optional<int> count) { m_pagingTerminals = count; }
    virtual bool isItemChanged(int key);
    // Whether setItemAndGemotry(count, area, key) with any count, then
    // isItemChanged(key), would change no rectangle of the key's calculator
    // and answer false: all it would do is the page step (layOutPageOnly).
    bool settledAt(int key, const RRect &area) const
    {
        const RAbstractLayoutCalculate *c = calculate(key);
        return !c || c->settledAt(area);
    }
    // What setItemAndGemotry does for every key of an object settled on
    // their areas: the page worked out again for the paged terminals
    // (setPagingTerminals). Once is enough: the page step gives the same
    // whatever the key, and nothing more when repeated.
    void layOutPageOnly()
    {
        for (const auto &entry : m_calculates)
            if (entry.second) {
                updatePage(entry.first);
                return;
            }
    }
    // Stores the display mode's first rectangle selections in the cache;
    // the base has none.
    virtual void initSelectRectBean(Zq::eRtcMode) {}
    virtual void setFirstIndex(int index, bool) { m_firstIndex = index; }
    virtual int firstIndex() const { return m_firstIndex; }
    virtual void updatePage(int key);
    virtual RRtcPageBean pageBean() const;
    // 0 when paged, -1 when impossible.
    virtual int previousPage();
    virtual int nextPage();
    virtual bool takePageChanged();
    virtual bool takeFirstIndexChanged();
    virtual std::list<BigRectEntry> bigRects() const;
    // The state of the description item with that index; the default state
    // when none has it.
    virtual int stateOfRect(int rectId) const;
    virtual int stateOfRectType(int rectType) const;

    // Registers a calculator under the key, replacing an earlier one.
    void addCalculate(int key, std::unique_ptr<RAbstractLayoutCalculate> calculate)
    {
        m_calculates[key] = std::move(calculate);
        m_renderRectsValid = false;
        m_keys.clear();
        for (const auto &entry : m_calculates)
            m_keys.push_back(entry.first);
    }
    RAbstractLayoutCalculate *calculate(int key) const
    {
        const auto it = m_calculates.find(key);
        return it == m_calculates.end() ? nullptr : it->second.get();
    }
    int layoutSize() const { return static_cast<int>(m_calculates.size()); }
    int calculateCount() const { return layoutSize(); }
    // The lowest key, -1 without calculators.
    int firstIndexKey() const { return m_calculates.empty() ? -1 : m_calculates.begin()->first; }
    int firstCalculateKey() const { return firstIndexKey(); }
    // The calculators' keys in order, kept as the calculators are added (a
    // pass asks for them several times per mode).
    const std::list<int> &calculateKeys() const { return m_keys; }

protected:
    // Beans of the render list: big rectangles with their entry's state and
    // priority, every other one with the state of its type.
    std::list<RRtcRectSelectBean> defaultBeans() const;
    // The number of terminals that can be shown (0 without cache).
    int pagingTerminals() const;
    // The description of the mode's style, read from the store once: the
    // store's descriptions do not change once made.
    const LayoutDescription &description() const;
    // The beans list the models fill and hand to the cache, kept so that its
    // nodes serve the next call.
    std::list<RRtcRectSelectBean> &beanScratch() { return m_beanScratch; }

private:
    const Zq::eRtcMode m_mode = -1;
    const Zq::eRtcLayoutStyle m_style;
    RRazUvodaCache *const m_cache = nullptr;
    std::map<int, std::unique_ptr<RAbstractLayoutCalculate>> m_calculates;
    std::list<int> m_keys;
    int m_firstIndex = 0;
    std::optional<int> m_pagingTerminals;
    int m_pageCount = 0;
    int m_pageIndex = 0;
    bool m_pageChanged = false;
    bool m_firstIndexChanged = false;
    // What renderRectList answers, and whether it still holds; both only
    // caches of the calculators' state, so const readers fill them.
    mutable std::list<RRenderRect> m_renderRects;
    mutable bool m_renderRectsValid = false;
    mutable std::unique_ptr<LayoutDescription> m_description;
    std::list<RRtcRectSelectBean> m_beanScratch;
};

} // namespace Zq::RRtc
