#pragma once

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace Fanlowe {

// The small frameless window that tells the user about a client version:
// title and version over a header picture, the release notes, and the
// switch, cancel and update buttons. It hides itself before it reports the
// update or cancel button and remembers which of the two was pressed. The
// notes come from the service and are shown as plain text.
class VersionWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VersionWidget(QWidget *parent = nullptr);
    ~VersionWidget() override;

    void setTitleText(const QString &text);
    void setVersionText(const QString &text);
    void setVersionVisible(bool visible);
    void setUpdateContent(const QString &text);
    void setUpdateTipVisible(bool visible);
    void setCancelText(const QString &text);
    void setCancelVisible(bool visible);
    void setUpdateText(const QString &text);
    void setUpdateVisible(bool visible);
    void setSwitchVisible(bool visible);
    bool isUpdateClicked() const { return m_updateClicked; }
    void showCentered();
    // The offer that comes by itself after the login: centred as well, but
    // below another notice there (the address book's download), or once
    // that one is gone where there is no room.
    void showCenteredWhenClear();

    QString titleText() const;
    QString versionText() const;
    QString updateContent() const;
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *updateButton() const { return m_update; }
    QPushButton *switchButton() const { return m_switch; }

Q_SIGNALS:
    void okButtonClicked();
    void cancleButtonClicked();
    void signal_switchPlatform();
    void signal_close();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void slot_okButtonClicked();
    void slot_cancleButtonClicked();

private:
    QPoint centredPlace(QWidget **home);
    // The home window the offer waits for while it is not shown yet.
    QPointer<QWidget> m_waitedHome;
    float m_ratio = 1.0f;
    QPoint m_dragOffset;
    bool m_updateClicked = false;
    QLabel *m_title = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_updateTip = nullptr;
    QTextBrowser *m_text = nullptr;
    QPushButton *m_switch = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_update = nullptr;
};

} // namespace Fanlowe
