#pragma once

#include "qtcore/views/RViewFacadeTypes.h"

#include <QColor>
#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QTimer>

#include "mivarexwindow_export.h"

// The caption strip over the meeting window: the chair's one line of text,
// centred, elided or as a marquee, in the record's colours, size and place.
// The marquee moves one pixel per tick of its timer; painting only draws.
class MIVAREXWINDOW_EXPORT RSubTitleLabel : public QLabel
{
    Q_OBJECT
public:
    explicit RSubTitleLabel(QWidget *parent = nullptr);
    ~RSubTitleLabel() override;

    // Stores the record as it may be shown: line breaks removed, the text
    // cut at 150 characters; a colour that is not "#RRGGBB" counts as none,
    // so the strip is not shown with it.
    void setSubtitleInfo(const rudvane::RSubtitleInfo &info);
    rudvane::RSubtitleInfo subtitleInfo() const { return m_info; }
    void showSubtitle(QRect area);
    void stopSubtitle();
    void setStarted(bool started) { m_started = started; }
    bool isStarted() const { return m_started; }
    void setSubtitleShowing(bool showing) { m_showing = showing; }
    bool isSubtitleShowing() const { return m_showing; }
    void setSuppressed(bool suppressed) { m_suppressed = suppressed; }
    bool isSuppressed() const { return m_suppressed; }
    void setScrollMode(bool on);
    void setRollSpeed(int speed);

    static rudvane::RSubtitleInfo checked(const rudvane::RSubtitleInfo &info);
    static constexpr int kTextLimit = 150;

    // For the strip's own checks.
    QString shownText() const { return m_text; }
    int pixelSize() const { return m_pixelSize; }
    QColor textColour() const { return m_textColour; }
    QColor backgroundColour() const { return m_background; }
    bool scrollMode() const { return m_scroll; }
    QTimer &timer() { return m_timer; }
    int copyOffset(int copy) const { return copy == 1 ? m_offset1 : m_offset2; }
    bool copyActive(int copy) const { return copy == 1 ? m_active1 : m_active2; }

public Q_SLOTS:
    void slot_timeOut();

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QFont paintFont() const;
    void advanceMarquee();

    QString m_text;
    int m_textWidth = 0;
    QRect m_area;
    bool m_started = false;
    int m_pixelSize = 24;
    QTimer m_timer;
    QColor m_textColour = QColor(0, 0, 0);
    QColor m_background = QColor(112, 128, 144, 150);
    bool m_scroll = false;
    int m_offset1 = 0;
    int m_offset2 = 0;
    bool m_active1 = true;
    bool m_active2 = false;
    QPoint m_lastPos;
    rudvane::RSubtitleInfo m_info;
    bool m_showing = false;
    bool m_suppressed = true;
    float m_ratio = 1.0f;
};
