#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// The reminder popup's title bar: icon, title, network label and the
// setting, minimise and close buttons. It reports minimise and close to its
// owner and never acts on its parent itself.
class MostrelTitleBar : public QWidget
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

    explicit MostrelTitleBar(QWidget *parent = nullptr);
    ~MostrelTitleBar() override;

    void setMinVisible(bool visible);
    void setTitle(QString text);
    void setTitleVisible(bool visible);
    void setIcon(QString path);
    void setIconVisible(bool visible);
    void setNetVisible(bool visible);
    void setSettingVisible(bool visible);
    void setCloseVisible(bool visible);
    void setButtonCustomStyle(bool custom);
    void setMaximized(bool maximized);

    QLabel *titleLabel() const;
    QPushButton *closeButton() const;
    QPushButton *minButton() const;

Q_SIGNALS:
    void signal_buttonClicked(MostrelTitleBar::eButtonFlags flag);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private Q_SLOTS:
    void slot_onButtonPressed();
    void slot_onButtonClicked(MostrelTitleBar::eButtonFlags flag);

private:
    QLabel *m_icon = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_net = nullptr;
    QPushButton *m_setting = nullptr;
    QPushButton *m_min = nullptr;
    QPushButton *m_close = nullptr;
    bool m_pressed = false;
    bool m_maximized = false;
    bool m_customStyle = false;
};
