#pragma once

#include "platform/corelib/RThreadAnnotations.h"
#include "render/RAbstractRenderCallback.h"
#include "render/RRenderRect.h"

#include <list>
#include <map>

#include "dorvash_export.h"

namespace Zq {

class RAbstractRender;
class RCriticalSectionWrapper;
class RRenderFrame;

// One RTC stream of an RTC render adapter, shown in one or more layout
// rectangles (one render-target stream per rectangle, addressed by the
// rectangle id). While the stream's video is closed, its share paused or a
// voice stimulus shown, placeholder pictures go out instead of its own.
// Every operation holds the adapter's lock.
class DORVASH_EXPORT RRazUvodaRenderChannel : public RAbstractRenderCallback
{
public:
    RRazUvodaRenderChannel(RAbstractRender *render, RCriticalSectionWrapper *lock, int streamId);
    ~RRazUvodaRenderChannel() override;

    int renderFrame(RRenderFrame *frame) override;
    int renderFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                    int width, int height) override;
    int renderFrame(RRenderFrame &frame) override;

    virtual void refresh();
    virtual bool hasRect(int rectId);
    virtual int removeRect(int rectId);
    virtual void removeAllRects();
    virtual void setVideoOpen(bool open);
    virtual void setVideoOpenBackground(bool open);
    virtual bool isVideoOpen();
    virtual void showVoiceStimulus();
    virtual void setSharePaused(bool paused);
    virtual bool isSharePaused();
    virtual void setLayoutStyle(int style);

    void addRect(const RRenderRect &rect);
    // Shows the stream in exactly the listed rectangles: new ones are added,
    // known ones moved, and the others released on the render target.
    void setRects(const std::list<RRenderRect> &rects);
    std::list<int> rectIds();
    int streamId() const { return m_streamId; }

    // A removed stream's channel is kept (producers may still hold it as a
    // sink) but drops pictures until the stream id is added again.
    void retire();
    void revive(RAbstractRender *render);

private:
    void pushPlanes(RAbstractRenderCallback *sink, RRenderFrame *frame) ZQ_REQUIRES(m_lock);
    void changeOpen(bool open, bool background) ZQ_REQUIRES(m_lock);
    RRect pixelSize(int rectId) const ZQ_REQUIRES(m_lock);

    RCriticalSectionWrapper *const m_lock;
    RAbstractRender *m_render ZQ_GUARDED_BY(m_lock);
    const int m_streamId;
    std::map<int, RRenderRect> m_rects ZQ_GUARDED_BY(m_lock);
    std::map<int, RAbstractRenderCallback *> m_sinks ZQ_GUARDED_BY(m_lock);
    bool m_videoOpen ZQ_GUARDED_BY(m_lock) = true;
    bool m_sharePaused ZQ_GUARDED_BY(m_lock) = false;
    int m_layoutStyle ZQ_GUARDED_BY(m_lock) = 0;
    bool m_retired ZQ_GUARDED_BY(m_lock) = false;
};

} // namespace Zq
