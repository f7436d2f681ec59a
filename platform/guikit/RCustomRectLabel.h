#pragma once

#include <QColor>
#include <QWidget>

#include "bellquin_export.h"

// A coloured frame drawn around an area of the screen, as a window of its
// own above everything. Only the frame's border belongs to the window (a
// mask), so it needs no compositor to be see-through and the pointer
// reaches what lies inside.
class BELLQUIN_EXPORT RCustomRectLabel : public QWidget
{
    Q_OBJECT
public:
    // `solid` picks the look: a solid frame, or a dashed one (a whiteboard's).
    explicit RCustomRectLabel(QWidget *parent = nullptr, bool solid = true);
    ~RCustomRectLabel() override;

    void setRectColor(const QColor &colour);
    QColor rectColor() const { return m_colour; }
    int borderWidth() const { return m_border; }
    bool isSolid() const { return m_solid; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QColor m_colour{125, 212, 60, 255};
    bool m_solid = true;
    int m_border = 3;
};
