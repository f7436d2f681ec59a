#pragma once

#include <QDialog>
#include <QLabel>
#include <QPainterPath>
#include <QVBoxLayout>

namespace Pelmark {

// The speech-bubble note beside the join page's question-mark button: a title
// and a wrapped text on a white bubble with an arrow on the left or bottom.
class JoinMeetingRTipDialog : public QDialog
{
    Q_OBJECT
public:
    explicit JoinMeetingRTipDialog(QWidget *parent = nullptr);

    void setArrowLeft(bool left);
    bool arrowLeft() const { return m_arrowLeft; }
    void setTipTitle(QString title);
    void setTipContent(QString content);
    QString tipTitle() const { return m_titleLabel.text(); }
    QString tipContent() const { return m_contentLabel.text(); }
    // The outline the popup paints at its current size and arrow side.
    QPainterPath bubblePath() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void initUI();

    QVBoxLayout m_layout;
    QLabel m_titleLabel;
    QLabel m_contentLabel;
    float m_ratio = 1.0f;
    bool m_arrowLeft = false;
};

} // namespace Pelmark
