#include "meetingui/meetingcore/RRazUvodaStreamCallBack.h"

#include "meetingui/presenters/RRenderBusiness.h"

#include <QMetaObject>

namespace Zq::RDaveVOPresenter {

RRazUvodaStreamCallBack::RRazUvodaStreamCallBack(RRenderBusiness *render)
    : m_render(render)
{}

RRazUvodaStreamCallBack::~RRazUvodaStreamCallBack() = default;

void RRazUvodaStreamCallBack::onLayoutChanged(const rudvane::LurmontOptionsList &layouts)
{
    if (!m_render)
        return;
    // Posted to the presenter: a presenter gone meanwhile takes its posted
    // calls with it.
    RRenderBusiness *render = m_render;
    QMetaObject::invokeMethod(
        render, [render, layouts] { render->slot_LayoutOptionsChanged(layouts); },
        Qt::QueuedConnection);
}

void RRazUvodaStreamCallBack::onUserVideoStream(uint64_t userId, int streamId,
                                                rudvane::RMediaData data,
                                                const rudvane::RMediaFormat &format)
{
    if (!m_render)
        return;
    m_render->onUserVideoStream(userId, streamId, format.mediaType, data.y, data.u, data.v,
                                format.width, format.height);
}

void RRazUvodaStreamCallBack::onVideoStreamErrorConfirm(rudvane::RVideoError error)
{
    if (!m_render)
        return;
    RRenderBusiness *render = m_render;
    QMetaObject::invokeMethod(
        render, [render, error] { render->slot_VideoStreamErrorConfirm(error); },
        Qt::QueuedConnection);
}

} // namespace Zq::RDaveVOPresenter
