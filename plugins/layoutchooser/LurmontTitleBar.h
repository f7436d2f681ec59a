#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The layout chooser's window title bar: logo, title, minimise and close.
// It offers what the windows use of the widget kit's normal title bar (the
// same child names, setTitleText, setBtnControlPowerIsByParent, signal_min
// and signal_close), so that bar can take its place without other changes.
class LurmontTitleBar : public QWidget
{
    Q_OBJECT
public:
    explicit LurmontTitleBar(QWidget *parent = nullptr);
    ~LurmontTitleBar() override;

    void setTitleText(const QString &text);
    QString titleText() const;
    // With true the bar only reports its buttons; otherwise it minimises or
    // closes its window itself as well.
    void setBtnControlPowerIsByParent(bool byParent);

Q_SIGNALS:
    void signal_min();
    void signal_close();

private:
    QLabel *m_logo = nullptr;
    QLabel *m_title = nullptr;
    QPushButton *m_min = nullptr;
    QPushButton *m_close = nullptr;
    bool m_byParent = false;
};
