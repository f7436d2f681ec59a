#include "plugins/login/RLoginWindow.h"
#include "platform/corelib/RApp.h"
#include "qtcore/helpers/RIniSettings.h"

#include "foundation/ui/UiHelpers.h"
#include "messages/RLoginResultParam_t.h"
#include "messages/RMessage_t.h"
#include "messages/RSMSLoginParam_t.h"
#include "messages/RSingleValue_string_t.h"
#include "platform/corelib/RError.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RTitleButtons.h"
#include "platform/plugincore/RPluginConfig.h"
#include "platform/plugincore/RQtProcess.h"
#include "platform/plugincore/RUserConfigFolder.h"
#include "platform/plugincore/ZQLoginConfig.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTranslator>
#include <QVBoxLayout>

#include <rapidjson/document.h>

#include <algorithm>
#include <atomic>
#include <iterator>

namespace RTopic = Zq::RRtc::RTopic;

namespace {

// The logins of other kinds (SMS code, directory account): their results
// log the program in as this window's own does.
constexpr const char *kOtherLoginTopics[] = {RTopic::kRrazuvodaRappLoginSmsloginlogin,
                                             RTopic::kRrazuvodaRappLoginAdloginlogin};

bool isOtherLoginTopic(const std::string &endpoint)
{
    return std::find(std::begin(kOtherLoginTopics), std::end(kOtherLoginTopics), endpoint) !=
           std::end(kOtherLoginTopics);
}

std::atomic<int> g_lastId{0};

slothjson::RMessage_t makeMessage(const char *endpoint, int action, const std::string &data)
{
    slothjson::RMessage_t message;
    int current = g_lastId.load();
    int next = 0;
    do {
        next = current >= 2147483647 ? 1 : current + 1;
    } while (!g_lastId.compare_exchange_weak(current, next));
    message.header.id = static_cast<std::uint64_t>(next);
    message.header.sign = "loginplugin";
    message.header.endpoint = endpoint;
    message.header.to = "razuvoda";
    message.header.from = "loginplugin";
    message.header.schema = 0;
    message.header.action = action;
    message.data = data;
    return message;
}

// The settings the login reads from the shipped configuration: the service
// address to offer, the application id and the client secret (settings
// whose defaults are the built-in values).
QString shippedSettingsFile()
{
    return QString::fromStdString(Zq::RApp::appDir()) + QStringLiteral("/config/davevo.ini");
}

QPixmap brandMark(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x25, 0x76, 0xFF));
    p.drawRoundedRect(QRectF(0, 0, size, size), size / 5.0, size / 5.0);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(size * 0.22, size * 0.22, size * 0.56, size * 0.56));
    p.setBrush(QColor(0x25, 0x76, 0xFF));
    p.drawEllipse(QRectF(size * 0.36, size * 0.36, size * 0.28, size * 0.28));
    return pixmap;
}

} // namespace

