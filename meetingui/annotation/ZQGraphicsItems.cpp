/*
 * Each paint override sets the painter up and then hands the drawing to its Qt base class, which
 * applies the item's own pen, brush and geometry. Arrows and lines also log their exposed area on
 * the way; the free-hand curve does not.
 */
#include "meetingui/annotation/ZQGraphicsItems.h"

#include "platform/corelib/RLog.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace Zq::RDaveVOView {

namespace {

void traceExposed(const char *what, const QPainter *painter, const QStyleOptionGraphicsItem *option)
{
    // Without a style option there is no area to report, so nothing is logged.
    if (!option)
        return;
    // In item coordinates; Qt gives the whole bounding rectangle here unless the item sets
    // ItemUsesExtendedStyleOption.
    const QRectF r = option->exposedRect;
    rtraceLog(1, "{0}::paint:penwidth:{1}, exposed:{2},{3},{4},{5}", what, painter->pen().widthF(),
              r.x(), r.y(), r.width(), r.height());
}

} // namespace

ZQGraphicsArrowItem::ZQGraphicsArrowItem(QGraphicsItem *parent)
    : QGraphicsPolygonItem(parent)
{}

void ZQGraphicsArrowItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                                QWidget *widget)
{
    // Must come before the base call, which draws with whatever render hints the painter already
    // has.
    painter->setRenderHint(QPainter::Antialiasing, true);
    traceExposed("ZQGraphicsArrowItem", painter, option);
    QGraphicsPolygonItem::paint(painter, option, widget);
}

ZQGraphicsLineItem::ZQGraphicsLineItem(QGraphicsItem *parent)
    : QGraphicsLineItem(parent)
{}

void ZQGraphicsLineItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                               QWidget *widget)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    traceExposed("ZQGraphicsLineItem", painter, option);
    QGraphicsLineItem::paint(painter, option, widget);
}

RGraphicsCurveItem::RGraphicsCurveItem(QGraphicsItem *parent)
    : QGraphicsPathItem(parent)
{}

void RGraphicsCurveItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                               QWidget *widget)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    QGraphicsPathItem::paint(painter, option, widget);
}

} // namespace Zq::RDaveVOView
