#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The about dialog's title bar: logo, title, minimise and close. It reports
// its buttons through signal_buttonClicked and leaves presses and moves to
// the dialog, which drags itself.
class TitleBarWidget : public QWidget
{
    Q_OBJECT
public:
    enum eButtonFlags {
        eMax = 0,
        eSetting = 1,
        eMin = 2,
        eRestore = 3,
        eClose = 4,
    };
    Q_ENUM(eButtonFlags)

    explicit TitleBarWidget(QWidget *parent = nullptr);
    ~TitleBarWidget() override;

    // Sets the title when it differs from the one shown.
    void setTitle(const QString &title);

Q_SIGNALS:
    void signal_buttonClicked(TitleBarWidget::eButtonFlags flag);

public Q_SLOTS:
    void slot_onButtonPressed();
    void slot_onButtonClicked(TitleBarWidget::eButtonFlags flag);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The bar's height, again whenever a screen changes its geometry (a
    // display change may have let the layout stretch it).
    void applyHeight();
    void watchScreens();

    bool m_pressed = false;
    bool m_maximised = false;
    QLabel *m_icoLabel = nullptr;
    QLabel *m_labelTitle = nullptr;
    QLabel *m_netLabel = nullptr;
    QPushButton *m_btnSetting = nullptr;
    QPushButton *m_btnMin = nullptr;
    QPushButton *m_btnClose = nullptr;
};
