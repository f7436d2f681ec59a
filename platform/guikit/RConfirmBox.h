#pragma once

#include <QDialog>
#include <QString>

#include "bellquin_export.h"

class QLabel;
class QPushButton;

// A small confirmation box: a title, a message shown as plain text, an OK
// and a cancel button. Shown without waiting; the caller listens to the
// three signals. Closing the window (or Escape) counts as the close button.
class BELLQUIN_EXPORT RConfirmBox : public QDialog
{
    Q_OBJECT
public:
    explicit RConfirmBox(QWidget *parent = nullptr);
    ~RConfirmBox() override;

    void setTitleText(const QString &text);
    void setMessageText(const QString &text);
    void setOkButtonText(const QString &text);
    void setCancleButtonText(const QString &text);
    void setCancleButtonVisible(bool visible);

    QString titleText() const;
    QString messageText() const;

Q_SIGNALS:
    void okButtonClicked();
    void cancleButtonClicked();
    void closeButtonClicked();

protected:
    void reject() override;

private:
    QLabel *m_title = nullptr;
    QLabel *m_message = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};
