#pragma once

#include <QWidget>

#include "mivarexwindow_export.h"

class QLabel;

// The page an audience member waits on while the move to the guest seats
// is under way: a picture and one line saying how the request stands. The
// main window keeps it in its page stack. GUI thread.
class MIVAREXWINDOW_EXPORT RAudientWait : public QWidget
{
    Q_OBJECT
public:
    explicit RAudientWait(QWidget *parent = nullptr, float ratio = -1.0f);
    ~RAudientWait() override;

    // Shows the text (plain) and brings the page up.
    void setTipText(QString text);

    QLabel *pictureLabel() const { return m_picture; }
    QLabel *tipLabel() const { return m_tip; }
    int tipTopMargin() const { return m_tipTopMargin; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_picture = nullptr;
    QLabel *m_tip = nullptr;
    float m_ratio = 1.0f;
    int m_tipTopMargin = 0;
};
