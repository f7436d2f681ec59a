#include "render/RRazUvodaRender.h"

#include "platform/corelib/RCriticalSectionScoped.h"
#include "platform/corelib/RCriticalSectionWrapper.h"
#include "render/RAbstractRender.h"
#include "render/RRazUvodaRenderChannel.h"

namespace Zq {

RRazUvodaRender::RRazUvodaRender(RAbstractRender *render)
    : m_lock(RCriticalSectionWrapper::CreateCriticalSection())
    , m_render(render)
{}

RRazUvodaRender::~RRazUvodaRender()
{
    m_lock->Enter();
    removeAllChannel();
    for (auto &entry : m_retired)
        delete entry.second;
    m_retired.clear();
    m_render = nullptr;
    m_lock->Leave();
    delete m_lock;
}

RRazUvodaRenderChannel *RRazUvodaRender::find(int id)
{
    const auto it = m_channels.find(id);
    return it == m_channels.end() ? nullptr : it->second;
}

RRazUvodaRenderChannel *RRazUvodaRender::channel(int id)
{
    RCriticalSectionScoped guard(m_lock);
    return find(id);
}

RRazUvodaRenderChannel *RRazUvodaRender::addChannel(int id, bool)
{
    RCriticalSectionScoped guard(m_lock);
    if (RRazUvodaRenderChannel *existing = find(id))
        return existing;
    RRazUvodaRenderChannel *c = nullptr;
    const auto retired = m_retired.find(id);
    if (retired != m_retired.end()) {
        c = retired->second;
        m_retired.erase(retired);
        c->revive(m_render);
    } else {
        c = new RRazUvodaRenderChannel(m_render, m_lock, id);
    }
    m_channels[id] = c;
    return c;
}

RAbstractRenderCallback *RRazUvodaRender::addChannel(int id, std::list<RRenderRect> rects,
                                                     bool flag)
{
    RCriticalSectionScoped guard(m_lock);
    RRazUvodaRenderChannel *c = addChannel(id, flag);
    c->setRects(rects);
    return c;
}

RAbstractRenderCallback *RRazUvodaRender::addChannel(int id, const RRenderRect &rect, bool flag)
{
    RCriticalSectionScoped guard(m_lock);
    RRazUvodaRenderChannel *c = addChannel(id, flag);
    c->setLayoutStyle(m_layoutStyle);
    c->setRects(std::list<RRenderRect>{rect});
    return c;
}

int RRazUvodaRender::removeChannel(int id)
{
    RCriticalSectionScoped guard(m_lock);
    const auto it = m_channels.find(id);
    if (it == m_channels.end())
        return -1;
    // Releases every rectangle; the shell stays for producers that still
    // hold it as a sink.
    it->second->retire();
    m_retired[id] = it->second;
    m_channels.erase(it);
    return 0;
}

int RRazUvodaRender::removeAllChannel()
{
    RCriticalSectionScoped guard(m_lock);
    for (auto &entry : m_channels) {
        entry.second->retire();
        m_retired[entry.first] = entry.second;
    }
    m_channels.clear();
    return 0;
}

std::list<int> RRazUvodaRender::rects()
{
    RCriticalSectionScoped guard(m_lock);
    std::list<int> ids;
    for (auto &entry : m_channels)
        ids.push_back(entry.first);
    return ids;
}

void RRazUvodaRender::update(int id)
{
    RCriticalSectionScoped guard(m_lock);
    if (!m_enabled)
        return;
    if (RRazUvodaRenderChannel *c = find(id))
        c->refresh();
}

void RRazUvodaRender::videoDataReceieved(int id, const unsigned char *y, const unsigned char *u,
                                         const unsigned char *v, int width, int height)
{
    RCriticalSectionScoped guard(m_lock);
    if (!m_enabled)
        return;
    if (RRazUvodaRenderChannel *c = find(id))
        c->renderFrame(y, u, v, width, height);
}

void RRazUvodaRender::videoDataReceieved(int id, RRenderFrame *frame)
{
    RCriticalSectionScoped guard(m_lock);
    if (!m_enabled)
        return;
    if (RRazUvodaRenderChannel *c = find(id))
        c->renderFrame(frame);
}

void RRazUvodaRender::videoStateChanged(int id, int state)
{
    RCriticalSectionScoped guard(m_lock);
    RRazUvodaRenderChannel *c = find(id);
    if (!c)
        return;
    const bool open = state == 1;
    if (!open) {
        // Toggled so that the placeholder is pushed again on every call.
        c->setVideoOpen(false);
        c->setVideoOpen(true);
    }
    c->setVideoOpen(open);
}

void RRazUvodaRender::videoStateChanged_V2(int id, int)
{
    RCriticalSectionScoped guard(m_lock);
    RRazUvodaRenderChannel *c = find(id);
    if (!c)
        return;
    c->setVideoOpenBackground(false);
    c->setVideoOpenBackground(true);
    c->setVideoOpenBackground(false);
}

void RRazUvodaRender::updateFont(const std::string &font)
{
    RCriticalSectionScoped guard(m_lock);
    if (m_render)
        m_render->updateFont(font);
}

void RRazUvodaRender::updateState(int id, RenderItem::eType type, const RenderItem &item)
{
    RCriticalSectionScoped guard(m_lock);
    if (!m_render)
        return;
    if (RRazUvodaRenderChannel *c = find(id)) {
        if (type == RenderItem::eSharePauseImage && !item.isHidden()) {
            c->setSharePaused(true);
            c->setSharePaused(false);
        } else if (type == RenderItem::eVoiceStimulus) {
            c->showVoiceStimulus();
        }
    }
    m_render->updateStreamState(static_cast<unsigned int>(id), type, item);
}

RAbstractRender *RRazUvodaRender::render()
{
    RCriticalSectionScoped guard(m_lock);
    return m_render;
}

void RRazUvodaRender::updateRender(RAbstractRender *render)
{
    RCriticalSectionScoped guard(m_lock);
    m_render = render;
}

void RRazUvodaRender::updateLayoutStyle(int style)
{
    RCriticalSectionScoped guard(m_lock);
    m_layoutStyle = style;
}

int RRazUvodaRender::removeRect(const RRenderRect &rect, RRazUvodaRenderChannel *except)
{
    RCriticalSectionScoped guard(m_lock);
    for (auto &entry : m_channels) {
        if (entry.second != except && entry.second->hasRect(rect.id))
            entry.second->removeRect(rect.id);
    }
    return 0;
}

} // namespace Zq
