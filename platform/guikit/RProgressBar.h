#pragma once

#include <QString>
#include <QWidget>

#include "bellquin_export.h"

class QLabel;
class QProgressBar;
class QPushButton;

// A download progress window: title with the close cross, message, version,
// a percentage bar and the update and cancel buttons. A total that is not
// known shows a busy bar instead of a percentage. Closing the window (the
// cross included) is reported as signal_close.
class BELLQUIN_EXPORT RProgressBar : public QWidget
{
    Q_OBJECT
public:
    explicit RProgressBar(QWidget *parent = nullptr);
    ~RProgressBar() override;

    void setTitleText(const QString &text);
    void setMessageText(const QString &text);
    void setVersionText(const QString &text);
    // A percentage; values outside 0 … 100 are held to that range. It ends a
    // busy showing.
    void setValue(const int &percent);
    // A moving bar for a download whose size is not known.
    void setBusy(bool busy);
    bool isBusy() const;
    int value() const;
    void setCancelButtonVisable(bool visible);
    void setUpdatelButtonVisable(bool visible);
    void showInScreenCenter();

    QString titleText() const;
    QString messageText() const;
    QString versionText() const;
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *updateButton() const { return m_update; }
    QPushButton *closeButton() const { return m_close; }

Q_SIGNALS:
    void cancleButtonClicked();
    void updateButtonClicked();
    void signal_close();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *m_title = nullptr;
    QLabel *m_message = nullptr;
    QLabel *m_version = nullptr;
    QProgressBar *m_bar = nullptr;
    QPushButton *m_update = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_close = nullptr;
};
