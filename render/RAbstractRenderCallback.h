#pragma once

#include "dorvash_export.h"

#include <memory>

namespace Zq {

class RRenderFrame;

// The frame sink of one stream, handed out by a render target and called by
// the stream's producer on its own thread. The target owns its sinks.
class DORVASH_EXPORT RAbstractRenderCallback
{
public:
    // A frame to show; a null frame only asks for a repaint.
    virtual int renderFrame(RRenderFrame *frame) = 0;
    // Tightly packed I420 planes (strides width and ceil(width/2)).
    virtual int renderFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                            int width, int height) = 0;
    virtual int renderFrame(RRenderFrame &frame) = 0;
    // Tightly packed I420 planes that `keeper` keeps valid and unchanged for
    // as long as a copy of it is held, on any thread: a sink may show them
    // without a copy, holding the keeper until it no longer reads them. A
    // sink that does not hold planes copies them as renderFrame does.
    virtual int renderKeptFrame(const unsigned char *y, const unsigned char *u,
                                const unsigned char *v, int width, int height,
                                const std::shared_ptr<const void> &keeper)
    {
        (void)keeper;
        return renderFrame(y, u, v, width, height);
    }

protected:
    virtual ~RAbstractRenderCallback() = default;
};

} // namespace Zq
