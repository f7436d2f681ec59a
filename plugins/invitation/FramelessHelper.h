#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

class QRubberBand;
class QWidget;

// Moves and resizes frameless windows from their title strip and borders,
// as a window frame would: resize cursors over the borders, a left drag on
// the left or right border (corners included) resizes, a left drag in the
// title strip moves. Optional rubber bands show only an outline during the
// drag and apply the geometry on the release.
class FramelessHelper : public QObject
{
    Q_OBJECT
public:
    enum Edge { None = 0, Left = 1, Right = 2, Top = 4, Bottom = 8 };

    explicit FramelessHelper(QObject *parent = nullptr);
    ~FramelessHelper() override;

    void registerWidget(QWidget *widget);
    void setMovable(bool movable) { m_movable = movable; }
    void setResizable(bool resizable) { m_resizable = resizable; }
    void setRubberBandOnMove(bool on);
    void setRubberBandOnResize(bool on);
    // Shared by every helper of the process; 0 is ignored.
    void setBorderWidth(int width);
    static int borderWidth();
    static constexpr int kTitleHeight = 30;

    // The borders under a global point of a frame rectangle; each border
    // band is the border width wide, both ends included.
    static int edgesAt(const QPoint &global, const QRect &frame);
    // The frame after dragging the pressed edges to a global point. A step
    // that would make it smaller than the minimum keeps that dimension as
    // it was; an invalid result gives an invalid rectangle.
    static QRect resized(const QRect &current, int edges, const QPoint &global,
                         const QSize &minimum);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct State
    {
        QPointer<QWidget> widget;
        QRubberBand *rubberBand = nullptr;
        QPoint dragOffset;
        int pressedEdges = None;
        int hoverEdges = None;
        bool leftPressed = false;
        bool cursorChanged = false;
        bool pressedInTitle = false;
        Qt::WindowFlags previousFlags;
    };
    void updateRubberBand(State &state);
    void updateCursor(State &state, const QPoint &global);
    void release(State &state);
    void restore(State &state);

    QHash<QWidget *, State> m_states;
    bool m_movable = true;
    bool m_resizable = true;
    bool m_rubberBandOnMove = false;
    bool m_rubberBandOnResize = false;
};
