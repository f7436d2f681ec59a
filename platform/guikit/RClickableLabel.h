#pragma once

#include <QLabel>

#include "bellquin_export.h"

// A label that reports a left click (press and release on it) as clicked().
class BELLQUIN_EXPORT RClickableLabel : public QLabel
{
    Q_OBJECT
public:
    explicit RClickableLabel(QWidget *parent = nullptr);
    ~RClickableLabel() override;

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
