#include "meetingui/annotation/RGraphicsMark.h"

#include "meetingui/annotation/ZQGraphicsItems.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RWindow.h"
#include "platform/system/KeyboardGuard.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QTimer>

#include <cmath>

namespace Zq::RDaveVOView {

namespace {

const char *const kEraserCursor = ":/image/image/meetingShare/eraser_icon.png";

QCursor eraserCursor()
{
    const QPixmap pixmap(QString::fromLatin1(kEraserCursor));
    // Without the skin's picture a pointing hand still tells the mode apart.
    return pixmap.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(pixmap, 0, 16);
}

} // namespace

ZQMarkViewPortWidget::ZQMarkViewPortWidget(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

ZQMarkGraphicsView::ZQMarkGraphicsView(QWidget *parent)
    : QGraphicsView(parent)
{
    // The scene belongs to the view and goes with it, its items included.
    setScene(new QGraphicsScene(this));
    m_viewPort = new ZQMarkViewPortWidget;
    setViewport(m_viewPort);
    setStyleSheet(QStringLiteral("border-width: 0px; border-style: solid"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
}

ZQMarkGraphicsView::~ZQMarkGraphicsView() = default;

void ZQMarkGraphicsView::releaseWindow()
{
    if (!isVisible())
        destroy();
}

RGraphicsMark::RGraphicsMark(QWidget *parent)
    : QWidget(parent)
{
    m_view = new ZQMarkGraphicsView(this);
    setWindowOpacity(0.1);
    setWindowTitle(QStringLiteral("RGraphicsMark"));
    setMarkWindowFlags(windowFlags());
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        m_guard = std::make_unique<Zq::KeyboardGuard>();
        setOpaqueWindows(!RWindow::hasCompositingManager());
    }
    applyCursor();
}

void RGraphicsMark::setOpaqueWindows(bool opaque)
{
    m_opaque = opaque;
    setWindowOpacity(opaque ? 1.0 : 0.1);
    // Every change of a mark, a drag's included, reaches the still picture
    // and the cut of the display window. Only then: a scene that reports its
    // changes collects them, which costs every other scene update.
    disconnect(scene(), &QGraphicsScene::changed, this, nullptr);
    if (opaque) {
        connect(scene(), &QGraphicsScene::changed, this, [this] {
            updateViewMask();
            update();
        });
        updateViewMask();
    } else {
        m_view->clearMask();
    }
}

void RGraphicsMark::updateViewMask()
{
    QRegion marks;
    for (const QGraphicsItem *item : scene()->items())
        marks += item->sceneBoundingRect().toAlignedRect().adjusted(-2, -2, 2, 2);
    // An empty mask would show the whole window: one pixel stands in.
    m_view->setMask(marks.isEmpty() ? QRegion(0, 0, 1, 1) : marks);
}

void RGraphicsMark::paintEvent(QPaintEvent *event)
{
    if (!m_opaque) {
        QWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (m_snapshot.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawPixmap(rect(), m_snapshot);
    scene()->render(&painter, QRectF(rect()), QRectF(rect()));
}

RGraphicsMark::~RGraphicsMark()
{
    if (m_guard)
        m_guard->release();
    m_currentItem = nullptr;
}

QGraphicsScene *RGraphicsMark::scene() const
{
    return m_view->scene();
}

void RGraphicsMark::setKeyboardGuard(std::unique_ptr<Zq::KeyboardGuard> guard)
{
    if (m_guard)
        m_guard->release();
    m_guard = std::move(guard);
    if (m_guard && isVisible())
        m_guard->engage();
}

void RGraphicsMark::setMarkWindowFlags(Qt::WindowFlags flags)
{
    // Neither window ever takes the focus. A window manager takes an
    // undecorated window that fills a screen for a full-screen one while it
    // has the focus (openbox, mutter), and lays it over every window kept on
    // top: a press on the canvas focused it, and the tools and the share bar
    // went under it, Stop sharing out of reach.
    setWindowFlags(flags | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Clicks must reach the input window, or the content when not drawing;
    // an X server only lets them through a window without input shape.
    m_view->setWindowFlags(flags | Qt::FramelessWindowHint | Qt::Tool |
                           Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
    m_view->setAttribute(Qt::WA_ShowWithoutActivating);
}

void RGraphicsMark::setMarking(bool on, int type)
{
    abandonDrag();
    m_marking = on;
    m_markType = type;
    m_eraser = false;
    show();
    applyCursor();
}

void RGraphicsMark::changeMarkType(int type)
{
    m_markType = type;
    m_eraser = false;
    if (m_view->isHidden() || !m_marking)
        stopMark(true);
    bringToFront();
    setCursors(Qt::CrossCursor);
}

void RGraphicsMark::setEraser(bool on)
{
    if (on) {
        abandonDrag();
        if (isHidden())
            show();
        m_eraser = true;
        m_marking = false;
        setCursors(eraserCursor());
    } else {
        m_eraser = false;
        setCursors(Qt::ArrowCursor);
    }
}

void RGraphicsMark::stopMark(bool keepShown)
{
    abandonDrag();
    m_marking = false;
    if (keepShown) {
        hide();
        if (!m_view->isVisible()) {
            m_view->show();
            announceFrontLater();
        }
        m_view->setCursor(Qt::ArrowCursor);
    } else {
        clearAll();
        setCursors(Qt::ArrowCursor);
        hide();
        // Also when the input window was hidden already (viewing).
        m_view->hide();
    }
}

namespace {

// Many items leaving at once: the view repaints itself whole once, instead
// of adding every item's rectangle to the region it repaints, a region that
// grows (and costs more to add to) with each item.
class WholeViewUpdate
{
public:
    explicit WholeViewUpdate(QGraphicsView *view)
        : m_view(view)
        , m_mode(view->viewportUpdateMode())
    {
        view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    }
    ~WholeViewUpdate() { m_view->setViewportUpdateMode(m_mode); }
    WholeViewUpdate(const WholeViewUpdate &) = delete;
    WholeViewUpdate &operator=(const WholeViewUpdate &) = delete;

private:
    QGraphicsView *m_view;
    QGraphicsView::ViewportUpdateMode m_mode;
};

} // namespace

void RGraphicsMark::clearAll()
{
    m_dragging = false;
    m_currentItem = nullptr;
    {
        // Every item goes: the scene empties its index first, rather than
        // taking each item out of it in turn.
        const WholeViewUpdate whole(m_view);
        scene()->clear();
    }
    repaintView();
    emit signal_cleared();
}

void RGraphicsMark::clearOwnerItems(int ownerKind)
{
    if (ownerKind == AllMarks) {
        clearAll();
        return;
    }
    const QList<QGraphicsItem *> items = scene()->items();
    const WholeViewUpdate whole(m_view);
    for (QGraphicsItem *item : items) {
        if (item->parentItem() || item->data(KeyOwner).toInt() != ownerKind)
            continue;
        if (item == m_currentItem) {
            m_dragging = false;
            m_currentItem = nullptr;
        }
        removeItem(item);
    }
    repaintView();
}

void RGraphicsMark::cancelItem(int ownerKind, int markNum)
{
    const QList<QGraphicsItem *> items = scene()->items(Qt::DescendingOrder);
    for (QGraphicsItem *item : items) {
        // The mark being drawn is no finished mark yet, whatever its tags.
        if (item == m_currentItem || item->parentItem())
            continue;
        if (item->data(KeyOwner).toInt() == ownerKind &&
            item->data(KeyMarkNum).toInt() == markNum) {
            removeItem(item);
            repaintView();
            return;
        }
    }
}

void RGraphicsMark::addItem(QGraphicsItem *item)
{
    if (!item)
        return;
    if (isHidden()) {
        m_view->setGeometry(geometry());
        scene()->setSceneRect(rect());
        if (!m_view->isVisible()) {
            m_view->show();
            announceFrontLater();
        }
    }
    // A wide line's bounds are its stroked outline: worked out only for the
    // log line that shows them.
    if (Zq::RLog::isEnabled(1)) {
        const QRectF r = item->boundingRect();
        rtraceLog(1, "RGraphicsMark::addItem:{0},{1},{2},{3}", r.x(), r.y(), r.width(), r.height());
    }
    // The scene repaints its views for a new item by itself, once a burst.
    scene()->addItem(item);
}

void RGraphicsMark::removeMarkItem(QGraphicsItem *item)
{
    if (!item)
        return;
    if (item == m_currentItem) {
        m_dragging = false;
        m_currentItem = nullptr;
    }
    if (!item->scene()) {
        // A mark handed over but never shown (or taken out already): its
        // owner forgets it now, so it is freed here or never.
        delete item;
        return;
    }
    if (item->scene() != scene()) {
        // Another canvas's mark is that canvas's to free.
        rtraceLog(2, "RGraphicsMark::removeMarkItem: a mark of another canvas is left to it");
        return;
    }
    removeItem(item);
    repaintView();
}

void RGraphicsMark::removeMarkItems(const std::vector<QGraphicsItem *> &items)
{
    const QSet<QGraphicsItem *> going(items.begin(), items.end());
    {
        const WholeViewUpdate whole(m_view);
        // Topmost first: the scene then takes each from the end of its list,
        // instead of closing a gap in it after every removal.
        for (QGraphicsItem *item : scene()->items(Qt::DescendingOrder)) {
            if (!going.contains(item))
                continue;
            if (item == m_currentItem) {
                m_dragging = false;
                m_currentItem = nullptr;
            }
            removeItem(item);
        }
    }
    repaintView();
}

void RGraphicsMark::updateFixedSize(const QRect &rect)
{
    rtraceLog(1, "RGraphicsMark::updateFixedSize:{0},{1},{2},{3}", rect.x(), rect.y(), rect.width(),
              rect.height());
    m_view->setGeometry(geometry());
    scene()->setSceneRect(rect);
    m_view->update();
    bringToFront();
}

void RGraphicsMark::bringToFront()
{
    raise();
    emit signal_broughtToFront();
}

void RGraphicsMark::announceFrontLater()
{
    // A window is mapped once the event that shows it is handled, and a
    // window manager puts a window it maps over those of its layer: the
    // windows that stay above the canvas are raised after that, in the
    // order the display takes the requests.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isVisible() || m_view->isVisible())
                emit signal_broughtToFront();
        },
        Qt::QueuedConnection);
}

void RGraphicsMark::setPen(const QPen &pen)
{
    m_pen = pen;
}

void RGraphicsMark::setBrush(const QBrush &brush)
{
    m_brush = brush;
}

// ---- the creators ---------------------------------------------------------------

bool RGraphicsMark::holdsCurrent(int type)
{
    if (m_currentItem->type() == type)
        return true;
    emit signal_error(ItemTypeMismatch);
    return false;
}

QGraphicsItem *RGraphicsMark::updateItemAutoCreate(int type, QPointF points[2])
{
    rtraceLog(1, "RGraphicsMark::updateItemAutoCreate:type:{0}", type);
    switch (type) {
    case MarkRect:
        return updateRectItemAutoCreate(points);
    case MarkArrow:
        return updateArrowItemAutoCreate(points);
    case MarkLine:
        return updateLineItemAutoCreate(points);
    case MarkCurve:
        rtraceLog(1, "RGraphicsMark::updateItemAutoCreate:curve");
        return updateCurveItemAutoCreate(points);
    default:
        return m_currentItem;
    }
}

QGraphicsItem *RGraphicsMark::updateRectItemAutoCreate(QPointF points[2])
{
    if (!m_marking)
        return nullptr;
    const QPointF &a = points[0];
    const QPointF &b = points[1];
    const QRect r(
        static_cast<int>(std::min(a.x(), b.x())), static_cast<int>(std::min(a.y(), b.y())),
        static_cast<int>(std::abs(a.x() - b.x())), static_cast<int>(std::abs(a.y() - b.y())));
    m_pen.setJoinStyle(Qt::MiterJoin);
    m_pen.setCapStyle(Qt::RoundCap);
    if (m_currentItem) {
        if (holdsCurrent(MarkRect)) {
            auto *item = static_cast<QGraphicsRectItem *>(m_currentItem);
            item->setPen(m_pen);
            item->setRect(r);
        }
    } else {
        m_currentItem = scene()->addRect(r, m_pen, QBrush());
    }
    return m_currentItem;
}

QGraphicsItem *RGraphicsMark::updateLineItemAutoCreate(QPointF points[2])
{
    if (!m_marking)
        return nullptr;
    rtraceLog(1, "RGraphicsMark::updateLineItemAutoCreate:{0},{1} {2},{3}", points[0].x(),
              points[0].y(), points[1].x(), points[1].y());
    const QLineF line(points[0], points[1]);
    m_pen.setJoinStyle(Qt::RoundJoin);
    m_pen.setCapStyle(Qt::RoundCap);
    if (m_currentItem) {
        if (holdsCurrent(MarkLine)) {
            auto *item = static_cast<QGraphicsLineItem *>(m_currentItem);
            item->setPen(m_pen);
            item->setLine(line);
        }
    } else {
        auto *item = new ZQGraphicsLineItem(nullptr);
        item->setPen(m_pen);
        item->setLine(line);
        scene()->addItem(item);
        m_currentItem = item;
    }
    return m_currentItem;
}

QGraphicsItem *RGraphicsMark::updateArrowItemAutoCreate(QPointF points[2])
{
    if (!m_marking)
        return nullptr;
    const double headSize = m_pen.widthF() + kArrowHeadExtra;
    rtraceLog(1, "RGraphicsMark::updateArrowItemAutoCreate:headSize:{0}", headSize);
    const QPolygonF outline = createArrowPolygon(points[0], points[1], headSize);
    QPen pen = m_pen;
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::RoundCap);
    pen.setWidth(1);
    const QBrush fill(pen.color(), Qt::SolidPattern);
    if (m_currentItem) {
        if (holdsCurrent(MarkArrow)) {
            auto *item = static_cast<QGraphicsPolygonItem *>(m_currentItem);
            item->setPen(pen);
            item->setBrush(fill);
            item->setPolygon(outline);
        }
    } else {
        auto *item = new ZQGraphicsArrowItem(nullptr);
        item->setPen(pen);
        item->setBrush(fill);
        item->setPolygon(outline);
        scene()->addItem(item);
        m_currentItem = item;
    }
    return m_currentItem;
}

QGraphicsItem *RGraphicsMark::updateCurveItemAutoCreate(QPointF points[2])
{
    if (!m_marking)
        return nullptr;
    rtraceLog(1, "RGraphicsMark::updateCurveItemAutoCreate:{0},{1} {2},{3}", points[0].x(),
              points[0].y(), points[1].x(), points[1].y());
    if (m_currentItem) {
        if (holdsCurrent(MarkCurve)) {
            auto *item = static_cast<RGraphicsCurveItem *>(m_currentItem);
            if (item->path().elementCount() >= kMaxCurvePoints) {
                // A long stroke goes on as a new one from its last point: a
                // move and a frame cost what a stroke of this many points
                // costs, however long the drag, and every reported position
                // is still drawn, in order, across the pieces. The piece
                // that is full is finished as a release would finish it.
                const QPointF from = item->path().currentPosition();
                m_currentItem = nullptr;
                emit signal_itemOperateFinished(ItemFinished, item, 0);
                rtraceLog(1, "RGraphicsMark::updateCurveItemAutoCreate:stroke goes on");
                item = new RGraphicsCurveItem(nullptr);
                scene()->addItem(item);
                item->setPen(m_pen);
                item->setPath(QPainterPath(from));
                m_currentItem = item;
            }
            // The item's path is taken out and put back: a path the item
            // still shares would be copied whole by the append.
            QPainterPath path = item->path();
            item->setPath(QPainterPath());
            path.lineTo(points[1]);
            const QPointF at = path.currentPosition();
            item->setPath(path);
            rtraceLog(1, "RGraphicsMark::updateCurveItemAutoCreate:at:{0},{1}", at.x(), at.y());
        }
    } else {
        rtraceLog(1, "RGraphicsMark::updateCurveItemAutoCreate:new curve");
        auto *item = new RGraphicsCurveItem(nullptr);
        scene()->addItem(item);
        item->setPen(m_pen);
        QPainterPath path(points[0]);
        item->setPath(path);
        m_currentItem = item;
    }
    return m_currentItem;
}

QPolygonF RGraphicsMark::createArrowPolygon(QPointF start, QPointF end, double headSize)
{
    const double L = headSize < 5 ? 6 : headSize;
    const double theta = std::atan2(end.y() - start.y(), end.x() - start.x());
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    const QPointF a(end.x() - L * c - (L / 2) * s, end.y() - L * s + (L / 2) * c);
    const QPointF b(end.x() - L * c + (L / 2) * s, end.y() - L * s - (L / 2) * c);
    const double ix = std::trunc(L * s / 3);
    const double iy = std::trunc(L * c / 3);
    const QPointF t(a.x() + ix, a.y() - iy);
    const QPointF u(b.x() - ix, b.y() + iy);
    const QPolygonF outline({end, a, t, start, u, b, end});
    rtraceLog(1, "RGraphicsMark::createArrowPolygon:headSize:{0}, tip:{1},{2}, tail:{3},{4}", L,
              end.x(), end.y(), start.x(), start.y());
    return outline;
}

// ---- mouse -------------------------------------------------------------------------

void RGraphicsMark::startDrag(QPointF pos)
{
    m_dragging = true;
    m_points[0] = m_points[1] = pos;
    m_currentItem = updateItemAutoCreate(m_markType, m_points);
}

void RGraphicsMark::finishDrag(QPointF pos, int penWidth)
{
    m_points[1] = pos;
    m_currentItem = updateItemAutoCreate(m_markType, m_points);
    QGraphicsItem *finished = m_currentItem;
    m_currentItem = nullptr;
    m_dragging = false;
    emit signal_itemOperateFinished(ItemFinished, finished, penWidth);
}

void RGraphicsMark::abandonDrag()
{
    if (!m_dragging && !m_currentItem)
        return;
    QGraphicsItem *item = m_currentItem;
    m_dragging = false;
    m_currentItem = nullptr;
    if (item && item->scene() == scene())
        removeItem(item);
}

void RGraphicsMark::mousePressEvent(QMouseEvent *event)
{
    rtraceLog(1, "RGraphicsMark::mousePressEvent");
    // A window manager raises the window a press lands on before the press
    // reaches it: the tools and the share bar, in the same layer, went
    // under the canvas, out of the user's reach.
    emit signal_broughtToFront();
    if (m_eraser || !m_marking)
        return;
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    startDrag(event->windowPos());
    QWidget::mousePressEvent(event);
}

void RGraphicsMark::mouseMoveEvent(QMouseEvent *event)
{
    // A drag is only what follows a left press; other buttons draw nothing.
    if (m_eraser || !m_marking || !m_dragging)
        return;
    m_points[1] = event->windowPos();
    m_currentItem = updateItemAutoCreate(m_markType, m_points);
    QWidget::mouseMoveEvent(event);
}

void RGraphicsMark::mouseReleaseEvent(QMouseEvent *event)
{
    rtraceLog(1, "RGraphicsMark::mouseReleaseEvent");
    if (m_eraser) {
        erase(event->globalPos() - mapToGlobal(QPoint(0, 0)));
        return;
    }
    if (!m_marking)
        return;
    if (event->button() != Qt::LeftButton || !m_dragging) {
        event->ignore();
        return;
    }
    finishDrag(event->windowPos(), m_markType == MarkArrow ? m_pen.width() + kArrowHeadExtra : 0);
    QWidget::mouseReleaseEvent(event);
}

void RGraphicsMark::slot_graphicsItemClicked(QPoint pos)
{
    if (m_marking)
        startDrag(pos);
}

void RGraphicsMark::slot_graphicsItemClickedMove(QPoint pos)
{
    if (!m_marking || !m_dragging)
        return;
    m_points[1] = pos;
    m_currentItem = updateItemAutoCreate(m_markType, m_points);
}

void RGraphicsMark::slot_graphicsItemClickedRelease(QPoint pos)
{
    if (m_marking && m_dragging)
        finishDrag(pos, 0);
}

void RGraphicsMark::erase(QPoint scenePos)
{
    if (scene()->items().isEmpty()) {
        emit signal_itemOperateFinished(ItemErased, nullptr, 0);
        return;
    }
    const QList<QGraphicsItem *> hit =
        scene()->items(QPointF(scenePos), Qt::IntersectsItemShape, Qt::DescendingOrder);
    for (QGraphicsItem *item : hit) {
        if (item->parentItem())
            continue;
        scene()->removeItem(item);
        repaintView();
        emit signal_itemOperateFinished(ItemErased, item, 0);
        delete item;
    }
    emit signal_graphicsItemClicked();
}

void RGraphicsMark::removeItem(QGraphicsItem *item)
{
    scene()->removeItem(item);
    delete item;
}

void RGraphicsMark::repaintView()
{
    m_view->viewport()->update();
}

// ---- following the input window ----------------------------------------------

bool RGraphicsMark::event(QEvent *e)
{
    const bool handled = QWidget::event(e);
    if (e->type() == QEvent::Close)
        m_view->hide();
    // Some window managers raise the window they activate.
    if (e->type() == QEvent::WindowActivate && isVisible())
        emit signal_broughtToFront();
    return handled;
}

void RGraphicsMark::showEvent(QShowEvent *event)
{
    if (m_guard)
        m_guard->engage();
    if (m_opaque) {
        // The shared area as it is now, taken before this window covers it.
        QScreen *screen = QGuiApplication::screenAt(geometry().center());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        m_snapshot = QPixmap();
        if (screen) {
            const QRect area = geometry().translated(-screen->geometry().topLeft());
            m_snapshot = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
        }
    }
    scene()->setSceneRect(rect());
    if (m_view->isVisible())
        m_view->showNormal();
    else
        m_view->show();
    QWidget::showEvent(event);
    event->accept();
    raise();
    applyCursor();
    announceFrontLater();
}

void RGraphicsMark::hideEvent(QHideEvent *event)
{
    if (m_guard)
        m_guard->release();
    // The still picture of the shared area (a screen's size) belongs to the
    // showing; the next showing takes its own.
    m_snapshot = QPixmap();
    QWidget::hideEvent(event);
    m_view->hide();
    applyCursor();
    // So do the windows' own pictures, each a screen's size, which the X
    // server keeps for a window until it goes: once the hide is done, the
    // hidden windows go, and the next showing makes them again.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            return;
        m_view->releaseWindow();
        destroy();
    });
}

void RGraphicsMark::moveEvent(QMoveEvent *event)
{
    m_view->move(pos());
    QWidget::moveEvent(event);
}

void RGraphicsMark::resizeEvent(QResizeEvent *event)
{
    rtraceLog(1, "RGraphicsMark::resizeEvent:{0}x{1}", width(), height());
    m_view->resize(size());
    scene()->setSceneRect(rect());
    QWidget::resizeEvent(event);
}

void RGraphicsMark::applyCursor()
{
    if (m_eraser && isVisible())
        setCursors(eraserCursor());
    else
        setCursors(isVisible() ? Qt::CrossCursor : Qt::ArrowCursor);
}

void RGraphicsMark::setCursors(const QCursor &cursor)
{
    m_view->setCursor(cursor);
    setCursor(cursor);
}

} // namespace Zq::RDaveVOView
