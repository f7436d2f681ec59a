#pragma once

#include "render/RI420VideoFrame.h"

#include "dorvash_export.h"

namespace Zq {

// One I420 picture as the render library and its users pass it around: the
// plane store plus a "rendered" mark for the users of the type. No lock: the
// owner serialises access (a render channel holds its widget's lock).
class DORVASH_EXPORT RRenderFrame
{
public:
    enum ePlaneType : int { eYPlane = 0, eUPlane = 1, eVPlane = 2 };
    enum eVideoType { eVideoI420 = 0 };

    RRenderFrame();
    virtual ~RRenderFrame();
    RRenderFrame(const RRenderFrame &) = delete;
    RRenderFrame &operator=(const RRenderFrame &) = delete;

    virtual unsigned int width();
    virtual unsigned int height();
    virtual unsigned char *buffer(ePlaneType plane);
    virtual eVideoType type();
    virtual bool isRendered();
    virtual void setRendered(bool rendered);
    // Deep copy of the other frame's picture; the rendered mark is not copied.
    virtual int CopyFrame(RRenderFrame &other);
    // Takes over the other frame's mark, then swaps the pictures. Returns 0.
    virtual int SwapFrame(RRenderFrame *other);
    virtual int CreateEmptyFrame(int width, int height, int strideY, int strideU, int strideV);
    virtual int CreateFrame(int sizeY, const unsigned char *y, int sizeU, const unsigned char *u,
                            int sizeV, const unsigned char *v, int width, int height, int strideY,
                            int strideU, int strideV);
    virtual RI420VideoFrame &i420Frame();

    // Copies a tightly packed picture (strides width and ceil(width/2)).
    int CreatePackedFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                          int width, int height);
    int stride(ePlaneType plane) const;

private:
    RI420VideoFrame m_frame;
    bool m_rendered = false;
};

} // namespace Zq
