/*
 * Gives each operation defined here a default that draws nothing, so that a derived widget
 * overrides just what it supports. Operations that report a status return -1, those that return a
 * pointer give null and the void ones do nothing; updateRenderSurface alone reports success. No
 * state is kept, so the calls depend on no order.
 */
#include "render/ROpenglBaseRenderWidget.h"

namespace Zq {

int ROpenglBaseRenderWidget::init()
{
    return -1;
}

int ROpenglBaseRenderWidget::setConfiguration(const RRenderConfiguration &)
{
    return -1;
}

RAbstractRenderCallback *ROpenglBaseRenderWidget::addIncomingRenderStream(unsigned int,
                                                                          unsigned int, RRenderRect)
{
    return nullptr;
}

int ROpenglBaseRenderWidget::updateIncomingRenderRect(unsigned int, const RRenderRect &)
{
    return -1;
}

int ROpenglBaseRenderWidget::deleteIncomingRenderStream(unsigned int)
{
    return -1;
}

int ROpenglBaseRenderWidget::startRender()
{
    return -1;
}

int ROpenglBaseRenderWidget::stopRender()
{
    return -1;
}

int ROpenglBaseRenderWidget::renderSizeChanged(int, int)
{
    return -1;
}

int ROpenglBaseRenderWidget::changeWindow(void *)
{
    return -1;
}

void ROpenglBaseRenderWidget::updateVideoBuffer(RAbstractVideoBuffer *) {}

int ROpenglBaseRenderWidget::changeSelectShowType(int)
{
    return -1;
}

int ROpenglBaseRenderWidget::updateStreamState(unsigned int, RenderItem::eType, const RenderItem &)
{
    return -1;
}

int ROpenglBaseRenderWidget::updateFont(const std::string &)
{
    return -1;
}

ROpenglBaseRenderWidget::~ROpenglBaseRenderWidget() = default;

QWidget *ROpenglBaseRenderWidget::widget()
{
    return nullptr;
}

void ROpenglBaseRenderWidget::setRenderItemVisible(unsigned int, bool) {}

// An empty rectangle, 0 x 0, for any stream id.
QRect ROpenglBaseRenderWidget::getRenderRect(unsigned int)
{
    return QRect();
}

void ROpenglBaseRenderWidget::setRenderFlag(eRenderFlag) {}

// Does not follow setRenderFlag, which stores nothing here: unless a derived class overrides this,
// a channel that asks before storing a packed picture takes the copy-and-widen path.
ROpenglBaseRenderWidget::eRenderFlag ROpenglBaseRenderWidget::renderFlag() const
{
    return eRenderScale;
}

void ROpenglBaseRenderWidget::updateRender(ROpenglChannel *, const unsigned char *,
                                           const unsigned char *, const unsigned char *, int, int)
{}

void ROpenglBaseRenderWidget::updateRender() {}
void ROpenglBaseRenderWidget::initRender() {}

// 0 and not -1, so a caller that checks the status carries on although no surface was resized.
int ROpenglBaseRenderWidget::updateRenderSurface(int, int)
{
    return 0;
}

void ROpenglBaseRenderWidget::slot_update(ROpenglChannel *) {}
void ROpenglBaseRenderWidget::slot_update() {}
void ROpenglBaseRenderWidget::slot_q_update() {}
void ROpenglBaseRenderWidget::slot_text() {}
void ROpenglBaseRenderWidget::slot_timeout_render() {}

} // namespace Zq
