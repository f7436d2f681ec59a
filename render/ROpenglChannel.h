#pragma once

#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "platform/corelib/RThreadChecker.h"
#include "platform/corelib/RTimer.h"
#include "render/RAbstractRenderCallback.h"
#include "render/RRenderFrame.h"
#include "render/RRenderRect.h"

#include <QRect>
#include <qopengl.h>

#include <atomic>
#include <cstdint>
#include <memory>

#include "dorvash_export.h"

class QOpenGLTexture;

namespace Zq {

class ROpenglBaseRenderWidget;

// The frame sink of one stream of an OpenGL render widget. Producers call it
// on their own threads; the widget paints it on the GUI thread, the thread
// that makes the channel (m_gui), which alone also retires and revives it.
//
// Buffers: a producer copies a picture into the channel's back buffer (under
// m_writeLock, which only the producers of this channel take), or for a
// picture with a keeper only points it at the producer's planes and holds
// the keeper (renderKeptFrame), then swaps it with the pending buffer under
// m_lock, which is held only for swaps and small reads. The painter swaps the
// pending picture into its own front buffer under the same short lock and
// uploads from the front buffer with no lock held. So a producer never waits
// for a paint, and one channel's copy never waits for another's. Keepers are
// held by the pending and front buffers only: a picture that leaves them
// gives its planes back to their producer at once.
//
// Removal: a producer may still hold the sink when its stream is deleted, and
// may be inside a delivery at that moment. The widget therefore does not free
// a deleted stream's channel at once: it is retired (its pictures and
// textures released, deliveries dropped) and revived if the stream id is
// added again. Only the oldest retired channels beyond a bound are freed,
// and only while no delivery is under way in them (busy()); the rest go with
// their widget, which its owner deletes only after the producers have
// stopped.
class DORVASH_EXPORT ROpenglChannel : public RAbstractRenderCallback
{
public:
    struct RTexture
    {
        GLuint textureId = 0;
        QOpenGLTexture *texture = nullptr;
        // The storage last given to the texture: a picture of the same size
        // and format replaces its pixels without reallocating it.
        int width = 0;
        int height = 0;
        GLenum format = 0;
    };
    enum { eY = 0, eU = 1, eV = 2 };

    ROpenglChannel(ROpenglBaseRenderWidget *widget, unsigned int streamId);
    // The widget's OpenGL context must be current when textures exist.
    ~ROpenglChannel() override;

    // A picture to show (copied); a null pointer only asks for a repaint.
    int renderFrame(RRenderFrame *frame) override;
    // Tightly packed planes: strides width and ceil(width / 2).
    int renderFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                    int width, int height) override;
    int renderFrame(RRenderFrame &frame) override;
    // As the packed renderFrame, but a picture that needs no widening is
    // shown from the given planes themselves, holding the keeper until the
    // channel shows another one or is retired (no copy). Without a keeper,
    // or where the picture is widened or handed to the widget directly, the
    // planes are copied as renderFrame copies them.
    int renderKeptFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                        int width, int height, const std::shared_ptr<const void> &keeper) override;

    int init(RRenderRect rect);
    int setRenderRect(const RRenderRect &rect);
    RRenderRect renderRect();
    QRect pixelRect();
    // Size of the newest delivered picture (0 x 0: none, or not usable).
    int width();
    int height();
    // A picture arrived since clearNewFrame.
    bool hasNewFrame();
    int clearNewFrame();
    std::int64_t elapsed();
    void resetElapsed();
    bool isFullRect();
    void setFullRect(bool full);
    unsigned int streamId() const { return m_streamId; }
    // A producer is inside a delivery now.
    bool busy() const { return m_deliveries.load() != 0; }

    // GUI thread. The picture to paint: the newest delivered one, taken over
    // from the producers when one is waiting. Only this call takes one over,
    // so a paint that calls it once reads one picture throughout, however
    // many arrive meanwhile.
    RRenderFrame *frame();
    // The delivered size of frame()'s picture (before any widening), as of
    // the last frame() call.
    int frameWidth() const;
    int frameHeight() const;
    // Whether frame()'s picture, as of the last frame() call, has not been
    // uploaded yet; markUploaded counts an upload and clears it.
    bool needsUpload() const;
    void markUploaded();
    // Uploads made since construction, for tests and tools.
    int uploadCount() const;

    // GUI thread, with the widget's context current: make or free the three
    // plane textures.
    bool ensureTextures();
    void releaseTextures();
    const RTexture *textures() const;
    RTexture *textures();

    // Copies tightly packed planes into the channel's picture as they are
    // (the direct hand-over lands here, so uploads stay on the GUI thread).
    int storePlanes(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                    int width, int height);

    // The removal protocol above. retire() drops the pictures; the caller
    // releases the textures with its context current. GUI thread: it drops
    // the painted picture too, which only that thread touches.
    void retire();
    void revive(ROpenglBaseRenderWidget *widget);
    bool isRetired();

    // The size a w x h picture is widened to so that its width is a multiple
    // of 16, keeping its shape within rounding. False when w or h is not
    // positive (no picture can be made from it).
    static bool widenedSize(int width, int height, int *alignedWidth, int *alignedHeight);

