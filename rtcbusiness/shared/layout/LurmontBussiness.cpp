/*
 * Turns layout styles and pixel sizes into the rectangles of the JSON answers. keyOfStyle() maps a
 * style to a calculator key where needed, then appendRects() sets the geometry and converts what
 * the calculator gives. The default layout uses one kept calculator under the lock, while the
 * other answers build their own on the stack. The screen list is shared too, and is read and
 * replaced under the same lock.
 */
#include "rtcbusiness/shared/layout/LurmontBussiness.h"

#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/hub/RRtcJsonAdapter.h"
#include "rtcbusiness/shared/layout/LayoutXmlStore.h"

namespace Zq::RRtc {

LurmontBussiness::LurmontBussiness(RRtcBusinessConfig config)
    : RRtcBusiness(config)
{
    Zq::RMutexLocker hold(m_lock);
    m_calculate = std::make_unique<RFixedCalculate>(5);
    m_screens = LayoutXmlStore::instance()->screenLayouts();
}

LurmontBussiness::~LurmontBussiness() = default;

void LurmontBussiness::setScreenLayouts(const std::list<RRtcScreenLayoutBean> &screens)
{
    Zq::RMutexLocker hold(m_lock);
    m_screens = screens;
}

int LurmontBussiness::keyOfStyle(int style, bool changeLayout)
{
    if (style == 0)
        return 1;
    if (changeLayout && style == 5) {
        // Without the change layout's own file the screen keeps the plain
        // five-window layout instead of showing nothing.
        if (LayoutXmlStore::instance()->layout(1001).items.empty()) {
            rtraceLog(3, "LurmontBussiness: no layout 1001, using 5");
            return 5;
        }
        return 1001;
    }
    return style;
}

int LurmontBussiness::appendRects(RFixedCalculate &calc, int width, int height,
                                  slothjson::Lurmont_t &layout)
{
    calc.setGeometry({0, 0, width, height});
    int appended = 0;
    for (const RRenderRect &r : calc.itemRects()) {
        slothjson::LurmontRect_t rect;
        Zq::RRtcJsonAdapterV2::structToJsonStruct(r, rect);
        layout.rects.push_back(rect);
        ++appended;
    }
    return appended;
}

slothjson::Lurmont_t LurmontBussiness::getDefaultLayout(slothjson::RMessage_t *)
{
    slothjson::Lurmont_t layout;
    Zq::RMutexLocker hold(m_lock);
    // appendRects() changes the geometry of the shared calculator before reading it, so both steps
    // must stay under one lock.
    if (appendRects(*m_calculate, 460, 280, layout) > 0)
        layout.layoutstyle = m_calculate->layoutKey();
    return layout;
}

slothjson::Lurmonts_t LurmontBussiness::getLayouts(const slothjson::Lurmonts_t &request)
{
    // Copied so that the lock is not held while the layouts are calculated; setScreenLayouts() may
    // replace the list meanwhile.
    std::list<RRtcScreenLayoutBean> screens;
    {
        Zq::RMutexLocker hold(m_lock);
        screens = m_screens;
    }
    slothjson::Lurmonts_t answer;
    // Configured screens win over the request even when all of them are hidden: the answer is then
    // empty.
    if (!screens.empty()) {
        for (const RRtcScreenLayoutBean &screen : screens) {
            if (screen.isHidden())
                continue;
            const int key = keyOfStyle(screen.style(), true);
            RFixedCalculate calc(key);
            slothjson::Lurmont_t layout;
            // Style 0 is laid out with key 1 but answered as 0, while style 5 laid out with key
            // 1001 is answered as 1001.
            if (appendRects(calc, screen.rect().width(), screen.rect().height(), layout) > 0)
                layout.layoutstyle = key == 1001 ? 1001 : screen.style();
            answer.layouts.push_back(layout);
        }
        return answer;
    }
    for (const slothjson::Lurmont_t &asked : request.layouts) {
        RFixedCalculate calc(keyOfStyle(asked.layoutstyle, false));
        slothjson::Lurmont_t layout;
        if (appendRects(calc, asked.geo.size.w, asked.geo.size.h, layout) > 0)
            layout.layoutstyle = asked.layoutstyle;
        answer.layouts.push_back(layout);
    }
    return answer;
}

slothjson::Lurmont_t LurmontBussiness::getLayout(const slothjson::Lurmont_t &asked)
{
    // Starting from a copy keeps the asked style and geometry even when no rectangle results; new
    // rectangles go after those already in it.
    slothjson::Lurmont_t layout = asked;
    RFixedCalculate calc(keyOfStyle(asked.layoutstyle, false));
    appendRects(calc, asked.geo.size.w, asked.geo.size.h, layout);
    return layout;
}

} // namespace Zq::RRtc
