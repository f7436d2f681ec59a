#pragma once

#include <QString>
#include <QWidget>

#include "bellquin_export.h"

class QLabel;
class QPushButton;

// The page shown while the meeting is being entered again after a lost
// connection: a tip, a title and a cancel button.
class BELLQUIN_EXPORT RRejoinTransitionWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RRejoinTransitionWidget(QWidget *parent = nullptr);
    ~RRejoinTransitionWidget() override;

    // The tip, the title and the cancel button's text.
    void retransltorUi(const QString &tip, const QString &title, const QString &cancel);

    QString tipText() const;
    QString titleText() const;
    QString cancelText() const;

Q_SIGNALS:
    void signal_cancel();

private:
    QLabel *m_tip = nullptr;
    QLabel *m_title = nullptr;
    QPushButton *m_cancel = nullptr;
};
