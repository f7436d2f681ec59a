#pragma once

#include "platform/corelib/RThreadAnnotations.h"
#include "render/RRenderRect.h"
#include "render/RenderItem.h"

#include <list>
#include <map>
#include <string>

#include "dorvash_export.h"

namespace Zq {

class RAbstractRender;
class RAbstractRenderCallback;
class RCriticalSectionWrapper;
class RRazUvodaRenderChannel;
class RRenderFrame;

// Adapts the RTC side to one render target: pictures and stream states keyed
// by RTC stream id go to that stream's channel, which shows it in its layout
// rectangles. One recursive lock per adapter serialises everything; the render
// target's own lock is taken inside it. The render target is not owned.
class DORVASH_EXPORT RRazUvodaRender
{
public:
    explicit RRazUvodaRender(RAbstractRender *render);
    virtual ~RRazUvodaRender();
    RRazUvodaRender(const RRazUvodaRender &) = delete;
    RRazUvodaRender &operator=(const RRazUvodaRender &) = delete;

    virtual RAbstractRenderCallback *addChannel(int id, std::list<RRenderRect> rects, bool flag);
    virtual RAbstractRenderCallback *addChannel(int id, const RRenderRect &rect, bool flag);
    virtual int removeChannel(int id);
    virtual int removeAllChannel();
    virtual std::list<int> rects();
    virtual void update(int id);
    virtual void videoDataReceieved(int id, const unsigned char *y, const unsigned char *u,
                                    const unsigned char *v, int width, int height);
    virtual void videoDataReceieved(int id, RRenderFrame *frame);
    virtual void videoStateChanged(int id, int state);
    virtual void videoStateChanged_V2(int id, int state);
    virtual void updateFont(const std::string &font);
    virtual void updateState(int id, RenderItem::eType type, const RenderItem &item);
    virtual RAbstractRender *render();
    virtual void updateRender(RAbstractRender *render);
    virtual void updateLayoutStyle(int style);

    // The channel of a stream, or null (for tests and tools).
    RRazUvodaRenderChannel *channel(int id);

protected:
    virtual RRazUvodaRenderChannel *addChannel(int id, bool flag);
    virtual int removeRect(const RRenderRect &rect, RRazUvodaRenderChannel *except);

private:
    RRazUvodaRenderChannel *find(int id) ZQ_REQUIRES(m_lock);

    RCriticalSectionWrapper *const m_lock;
    RAbstractRender *m_render ZQ_GUARDED_BY(m_lock);
    std::map<int, RRazUvodaRenderChannel *> m_channels ZQ_GUARDED_BY(m_lock);
    // Channels of removed streams (see RRazUvodaRenderChannel::retire).
    std::map<int, RRazUvodaRenderChannel *> m_retired ZQ_GUARDED_BY(m_lock);
    bool m_enabled ZQ_GUARDED_BY(m_lock) = true;
    int m_layoutStyle ZQ_GUARDED_BY(m_lock) = 0;
};

} // namespace Zq
