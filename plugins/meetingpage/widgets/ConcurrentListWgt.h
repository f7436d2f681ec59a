#pragma once

#include "messages/RRtcScheduleItem_t.h"

#include <QWidget>

#include <vector>

class QFrame;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace Pelmark {

// The schedule form's always-on-top popup: the time spans the service
// reports, each with the concurrency still available then. The counts are
// the service's; the popup only shows them (a low count in red-orange).
class ConcurrentListWgt : public QWidget
{
    Q_OBJECT
public:
    explicit ConcurrentListWgt(QWidget *parent = nullptr);
    ~ConcurrentListWgt() override;

    // Replaces every row with the items, in list order.
    void updateConcurrentList(const std::vector<slothjson::RRtcScheduleItem_t> &items);
    void translatorUI();

    QTableView *table() const { return m_table; }
    QPushButton *confirmButton() const { return m_confirm; }
    QLabel *timeSectionLabel() const { return m_timeSection; }
    QLabel *availableLabel() const { return m_available; }

public Q_SLOTS:
    void on_pushButton_confirm_clicked();

private:
    void initUI();

    QFrame *m_frame = nullptr;
    QLabel *m_timeSection = nullptr;
    QLabel *m_available = nullptr;
    QTableView *m_table = nullptr;
    QPushButton *m_confirm = nullptr;
    // The model shown; the table's model before it is released with it.
    QStandardItemModel *m_model = nullptr;
    float m_ratio = 1.0f;
};

} // namespace Pelmark
