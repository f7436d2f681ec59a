/*
 * Carries pictures from producer threads to the painter through three buffers that change places
 * by swapping. A delivery counts itself, fills the back buffer through deliver and copyPlanes (in
 * direct mode the widget gets the planes instead) and asks the widget for a repaint; frame() later
 * brings the pending picture to the front for upload. Locks are taken in the order m_writeLock,
 * then m_lock, and neither is held while the widget is called. After retire() deliveries are
 * dropped until revive().
 */
#include "render/ROpenglChannel.h"

#include "render/ROpenglBaseRenderWidget.h"

#include <QOpenGLTexture>
#include <QtGlobal>

#include <libyuv/scale.h>

#include <cmath>

namespace Zq {

// Scope guard that keeps busy() true until the delivering function returns, by whichever path. It
// has to be a count and not a flag because deliveries overlap and nest: renderFrame by pointer
// calls renderFrame by reference, which makes it 2 for a while. Each delivery declares it first,
// before the retired check and any lock, so it is also destroyed last.
class ROpenglChannel::Delivery
{
public:
    explicit Delivery(std::atomic<int> &count)
        : m_count(count)
    {
        m_count.fetch_add(1);
    }
    ~Delivery() { m_count.fetch_sub(1); }
    // A copy would subtract a second time for one addition, and busy() could turn false with a
    // delivery still running.
    Delivery(const Delivery &) = delete;
    Delivery &operator=(const Delivery &) = delete;

private:
    std::atomic<int> &m_count;
};

ROpenglChannel::ROpenglChannel(ROpenglBaseRenderWidget *widget, unsigned int streamId)
    : m_streamId(streamId)
    , m_widget(widget)
{
    // The widget makes its channels on the GUI thread.
    m_gui.attach();
}

ROpenglChannel::~ROpenglChannel()
{
    releaseTextures();
}

// Rounds the width up to a multiple of 16 and adds height in proportion, by an even amount: 1270 x
// 720 becomes 1280 x 726, since 10 * 720 / 1270 is 5.67, cut to 5 and then raised to 6. A width
// that is already a multiple of 16 leaves both sizes unchanged. The outputs are written only on
// success.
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

// Fills m_back in one of three ways: adopts the planes if the size stays and there is a keeper,
// copies them if the size stays without one, or scales them into a widened frame. After a non-zero
// result the back buffer must not be swapped out.
int ROpenglChannel::copyPlanes(const unsigned char *y, int strideY, const unsigned char *u,
                               int strideU, const unsigned char *v, int strideV, int width,
                               int height, bool widen, bool fullRange,
                               const std::shared_ptr<const void> *keeper)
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
    if (aw == width && ah == height && keeper && *keeper) {
        status = m_back.i420Frame().AdoptFrame(y, u, v, width, height, strideY, strideU, strideV,
                                               *keeper);
    } else if (aw == width && ah == height) {
        // The last row of a plane counts with its visible width only, since a source need not have
        // padding after it: stride 704, width 640 and height 480 give 704 * 479 + 640 = 337856
        // bytes.
        status = m_back.CreateFrame(strideY * (height - 1) + width, y, strideU * (ch - 1) + cw, u,
                                    strideV * (ch - 1) + cw, v, width, height, strideY, strideU,
                                    strideV);
    } else {
        const int acw = RI420VideoFrame::chromaSize(aw);
        // The planes must exist before the scaler writes to them, and the target strides are then
        // read back from the frame.
        status = m_back.CreateEmptyFrame(aw, ah, aw, acw, acw);
        if (status == 0) {
            status = libyuv::I420Scale(
                y, strideY, u, strideU, v, strideV, width, height,
                m_back.buffer(RRenderFrame::eYPlane), m_back.stride(RRenderFrame::eYPlane),
                m_back.buffer(RRenderFrame::eUPlane), m_back.stride(RRenderFrame::eUPlane),
                m_back.buffer(RRenderFrame::eVPlane), m_back.stride(RRenderFrame::eVPlane), aw, ah,
                libyuv::kFilterNone);
            status = status == 0 ? 0 : -1;
        }
    }
    // Set for each stored picture, because the buffer is reused and may have held one with the
    // other range.
    if (status == 0)
        m_back.i420Frame().setFullRange(fullRange);
    return status;
}

