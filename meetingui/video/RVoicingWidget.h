#pragma once

#include <QPoint>
#include <QWidget>

#include "mivarexvideo_export.h"

class QLabel;

// The small label over the video that names the current speaker
// ("Statement:" and the name, or "none"). It is dragged by its owner: a
// drag reports where the label should go. GUI thread.
class MIVAREXVIDEO_EXPORT RVoicingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RVoicingWidget(QWidget *parent = nullptr);
    ~RVoicingWidget() override;

    Q_INVOKABLE void setSpeakerName(const QString &name);
    QLabel *nameLabel() const { return m_text; }
    QLabel *captionLabel() const { return m_caption; }

Q_SIGNALS:
    void signal_smallVideoWidgetMove(QPoint point);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    float m_ratio = 1.0f;
    QPoint m_dragOffset;
    bool m_dragging = false;
    QLabel *m_caption = nullptr;
    QLabel *m_text = nullptr;
};