private:
    // Counts a delivery in flight for busy().
    class Delivery;

    // With a keeper, a picture that is not widened is adopted, not copied.
    int copyPlanes(const unsigned char *y, int strideY, const unsigned char *u, int strideU,
                   const unsigned char *v, int strideV, int width, int height, bool widen,
                   bool fullRange, const std::shared_ptr<const void> *keeper)
        ZQ_REQUIRES(m_writeLock);
    // Copies (or adopts) into the back buffer and, unless the channel was
    // retired meanwhile, makes it the pending picture of the given delivered
    // size.
    int deliver(const unsigned char *y, int strideY, const unsigned char *u, int strideU,
                const unsigned char *v, int strideV, int width, int height, bool widen,
                bool fullRange, const std::shared_ptr<const void> *keeper = nullptr)
        ZQ_EXCLUDES(m_writeLock, m_lock);
    // The packed renderFrame; keeper null: copied.
    int present(const unsigned char *y, const unsigned char *u, const unsigned char *v, int width,
                int height, const std::shared_ptr<const void> *keeper);
    ROpenglBaseRenderWidget *widget() ZQ_EXCLUDES(m_lock);
    // Takes the pending picture into the front buffer (GUI thread).
    void latch() ZQ_REQUIRES(m_gui) ZQ_EXCLUDES(m_lock);

    const unsigned int m_streamId;
    std::atomic<int> m_deliveries{0};
    // The GUI thread, which makes the channel and paints it.
    RThreadChecker m_gui;

    // Producers of this channel, one at a time; held across a copy.
    RMutex m_writeLock ZQ_ACQUIRED_BEFORE(m_lock);
    RRenderFrame m_back ZQ_GUARDED_BY(m_writeLock);

    // Short: swaps and the channel's small state.
    mutable RMutex m_lock;
    RRenderFrame m_pending ZQ_GUARDED_BY(m_lock);
    int m_pendingWidth ZQ_GUARDED_BY(m_lock) = 0;
    int m_pendingHeight ZQ_GUARDED_BY(m_lock) = 0;
    bool m_pendingFresh ZQ_GUARDED_BY(m_lock) = false;
    bool m_initialised ZQ_GUARDED_BY(m_lock) = false;
    bool m_newFrame ZQ_GUARDED_BY(m_lock) = false;
    bool m_retired ZQ_GUARDED_BY(m_lock) = false;
    ROpenglBaseRenderWidget *m_widget ZQ_GUARDED_BY(m_lock);
    RRenderRect m_rect ZQ_GUARDED_BY(m_lock);
    QRect m_pixelRect ZQ_GUARDED_BY(m_lock);
    int m_width ZQ_GUARDED_BY(m_lock) = 0;
    int m_height ZQ_GUARDED_BY(m_lock) = 0;
    RTimer m_timer ZQ_GUARDED_BY(m_lock);
    bool m_fullRect ZQ_GUARDED_BY(m_lock) = true;

    // The GUI thread's: the painted picture, its textures and its upload
    // state.
    RRenderFrame m_front ZQ_GUARDED_BY(m_gui);
    int m_frontWidth ZQ_GUARDED_BY(m_gui) = 0;
    int m_frontHeight ZQ_GUARDED_BY(m_gui) = 0;
    bool m_frontFresh ZQ_GUARDED_BY(m_gui) = false;
    int m_uploads ZQ_GUARDED_BY(m_gui) = 0;
    RTexture m_textures[3] ZQ_GUARDED_BY(m_gui);
};

} // namespace Zq
