#pragma once

#include <QDialog>
#include <QPainterPath>
#include <QVBoxLayout>

#include "mivarexwindow_export.h"

class QLabel;

namespace Zq::RDaveVOView {

// A white balloon that explains a setting beside the icon that opened it:
// a title line and a rich-text body (the callers' own fixed texts). It hides
// when it loses the focus; a press inside it does nothing.
class MIVAREXWINDOW_EXPORT SystemSettingRTipDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SystemSettingRTipDialog(QWidget *parent = nullptr);
    ~SystemSettingRTipDialog() override;

    void setTipTitle(const QString &title);
    void setTipContents(const QString &contents);
    void setArrowLeft(bool left);
    bool arrowLeft() const { return m_arrowLeft; }

    // The balloon's outline for a size and display ratio.
    static QPainterPath balloon(qreal w, qreal h, qreal r, bool arrowLeft);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QVBoxLayout m_layout;
    QLabel *m_title = nullptr;
    QLabel *m_contents = nullptr;
    float m_ratio = 1.0f;
    bool m_arrowLeft = false;
};

} // namespace Zq::RDaveVOView
