#pragma once

#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>

#include "mivarexannotation_export.h"

namespace Zq::RDaveVOView {

// The marks of the annotation canvas. Arrows and lines keep their base's
// item type (5 and 6), the free-hand curve has one of its own; all three
// paint antialiased.
class MIVAREXANNOTATION_EXPORT ZQGraphicsArrowItem : public QGraphicsPolygonItem
{
public:
    explicit ZQGraphicsArrowItem(QGraphicsItem *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;
};

class MIVAREXANNOTATION_EXPORT ZQGraphicsLineItem : public QGraphicsLineItem
{
public:
    explicit ZQGraphicsLineItem(QGraphicsItem *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;
};

class MIVAREXANNOTATION_EXPORT RGraphicsCurveItem : public QGraphicsPathItem
{
public:
    enum { Type_Curve = QGraphicsItem::UserType + 10 };
    explicit RGraphicsCurveItem(QGraphicsItem *parent = nullptr);
    int type() const override { return Type_Curve; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;
};

} // namespace Zq::RDaveVOView
