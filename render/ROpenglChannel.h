#pragma once

#include "platform/corelib/RTimer.h"
#include "render/RAbstractRenderCallback.h"
#include "render/RRenderFrame.h"
#include "render/RRenderRect.h"

#include <QRect>
#include <qopengl.h>

#include "dorvash_export.h"

class QOpenGLTexture;

namespace Zq {

class RCriticalSectionWrapper;
class ROpenglBaseRenderWidget;

// The frame sink of one stream of an OpenGL render widget. Producers call it
// on their own threads; it keeps one picture, the newest, which the widget
// paints on the GUI thread. Every operation holds the widget's lock (shared
// by the widget and all its channels, recursive) for its whole run.
//
// Removal: a producer may still hold the sink when its stream is deleted, and
// may be inside a delivery at that moment. The widget therefore does not free
// a deleted stream's channel at once: it is retired (its picture and textures
// released, deliveries dropped) and revived if the stream id is added again.
// Only the oldest retired channels beyond a bound are freed, under the lock
// (so never during a delivery); the rest go with their widget, which its
// owner deletes only after the producers have stopped.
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

    ROpenglChannel(ROpenglBaseRenderWidget *widget, RCriticalSectionWrapper *lock,
                   unsigned int streamId);
    // The widget's OpenGL context must be current when textures exist.
    ~ROpenglChannel() override;

    // A picture to show (copied); a null pointer only asks for a repaint.
    int renderFrame(RRenderFrame *frame) override;
    // Tightly packed planes: strides width and ceil(width / 2).
    int renderFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                    int width, int height) override;
    int renderFrame(RRenderFrame &frame) override;

    int init(RRenderRect rect);
    int setRenderRect(const RRenderRect &rect);
    RRenderRect renderRect();
    QRect pixelRect();
    RRenderFrame *frame();
    const RTexture *textures() const { return m_textures; }
    RTexture *textures() { return m_textures; }
    int width();
    int height();
    bool hasNewFrame();
    int clearNewFrame();
    std::int64_t elapsed();
    void resetElapsed();
    bool isFullRect();
    void setFullRect(bool full);
    unsigned int streamId() const { return m_streamId; }

    // GUI thread, with the widget's context current: make or free the three
    // plane textures.
    bool ensureTextures();
    void releaseTextures();

    // Copies tightly packed planes into the channel's picture as they are
    // (the direct hand-over lands here, so uploads stay on the GUI thread).
    int storePlanes(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                    int width, int height);

    // The removal protocol above. retire() drops the picture; the caller
    // releases the textures with its context current.
    void retire();
    void revive(ROpenglBaseRenderWidget *widget);
    bool isRetired();

    // The size a w x h picture is widened to so that its width is a multiple
    // of 16, keeping its shape within rounding. False when w or h is not
    // positive (no picture can be made from it).
    static bool widenedSize(int width, int height, int *alignedWidth, int *alignedHeight);

private:
    int copyPlanes(const unsigned char *y, int strideY, const unsigned char *u, int strideU,
                   const unsigned char *v, int strideV, int width, int height, bool widen,
                   bool fullRange);

    RCriticalSectionWrapper *m_lock;
    unsigned int m_streamId;
    bool m_initialised = false;
    bool m_newFrame = false;
    bool m_retired = false;
    ROpenglBaseRenderWidget *m_widget;
    RTexture m_textures[3];
    RRenderRect m_rect;
    QRect m_pixelRect;
    RRenderFrame m_frame;
    int m_width = 0;
    int m_height = 0;
    RTimer m_timer;
    bool m_fullRect = true;
};

} // namespace Zq
