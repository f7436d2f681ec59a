#pragma once

#include <QPoint>
#include <QWidget>

class QMouseEvent;
class QPushButton;

// A title bar with a setting, a minimise and a close button for the
// frameless windows of other modules: it minimises or closes its parent
// itself, or reports the clicks to its owner when told to.
class RTitleBarWidget : public QWidget
{
    Q_OBJECT
public:
    enum eButtonFlags {
        eButtonSetting = 1,
        eButtonMin = 2,
        eButtonClose = 4,
    };
    Q_ENUM(eButtonFlags)

    explicit RTitleBarWidget(QWidget *parent = nullptr);
    ~RTitleBarWidget() override;

    void setSettingVisible(bool visible);
    void setMinVisible(bool visible);
    void setCloseVisible(bool visible);
    void setTitleButtonVisible(bool visible);
    void setHideButton(eButtonFlags flag);
    void setButtonCustomStyle(bool custom);
    void setBtnControlPowerIsByParent(bool byParent);
    bool isBtnControlPowerByParent() const;
    void setMinBtnControlPowerIsByParent(bool byParent);
    void setSettingBtnControlPowerIsByParent(bool byParent);
    void reset();

    QPushButton *settingButton() const;
    QPushButton *minButton() const;
    QPushButton *closeButton() const;

Q_SIGNALS:
    void signal_buttonClicked(RTitleBarWidget::eButtonFlags flag);
    void signal_mouseMoveEvent(QMouseEvent *event, QPoint startPos);

private Q_SLOTS:
    void slot_onButtonPressed();
    void slot_onButtonClicked(RTitleBarWidget::eButtonFlags flag);

private:
    QPushButton *m_setting = nullptr;
    QPushButton *m_min = nullptr;
    QPushButton *m_close = nullptr;
    bool m_pressed = false;
    bool m_customStyle = false;
    bool m_byParent = false;
    bool m_minByParent = false;
    bool m_settingByParent = false;
};
