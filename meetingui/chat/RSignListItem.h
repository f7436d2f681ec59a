#pragma once

#include "meetingui/chat/RSignListModel.h"

#include <QWidget>

#include "mivarexwindow_export.h"

class QFrame;
class QLabel;
class QPushButton;

// One sign-in row as the delegate renders it: start time, the "Signing in"
// badge while it runs, the number signed in and "Details".
class MIVAREXWINDOW_EXPORT RSignListItem : public QWidget
{
    Q_OBJECT
public:
    explicit RSignListItem(QWidget *parent = nullptr);
    ~RSignListItem() override;

    void setSign(const RSignListRow &row);
    void setHovered(bool on);

    QLabel *timeLabel() const { return m_time; }
    QLabel *statusLabel() const { return m_status; }
    QLabel *countLabel() const { return m_count; }
    QPushButton *detailsButton() const { return m_details; }
    QFrame *frame() const { return m_frame; }

private:
    float m_ratio = 1.0f;
    QFrame *m_frame = nullptr;
    QLabel *m_time = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_count = nullptr;
    QPushButton *m_details = nullptr;
};