// Copies under m_writeLock alone and takes m_lock just for the swap, so the painter does not wait
// for a copy. If the copy fails, the pending picture stays as it was. If the channel is retired,
// the new picture stays unpublished in the back buffer and the result is still 0.
int ROpenglChannel::deliver(const unsigned char *y, int strideY, const unsigned char *u,
                            int strideU, const unsigned char *v, int strideV, int width, int height,
                            bool widen, bool fullRange, const std::shared_ptr<const void> *keeper)
{
    RMutexLocker write(m_writeLock);
    const int status =
        copyPlanes(y, strideY, u, strideU, v, strideV, width, height, widen, fullRange, keeper);
    if (status != 0)
        return status;
    {
        RMutexLocker guard(m_lock);
        if (!m_retired) {
            // The previous pending picture, if the painter never took it,
            // becomes the next back buffer: its memory is reused, its
            // picture dropped.
            m_pending.SwapFrame(&m_back);
            // The delivered size travels with its picture, since the buffer may hold a widened
            // one.
            m_pendingWidth = width;
            m_pendingHeight = height;
            m_pendingFresh = true;
        }
    }
    // The back buffer's picture is never shown: planes adopted there go back
    // to their owner now (the next delivery overwrites the buffer anyway).
    m_back.i420Frame().ReleaseAdopted();
    return 0;
}

ROpenglBaseRenderWidget *ROpenglChannel::widget()
{
    RMutexLocker guard(m_lock);
    return m_widget;
}

int ROpenglChannel::renderFrame(const unsigned char *y, const unsigned char *u,
                                const unsigned char *v, int width, int height)
{
    return present(y, u, v, width, height, nullptr);
}

int ROpenglChannel::renderKeptFrame(const unsigned char *y, const unsigned char *u,
                                    const unsigned char *v, int width, int height,
                                    const std::shared_ptr<const void> &keeper)
{
    return present(y, u, v, width, height, keeper ? &keeper : nullptr);
}

// Records arrival and size first, then stores the picture in the way the widget's flag asks for.
// So width() and height() may already give the new size while frame() still returns the previous
// picture; frameWidth() and frameHeight() change together with the picture. The result is 0 in
// every case, also when the picture was dropped.
int ROpenglChannel::present(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                            int width, int height, const std::shared_ptr<const void> *keeper)
{
    Delivery delivery(m_deliveries);
    ROpenglBaseRenderWidget *w = nullptr;
    {
        RMutexLocker guard(m_lock);
        if (m_retired)
            return 0;
        m_newFrame = true;
        // A size that cannot make a picture is recorded as none, so the
        // painter skips the channel rather than drawing from an empty frame.
        const bool usable = width > 0 && height > 0;
        m_width = usable ? width : 0;
        m_height = usable ? height : 0;
        // Copied out so that the widget is called without m_lock: during updateRender it may call
        // storePlanes, which takes both locks.
        w = m_widget;
    }
    // Without a widget the picture is still stored, widened, but nobody is asked to repaint.
    const ROpenglBaseRenderWidget::eRenderFlag flag =
        w ? w->renderFlag() : ROpenglBaseRenderWidget::eRenderScale;
    const int cw = RI420VideoFrame::chromaSize(width);
    if (flag == ROpenglBaseRenderWidget::eRenderScale) {
        if (deliver(y, width, u, cw, v, cw, width, height, true, false, keeper) != 0)
            qWarning("renderFrame createFrame fatal");
        if (w)
            w->slot_update(this);
    } else if (flag == ROpenglBaseRenderWidget::eRenderDirect) {
        if (w) {
            // The keeper is not passed on, so the widget has to copy what it needs before it
            // returns.
            w->updateRender(this, y, u, v, width, height);
            w->slot_update(this);
        }
    } else {
        deliver(y, width, u, cw, v, cw, width, height, false, false, keeper);
        if (w)
            w->slot_update(this);
    }
    return 0;
}

