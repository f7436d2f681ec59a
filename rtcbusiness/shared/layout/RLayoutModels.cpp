#include "rtcbusiness/shared/layout/RLayoutModels.h"

#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/layout/LayoutXmlStore.h"
#include "rtcbusiness/shared/layout/RAutoCalculate.h"
#include "rtcbusiness/shared/layout/RListLayoutModel.h"
#include "rtcbusiness/shared/layout/RNewLectureCalculate.h"
#include "rtcbusiness/shared/layout/RRtcRectSelectBean.h"
#include "rtcbusiness/shared/layout/RVerticalCalculate.h"

namespace Zq::RRtc {

namespace {

bool isFixedStyle(int style)
{
    return (style >= 1 && style <= 10) || style == 13 || style == 16 || style == 26 ||
           style == 27 || style == 30;
}

void store(RRazUvodaCache *cache, Zq::eRtcMode mode, const std::list<RRtcRectSelectBean> &beans)
{
    if (cache)
        cache->initRectSelectBeans(mode, beans);
}

} // namespace

RAutoLayoutModel::RAutoLayoutModel(RRazUvodaCache *cache, const Zq::eRtcLayoutStyle &style)
    : RAbstractLayoutMode(cache, style)
{
    addCalculate(0, std::make_unique<RAutoCalculate>());
}

void RAutoLayoutModel::initSelectRectBean(Zq::eRtcMode mode)
{
    // The kept list's nodes are written over and exchanged with the table's
    // list of the mode, so that neither copies nor allocates for a layout of
    // about the same size. What comes back from the table may hold anything,
    // so each bean is written whole. The state of a rect type is looked up
    // once per run of equal types.
    std::list<RRtcRectSelectBean> &beans = beanScratch();
    auto next = beans.begin();
    int lastType = 0;
    Zq::eRtcRectState lastState = 0;
    bool known = false;
    for (const RRenderRect &r : renderRectList()) {
        if (!known || r.rectType() != lastType) {
            lastType = r.rectType();
            lastState = stateOfRectType(lastType);
            known = true;
        }
        if (next != beans.end())
            *next++ = RRtcRectSelectBean(r.rectId(), lastState, RTermSrcId(), false, -1);
        else
            beans.emplace_back(r.rectId(), lastState, RTermSrcId(), false, -1);
    }
    beans.erase(next, beans.end());
    if (cache())
        cache()->layoutTable()->exchangeRectSelectBeans(mode, beans);
}

RFixedLayoutModel::RFixedLayoutModel(RRazUvodaCache *cache, const Zq::eRtcLayoutStyle &style)
    : RAbstractLayoutMode(cache, style)
{
    addCalculate(0, std::make_unique<RFixedCalculate>(style));
}

void RFixedLayoutModel::initSelectRectBean(Zq::eRtcMode mode)
{
    rtraceLog(2, "RFixedLayoutModel::initSelectRectBean:mode:{0}", mode);
    store(cache(), mode, defaultBeans());
}

RNewLectureLayoutModel::RNewLectureLayoutModel(RRazUvodaCache *cache,
                                               const Zq::eRtcLayoutStyle &style)
    : RAbstractLayoutMode(cache, style)
{
    LayoutXmlStore *layouts = LayoutXmlStore::instance();
    if (!layouts->layout(style).isExtens) {
        addCalculate(0, std::make_unique<RNewLectureCalculate>(style));
        return;
    }
    for (const auto &definition : layouts->styles()) {
        if (definition.key != style)
            continue;
        for (const auto &sub : definition.items) {
            if (sub.key >= 1 && sub.key <= 25)
                addCalculate(sub.pri, std::make_unique<RFixedCalculate>(sub.key));
            else if (sub.key >= 101 && sub.key <= 1000)
                addCalculate(sub.pri, std::make_unique<RNewLectureCalculate>(sub.key));
            else if (sub.key == 2000)
                addCalculate(sub.pri, std::make_unique<RVerticalCalculate>());
            else if (sub.key == 0)
                addCalculate(sub.pri, std::make_unique<RAutoCalculate>());
        }
        break;
    }
}

void RNewLectureLayoutModel::initSelectRectBean(Zq::eRtcMode mode)
{
    std::list<RRtcRectSelectBean> beans = defaultBeans();
    if (beans.empty())
        return;
    // Big rectangles first, highest priority first; equal ones keep order.
    beans.sort([](const RRtcRectSelectBean &a, const RRtcRectSelectBean &b) {
        return a.priority() > b.priority();
    });
    store(cache(), mode, beans);
}

std::unique_ptr<RAbstractLayoutMode> createLayoutMode(RRazUvodaCache *cache,
                                                      Zq::eRtcLayoutStyle style)
{
    if (style == 0)
        return std::make_unique<RAutoLayoutModel>(cache, style);
    if (isFixedStyle(style))
        return std::make_unique<RFixedLayoutModel>(cache, style);
    if (style >= 101 && style <= 108)
        return std::make_unique<RNewLectureLayoutModel>(cache, style);
    if (style == 2000)
        return std::make_unique<RListLayoutModel>(-1, style);
    return nullptr;
}

} // namespace Zq::RRtc
