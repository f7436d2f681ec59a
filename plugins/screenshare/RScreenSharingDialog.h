#pragma once

#include "messages/RRtcLoginUserData_t.h"

#include <QDialog>
#include <QPoint>
#include <QString>

#include <memory>
#include <string>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QRegExpValidator;
class QStackedWidget;
class QTranslator;
class RInputLineEdit;
class RPluginConfig;
class RPublicTitleBarWidget;
class RQtProcess;

namespace Kestiva {

class ShareHistoryDataBase;
class SharingItem;

// The history file of a login: "<server>_<account>share.db" from the
// server address without its scheme part and the account, every character
// outside letters, digits, ".", "_" and "-" written as "_", so no account
// or address can lead the file out of the history folder.
QString shareHistoryFileName(const QString &serverAddress, const QString &account);

// The screen-share dialog of the tool bar: the user types a meeting number
// (or picks one from the history) and starts; the dialog closes and asks the
// host to join that meeting for sharing, camera and microphone off. Once the
// host reports the meeting entered and names it, the meeting goes into the
// history of the current login. A failed join brings the dialog back with
// the reason.
class RScreenSharingDialog : public QDialog
{
    Q_OBJECT
public:
    explicit RScreenSharingDialog(RPluginConfig *config, QWidget *parent = nullptr);
    ~RScreenSharingDialog() override;

    void refreshHistory();
    void setCenterWidget(QWidget *widget);
    slothjson::RRtcLoginUserData_t getUserLoginOptions();
    void getMeetingInfo();

    // For the page and the tests.
    RInputLineEdit *lineEdit() const { return m_lineEdit; }
    QListWidget *listWidget() const { return m_list; }
    QStackedWidget *stackedWidget() const { return m_stack; }
    RPublicTitleBarWidget *titleBar() const { return m_titleBar; }
    QString historyDbPath() const { return m_historyDbPath; }
    QString errorText() const;
    QString emptyText() const;
    bool shareRequested() const { return m_shareRequested; }

public Q_SLOTS:
    void slot_buttonClicked(int flag);
    void slot_MessageRecved(const std::string &msg);
    void slot_onShareScreen(const QString &sharingId);
    void slot_itemClicked(QListWidgetItem *item);
    void slot_itemDoublieClicked(QListWidgetItem *item);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void initDialog();
    void initTexts();
    void loadTranslator();
    void loadStyleSheet(const QString &resource);
    void loadShareHistory();
    void clearShareItems();
    void addShareItem(const QString &name, const QString &number, const QString &time);
    void updateShareItem(const QString &name, const QString &number, const QString &time);
    void addShareRecord(const QString &number, const QString &name);
    QString elideText(const QString &text, int maxWidth) const;
    void setShareBtnEnable(bool enable);
    void pasteDigits(const QString &source);
    void showError(const QString &text);
    QString send(const char *sign, const char *endpoint, const char *to, const char *from,
                 int action, const std::string &data);
    SharingItem *rowWidget(QListWidgetItem *item) const;

    RPluginConfig *m_config = nullptr;
    std::unique_ptr<ShareHistoryDataBase> m_historyStore;
    RQtProcess *m_messageProcess = nullptr;
    QTranslator *m_translator = nullptr;
    QRegExpValidator *m_validator = nullptr;
    QString m_pendingSharingId;
    QPoint m_dragOffset;
    bool m_shareRequested = false;
    bool m_dragging = false;
    QString m_historyDbPath;
    bool m_historyBroken = false;
    float m_ratio = 1.0f;
    QWidget *m_centerWidget = nullptr;
    bool m_isChinese = true;

    RPublicTitleBarWidget *m_titleBar = nullptr;
    RInputLineEdit *m_lineEdit = nullptr;
    QLabel *m_error = nullptr;
    QLabel *m_caption = nullptr;
    QStackedWidget *m_stack = nullptr;
    QListWidget *m_list = nullptr;
    QLabel *m_emptyIcon = nullptr;
    QLabel *m_emptyText = nullptr;
};

} // namespace Kestiva
