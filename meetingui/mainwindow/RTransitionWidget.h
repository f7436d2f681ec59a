#pragma once

#include <QString>
#include <QWidget>

#include "mivarexwindow_export.h"

class QLabel;
class QMovie;
class QHBoxLayout;
class QVBoxLayout;
class QPushButton;

namespace Zq::RDaveVOView {

// The "joining the meeting" page of the meeting window: a waiting picture,
// the status text, a second label and a cancel button.
class MIVAREXWINDOW_EXPORT RTransitionWidget : public QWidget
{
    Q_OBJECT
public:
    // The parent is not used: the owner places the page in its page stack.
    explicit RTransitionWidget(QWidget *parent = nullptr);
    ~RTransitionWidget() override;

    void setTipStyle(bool on);
    // The meeting name is peer text: plain.
    void setLoadingText(const QString &name);
    void setTipText(const QString &text);
    void setCancelVisible(bool visible);
    void updateSkin();

    QString tipText() const;
    bool cancelVisible() const;

Q_SIGNALS:
    void signal_cliekstopwait(bool blisstop);

private Q_SLOTS:
    void on_pushButton_cannel_clicked();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void initUI();
    QMovie *makeMovie();

    QMovie *m_movie = nullptr;
    bool m_animateOnShow = true;
    float m_ratio = 1.0f;
    QLabel *m_gifLabel = nullptr;
    QLabel *m_tipLabel = nullptr;
    QLabel *m_confid = nullptr;
    QPushButton *m_cancel = nullptr;
    QVBoxLayout *m_vLayout = nullptr;
    QHBoxLayout *m_hLayout = nullptr;
};

} // namespace Zq::RDaveVOView
