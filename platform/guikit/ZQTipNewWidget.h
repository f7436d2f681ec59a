#pragma once

#include <QString>
#include <QWidget>

#include "bellquin_export.h"

class QLabel;
class QPushButton;
class QWidget;

// A confirmation tip: a title strip (its information and close button can be
// hidden), a message and an accept and a reject button. Either button closes
// the tip after its signal.
class BELLQUIN_EXPORT ZQTipNewWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZQTipNewWidget(QWidget *parent = nullptr);
    ~ZQTipNewWidget() override;

    void setTipTitleHeight(int height);
    void setHideCloseButton();
    void setHideTitleInfo();
    void setRejectText(const QString &text);
    void setAcceptText(const QString &text);
    // Shown as plain text.
    void setTipInfo(const QString &text);
    QString tipInfo() const;

Q_SIGNALS:
    void signal_accept(int code, const QString &text);
    void signal_reject(int code, const QString &text);

private:
    QWidget *m_title = nullptr;
    QLabel *m_titleInfo = nullptr;
    QPushButton *m_close = nullptr;
    QLabel *m_info = nullptr;
    QPushButton *m_accept = nullptr;
    QPushButton *m_reject = nullptr;
};