RLoginWindow::RLoginWindow(RPluginConfig *config, const std::string &sign, QWidget *parent)
    : OstrevanModuleInterface(parent)
    , m_config(config)
    , m_sign(sign)
{
    setObjectName(QStringLiteral("RLoginWindow"));
    // The window's texts in the configured language: its catalogue is
    // installed before the first text is made.
    installCatalogue();
    // Wider screens draw the window half as large again, as the other
    // windows of the program do.
    m_ratio = Lomadex::displayRadio() == 1.5f ? 1.5 : 1.0;
    const auto px = [this](int size) {
        return QString::number(scaled(size)) + QStringLiteral("px");
    };
    setWindowFlags(windowFlags() | Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_StyledBackground);
    setFixedSize(scaled(380), scaled(460));
    setWindowTitle(tr("Log in"));
    setWindowIcon(QIcon(brandMark(64)));
    setStyleSheet(
        QStringLiteral(
            "QWidget#RLoginWindow{background:#FFFFFF;border:1px solid #E5E6E8;}"
            "QLabel#loginTitle{font-family:'Microsoft YaHei';font-size:%1;color:#333333;}"
            "QLabel#loginSubtitle{font-size:%2;color:#909399;}"
            "QLineEdit{min-height:%3;max-height:%3;border:1px solid #DCDFE6;border-radius:4px;"
            "padding:0 %4;font-size:%5;color:#333333;background:#FFFFFF;}"
            "QLineEdit:focus{border:1px solid #2576FF;}"
            "QPushButton#loginButton{min-height:%3;max-height:%3;border:0;border-radius:4px;"
            "background:#2576FF;color:#FFFFFF;font-size:%5;}"
            "QPushButton#loginButton:hover{background:#4A8CFF;}"
            "QPushButton#loginButton:disabled{background:#A0C0FF;}"
            "QPushButton#closeButton{border:0;background:transparent;color:#909399;font-size:%6;}"
            "QLabel#errorLabel{font-size:%2;color:#F56C6C;}")
            .arg(px(20), px(12), px(40), px(12), px(14), px(18)));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(scaled(40), scaled(10), scaled(40), scaled(36));
    column->setSpacing(scaled(14));
    auto *closeRow = new QHBoxLayout;
    closeRow->addStretch();
    m_close = new QPushButton(QStringLiteral("×"), this);
    m_close->setObjectName(QStringLiteral("closeButton"));
    closeRow->addWidget(m_close);
    // The row keeps its height once the button sits at the title buttons'
    // place of every window of the program.
    closeRow->addStrut(scaled(30));
    column->addLayout(closeRow);
    placeTitleButtons(this, {m_close}, float(m_ratio));
    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("loginLogo"));
    logo->setPixmap(brandMark(scaled(56)));
    logo->setFixedSize(scaled(56), scaled(56));
    column->addWidget(logo, 0, Qt::AlignHCenter);
    auto *title = new QLabel(tr("Welcome to Dudizivev"), this);
    title->setObjectName(QStringLiteral("loginTitle"));
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    auto *subtitle = new QLabel(tr("Log in with your company account"), this);
    subtitle->setObjectName(QStringLiteral("loginSubtitle"));
    subtitle->setAlignment(Qt::AlignCenter);
    column->addWidget(subtitle);
    column->addSpacing(scaled(8));

    Wendrill::RIniSettings ini(shippedSettingsFile());
    ini.setIniCodec("UTF-8");
    m_domain = new QLineEdit(this);
    m_domain->setObjectName(QStringLiteral("domainEdit"));
    m_domain->setPlaceholderText(tr("Server address"));
    // The address to offer: the shipped setting, else the one the start
    // script gives for the local service it started.
    QString address = ini.value(QStringLiteral("Login/serveraddress")).toString();
    if (address.isEmpty())
        address = QString::fromLocal8Bit(qgetenv("QUENLOR_SERVICE_ADDRESS"));
    m_domain->setText(address);
    m_account_edit = new QLineEdit(this);
    m_account_edit->setObjectName(QStringLiteral("accountEdit"));
    m_account_edit->setPlaceholderText(tr("Account"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("passwordEdit"));
    m_password->setPlaceholderText(tr("Password"));
    m_password->setEchoMode(QLineEdit::Password);
    for (QLineEdit *edit : {m_domain, m_account_edit, m_password})
        column->addWidget(edit);
    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("errorLabel"));
    m_error->setTextFormat(Qt::PlainText);
    m_error->setWordWrap(true);
    m_error->setMinimumHeight(scaled(18));
    column->addWidget(m_error);
    m_login = new QPushButton(tr("Log in"), this);
    m_login->setObjectName(QStringLiteral("loginButton"));
    m_login->setCursor(Qt::PointingHandCursor);
    column->addWidget(m_login);
    column->addStretch();

    m_appId =
        ini.value(QStringLiteral("Login/appid"), QStringLiteral(QUENLOR_DEFAULT_APP_ID)).toString();
    m_secretKey =
        ini.value(QStringLiteral("Login/secretkey"), QStringLiteral(QUENLOR_DEFAULT_SECRET_KEY))
            .toString();

    connect(m_login, &QPushButton::clicked, this, &RLoginWindow::slot_login);
    connect(m_close, &QPushButton::clicked, qApp, &QCoreApplication::quit);
    connect(m_password, &QLineEdit::returnPressed, this, &RLoginWindow::slot_login);
    if (m_config)
        m_process = m_config->messageProcess();
    if (m_process)
        connect(m_process.data(), &RQtProcess::messageReceived, this,
                &RLoginWindow::slot_messageReceived);
}

