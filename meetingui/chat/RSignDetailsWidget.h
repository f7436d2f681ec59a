/*
 * Declares the page that lists who signed in to one sign-in, filled by setSignDetails and left
 * through signal_signReturn.
 */
#pragma once

#include "meetingui/chat/RSignRecordData.h"

#include <QWidget>

#include "mivarexwindow_export.h"

class QPushButton;
class QStackedWidget;
class QStandardItemModel;
class QTableView;

// The members of one sign-in: each name and sign-in time, or "No sign-in
// details".
class MIVAREXWINDOW_EXPORT RSignDetailsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RSignDetailsWidget(QWidget *parent = nullptr);
    ~RSignDetailsWidget() override;

    void setSignDetails(const QVector<RSignMember> &members);
    // Reads the language setting at the time of the call, so a later change needs another call.
    void applyLanguage();

    QTableView *table() const { return m_table; }
    QStackedWidget *stack() const { return m_stack; }
    QPushButton *returnButton() const { return m_return; }

Q_SIGNALS:
    void signal_signReturn();

public Q_SLOTS:
    void on_pushButton_SignReturn_clicked();

private:
    float m_ratio = 1.0f;
    QPushButton *m_return = nullptr;
    QStackedWidget *m_stack = nullptr;
    QTableView *m_table = nullptr;
    // The model now in the table, a child of this widget; null until the first setSignDetails.
    QStandardItemModel *m_model = nullptr;
};
