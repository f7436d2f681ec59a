/*
 * Hands render calls to one OpenGL child widget, which keeps the streams, takes the locks and
 * paints. The constructor puts that child in a layout without margins, so the child follows the
 * container's size. Nothing here locks or switches threads, so the child's thread rules bind
 * whoever calls the container. Two operations stop here: the layout style is only stored, and a
 * size change is answered with -1.
 */
#include "render/ROpenglRenderWidget.h"

#include "render/ROpenglRenderWidget_570.h"

#include <QDebug>
#include <QVBoxLayout>

namespace Zq {

// The container takes the parent itself, so that outside a layout it stays a
// child of its window rather than becoming a stray top-level window.
ROpenglRenderWidget::ROpenglRenderWidget(QWidget *parent)
    : QWidget(parent)
{
    qDebug() << "ROpenglRenderWidget: is ROpenglRenderWidget_570";
    m_child = new ROpenglRenderWidget_570(this);
    m_layout = new QVBoxLayout;
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_child->widget(), 0);
    setLayout(m_layout);
}

ROpenglRenderWidget::~ROpenglRenderWidget()
{
    // Runs the child's cleanup, which makes its GL context current, before the QWidget base is
    // torn down. A deleted child leaves its parent's child list, so the base does not delete it
    // again; the layout is left to the base.
    delete m_child; // through its own type: the render interface is not how it is owned
    m_child = nullptr;
}

int ROpenglRenderWidget::init()
{
    return m_child ? m_child->init() : 0;
}

int ROpenglRenderWidget::setConfiguration(const RRenderConfiguration &configuration)
{
    return m_child ? m_child->setConfiguration(configuration) : 0;
}

RAbstractRenderCallback *ROpenglRenderWidget::addIncomingRenderStream(unsigned int streamId,
                                                                      unsigned int zOrder,
                                                                      RRenderRect rect)
{
    // An id that is already present gives back its existing channel and the new rect is ignored.
    return m_child ? m_child->addIncomingRenderStream(streamId, zOrder, rect) : nullptr;
}

int ROpenglRenderWidget::updateIncomingRenderRect(unsigned int streamId, const RRenderRect &rect)
{
    return m_child ? m_child->updateIncomingRenderRect(streamId, rect) : 0;
}

int ROpenglRenderWidget::deleteIncomingRenderStream(unsigned int streamId)
{
    return m_child ? m_child->deleteIncomingRenderStream(streamId) : -1;
}

int ROpenglRenderWidget::startRender()
{
    // The child shows itself and returns -1, so -1 here does not mean that starting failed.
    return m_child ? m_child->startRender() : -1;
}

int ROpenglRenderWidget::stopRender()
{
    return m_child ? m_child->stopRender() : -1;
}

int ROpenglRenderWidget::renderSizeChanged(int, int)
{
    // The layout resizes the child, whose resizeGL then moves the stream labels.
    return -1;
}

int ROpenglRenderWidget::changeWindow(void *window)
{
    return m_child ? m_child->changeWindow(window) : -1;
}

void ROpenglRenderWidget::updateVideoBuffer(RAbstractVideoBuffer *buffer)
{
    if (m_child)
        m_child->updateVideoBuffer(buffer);
}

int ROpenglRenderWidget::changeSelectShowType(int type)
{
    return m_child ? m_child->changeSelectShowType(type) : 0;
}

void ROpenglRenderWidget::updateLayoutStyle(int style)
{
    m_layoutStyle = style;
}

int ROpenglRenderWidget::updateStreamState(unsigned int streamId, RenderItem::eType type,
                                           const RenderItem &item)
{
    // An eSelected item is applied as the outside border, after the previously selected stream's
    // border is given a fully transparent pen.
    return m_child ? m_child->updateStreamState(streamId, type, item) : 0;
}

int ROpenglRenderWidget::updateFont(const std::string &font)
{
    return m_child ? m_child->updateFont(font) : 0;
}

void ROpenglRenderWidget::setRenderItemVisible(unsigned int streamId, bool visible)
{
    if (m_child)
        m_child->setRenderItemVisible(streamId, visible);
}

QRect ROpenglRenderWidget::getRenderRect(unsigned int streamId)
{
    // Gives the picture's fitted rectangle, not the whole cell: a 640x320 frame in a cell filling
    // a 400x300 widget gives (0, 50, 400, 200). An unknown stream gives a null QRect.
    return m_child ? m_child->getRenderRect(streamId) : QRect();
}

void ROpenglRenderWidget::setRenderFlag(eRenderFlag flag)
{
    if (m_child)
        m_child->setRenderFlag(flag);
}

ROpenglBaseRenderWidget::eRenderFlag ROpenglRenderWidget::renderFlag() const
{
    return m_child ? m_child->renderFlag() : eRenderScale;
}

void ROpenglRenderWidget::updateRender(ROpenglChannel *channel, const unsigned char *y,
                                       const unsigned char *u, const unsigned char *v, int width,
                                       int height)
{
    // May run on a producer's thread: the child only stores the planes in the channel and requests
    // a paint, and the upload waits for paintGL on the GUI thread.
    if (m_child)
        m_child->updateRender(channel, y, u, v, width, height);
}

void ROpenglRenderWidget::updateRender()
{
    if (m_child)
        m_child->updateRender();
}

void ROpenglRenderWidget::initRender()
{
    qDebug() << "ROpenglRenderWidget: is ROpenglRenderWidget_570";
    // Forgets all streams: the child retires their channels and drops their labels. GL setup
    // happens in initializeGL instead.
    if (m_child)
        m_child->initRender();
}

int ROpenglRenderWidget::updateRenderSurface(int width, int height)
{
    return m_child ? m_child->updateRenderSurface(width, height) : 0;
}

void ROpenglRenderWidget::slot_update(ROpenglChannel *channel)
{
    if (m_child)
        m_child->slot_update(channel);
}

void ROpenglRenderWidget::slot_update()
{
    // Unlike the overload with a channel, this requests a paint only when more than 40 ms have
    // passed since the last one began.
    if (m_child)
        m_child->slot_update();
}

void ROpenglRenderWidget::slot_q_update()
{
    if (m_child)
        m_child->slot_q_update();
}

void ROpenglRenderWidget::slot_text()
{
    if (m_child)
        m_child->slot_text();
}

void ROpenglRenderWidget::slot_timeout_render()
{
    if (m_child)
        m_child->slot_timeout_render();
}

} // namespace Zq
