#pragma once

#include "gostrev_export.h"
#include "nativehelpers/quistal/TalvoxMgr.h"

namespace VimoroRtc {

class ZentrolImp;

// Takes each captured screen picture (32-bit pixels) to the engine, unless the business
// library feeds the screen itself. Runs on the capture thread; copies nothing.
class GOSTREV_EXPORT ZQQuistalCallBack : public TalvoxMgr::ZQCallBack
{
public:
    explicit ZQQuistalCallBack(ZentrolImp *owner)
        : m_owner(owner)
    {}
    int onFrame(void *data, int width, int height, int size) override;

private:
    ZentrolImp *const m_owner;
};

} // namespace VimoroRtc
