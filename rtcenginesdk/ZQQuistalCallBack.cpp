/*
 * Describes each captured screen picture in a format record and hands both to the SDK object.
 */
#include "rtcenginesdk/ZQQuistalCallBack.h"

#include "rtcenginesdk/ZentrolImp.h"

namespace VimoroRtc {

namespace {
// The pixel-format code of the capture's 32-bit pixels.
constexpr int32_t kScreenPixels = 5;
} // namespace

int ZQQuistalCallBack::onFrame(void *data, int width, int height, int size)
{
    if (!m_owner)
        return -1;
    RudvaneDataMgr *state = m_owner->dataMgr();
    // 1 tells a frame dropped in favour of the external source from the -1 of a missing owner.
    if (state && state->externalScreenSource)
        return 1;
    ZQMediaFormat format;
    format.kind = kZQMediaScreen;
    format.format = kScreenPixels;
    format.width = width;
    format.height = height;
    format.length = size;
    return m_owner->putScreenFrame(static_cast<uint8_t *>(data), size, &format);
}

} // namespace VimoroRtc
