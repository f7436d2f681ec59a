#include "render/RRazUvodaRenderChannel.h"

#include "platform/corelib/RCriticalSectionScoped.h"
#include "render/RAbstractRender.h"
#include "render/RRenderFrame.h"
#include "render/RYuvHelper.h"

#include <set>

namespace Zq {

RRazUvodaRenderChannel::RRazUvodaRenderChannel(RAbstractRender *render,
                                               RCriticalSectionWrapper *lock, int streamId)
    : m_lock(lock)
    , m_render(render)
    , m_streamId(streamId)
{}

RRazUvodaRenderChannel::~RRazUvodaRenderChannel()
{
    RCriticalSectionScoped guard(m_lock);
    removeAllRects();
}

void RRazUvodaRenderChannel::pushPlanes(RAbstractRenderCallback *sink, RRenderFrame *frame)
{
    if (!sink || !frame)
        return;
    sink->renderFrame(frame->buffer(RRenderFrame::eYPlane), frame->buffer(RRenderFrame::eUPlane),
                      frame->buffer(RRenderFrame::eVPlane), int(frame->width()),
                      int(frame->height()));
}

int RRazUvodaRenderChannel::renderFrame(RRenderFrame *frame)
{
    RCriticalSectionScoped guard(m_lock);
    if (m_retired)
        return 0;
    for (auto &entry : m_sinks) {
        if (m_videoOpen)
            entry.second->renderFrame(frame);
        else
            pushPlanes(entry.second, RYuvHelper::instance()->getFramePtr(320, 180));
    }
    return 0;
}

int RRazUvodaRenderChannel::renderFrame(const unsigned char *y, const unsigned char *u,
                                        const unsigned char *v, int width, int height)
{
    RCriticalSectionScoped guard(m_lock);
    if (m_retired)
        return 0;
    for (auto &entry : m_sinks) {
        if (m_videoOpen)
            entry.second->renderFrame(y, u, v, width, height);
        else
            pushPlanes(entry.second, RYuvHelper::instance()->getFramePtr(320, 180));
    }
    return 0;
}

int RRazUvodaRenderChannel::renderFrame(RRenderFrame &frame)
{
    RCriticalSectionScoped guard(m_lock);
    if (m_retired)
        return 0;
    for (auto &entry : m_sinks) {
        if (m_videoOpen)
            entry.second->renderFrame(frame);
        else
            entry.second->renderFrame(RYuvHelper::instance()->getFramePtr(320, 180));
    }
    return 0;
}

void RRazUvodaRenderChannel::refresh()
{
    RCriticalSectionScoped guard(m_lock);
    if (m_retired)
        return;
    for (auto &entry : m_sinks) {
        if (m_videoOpen)
            entry.second->renderFrame(static_cast<RRenderFrame *>(nullptr));
        else
            pushPlanes(entry.second, RYuvHelper::instance()->getFramePtr(320, 180));
    }
}

bool RRazUvodaRenderChannel::hasRect(int rectId)
{
    RCriticalSectionScoped guard(m_lock);
    return m_rects.count(rectId) != 0;
}

int RRazUvodaRenderChannel::removeRect(int rectId)
{
    RCriticalSectionScoped guard(m_lock);
    if (!m_rects.count(rectId) || !m_sinks.count(rectId))
        return -1;
    if (m_render)
        m_render->deleteIncomingRenderStream(static_cast<unsigned int>(rectId));
    m_rects.erase(rectId);
    m_sinks.erase(rectId);
    return 0;
}

void RRazUvodaRenderChannel::removeAllRects()
{
    RCriticalSectionScoped guard(m_lock);
    if (m_render) {
        for (auto &entry : m_sinks)
            m_render->deleteIncomingRenderStream(static_cast<unsigned int>(entry.first));
    }
    m_sinks.clear();
    m_rects.clear();
}

void RRazUvodaRenderChannel::changeOpen(bool open, bool background)
{
    if (open == m_videoOpen)
        return;
    m_videoOpen = open;
    for (auto &entry : m_sinks) {
        if (m_render)
            m_render->setStopIncomingRenderStream(static_cast<unsigned int>(entry.first), !open);
        if (!open)
            pushPlanes(entry.second, background ? RYuvHelper::instance()->getBackgroundFrame()
                                                : RYuvHelper::instance()->getFramePtr(320, 180));
    }
}

void RRazUvodaRenderChannel::setVideoOpen(bool open)
{
    RCriticalSectionScoped guard(m_lock);
    changeOpen(open, false);
}

void RRazUvodaRenderChannel::setVideoOpenBackground(bool open)
{
    RCriticalSectionScoped guard(m_lock);
    changeOpen(open, true);
}

bool RRazUvodaRenderChannel::isVideoOpen()
{
    RCriticalSectionScoped guard(m_lock);
    return m_videoOpen;
}

RRect RRazUvodaRenderChannel::pixelSize(int rectId) const
{
    const auto it = m_rects.find(rectId);
    if (it == m_rects.end())
        return RRect(0, 0, 640, 360);
    return it->second.rect;
}

void RRazUvodaRenderChannel::showVoiceStimulus()
{
    // The adapter calls this holding the lock already; the lock is recursive.
    RCriticalSectionScoped guard(m_lock);
    for (auto &entry : m_sinks) {
        if (m_render)
            m_render->setStopIncomingRenderStream(static_cast<unsigned int>(entry.first), true);
        const RRect r = pixelSize(entry.first);
        pushPlanes(entry.second,
                   RYuvHelper::instance()->getVoiceStimulusBgFrame(r.width, r.height));
    }
}

void RRazUvodaRenderChannel::setSharePaused(bool paused)
{
    RCriticalSectionScoped guard(m_lock);
    if (paused == m_sharePaused)
        return;
    m_sharePaused = paused;
    for (auto &entry : m_sinks) {
        if (m_render)
            m_render->setStopIncomingRenderStream(static_cast<unsigned int>(entry.first), paused);
        if (paused) {
            const RRect r = pixelSize(entry.first);
            pushPlanes(entry.second, RYuvHelper::instance()->getPauseShareFrame(r.width, r.height));
        }
    }
}

bool RRazUvodaRenderChannel::isSharePaused()
{
    RCriticalSectionScoped guard(m_lock);
    return m_sharePaused;
}

void RRazUvodaRenderChannel::setLayoutStyle(int style)
{
    RCriticalSectionScoped guard(m_lock);
    m_layoutStyle = style;
}

void RRazUvodaRenderChannel::addRect(const RRenderRect &rect)
{
    RCriticalSectionScoped guard(m_lock);
    if (!m_render)
        return;
    m_render->updateLayoutStyle(m_layoutStyle);
    const unsigned int id = static_cast<unsigned int>(rect.id);
    if (m_rects.count(rect.id) && m_sinks.count(rect.id)) {
        m_rects[rect.id] = rect;
        m_render->updateIncomingRenderRect(id, rect);
    } else {
        RAbstractRenderCallback *sink = m_render->addIncomingRenderStream(id, 0, rect);
        if (sink) {
            m_rects[rect.id] = rect;
            m_sinks[rect.id] = sink;
        }
    }
    m_render->updateStreamState(id, RenderItem::eOutside, RenderItem::defaultOutsideItem());
}

void RRazUvodaRenderChannel::setRects(const std::list<RRenderRect> &rects)
{
    RCriticalSectionScoped guard(m_lock);
    std::set<int> wanted;
    for (const RRenderRect &r : rects) {
        addRect(r);
        wanted.insert(r.id);
    }
    std::list<int> dropped;
    for (auto &entry : m_rects) {
        if (!wanted.count(entry.first))
            dropped.push_back(entry.first);
    }
    for (int id : dropped)
        removeRect(id);
}

std::list<int> RRazUvodaRenderChannel::rectIds()
{
    RCriticalSectionScoped guard(m_lock);
    std::list<int> ids;
    for (auto &entry : m_rects)
        ids.push_back(entry.first);
    return ids;
}

void RRazUvodaRenderChannel::retire()
{
    RCriticalSectionScoped guard(m_lock);
    removeAllRects();
    m_retired = true;
    m_videoOpen = true;
    m_sharePaused = false;
}

void RRazUvodaRenderChannel::revive(RAbstractRender *render)
{
    RCriticalSectionScoped guard(m_lock);
    m_render = render;
    m_retired = false;
}

} // namespace Zq
