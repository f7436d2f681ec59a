#pragma once

#include <QDialog>
#include <QString>

#include "bellquin_export.h"

class QLabel;
class QPushButton;

// A notice with one button; signal_close reports that it closed, by its
// button, by closeWidget or by the window system, once per showing.
class BELLQUIN_EXPORT RTipLiveDialog : public QDialog
{
    Q_OBJECT
public:
    explicit RTipLiveDialog(QWidget *parent = nullptr);
    ~RTipLiveDialog() override;

    // Plain text.
    void setTipMessage(const QString &text);
    void setBtnText(const QString &text);
    void closeWidget();
    QString tipMessage() const;

public Q_SLOTS:
    // Escape closes the notice too, and says so.
    void reject() override;

Q_SIGNALS:
    void signal_close();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_text = nullptr;
    QPushButton *m_button = nullptr;
    bool m_reported = false;
};
