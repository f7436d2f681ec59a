#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

#include "mivarexwindow_export.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace Zq::RDaveVOView {

// A frameless question with a title strip, a message, an optional note and
// two buttons, run with exec. The close button ends it with 3; the cancel
// and ok buttons only close it (exec gives 0), so a caller tells them apart
// by their own clicked signals. It can be dragged by any point and deletes
// itself when closed.
class MIVAREXWINDOW_EXPORT RMessageBox : public QDialog
{
    Q_OBJECT
public:
    RMessageBox(QWidget *parent, const QString &title, const QString &message, const QString &note,
                const QString &cancelText, const QString &okText);
    ~RMessageBox() override;

    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *okButton() const { return m_ok; }

public Q_SLOTS:
    void on_close_button();
    void on_left_button();
    void on_right_button();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QWidget *m_titleBar = nullptr;
    QWidget *m_bottom = nullptr;
    QHBoxLayout *m_titleLayout = nullptr;
    QVBoxLayout *m_bottomLayout = nullptr;
    QVBoxLayout *m_textLayout = nullptr;
    QHBoxLayout *m_buttonLayout = nullptr;
    QLabel *m_title = nullptr;
    QToolButton *m_close = nullptr;
    QLabel *m_message = nullptr;
    QLabel *m_note = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_ok = nullptr;
    bool m_dragging = false;
    QPoint m_dragOffset;
    float m_ratio = 1.0f;
};

} // namespace Zq::RDaveVOView
