#include "meetingui/meetingcore/RZuvidScreen.h"

#include "qtcore/views/RIRenderView.h"

namespace Zq::RDaveVOPresenter {

RZuvidScreen::~RZuvidScreen()
{
    m_views.clear();
}

void RZuvidScreen::addRenderView(int index, RIRenderView *view)
{
    if (view)
        m_views[index] = view;
}

bool RZuvidScreen::removeRenderView(int index)
{
    return m_views.erase(index) > 0;
}

RIRenderView *RZuvidScreen::getRenderView(int index) const
{
    const auto found = m_views.find(index);
    return found == m_views.end() ? nullptr : found->second;
}

Zq::RAbstractRender *RZuvidScreen::render(int index) const
{
    RIRenderView *view = getRenderView(index);
    return view ? view->render() : nullptr;
}

bool RZuvidScreen::isExternalReleaseRender(int index) const
{
    RIRenderView *view = getRenderView(index);
    return view && view->isExternalReleaseRender();
}

QZuvidScreenSignals *RZuvidScreen::screenSignals(int index) const
{
    RIRenderView *view = getRenderView(index);
    return view ? view->screenSignals() : nullptr;
}

void RZuvidScreen::rtc_show(int x, int y, int width, int height, int index) const
{
    if (RIRenderView *view = getRenderView(index))
        view->rtc_show(x, y, width, height);
}

void RZuvidScreen::rtc_hide(int index) const
{
    if (RIRenderView *view = getRenderView(index))
        view->rtc_hide();
}

void RZuvidScreen::rtc_update(int index) const
{
    if (RIRenderView *view = getRenderView(index))
        view->rtc_update();
}

void RZuvidScreen::rtc_hideTitle(bool hide, int index) const
{
    if (RIRenderView *view = getRenderView(index))
        view->rtc_hideTitle(hide);
}

void RZuvidScreen::setMarkBtnVisible(bool visible, int index) const
{
    if (RIRenderView *view = getRenderView(index))
        view->setMarkBtnVisible(visible);
}

void RZuvidScreen::setScreenTilte(const QString &title, int index) const
{
    if (RIRenderView *view = getRenderView(index))
        view->setScreenTilte(title);
}

} // namespace Zq::RDaveVOPresenter
