#pragma once

#include <QString>
#include <QWidget>

#include "bellquin_export.h"

class QLabel;
class QLayout;
class QPushButton;

// The title bar of the small frameless dialogs (screen share, settings): an
// icon, a title and a close button (a minimise button when the owner shows
// it). It turns button clicks into button codes for its owner and leaves
// mouse moves to the dialog, so the dialog is dragged by its title. Images
// come from the owner's style. Its height, icon, glyphs, spacing and title
// font grow with the screen's ratio (30 pixels high at 1.0, 45 at 1.5).
class BELLQUIN_EXPORT RPublicTitleBarWidget : public QWidget
{
    Q_OBJECT
public:
    enum eButtonFlags {
        eButtonMax = 0,
        eButtonSetting = 1,
        eButtonMin = 2,
        eButtonRestore = 3,
        eButtonClose = 4,
    };
    Q_ENUM(eButtonFlags)

    explicit RPublicTitleBarWidget(QWidget *parent = nullptr);
    ~RPublicTitleBarWidget() override;

    void setTitle(const QString &text);
    QString title() const;
    void setMinVisible(bool visible);
    void setCloseVisible(bool visible);
    void setSettingVisible(bool visible);
    void setIconVisible(bool visible);
    void setTitleVisible(bool visible);
    void setNetVisible(bool visible);
    // Margins of the title row times ratio, and the rows' spacing scaled
    // with them.
    void setRatioMargins(const float &ratio, int left, int top, int right, int bottom);
    QPushButton *closeButton() const { return m_close; }
    QPushButton *minButton() const { return m_min; }
    QPushButton *settingButton() const { return m_setting; }

Q_SIGNALS:
    void signal_buttonClicked(RPublicTitleBarWidget::eButtonFlags flag);

public Q_SLOTS:
    void slot_onButtonClicked(RPublicTitleBarWidget::eButtonFlags flag);
    void slot_onButtonPressed();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    const float m_ratio;
    QLayout *m_frame = nullptr;
    QLayout *m_row = nullptr;
    QLayout *m_buttons = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_net = nullptr;
    QPushButton *m_setting = nullptr;
    QPushButton *m_min = nullptr;
    QPushButton *m_close = nullptr;
    bool m_pressed = false;
    bool m_maximized = false;
};
