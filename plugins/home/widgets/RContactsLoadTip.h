#pragma once

#include <QWidget>

class QLabel;

// The waiting or failed note shown in place of the contacts search results.
class RContactsLoadTip : public QWidget
{
    Q_OBJECT
public:
    explicit RContactsLoadTip(QWidget *parent = nullptr);
    ~RContactsLoadTip() override;

    void setLoadFailed(bool failed);
    void setPercent(const int &percent);

    QLabel *iconLabel() const;
    QLabel *tipLabel() const;
    QLabel *percentLabel() const;

private:
    QLabel *m_icon = nullptr;
    QLabel *m_tip = nullptr;
    QLabel *m_percent = nullptr;
};
