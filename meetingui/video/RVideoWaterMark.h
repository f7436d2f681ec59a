#pragma once

#include <QGraphicsView>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>

#include "mivarexvideo_export.h"

class QGraphicsScene;
class QGraphicsTextItem;
class QHBoxLayout;

// A transparent graphics view that lets every click through.
class MIVAREXVIDEO_EXPORT RVideoWaterMarkGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit RVideoWaterMarkGraphicsView(QWidget *parent = nullptr);
    ~RVideoWaterMarkGraphicsView() override;
};

// The same view for the watermark over shared content.
class MIVAREXVIDEO_EXPORT RWaterMarkGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit RWaterMarkGraphicsView(QWidget *parent = nullptr);
    ~RWaterMarkGraphicsView() override;
};

// The video watermark: a click-through overlay repeating a text along six
// lines rising at 30 degrees, in faint grey. GUI thread.
class MIVAREXVIDEO_EXPORT RVideoWaterMark : public QWidget
{
    Q_OBJECT
public:
    explicit RVideoWaterMark(QWidget *parent = nullptr);
    ~RVideoWaterMark() override;

    // The text, repeated 81 times on every line (shown as plain text).
    void setText(const QString &text);
    QGraphicsTextItem *item(int index) const { return m_items[static_cast<size_t>(index)]; }
    RVideoWaterMarkGraphicsView *view() const { return m_view; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeItems();

    QHBoxLayout *m_layout = nullptr;
    RVideoWaterMarkGraphicsView *m_view = nullptr;
    std::array<QGraphicsTextItem *, 6> m_items{};
    QGraphicsScene *m_scene = nullptr;
    QString m_text;
    QRect m_screenRect;
};
