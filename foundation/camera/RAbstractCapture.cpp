#include "foundation/camera/RAbstractCapture.h"

namespace Zq {

RCaptureDataCallback::~RCaptureDataCallback() = default;
RCaptureFeedBack::~RCaptureFeedBack() = default;
RAbstractCapture::~RAbstractCapture() = default;

} // namespace Zq
