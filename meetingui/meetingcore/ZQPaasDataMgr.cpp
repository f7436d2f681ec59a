#include "meetingui/meetingcore/ZQPaasDataMgr.h"

namespace Zq::RDaveVOPresenter {
ZQPaasDataMgr::~ZQPaasDataMgr() = default;
} // namespace Zq::RDaveVOPresenter
