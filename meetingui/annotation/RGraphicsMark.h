#pragma once

#include <QBrush>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QPen>
#include <QPixmap>
#include <QPointF>
#include <QPolygonF>
#include <QWidget>

#include <memory>
#include <vector>

class QGraphicsItem;
class QGraphicsScene;

#include "mivarexannotation_export.h"

namespace Zq {
class KeyboardGuard;
}

namespace Zq::RDaveVOView {

// The canvas of the display window: paints nothing itself, so that only the
// marks show over the shared content.
class MIVAREXANNOTATION_EXPORT ZQMarkViewPortWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZQMarkViewPortWidget(QWidget *parent = nullptr);
};

// The display window: a frameless tool window over the shared area whose
// scene holds the marks. Input passes through it to whatever lies below.
class MIVAREXANNOTATION_EXPORT ZQMarkGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit ZQMarkGraphicsView(QWidget *parent = nullptr);
    ~ZQMarkGraphicsView() override;
    // Lets go of the native window and its picture while hidden (the next
    // show makes them again).
    void releaseWindow();

private:
    ZQMarkViewPortWidget *m_viewPort = nullptr;
};

// The annotation overlay: a practically invisible input window kept exactly
// over the shared area, which turns each left-button drag into one mark of
// the current type, erases the marks under an eraser click and removes marks
// on request; the marks themselves show in the display window it owns. It
// knows nothing of the meeting: its owner numbers and tags the marks (data
// key 0 the mark number, key 1 the owner kind: 0 own, 1 another
// participant's), exchanges them and hands received marks back to addItem.
//
// Every item the overlay takes out of its scene (erased, cleared, cancelled,
// or a drag given up) is deleted by it; an erased item is reported through
// signal_itemOperateFinished first and is valid only while that signal is
// delivered (connect directly). While the input window is shown the keyboard
// guard keeps the desktop's switching keys away.
class MIVAREXANNOTATION_EXPORT RGraphicsMark : public QWidget
{
    Q_OBJECT
public:
    enum eErrorType { ItemTypeMismatch = 1 };
    Q_ENUM(eErrorType)
    // Mark types: the Qt item type a drag of that type creates.
    enum MarkType {
        MarkNone = 1,
        MarkRect = 3,
        MarkArrow = 5,
        MarkLine = 6,
        MarkCurve = QGraphicsItem::UserType + 10,
    };
    enum Operation { ItemFinished = 1, ItemErased = 4 };
    enum DataKey { KeyMarkNum = 0, KeyOwner = 1 };
    enum OwnerKind { OwnMark = 0, OtherMark = 1, AllMarks = 2 };
    // The arrow head is this much longer than the pen is wide.
    static constexpr int kArrowHeadExtra = 15;
    // The most points one free-hand stroke holds; a drag that goes on is
    // drawn on as a new stroke from the last point.
    static constexpr int kMaxCurvePoints = 2000;

    explicit RGraphicsMark(QWidget *parent = nullptr);
    ~RGraphicsMark() override;

    void setMarking(bool on, int type);
    void changeMarkType(int type);
    void setEraser(bool on);
    void stopMark(bool keepShown);
    void clearAll();
    void clearOwnerItems(int ownerKind);
    void cancelItem(int ownerKind, int markNum);
    void addItem(QGraphicsItem *item);
    // Takes one mark out of the scene and deletes it (the owner's own
    // bookkeeping names the item; tags may repeat across participants).
    void removeMarkItem(QGraphicsItem *item);
    // The same for many marks at once, with one repaint.
    void removeMarkItems(const std::vector<QGraphicsItem *> &items);
    void updateFixedSize(const QRect &rect);
    // Raises the canvas over the shared content and tells the windows that
    // stay above it (signal_broughtToFront).
    void bringToFront();
    void setPen(const QPen &pen);
    void setBrush(const QBrush &brush);
    QPen pen() const { return m_pen; }
    bool isMarking() const { return m_marking; }
    int markType() const { return m_markType; }
    bool isEraser() const { return m_eraser; }
    bool isDragging() const { return m_dragging; }
    void setMarkWindowFlags(Qt::WindowFlags flags);

    QGraphicsItem *updateItemAutoCreate(int type, QPointF points[2]);
    QGraphicsItem *updateRectItemAutoCreate(QPointF points[2]);
    QGraphicsItem *updateArrowItemAutoCreate(QPointF points[2]);
    QGraphicsItem *updateLineItemAutoCreate(QPointF points[2]);
    QGraphicsItem *updateCurveItemAutoCreate(QPointF points[2]);
    static QPolygonF createArrowPolygon(QPointF start, QPointF end, double headSize);

    ZQMarkGraphicsView *view() const { return m_view; }
    QGraphicsScene *scene() const;
    QGraphicsItem *currentItem() const { return m_currentItem; }

    // Replaces the keyboard guard (the overlay owns it); null leaves the
    // keys unguarded. By default an X11 session gets one on $DISPLAY.
    void setKeyboardGuard(std::unique_ptr<Zq::KeyboardGuard> guard);

    // Without a compositing manager the input window cannot be see-through
    // and the display window cannot be translucent: the display window is
    // then cut to its marks, and the input window shows a still picture of
    // the shared area taken when it is shown, with the marks over it. On by
    // default only on an X11 display without a compositor.
    void setOpaqueWindows(bool opaque);
    bool opaqueWindows() const { return m_opaque; }
    Zq::KeyboardGuard *keyboardGuard() const { return m_guard.get(); }

signals:
    void signal_newItemFinished(QGraphicsItem *newItem);
    void signal_itemOperateFinished(int operatorType, QGraphicsItem *newItem, int penWidth = 0);
    void signal_error(Zq::RDaveVOView::RGraphicsMark::eErrorType type);
    void signal_graphicsItemClicked();
    // Every item of the scene was deleted (clearAll): whoever names items
    // forgets them.
    void signal_cleared();
    // The canvas (or its display window) has come to the front of the
    // display: it was shown or raised, or a press landed on it, which under
    // a window manager raises it over every window of its layer, the tools
    // and the share bar among them. Whoever keeps windows above the canvas
    // raises them again.
    void signal_broughtToFront();

public slots:
    void slot_graphicsItemClicked(QPoint pos);
    void slot_graphicsItemClickedRelease(QPoint pos);
    void slot_graphicsItemClickedMove(QPoint pos);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyCursor();
    // signal_broughtToFront once the window just shown is mapped.
    void announceFrontLater();
    void setCursors(const QCursor &cursor);
    void startDrag(QPointF pos);
    void finishDrag(QPointF pos, int penWidth);
    // Ends a drag in progress; the half-drawn item, never reported, goes.
    void abandonDrag();
    void erase(QPoint scenePos);
    // Takes the item out of the scene and deletes it.
    void removeItem(QGraphicsItem *item);
    bool holdsCurrent(int type);
    void repaintView();
    void updateViewMask();

    ZQMarkGraphicsView *m_view = nullptr;
    bool m_marking = false;
    bool m_eraser = false;
    bool m_dragging = false;
    QGraphicsItem *m_currentItem = nullptr;
    QPointF m_points[2];
    int m_markType = MarkNone;
    QPen m_pen{Qt::red, 1};
    QBrush m_brush;
    std::unique_ptr<Zq::KeyboardGuard> m_guard;
    bool m_opaque = false;
    QPixmap m_snapshot;
};

} // namespace Zq::RDaveVOView