RLoginWindow::~RLoginWindow()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator);
}

int RLoginWindow::scaled(int size) const
{
    return int(size * m_ratio);
}

void RLoginWindow::installCatalogue()
{
    const bool chinese = Lomadex::getAppLanguageIsChinese(QStringLiteral("davevo.ini"));
    auto *translator = new QTranslator(this);
    const QString file = QString::fromStdString(Zq::RApp::appDir()) +
                         (chinese ? QStringLiteral("/translations/login.zh_CN.qm")
                                  : QStringLiteral("/translations/login.en_CN.qm"));
    if (!translator->load(file)) {
        rtraceLog(3, "RLoginWindow: cannot load {0}", file.toStdString());
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    m_translator = translator;
}

std::string RLoginWindow::sign()
{
    return m_sign;
}

void RLoginWindow::announceReady()
{
    // Ready: the login window comes up by itself; the shell only brings it
    // back after a failed start or a log-out.
    showLogin();
    Q_EMIT initFinished(true, std::string());
}

QString RLoginWindow::send(const char *endpoint, int action, const std::string &data)
{
    if (!m_process)
        return QString();
    std::string text;
    slothjson::dump_to_string(makeMessage(endpoint, action, data), text);
    return m_process->sendMessage(text);
}

void RLoginWindow::showError(const QString &text)
{
    m_error->setText(text);
}

void RLoginWindow::setWaiting(bool waiting)
{
    m_waiting = waiting;
    m_login->setEnabled(!waiting);
    m_login->setText(waiting ? tr("Logging in…") : tr("Log in"));
}

void RLoginWindow::slot_login()
{
    if (m_waiting)
        return;
    const QString domain = m_domain->text().trimmed();
    const QString account = m_account_edit->text().trimmed();
    if (domain.isEmpty()) {
        showError(tr("Please enter the server address"));
        return;
    }
    if (account.isEmpty() || m_password->text().isEmpty()) {
        showError(tr("Please enter your account and password"));
        return;
    }
    if (!m_process) {
        showError(tr("The login service is not available"));
        return;
    }
    showError(QString());
    rtraceLog(2, "RLoginWindow::slot_login account:{0}", account.toStdString());
    slothjson::RSingleValue_string_t address;
    address.value = domain.toStdString();
    std::string addressText;
    slothjson::dump_to_string(address, addressText);
    send(RTopic::kRrazuvodaRappLoginServeraddress, 1, addressText);

    slothjson::RSMSLoginParam_t login;
    login.account = account.toStdString();
    QByteArray typed = m_password->text().toUtf8();
    login.password.assign(typed.constData(), std::size_t(typed.size()));
    typed.fill('\0');
    login.appid = m_appId.toStdString();
    login.secretKey = m_secretKey.toStdString();
    std::string loginText;
    slothjson::dump_to_string(login, loginText);
    m_account = login.account;
    m_requestedAccount = login.account;
    setWaiting(true);
    const QString reply = send(RTopic::kRrazuvodaRappLoginLoginlogin, 1, loginText);
    // The texts that held the password go out of scope here.
    login.password.assign(login.password.size(), '\0');
    loginText.assign(loginText.size(), '\0');
    // A request the bus refuses at once (no login manager, a failure on the
    // way) brings no result push: the window must not keep waiting for one.
    if (m_waiting && isRefusal(reply)) {
        setWaiting(false);
        showError(tr("The login service is not available"));
    }
}

bool RLoginWindow::isRefusal(const QString &reply)
{
    // Only an answer that says its outcome counts: an empty one or a bare
    // envelope leaves the wait to the result push.
    const QByteArray text = reply.toUtf8();
    rapidjson::Document document;
    document.Parse(text.constData(), size_t(text.size()));
    if (document.HasParseError() || !document.IsObject())
        return false;
    const auto result = document.FindMember("result");
    if (result == document.MemberEnd() || !result->value.IsObject())
        return false;
    const auto code = result->value.FindMember("code");
    if (code == result->value.MemberEnd() || !code->value.IsNumber())
        return false;
    return !(code->value.IsUint() && code->value.GetUint() == 100);
}

void RLoginWindow::forgetPassword()
{
    // clear() would keep the removed text in the field's undo history;
    // setText starts the field afresh, history and all.
    m_password->setText(QString());
}

void RLoginWindow::slot_messageReceived(const std::string &message)
{
    slothjson::RMessage_t envelope;
    if (!slothjson::load_from_string(message, envelope))
        return;
    const bool own = envelope.header.endpoint == RTopic::kRrazuvodaRappLoginLoginlogin;
    if (!own && !isOtherLoginTopic(envelope.header.endpoint))
        return;
    slothjson::RLoginResultParam_t result;
    if (!slothjson::load_from_string(envelope.data, result))
        return; // the immediate "accepted" answer echoes the request; only results count
    if (result.code.empty())
        return;
    if (!own) {
        // Another kind of login: its refusal is its own window's to show,
        // but once it has logged the program in, nothing typed here stays.
        if (result.code != "200")
            return;
        rtraceLog(2, "RLoginWindow::slot_messageReceived login of another kind succeeded");
        // The window's own login, still under way, is answered later. A
        // further success before that answer leaves the mark as it is: the
        // own answer still comes after a login of another kind.
        if (m_waiting)
            m_ownLoginOvertaken = true;
        setWaiting(false);
        m_logined = true;
        // The account is the one that login names, not whatever was typed
        // here: a command for the typed account is no command for this one.
        m_account = result.account;
        m_token = result.token;
        m_suid = result.suid;
        forgetPassword();
        showError(QString());
        return;
    }
    const bool overtaken = m_ownLoginOvertaken;
    m_ownLoginOvertaken = false;
    setWaiting(false);
    rtraceLog(2, "RLoginWindow::slot_messageReceived login result:{0}", result.code);
    if (result.code == "200") {
        // A success is taken whole, as the program's session takes it: its
        // token, its user and the account it names (a phone number typed
        // logs in its account; a login of its own that comes after one of
        // another kind is the session from then on), else the one typed.
        m_logined = true;
        m_token = result.token;
        m_suid = result.suid;
        m_account = result.account.empty() ? m_requestedAccount : result.account;
        forgetPassword();
        writeAppId(m_appId);
        // The service's web pages (the about box's agreement and privacy
        // links) are at the address that just accepted the login.
        ZQLoginConfig(QStringLiteral("LoginConfig.ini"), QStringLiteral("config"))
            .setCustomServerAddress(m_domain->text());
        showError(QString());
        if (m_sign == "LoginDemoWindow") {
            OstrevanModuleData data;
            data.serverAddress = m_domain->text().toStdString();
            data.appId = m_appId.toStdString();
            data.suid = QString::fromStdString(result.suid).toInt();
            // The reply as the service gives it, its record under "data": the program
            // takes the session's token, account and names from there.
            data.loginReply = "{\"data\":" + envelope.data + "}";
            Q_EMIT loginFinished(true, data);
        }
        return;
    }
    // A refusal of the window's own login that comes once another login has
    // logged the program in (both under way together) is not shown over that
    // session: the program stays logged in.
    if (overtaken && m_logined) {
        rtraceLog(2, "RLoginWindow::slot_messageReceived a refusal after the program logged in "
                     "is not shown");
        return;
    }
    showError(describe(result.code, result.des));
}

QString RLoginWindow::describe(const std::string &code, const std::string &des)
{
    static const std::vector<Zq::ErrorInfo> table = Zq::RError::getErrorInfoVector(
        (QString::fromStdString(Zq::RApp::appDir()) + QStringLiteral("/config/loginerrors.json"))
            .toStdString(),
        Zq::RError::kJsonFile);
    const Zq::ErrorInfo entry = Zq::RError::findErrorInfo(table, code);
    if (entry.isValid()) {
        const bool chinese = Lomadex::getAppLanguageIsChinese(QStringLiteral("davevo.ini"));
        const std::string &text = entry.description(!chinese);
        if (!text.empty())
            return QString::fromStdString(text);
    }
    if (!des.empty())
        return QString::fromStdString(des);
    return tr("Login failed (%1)").arg(QString::fromStdString(code));
}

void RLoginWindow::writeAppId(const QString &appId)
{
    Wendrill::RIniSettings settings(QSettings::IniFormat, QSettings::UserScope,
                                    RUserConfigFolder::organisation(), QStringLiteral("AppConfig"));
    settings.setValue(QStringLiteral("AppId"), appId);
}

void RLoginWindow::setLoginInfo(int type, QString info)
{
    if (type == 0 && !info.isEmpty())
        showError(info);
}

void RLoginWindow::showLogin()
{
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    show();
    raise();
    activateWindow();
}

void RLoginWindow::hideLogin()
{
    hide();
}

bool RLoginWindow::isLogined()
{
    return m_logined;
}

bool RLoginWindow::isSameDomain(std::string cmdData)
{
    slothjson::RCmdLoginData_t data;
    if (!slothjson::load_from_string(cmdData, data))
        return false;
    return QString::fromStdString(data.domain) == m_domain->text().trimmed();
}

bool RLoginWindow::isSameAccount(std::string account, std::string password, std::string suid)
{
    Q_UNUSED(password);
    return m_logined &&
           ((!account.empty() && account == m_account) || (!suid.empty() && suid == m_suid));
}

bool RLoginWindow::isSameToken(std::string token)
{
    return m_logined && !token.empty() && token == m_token;
}

void RLoginWindow::setCmdLoginData(slothjson::RCmdLoginData_t data)
{
    // Given after a command-line login has reached the home page: the
    // window now stands for that login (its password is not kept).
    if (!data.domain.empty())
        m_domain->setText(QString::fromStdString(data.domain));
    if (!data.account.empty())
        m_account_edit->setText(QString::fromStdString(data.account));
    forgetPassword();
    m_account = data.account;
    m_suid = data.suid;
    m_token = data.restful.token;
    m_logined = !m_token.empty() || !m_account.empty() || !m_suid.empty();
}

int RLoginWindow::currentScreen()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    return isVisible() && screen() ? screens.indexOf(screen()) : -1;
}

QString RLoginWindow::switchDomain(QString server, QString text1, QString text2)
{
    Q_UNUSED(text1);
    Q_UNUSED(text2);
    if (!server.isEmpty())
        m_domain->setText(server);
    return m_domain->text();
}

void RLoginWindow::addGlobalPlugin(VarnostPlugin *plugin)
{
    m_globalPlugin = plugin;
}

QLineEdit *RLoginWindow::domainEdit() const
{
    return m_domain;
}
QLineEdit *RLoginWindow::accountEdit() const
{
    return m_account_edit;
}
QLineEdit *RLoginWindow::passwordEdit() const
{
    return m_password;
}
QPushButton *RLoginWindow::loginButton() const
{
    return m_login;
}
QLabel *RLoginWindow::errorLabel() const
{
    return m_error;
}
bool RLoginWindow::isWaiting() const
{
    return m_waiting;
}

void RLoginWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        slot_login();
    else
        QWidget::keyPressEvent(event);
}

void RLoginWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_dragOffset = pos() - event->globalPos();
    }
    QWidget::mousePressEvent(event);
}

void RLoginWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        move(event->globalPos() + m_dragOffset);
    QWidget::mouseMoveEvent(event);
}

void RLoginWindow::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}
