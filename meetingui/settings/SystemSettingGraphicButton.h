#pragma once

#include <QList>
#include <QPoint>
#include <QWidget>

#include "mivarexwindow_export.h"

class QBoxLayout;
class QFrame;
class QLabel;

namespace Zq::RDaveVOView {

// The settings dialog's page button: an icon and a text in a horizontal or
// a vertical row. It draws nothing itself; its mouse state reaches the
// style sheet as "MouseState" on its frame and the horizontal row's labels.
class MIVAREXWINDOW_EXPORT SystemSettingGraphicButton : public QWidget
{
    Q_OBJECT
public:
    enum eButtonMouseState { Normal = 0, Hover = 1, Select = 2, Development = 3 };

    explicit SystemSettingGraphicButton(QWidget *parent = nullptr);
    ~SystemSettingGraphicButton() override;

    void setMouseState(eButtonMouseState state);
    eButtonMouseState mouseState() const { return m_state; }
    void setOrientation(Qt::Orientation orientation);
    void setStretchList(const QList<int> &list);
    void setText(const QString &text);
    void setKeepSelected(bool keep);
    void initialize();

    QBoxLayout *rowLayout(Qt::Orientation orientation) const;
    // The picture of the horizontal or the vertical row.
    QLabel *pictureLabel(Qt::Orientation orientation) const
    {
        return orientation == Qt::Horizontal ? m_imageH : m_imageV;
    }

Q_SIGNALS:
    void signal_clicked();
    void signal_enter();
    void signal_leave();
    void signal_dragTabRequestoverload();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    Qt::Orientation m_orientation = Qt::Vertical;
    QList<int> m_stretch{1, 1};
    eButtonMouseState m_state = Normal;
    bool m_pressed = false;
    bool m_keepSelected = false;
    QPoint m_pressAt;
    QFrame *m_frame = nullptr;
    QWidget *m_hor = nullptr;
    QWidget *m_ver = nullptr;
    QBoxLayout *m_horLayout = nullptr;
    QBoxLayout *m_verLayout = nullptr;
    QLabel *m_imageH = nullptr;
    QLabel *m_textH = nullptr;
    QLabel *m_imageV = nullptr;
    QLabel *m_textV = nullptr;
};

} // namespace Zq::RDaveVOView
