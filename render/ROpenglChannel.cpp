#include "render/ROpenglChannel.h"

#include "platform/corelib/RCriticalSectionScoped.h"
#include "render/ROpenglBaseRenderWidget.h"

#include <QOpenGLTexture>
#include <QtGlobal>

#include <libyuv/scale.h>

#include <cmath>

namespace Zq {

ROpenglChannel::ROpenglChannel(ROpenglBaseRenderWidget *widget, RCriticalSectionWrapper *lock,
                               unsigned int streamId)
    : m_lock(lock)
    , m_streamId(streamId)
    , m_widget(widget)
{}

ROpenglChannel::~ROpenglChannel()
{
    RCriticalSectionScoped guard(m_lock);
    releaseTextures();
}

bool ROpenglChannel::widenedSize(int width, int height, int *alignedWidth, int *alignedHeight)
{
    if (width <= 0 || height <= 0)
        return false;
    const int aligned = (width + 15) / 16 * 16;
    int extra = static_cast<int>((aligned - width) * (static_cast<double>(height) / width));
    extra = (extra + 1) / 2 * 2;
    *alignedWidth = aligned;
    *alignedHeight = height + extra;
    return true;
}

int ROpenglChannel::copyPlanes(const unsigned char *y, int strideY, const unsigned char *u,
                               int strideU, const unsigned char *v, int strideV, int width,
                               int height, bool widen, bool fullRange)
{
    if (!y || !u || !v || width <= 0 || height <= 0)
        return -1;
    int aw = width;
    int ah = height;
    if (widen && !widenedSize(width, height, &aw, &ah))
        return -1;
    const int ch = RI420VideoFrame::chromaSize(height);
    const int cw = RI420VideoFrame::chromaSize(width);
    int status;
    if (aw == width && ah == height) {
        status = m_frame.CreateFrame(strideY * (height - 1) + width, y, strideU * (ch - 1) + cw, u,
                                     strideV * (ch - 1) + cw, v, width, height, strideY, strideU,
                                     strideV);
    } else {
        const int acw = RI420VideoFrame::chromaSize(aw);
        status = m_frame.CreateEmptyFrame(aw, ah, aw, acw, acw);
        if (status == 0) {
            status = libyuv::I420Scale(
                y, strideY, u, strideU, v, strideV, width, height,
                m_frame.buffer(RRenderFrame::eYPlane), m_frame.stride(RRenderFrame::eYPlane),
                m_frame.buffer(RRenderFrame::eUPlane), m_frame.stride(RRenderFrame::eUPlane),
                m_frame.buffer(RRenderFrame::eVPlane), m_frame.stride(RRenderFrame::eVPlane), aw,
                ah, libyuv::kFilterNone);
            status = status == 0 ? 0 : -1;
        }
    }
    if (status == 0)
        m_frame.i420Frame().setFullRange(fullRange);
    return status;
}

int ROpenglChannel::renderFrame(const unsigned char *y, const unsigned char *u,
                                const unsigned char *v, int width, int height)
{
    RCriticalSectionScoped guard(m_lock);
    if (m_retired)
        return 0;
    m_newFrame = true;
    // A size that cannot make a picture is recorded as none, so the painter
    // skips the channel rather than drawing from an empty frame.
    const bool usable = width > 0 && height > 0;
    m_width = usable ? width : 0;
    m_height = usable ? height : 0;
    const ROpenglBaseRenderWidget::eRenderFlag flag =
        m_widget ? m_widget->renderFlag() : ROpenglBaseRenderWidget::eRenderScale;
    const int cw = RI420VideoFrame::chromaSize(width);
    if (flag == ROpenglBaseRenderWidget::eRenderScale) {
        if (copyPlanes(y, width, u, cw, v, cw, width, height, true, false) != 0)
            qWarning("renderFrame createFrame fatal");
        if (m_widget)
            m_widget->slot_update(this);
    } else if (flag == ROpenglBaseRenderWidget::eRenderDirect) {
        if (m_widget) {
            m_widget->updateRender(this, y, u, v, width, height);
            m_widget->slot_update(this);
        }
    } else {
        copyPlanes(y, width, u, cw, v, cw, width, height, false, false);
        if (m_widget)
            m_widget->slot_update(this);
    }
    return 0;
}

int ROpenglChannel::renderFrame(RRenderFrame &source)
{
    RCriticalSectionScoped guard(m_lock);
    if (m_retired || &source == &m_frame)
        return 0;
    RI420VideoFrame &s = source.i420Frame();
    if (s.IsZeroSize())
        return 0;
    if (copyPlanes(s.buffer(RI420VideoFrame::kYPlane), s.stride(RI420VideoFrame::kYPlane),
                   s.buffer(RI420VideoFrame::kUPlane), s.stride(RI420VideoFrame::kUPlane),
                   s.buffer(RI420VideoFrame::kVPlane), s.stride(RI420VideoFrame::kVPlane),
                   s.width(), s.height(), true, s.fullRange()) != 0)
        return 0;
    // The painter skips channels without a size, so every path records it.
    m_width = s.width();
    m_height = s.height();
    m_newFrame = true;
    if (m_widget) {
        m_widget->updateRender();
        m_widget->slot_update(this);
    }
    return 0;
}

int ROpenglChannel::renderFrame(RRenderFrame *frame)
{
    RCriticalSectionScoped guard(m_lock);
    if (m_retired)
        return 0;
    if (frame)
        renderFrame(*frame);
    if (m_widget)
        m_widget->slot_update(this);
    return 0;
}

int ROpenglChannel::storePlanes(const unsigned char *y, const unsigned char *u,
                                const unsigned char *v, int width, int height)
{
    RCriticalSectionScoped guard(m_lock);
    if (m_retired)
        return 0;
    const int cw = RI420VideoFrame::chromaSize(width);
    return copyPlanes(y, width, u, cw, v, cw, width, height, false, false);
}

int ROpenglChannel::init(RRenderRect rect)
{
    RCriticalSectionScoped guard(m_lock);
    setRenderRect(rect);
    m_initialised = true;
    return 0;
}

int ROpenglChannel::setRenderRect(const RRenderRect &rect)
{
    RCriticalSectionScoped guard(m_lock);
    m_rect = rect;
    m_pixelRect = QRect(rect.rect.x, rect.rect.y, rect.rect.width, rect.rect.height);
    return 0;
}

RRenderRect ROpenglChannel::renderRect()
{
    RCriticalSectionScoped guard(m_lock);
    return m_rect;
}

QRect ROpenglChannel::pixelRect()
{
    RCriticalSectionScoped guard(m_lock);
    return m_pixelRect;
}

RRenderFrame *ROpenglChannel::frame()
{
    RCriticalSectionScoped guard(m_lock);
    return &m_frame;
}

int ROpenglChannel::width()
{
    RCriticalSectionScoped guard(m_lock);
    return m_width;
}

int ROpenglChannel::height()
{
    RCriticalSectionScoped guard(m_lock);
    return m_height;
}

bool ROpenglChannel::hasNewFrame()
{
    RCriticalSectionScoped guard(m_lock);
    return m_newFrame;
}

int ROpenglChannel::clearNewFrame()
{
    RCriticalSectionScoped guard(m_lock);
    m_newFrame = false;
    return 0;
}

std::int64_t ROpenglChannel::elapsed()
{
    RCriticalSectionScoped guard(m_lock);
    return m_timer.elapsed();
}

void ROpenglChannel::resetElapsed()
{
    RCriticalSectionScoped guard(m_lock);
    m_timer.reset();
}

bool ROpenglChannel::isFullRect()
{
    RCriticalSectionScoped guard(m_lock);
    return m_fullRect;
}

void ROpenglChannel::setFullRect(bool full)
{
    RCriticalSectionScoped guard(m_lock);
    m_fullRect = full;
}

bool ROpenglChannel::ensureTextures()
{
    RCriticalSectionScoped guard(m_lock);
    if (!m_widget)
        return false;
    for (RTexture &t : m_textures) {
        if (t.texture && t.texture->isCreated())
            continue;
        if (!t.texture)
            t.texture = new QOpenGLTexture(QOpenGLTexture::Target2D);
        if (!t.texture->create())
            return false;
        t.textureId = t.texture->textureId();
    }
    return true;
}

void ROpenglChannel::releaseTextures()
{
    RCriticalSectionScoped guard(m_lock);
    for (RTexture &t : m_textures) {
        if (t.texture) {
            if (t.texture->isCreated())
                t.texture->destroy();
            delete t.texture;
        }
        t = RTexture();
    }
}

void ROpenglChannel::retire()
{
    RCriticalSectionScoped guard(m_lock);
    m_retired = true;
    m_newFrame = false;
    m_width = 0;
    m_height = 0;
    RRenderFrame empty;
    m_frame.SwapFrame(&empty); // the picture's buffers go with `empty`
    m_fullRect = true;
}

void ROpenglChannel::revive(ROpenglBaseRenderWidget *widget)
{
    RCriticalSectionScoped guard(m_lock);
    m_widget = widget;
    m_retired = false;
    m_timer.reset();
}

bool ROpenglChannel::isRetired()
{
    RCriticalSectionScoped guard(m_lock);
    return m_retired;
}

} // namespace Zq
