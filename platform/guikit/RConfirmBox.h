#pragma once

#include <QDialog>
#include <QString>

#include "bellquin_export.h"

class QLabel;
class QPushButton;

// A small confirmation box: a title, a message shown as plain text, an OK
// and a cancel button. Shown without waiting; the caller listens to the
// three signals. Closing the window (its close cross, or Escape) counts as
// the close button. It draws its own look, the same for every program and
// whatever its parent's sheet says: white with a hairline edge, a bold
// caption and the icon set's close cross in its head, an outlined cancel
// and a filled OK button, all grown by the screen's ratio; frameless, as
// the caption is its own.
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
    void showEvent(QShowEvent *event) override;

private:
    float m_ratio = 1.0F;
    QLabel *m_title = nullptr;
    QPushButton *m_close = nullptr;
    QLabel *m_message = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};
