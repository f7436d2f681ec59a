#pragma once

#include "platform/plugincore/OstrevanModuleInterface.h"

#include <QPointer>
#include <QString>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QTranslator;
class RPluginConfig;
class RQtProcess;

// The login window: domain (service address), account and password. It
// sends the typed address and the login over the bus and waits for the
// login result pushed back on the same topic; a refusal shows the service's
// description and the window stays. The password is never logged, and is
// dropped from the window once a login of any kind (this window's, an SMS
// code's or a directory account's) has succeeded.
class RLoginWindow : public OstrevanModuleInterface
{
    Q_OBJECT
public:
    // sign is "rloginModule" (the real module) or "LoginDemoWindow".
    RLoginWindow(RPluginConfig *config, const std::string &sign, QWidget *parent = nullptr);
    ~RLoginWindow() override;

    std::string sign() override;

    void setLoginInfo(int type, QString info) override;
    void showLogin() override;
    void hideLogin() override;
    bool isLogined() override;
    bool isSameDomain(std::string cmdData) override;
    bool isSameAccount(std::string account, std::string password, std::string suid) override;
    bool isSameToken(std::string token) override;
    void setCmdLoginData(slothjson::RCmdLoginData_t data) override;
    int currentScreen() override;
    QString switchDomain(QString server, QString text1, QString text2) override;
    void addGlobalPlugin(VarnostPlugin *plugin) override;

    // Shows the window and emits initFinished once it is ready (the host
    // connects first).
    void announceReady();

    QLineEdit *domainEdit() const;
    QLineEdit *accountEdit() const;
    QLineEdit *passwordEdit() const;
    QPushButton *loginButton() const;
    QLabel *errorLabel() const;
    bool isWaiting() const;

    // Where the per-user application id is written (the home frame and the
    // meeting page read it back).
    static void writeAppId(const QString &appId);
    // The text shown for a refused login: the error table's description of
    // the code in the configured language, else the service's own text.
    static QString describe(const std::string &code, const std::string &des);
    // Whether the bus's immediate answer to a login request refuses it.
    static bool isRefusal(const QString &reply);

public Q_SLOTS:
    void slot_login();
    void slot_messageReceived(const std::string &message);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString send(const char *endpoint, int action, const std::string &data);
    void showError(const QString &text);
    void setWaiting(bool waiting);
    // Empties the password field with nothing of the typed text kept.
    void forgetPassword();
    // A length of the window's design at the screen's ratio.
    int scaled(int size) const;
    // Installs translations/login.<language>.qm from the program's folder.
    void installCatalogue();

    RPluginConfig *m_config = nullptr;
    QPointer<RQtProcess> m_process;
    std::string m_sign;
    bool m_logined = false;
    // The account of the window's own login under way.
    std::string m_requestedAccount;
    // Another login succeeded while the window's own one was under way.
    bool m_ownLoginOvertaken = false;
    bool m_waiting = false;
    std::string m_token;
    std::string m_account;
    std::string m_suid;
    QString m_appId;
    QString m_secretKey;
    QPoint m_dragOffset;
    bool m_dragging = false;
    QLineEdit *m_domain = nullptr;
    QLineEdit *m_account_edit = nullptr;
    QLineEdit *m_password = nullptr;
    QPushButton *m_login = nullptr;
    QPushButton *m_close = nullptr;
    QLabel *m_error = nullptr;
    VarnostPlugin *m_globalPlugin = nullptr;
    QTranslator *m_translator = nullptr;
    double m_ratio = 1.0;
};
