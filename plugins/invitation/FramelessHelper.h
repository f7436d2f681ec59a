#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QRect>

class QWidget;

// Moves and resizes frameless windows from their title strip and borders.
class FramelessHelper : public QObject
{
    Q_OBJECT
public:
    enum Edge { None = 0, Left = 1, Right = 2, Top = 4, Bottom = 8 };

    explicit FramelessHelper(QObject *parent = nullptr);
    ~FramelessHelper() override;

    void attachWidget(QWidget *widget);
    void setMoveEnabled(bool enabled) { m_move = enabled; }
    void setResizeEnabled(bool enabled) { m_resize = enabled; }
    void setMoveRubberBand(bool enabled) { m_moveBand = enabled; }
    void setResizeRubberBand(bool enabled) { m_resizeBand = enabled; }
    void setEdgeWidth(int width);
    void setTitleHeight(int height) { m_titleHeight = height; }
    int edgeWidth() const { return m_edge; }

    // The edges under a point of the widget (its own coordinates).
    int edgesAt(const QWidget *widget, const QPoint &pos) const;
    // The geometry after dragging the given edges by delta, no smaller than
    // the widget's minimum size.
    static QRect resized(const QRect &start, int edges, const QPoint &delta, const QSize &minimum);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct State
    {
        int edges = None;
        bool moving = false;
        QPoint pressGlobal;
        QRect startGeometry;
    };
    QHash<QWidget *, State> m_states;
    bool m_move = true;
    bool m_resize = true;
    bool m_moveBand = false;
    bool m_resizeBand = false;
    int m_edge = 5;
    int m_titleHeight = 36;
};
