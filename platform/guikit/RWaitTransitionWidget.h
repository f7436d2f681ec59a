#pragma once

#include <QString>
#include <QWidget>

#include "bellquin_export.h"

class QLabel;
class QPushButton;

// The waiting-room page: a tip, the meeting code and a cancel button.
class BELLQUIN_EXPORT RWaitTransitionWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RWaitTransitionWidget(QWidget *parent = nullptr);
    ~RWaitTransitionWidget() override;

    void setButtonText(const QString &text);
    // The meeting code and the tip come from the service: plain text.
    void setConfId(const QString &id);
    void setTipInfo(const QString &text);

    QString buttonText() const;
    QString tipInfo() const;
    QString confId() const;

Q_SIGNALS:
    void signal_cancel();

private:
    QLabel *m_tip = nullptr;
    QLabel *m_confId = nullptr;
    QPushButton *m_cancel = nullptr;
};
