#pragma once

#include <QWidget>

#include "mivarexwindow_export.h"

class QLabel;

// The popup in which the chair or a co-host chooses who may switch live
// subtitles on: only the host (1) or everyone (2). Shows the current choice
// and reports a new one.
class MIVAREXWINDOW_EXPORT RealTimeSubtitleLimitWgt : public QWidget
{
    Q_OBJECT
public:
    explicit RealTimeSubtitleLimitWgt(QWidget *parent = nullptr);
    ~RealTimeSubtitleLimitWgt() override;

    void setLimit(int limit);
    int limit() const { return m_limit; }
    void updateLimitStyle(int limit);
    void initTexts();

    QWidget *hostRow() const { return m_hostRow; }
    QWidget *allRow() const { return m_allRow; }
    QLabel *hostLabel() const { return m_host; }
    QLabel *hostIcon() const { return m_hostIcon; }
    QLabel *allLabel() const { return m_all; }
    QLabel *allIcon() const { return m_allIcon; }
    QLabel *limitLabel() const { return m_limitLabel; }

Q_SIGNALS:
    void sign_setSubtitleLimit(int _iLimit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    float m_ratio = 1.0f;
    int m_limit = 1;
    QLabel *m_limitLabel = nullptr;
    QWidget *m_hostRow = nullptr;
    QLabel *m_hostIcon = nullptr;
    QLabel *m_host = nullptr;
    QWidget *m_allRow = nullptr;
    QLabel *m_allIcon = nullptr;
    QLabel *m_all = nullptr;
};
