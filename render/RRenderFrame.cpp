#include "render/RRenderFrame.h"

namespace Zq {

RRenderFrame::RRenderFrame() = default;

RRenderFrame::~RRenderFrame()
{
    m_rendered = false;
}

unsigned int RRenderFrame::width()
{
    return static_cast<unsigned int>(m_frame.width());
}

unsigned int RRenderFrame::height()
{
    return static_cast<unsigned int>(m_frame.height());
}

unsigned char *RRenderFrame::buffer(ePlaneType plane)
{
    return m_frame.buffer(static_cast<RI420VideoFrame::PlaneType>(plane));
}

RRenderFrame::eVideoType RRenderFrame::type()
{
    return eVideoI420;
}

bool RRenderFrame::isRendered()
{
    return m_rendered;
}

void RRenderFrame::setRendered(bool rendered)
{
    m_rendered = rendered;
}

int RRenderFrame::CopyFrame(RRenderFrame &other)
{
    return m_frame.CopyFrame(other.m_frame);
}

int RRenderFrame::SwapFrame(RRenderFrame *other)
{
    if (!other)
        return 0;
    setRendered(other->isRendered());
    m_frame.SwapFrame(&other->m_frame);
    return 0;
}

int RRenderFrame::CreateEmptyFrame(int width, int height, int strideY, int strideU, int strideV)
{
    return m_frame.CreateEmptyFrame(width, height, strideY, strideU, strideV);
}

int RRenderFrame::CreateFrame(int sizeY, const unsigned char *y, int sizeU, const unsigned char *u,
                              int sizeV, const unsigned char *v, int width, int height, int strideY,
                              int strideU, int strideV)
{
    return m_frame.CreateFrame(sizeY, y, sizeU, u, sizeV, v, width, height, strideY, strideU,
                               strideV);
}

RI420VideoFrame &RRenderFrame::i420Frame()
{
    return m_frame;
}

int RRenderFrame::CreatePackedFrame(const unsigned char *y, const unsigned char *u,
                                    const unsigned char *v, int width, int height)
{
    if (width <= 0 || height <= 0)
        return -1;
    const int cw = RI420VideoFrame::chromaSize(width);
    const int ch = RI420VideoFrame::chromaSize(height);
    return m_frame.CreateFrame(width * height, y, cw * ch, u, cw * ch, v, width, height, width, cw,
                               cw);
}

int RRenderFrame::stride(ePlaneType plane) const
{
    return m_frame.stride(static_cast<RI420VideoFrame::PlaneType>(plane));
}

} // namespace Zq