// Stores a widened copy whatever the widget's render flag is, and keeps the source's colour range.
// Unlike present, it records the size only after the copy has succeeded.
int ROpenglChannel::renderFrame(RRenderFrame &source)
{
    Delivery delivery(m_deliveries);
    {
        RMutexLocker guard(m_lock);
        if (m_retired || &source == &m_pending)
            return 0;
    }
    // A caller can get this buffer from frame() and pass it back; its picture is already the one
    // in front, so it is not delivered again.
    if (&source == &m_front)
        return 0;
    RI420VideoFrame &s = source.i420Frame();
    if (s.IsZeroSize())
        return 0;
    if (deliver(s.buffer(RI420VideoFrame::kYPlane), s.stride(RI420VideoFrame::kYPlane),
                s.buffer(RI420VideoFrame::kUPlane), s.stride(RI420VideoFrame::kUPlane),
                s.buffer(RI420VideoFrame::kVPlane), s.stride(RI420VideoFrame::kVPlane), s.width(),
                s.height(), true, s.fullRange()) != 0)
        return 0;
    ROpenglBaseRenderWidget *w = nullptr;
    {
        // The painter skips channels without a size, so every path records it.
        RMutexLocker guard(m_lock);
        // deliver also returns 0 for a channel retired during the copy; without this second check
        // the size that retire() cleared would be filled in again.
        if (m_retired)
            return 0;
        m_width = s.width();
        m_height = s.height();
        m_newFrame = true;
        w = m_widget;
    }
    if (w) {
        w->updateRender();
        w->slot_update(this);
    }
    return 0;
}

// The repaint at the end is requested even if the inner call stored nothing, as for an empty
// frame; after a successful copy the widget is therefore asked twice.
int ROpenglChannel::renderFrame(RRenderFrame *frame)
{
    Delivery delivery(m_deliveries);
    if (isRetired())
        return 0;
    if (frame)
        renderFrame(*frame);
    if (ROpenglBaseRenderWidget *w = widget())
        w->slot_update(this);
    return 0;
}

// Leaves width(), height() and hasNewFrame() alone and requests no repaint: in direct mode present
// records these before it calls updateRender and asks for the repaint after it.
int ROpenglChannel::storePlanes(const unsigned char *y, const unsigned char *u,
                                const unsigned char *v, int width, int height)
{
    Delivery delivery(m_deliveries);
    if (isRetired())
        return 0;
    const int cw = RI420VideoFrame::chromaSize(width);
    return deliver(y, width, u, cw, v, cw, width, height, false, false);
}

// Without a fresh pending picture the front buffer stays, so a repaint shows the same picture and
// needs no new upload. Otherwise the old front buffer becomes the pending one, and the next
// delivery takes it over as its back buffer.
void ROpenglChannel::latch()
{
    RMutexLocker guard(m_lock);
    if (!m_pendingFresh)
        return;
    m_front.SwapFrame(&m_pending);
    // The picture painted until now is not needed any more: planes it
    // adopted go back to their owner.
    m_pending.i420Frame().ReleaseAdopted();
    m_frontWidth = m_pendingWidth;
    m_frontHeight = m_pendingHeight;
    m_pendingFresh = false;
    m_frontFresh = true;
}

RRenderFrame *ROpenglChannel::frame()
{
    ZQ_RUN_ON(m_gui);
    latch();
    return &m_front;
}

int ROpenglChannel::frameWidth() const
{
    ZQ_RUN_ON(m_gui);
    return m_frontWidth;
}

int ROpenglChannel::frameHeight() const
{
    ZQ_RUN_ON(m_gui);
    return m_frontHeight;
}

bool ROpenglChannel::needsUpload() const
{
    ZQ_RUN_ON(m_gui);
    return m_frontFresh;
}

int ROpenglChannel::uploadCount() const
{
    ZQ_RUN_ON(m_gui);
    return m_uploads;
}

const ROpenglChannel::RTexture *ROpenglChannel::textures() const
{
    ZQ_RUN_ON(m_gui);
    return m_textures;
}

ROpenglChannel::RTexture *ROpenglChannel::textures()
{
    ZQ_RUN_ON(m_gui);
    return m_textures;
}

// Applies to the picture now in front; one still waiting in the pending buffer raises the flag
// again at the next frame().
void ROpenglChannel::markUploaded()
{
    ZQ_RUN_ON(m_gui);
    m_frontFresh = false;
    ++m_uploads;
}

int ROpenglChannel::init(RRenderRect rect)
{
    RMutexLocker guard(m_lock);
    m_rect = rect;
    m_pixelRect = QRect(rect.rect.x, rect.rect.y, rect.rect.width, rect.rect.height);
    m_initialised = true;
    return 0;
}

