#pragma once

#include <QDialog>
#include <QPoint>

#include "mivarexwindow_export.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace Zq::RDaveVOView {

// The panel that asks how to leave the meeting. Faces: 2 leave, 3 leave or
// end (the chair), 4 connection lost (leave or rejoin only). It reports the
// choice through signal_leaveResult, exactly once per choice; the owner acts.
class MIVAREXWINDOW_EXPORT RPanelLeaveMeeting : public QDialog
{
    Q_OBJECT
public:
    enum eResultFlag { eCancel = 1, eLeave = 2, eEnd = 3, eRejoin = 4 };
    Q_ENUM(eResultFlag)

    explicit RPanelLeaveMeeting(QWidget *parent = nullptr);
    ~RPanelLeaveMeeting() override;

    // Other values change nothing.
    void setLeaveType(const int &type);
    void resetFeedback();
    int leaveType() const { return m_type; }

    QPushButton *button(const char *objectName) const;
    QString titleText() const;
    QString tipText() const;

Q_SIGNALS:
    void signal_leaveResult(Zq::RDaveVOView::RPanelLeaveMeeting::eResultFlag flag);

public Q_SLOTS:
    // Escape: a cancel result, except on the connection-lost face, which
    // only leaves or rejoins.
    void reject() override;

private Q_SLOTS:
    void on_endmeeting_clicked();
    void on_leavemeeting_clicked();
    void on_leavemeeting2_clicked();
    void on_rejoinmeeting_clicked();
    void on_cancel_clicked();
    void on_feedbackCheckbox_stateChanged(int state);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    float m_scale = 1.0f;
    QPoint m_dragOffset;
    bool m_dragging = false;
    int m_type = 2;
    QLabel *m_title = nullptr;
    QLabel *m_tip = nullptr;
    QLabel *m_feedbackTitle = nullptr;
    QTextEdit *m_feedbackText = nullptr;
    QCheckBox *m_feedbackCheckbox = nullptr;
    QPushButton *m_close = nullptr;
    QPushButton *m_end = nullptr;
    QPushButton *m_leave = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_leave2 = nullptr;
    QPushButton *m_rejoin = nullptr;
};

} // namespace Zq::RDaveVOView
