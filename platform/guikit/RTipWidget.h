#pragma once

#include <QString>
#include <QWidget>

#include "bellquin_export.h"

class QLabel;
class QPushButton;

enum eOtherWidgetType {
    eOtherWidgetType_Default = 0,
};

// A note window with a text (plain) and an accept and a reject button; the
// owner decides what either does through the two signals.
class BELLQUIN_EXPORT RTipWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RTipWidget(QWidget *parent = nullptr);
    ~RTipWidget() override;

    void setOtherWidgetType(eOtherWidgetType type);
    void setAcceptText(const QString &text);
    void setRejectText(const QString &text);
    void setHideRejectButton();
    void setTipInfo(const QString &text);

    QString tipInfo() const;
    QString acceptText() const;
    bool rejectButtonHidden() const;
    eOtherWidgetType otherWidgetType() const;

Q_SIGNALS:
    void signal_accept();
    void signal_reject();

private:
    eOtherWidgetType m_type = eOtherWidgetType_Default;
    QLabel *m_text = nullptr;
    QPushButton *m_accept = nullptr;
    QPushButton *m_reject = nullptr;
};
