#pragma once

#include <QLabel>

#include "mivarexwindow_export.h"

// The video page's "click here" label, which opens the camera tips.
class MIVAREXWINDOW_EXPORT RPanelVideoLabel : public QLabel
{
    Q_OBJECT
public:
    explicit RPanelVideoLabel(QWidget *parent = nullptr);
    ~RPanelVideoLabel() override;

Q_SIGNALS:
    void signal_clicked(bool checked = false);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    float m_ratio = 1.0f;
};