int ROpenglChannel::setRenderRect(const RRenderRect &rect)
{
    RMutexLocker guard(m_lock);
    m_rect = rect;
    m_pixelRect = QRect(rect.rect.x, rect.rect.y, rect.rect.width, rect.rect.height);
    return 0;
}

RRenderRect ROpenglChannel::renderRect()
{
    RMutexLocker guard(m_lock);
    return m_rect;
}

QRect ROpenglChannel::pixelRect()
{
    RMutexLocker guard(m_lock);
    return m_pixelRect;
}

int ROpenglChannel::width()
{
    RMutexLocker guard(m_lock);
    return m_width;
}

int ROpenglChannel::height()
{
    RMutexLocker guard(m_lock);
    return m_height;
}

// Independent of needsUpload(): a delivery raises this flag, and clearNewFrame() or retire()
// lowers it, not an upload.
bool ROpenglChannel::hasNewFrame()
{
    RMutexLocker guard(m_lock);
    return m_newFrame;
}

int ROpenglChannel::clearNewFrame()
{
    RMutexLocker guard(m_lock);
    m_newFrame = false;
    return 0;
}

std::int64_t ROpenglChannel::elapsed()
{
    RMutexLocker guard(m_lock);
    return m_timer.elapsed();
}

void ROpenglChannel::resetElapsed()
{
    RMutexLocker guard(m_lock);
    m_timer.reset();
}

bool ROpenglChannel::isFullRect()
{
    RMutexLocker guard(m_lock);
    return m_fullRect;
}

void ROpenglChannel::setFullRect(bool full)
{
    RMutexLocker guard(m_lock);
    m_fullRect = full;
}

// Creates only the textures that do not exist yet, so repeated calls are cheap. If one fails,
// those made before it are kept and the next call goes on from there.
bool ROpenglChannel::ensureTextures()
{
    ZQ_RUN_ON(m_gui);
    if (!widget())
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
    ZQ_RUN_ON(m_gui);
    for (RTexture &t : m_textures) {
        if (t.texture) {
            if (t.texture->isCreated())
                t.texture->destroy();
            delete t.texture;
        }
        // Also forgets the recorded storage size and format, which no longer describe a texture,
        // and lets a second call, such as the destructor's, find nothing to free.
        t = RTexture();
    }
    // New textures need the picture again.
    m_frontFresh = m_frontWidth > 0;
}

void ROpenglChannel::retire()
{
    // The widget retires a channel where it removes its stream, on the GUI
    // thread, and frees the textures there with its context current: the
    // painted picture is dropped by its own thread, the producers' buffers
    // under their locks. Waits for a copy under way; the pictures' buffers
    // go with `empty`.
    ZQ_RUN_ON(m_gui);
    // The same lock order as in deliver. A delivery waiting for m_writeLock finds m_retired set
    // when it comes to the swap and does not publish its picture.
    RMutexLocker write(m_writeLock);
    RMutexLocker guard(m_lock);
    m_retired = true;
    m_newFrame = false;
    m_width = 0;
    m_height = 0;
    m_pendingWidth = 0;
    m_pendingHeight = 0;
    m_pendingFresh = false;
    {
        RRenderFrame empty;
        m_back.SwapFrame(&empty);
    }
    {
        RRenderFrame empty;
        m_pending.SwapFrame(&empty);
    }
    {
        RRenderFrame empty;
        m_front.SwapFrame(&empty);
    }
    m_frontWidth = 0;
    m_frontHeight = 0;
    m_frontFresh = false;
    // Back to its initial value here, because revive() does not reset it.
    m_fullRect = true;
}

// The channel comes back empty: there is no picture until a producer delivers one, and the
// rectangles keep their old values until init() or setRenderRect(). Widget and flag change under
// one lock, so a delivery that finds the channel active also gets the new widget.
void ROpenglChannel::revive(ROpenglBaseRenderWidget *widget)
{
    ZQ_RUN_ON(m_gui);
    RMutexLocker guard(m_lock);
    m_widget = widget;
    m_retired = false;
    m_timer.reset();
}

// Only a snapshot: the state may change once the lock is released, which is why deliver checks
// again at the swap.
bool ROpenglChannel::isRetired()
{
    RMutexLocker guard(m_lock);
    return m_retired;
}

} // namespace Zq
