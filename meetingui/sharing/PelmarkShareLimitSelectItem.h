#pragma once

#include <QWidget>

#include "mivarexwindow_export.h"

class QFrame;
class QLabel;

namespace Zq::RDaveVOView {

// One choice of the share limit lists: a text and a check icon, with a
// mouse look (normal, hover, pressed) apart from the chosen look.
class MIVAREXWINDOW_EXPORT PelmarkShareLimitSelectItem : public QWidget
{
    Q_OBJECT
public:
    explicit PelmarkShareLimitSelectItem(QWidget *parent = nullptr);
    ~PelmarkShareLimitSelectItem() override;

    void setText(const QString &text);
    QString text() const;
    // 0 Normal, 1 hover, 2 selected.
    void setState(int state);
    int state() const { return m_state; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    void setDisabledLook(bool disabled);
    void setKeepSelected(bool keep) { m_keepSelected = keep; }
    QLabel *iconLabel() const { return m_icon; }

Q_SIGNALS:
    void signal_clicked();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    static void setLook(QWidget *widget, const char *look);
    // The check mark of the icon's look: coloured when chosen, grey when
    // locked, none (its room kept) otherwise.
    void setIconLook(const char *look);

    int m_state = 0;
    const int m_stateAfterClick = 2;
    bool m_pressed = false;
    bool m_keepSelected = false;
    float m_ratio = 1.0f;
    bool m_selected = false;
    QFrame *m_frame = nullptr;
    QLabel *m_text = nullptr;
    QLabel *m_icon = nullptr;
};

} // namespace Zq::RDaveVOView
