/*
 * Makes one OpenGL render widget on first demand, hands that same one out afterwards, and takes it
 * down when the application is about to quit or the component is destroyed. Both getters go
 * through make(), where the parent given on creation settles who owns the widget.
 */
#include "meetingui/video/RRenderComponent.h"

#include "meetingui/video/RRtcRenderWidget.h"
#include "qtcore/reflect/Reflector.h"

#include <QCoreApplication>

namespace Zq::RDaveVOView {

namespace {
const Reflector registration("RRenderComponent",
                             []() -> RReflectBase * { return new RRenderComponent(); });
} // namespace

RRenderComponent::RRenderComponent(QObject *parent)
    : QObject(parent)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &RRenderComponent::release);
}

RRenderComponent::~RRenderComponent()
{
    release();
}

RRtcRenderWidget *RRenderComponent::make(QWidget *parent)
{
    if (!m_widget) {
        m_widget = new RRtcRenderWidget(parent);
        m_owned = parent == nullptr;
        // A widget made after a release needs a release of its own.
        m_released = false;
    }
    return m_widget;
}

RIRenderView *RRenderComponent::renderView()
{
    return make(nullptr);
}

QWidget *RRenderComponent::widget(QWidget *parent)
{
    return make(parent);
}

void RRenderComponent::addQuitHook(std::function<void()> hook)
{
    if (hook)
        m_quitHooks.push_back(std::move(hook));
}

void RRenderComponent::release()
{
    if (m_released)
        return;
    // Set before the hooks run, so a hook that calls release() again returns at once.
    m_released = true;
    std::vector<std::function<void()>> hooks;
    hooks.swap(m_quitHooks);
    for (auto &hook : hooks)
        hook();
    if (m_widget && m_owned)
        delete m_widget.data();
    m_widget.clear();
}

} // namespace Zq::RDaveVOView
