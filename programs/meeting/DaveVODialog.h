#pragma once

#include <QDialog>
#include <QSettings>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTextEdit;
class ZQPaasEngine;

// The meeting program's developer window, shown when "/ipc/ipctestdlg" of
// config/davevo.ini asks for it: logs in to the service, tries start, join,
// leave and end against the meeting engine, switches the meeting skin and
// the language, and mirrors the IPC traffic (secrets masked). Closing it
// ends the program. GUI thread only.
class DaveVODialog : public QDialog
{
    Q_OBJECT
public:
    explicit DaveVODialog(QWidget *parent = nullptr);
    ~DaveVODialog() override;

    // The engine the meeting buttons drive; null: they do nothing.
    void setEngine(ZQPaasEngine *engine) { m_engine = engine; }
    // Opens the store of the language choice, anew for each read and each
    // change: a store kept open reads its file again when it next syncs, and
    // a damaged value written there meanwhile (by another process, say)
    // would make Qt throw then. By default the program's own settings store;
    // tests open one of their own.
    using SettingsOpener = std::function<std::unique_ptr<QSettings>()>;
    void setSettingsOpener(SettingsOpener open);

    void appendReceivedText(const QString &text);
    void appendSentText(const QString &text);

    // The application id and secret key of the login, settings of the
    // program with the built-in values as defaults.
    static QString loginAppId();
    static QString loginSecretKey();

public Q_SLOTS:
    void slot_loginSys();
    void slot_startMeeting();
    void slot_joinMeeting();
    void slot_leaveMeeting();
    void slot_endMeeting();
    void slot_lanuageIndexChanged(int index);
    void slot_skinChanged(int index);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm();
    void fillLanguages();
    void enter(bool start);

    ZQPaasEngine *m_engine = nullptr;
    SettingsOpener m_openSettings;

    QStackedWidget *m_stack = nullptr;
    QLabel *m_tip = nullptr;
    QLineEdit *m_domain = nullptr;
    QLineEdit *m_user = nullptr;
    QLineEdit *m_password = nullptr;
    QLineEdit *m_userId = nullptr;
    QLineEdit *m_roomId = nullptr;
    QLineEdit *m_userName = nullptr;
    QLineEdit *m_token = nullptr;
    QCheckBox *m_projection = nullptr;
    QCheckBox *m_muted = nullptr;
    QCheckBox *m_cameraOff = nullptr;
    QComboBox *m_skins = nullptr;
    QComboBox *m_languages = nullptr;
    QLabel *m_restartInfo = nullptr;
    QTextEdit *m_sent = nullptr;
    QTextEdit *m_received = nullptr;
};
