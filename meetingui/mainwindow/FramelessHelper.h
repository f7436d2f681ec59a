#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

#include "mivarexwindow_export.h"

class QEvent;
class QHoverEvent;
class QMouseEvent;
class QRubberBand;
class QWidget;

// Gives a frameless top-level widget what a frame would: resize cursors and
// resizing over its edges and corners, and (when enabled) moving by the
// strip at its top. Installs no event filter: the owner forwards its mouse
// press, move, release, hover-move and leave events. GUI thread only; the
// edge width and drag-area height are shared by every helper.
class MIVAREXWINDOW_EXPORT FramelessHelper : public QObject
{
    Q_OBJECT
public:
    struct EdgeHitState
    {
        bool onEdges = false;
        bool left = false;
        bool right = false;
        bool top = false;
        bool bottom = false;
        bool topLeft = false;
        bool bottomLeft = false;
        bool topRight = false;
        bool bottomRight = false;
    };

    explicit FramelessHelper(QWidget *widget);
    ~FramelessHelper() override;

    void setMoveEnabled(bool enabled) { m_moveEnabled = enabled; }
    void setResizeEnabled(bool enabled) { m_resizeEnabled = enabled; }
    void setMoveWithRubberBand(bool enabled);
    // 0 leaves the value unchanged.
    static void setEdgeWidth(unsigned int width);
    static void setDragAreaHeight(unsigned int height);
    static int edgeWidth();
    static int dragAreaHeight();

    void onMousePress(QMouseEvent *event);
    void onMouseMove(QMouseEvent *event);
    void onMouseRelease(QMouseEvent *event);
    void onHoverMove(QHoverEvent *event);
    void onLeave(QEvent *event);

    // Where a global point lies on a frame rectangle (inclusive bands).
    static EdgeHitState hitTest(const QPoint &global, const QRect &frame, int edge);

    bool isButtonHeld() const { return m_buttonHeld; }
    const EdgeHitState &pressedHit() const { return m_pressedHit; }

private:
    void updateCursor(const QPoint &global);
    void updateRubberBand();
    void moveTo(const QPoint &global);
    void resizeTo(const QPoint &global);

    bool m_moveEnabled = true;
    bool m_resizeEnabled = true;
    bool m_resizeWithRubberBand = false;
    bool m_moveWithRubberBand = false;
    QRubberBand *m_rubberBand = nullptr;
    QWidget *m_widget = nullptr;
    QPoint m_dragOffset;
    EdgeHitState m_pressedHit;
    EdgeHitState m_hoverHit;
    bool m_buttonHeld = false;
    bool m_cursorSet = false;
    bool m_pressInDragArea = false;
    Qt::WindowFlags m_savedFlags;
};
