#include "rtcbusiness/shared/layout/RListLayoutModel.h"

#include "rtcbusiness/shared/layout/LayoutXmlStore.h"
#include "rtcbusiness/shared/layout/RVerticalCalculate.h"

namespace Zq::RRtc {

RListLayoutModel::RListLayoutModel(Zq::eRtcMode mode, Zq::eRtcLayoutStyle key)
    : RAbstractLayoutMode(mode, key)
{
    bool matched = false;
    for (const auto &style : LayoutXmlStore::instance()->styles()) {
        for (const auto &item : style.items) {
            if (item.key == key) {
                addCalculate(item.pri, std::make_unique<RVerticalCalculate>());
                matched = true;
                break;
            }
        }
    }
    if (!matched)
        addCalculate(0, std::make_unique<RVerticalCalculate>());
}

} // namespace Zq::RRtc
