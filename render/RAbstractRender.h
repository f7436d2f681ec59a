#pragma once

#include "render/RRenderConfiguration.h"
#include "render/RRenderRect.h"
#include "render/RenderItem.h"

#include <string>

#include "dorvash_export.h"

namespace Zq {

class RAbstractRenderCallback;
class RAbstractVideoBuffer;

// A render target that shows several streams, each in its own rectangle.
// Integer results: 0 success, -1 failure or not supported.
class DORVASH_EXPORT RAbstractRender
{
public:
    RAbstractRender() = default;
    RAbstractRender(const RAbstractRender &) = default;
    RAbstractRender &operator=(const RAbstractRender &) = default;
    // Virtual, so that a target held through this interface can be deleted.
    virtual ~RAbstractRender() = default;

    virtual int init() = 0;
    virtual int setConfiguration(const RRenderConfiguration &configuration) = 0;
    // The sink for the stream; the target owns it until the stream is deleted.
    virtual RAbstractRenderCallback *
    addIncomingRenderStream(unsigned int streamId, unsigned int zOrder, RRenderRect rect) = 0;
    virtual int updateIncomingRenderRect(unsigned int streamId, const RRenderRect &rect) = 0;
    virtual int deleteIncomingRenderStream(unsigned int streamId) = 0;
    virtual int setStopIncomingRenderStream(unsigned int streamId, bool stop);
    virtual int startRender() = 0;
    virtual int stopRender() = 0;
    virtual int renderSizeChanged(int width, int height) = 0;
    virtual int changeWindow(void *window) = 0;
    virtual void updateVideoBuffer(RAbstractVideoBuffer *buffer) = 0;
    virtual int changeSelectShowType(int type) = 0;
    virtual void updateLayoutStyle(int style);
    virtual int updateStreamState(unsigned int streamId, RenderItem::eType type,
                                  const RenderItem &item);
    virtual int updateFont(const std::string &font);

    int layoutStyle() const { return m_layoutStyle; }

protected:
    int m_layoutStyle = 0;
};

} // namespace Zq
