/*
 * Builds a three-page developer window and connects its controls to the login service and the
 * meeting engine. A login that succeeds fills the meeting page from the answer and initialises the
 * engine from those fields; the start and join buttons read the fields again at each click, so
 * edits made in between count. The language box loads and saves its choice through a store opened
 * anew for each use. The logged IPC texts bring the monitor page to the front. The engine pointer
 * may be null, so each path that uses it checks it first.
 */
#include "programs/meeting/DaveVODialog.h"

#include "meetingui/meetingcore/ZQPaasEngine.h"
#include "messages/RSandripLoginReq_t.h"
#include "messages/RSandripLoginRsp_t.h"
#include "platform/corelib/RApp.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/settings/RSettingData.h"
#include "restclient/operations/RRazUvodaRestfulMgr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The file name is appended without a separator, so this relies on the folder path ending in one.
QString programSettingsFile()
{
    return Wendrill::getAppConfigPath(QString()) + QStringLiteral("davevo.ini");
}

// The fallback stands in for a missing key only: a line "appid=" in the group [testdialog] gives
// an empty string, not the default. The file is opened for each call, and this function keeps no
// value.
QString programSetting(const char *key, const char *fallback)
{
    Wendrill::RIniSettings settings(programSettingsFile());
    // Must come before the first read. Without it Qt 5 takes the bytes of an INI file as Latin-1,
    // and text outside ASCII comes out garbled.
    settings.setIniCodec("UTF-8");
    return settings.value(QLatin1String(key), QLatin1String(fallback)).toString();
}

// The store of the language choice: the files QSettings() opens (the default
// format, the organisation's name or else its domain, the program's name).
std::unique_ptr<QSettings> languageStore()
{
    // The same choice of name as QSettings() makes matters here: under another name the language
    // would be saved to a file that a plain QSettings() never opens.
    const QString organisation = QCoreApplication::organizationName().isEmpty()
                                     ? QCoreApplication::organizationDomain()
                                     : QCoreApplication::organizationName();
    // The caller owns the store. QSettings writes pending changes when it is destroyed, so
    // dropping the pointer also saves.
    return std::make_unique<Wendrill::RIniSettings>(QSettings::defaultFormat(),
                                                    QSettings::UserScope, organisation,
                                                    QCoreApplication::applicationName());
}

QLabel *label(const char *name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QLineEdit *lineEdit(const char *name, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

// The constructor finds the buttons by these names. A name changed in one place only makes
// findChild return null, and the click is then not connected.
QPushButton *button(const char *name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QCheckBox *checkBox(const char *name, const QString &text, QWidget *parent)
{
    auto *c = new QCheckBox(text, parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

} // namespace

DaveVODialog::DaveVODialog(QWidget *parent)
    : QDialog(parent)
    , m_openSettings(&languageStore)
{
    // Has to run first: the widget members are null until it has created them, and all the steps
    // below use them.
    buildForm();
    m_stack->setCurrentIndex(0);
    connect(findChild<QPushButton *>("pushButtonLogin"), &QPushButton::clicked, this,
            &DaveVODialog::slot_loginSys);
    connect(findChild<QPushButton *>("btnStartMeeting"), &QPushButton::clicked, this,
            &DaveVODialog::slot_startMeeting);
    connect(findChild<QPushButton *>("btnJoinMeeting"), &QPushButton::clicked, this,
            &DaveVODialog::slot_joinMeeting);
    connect(findChild<QPushButton *>("btnLeaveMeeting"), &QPushButton::clicked, this,
            &DaveVODialog::slot_leaveMeeting);
    connect(findChild<QPushButton *>("btnEndMeeting"), &QPushButton::clicked, this,
            &DaveVODialog::slot_endMeeting);
    m_restartInfo->hide();
    fillLanguages();
    // Only now: filling the list must not count as a choice.
    connect(m_languages, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DaveVODialog::slot_lanuageIndexChanged);
    // The skin box was filled in buildForm(), before this connection, so its first entry becoming
    // current sets no style sheets. They change only once another skin is picked.
    connect(m_skins, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DaveVODialog::slot_skinChanged);
}

DaveVODialog::~DaveVODialog() = default;

// The list is filled again because the new store may hold another language, which then has to be
// the selected entry.
void DaveVODialog::setSettingsOpener(SettingsOpener open)
{
    m_openSettings = std::move(open);
    // clear() sets the index to -1, which has no item data. Unblocked, slot_lanuageIndexChanged()
    // would take that for the system language and remove the saved choice from the new store
    // before fillLanguages() could read it.
    const QSignalBlocker blocker(m_languages);
    m_languages->clear();
    fillLanguages();
}

QString DaveVODialog::loginAppId()
{
    return programSetting("/testdialog/appid", "5f0e1c39a8d27b64e0c93f1a5d7b2e86");
}

QString DaveVODialog::loginSecretKey()
{
    return programSetting("/testdialog/secretkey", "907318");
}

// Creates and lays out the widgets but connects no signals. Page numbers follow from the order of
// the addWidget() calls on the stack: login 0, meeting 1, monitor 2. Other methods switch pages by
// these numbers, so a page inserted before the end shifts them.
void DaveVODialog::buildForm()
{
    setWindowTitle(tr("Dialog"));
    auto *grid = new QGridLayout(this);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    // Lies below the stack, not on a page, so a message stays visible when the login switches from
    // page 0 to page 1.
    m_tip = label("labelTip_2", QString(), this);
    // Shown as plain text: the service's answers reach it.
    m_tip->setTextFormat(Qt::PlainText);
    grid->addWidget(m_stack, 0, 0);
    grid->addWidget(m_tip, 1, 0);

    // Page 0: the login.
    auto *login = new QWidget(m_stack);
    login->setObjectName(QStringLiteral("page"));
    auto *loginGrid = new QGridLayout(login);
    m_domain = lineEdit("lineEditDomin", login);
    // The settings file only supplies the starting text; an address typed here is not written
    // back.
    m_domain->setText(programSetting("/testdialog/domain", "https://127.0.0.1"));
    m_user = lineEdit("lineEditUser", login);
    m_password = lineEdit("lineEditPwd", login);
    m_password->setEchoMode(QLineEdit::Password);
    loginGrid->addWidget(label("label_9", tr("服务器地址："), login), 0, 0);
    loginGrid->addWidget(m_domain, 0, 1);
    loginGrid->addWidget(label("label_6", tr("用户名："), login), 1, 0);
    loginGrid->addWidget(m_user, 1, 1);
    loginGrid->addWidget(label("label_7", tr("密码："), login), 2, 0);
    loginGrid->addWidget(m_password, 2, 1);
    loginGrid->addWidget(button("pushButtonLogin", tr("登录"), login), 3, 1);
    m_stack->addWidget(login);

    // Page 1: the meeting.
    auto *meeting = new QWidget(m_stack);
    meeting->setObjectName(QStringLiteral("page_2"));
    auto *meetingBox = new QVBoxLayout(meeting);
    auto *group = new QGroupBox(tr("会议"), meeting);
    group->setObjectName(QStringLiteral("groupBox"));
    auto *groupGrid = new QGridLayout(group);
    m_userId = lineEdit("lineEditUserID", group);
    m_roomId = lineEdit("lineEditRoomID", group);
    m_userName = lineEdit("lineEditUserName", group);
    m_token = lineEdit("lineEditToken", group);
    // The session token is a credential: kept out of sight on the screen.
    m_token->setEchoMode(QLineEdit::Password);
    groupGrid->addWidget(label("label_4", tr("UserID:"), group), 0, 0);
    groupGrid->addWidget(m_userId, 0, 1);
    groupGrid->addWidget(label("label_5", tr("RoomID:"), group), 1, 0);
    groupGrid->addWidget(m_roomId, 1, 1);
    groupGrid->addWidget(label("label_8", tr("参会名字"), group), 2, 0);
    groupGrid->addWidget(m_userName, 2, 1);
    groupGrid->addWidget(label("label_3", tr("Token:"), group), 3, 0);
    groupGrid->addWidget(m_token, 3, 1);
    groupGrid->addWidget(label("labelTip", QString(), group), 4, 0);
    groupGrid->addWidget(label("label_10", tr("投屏入会"), group), 4, 1);
    auto *buttons = new QHBoxLayout();
    buttons->addWidget(button("btnStartMeeting", tr("开始会议"), group));
    buttons->addWidget(button("btnJoinMeeting", tr("加入会议"), group));
    buttons->addWidget(button("btnLeaveMeeting", tr("离开会议"), group));
    buttons->addWidget(button("btnEndMeeting", tr("结束会议"), group));
    groupGrid->addLayout(buttons, 5, 0, 1, 2);
    auto *row = new QWidget(group);
    row->setObjectName(QStringLiteral("widget"));
    auto *rowBox = new QHBoxLayout(row);
    m_projection = checkBox("checkBox", tr("投屏入会"), row);
    m_muted = checkBox("checkBoxAudio", tr("入会静音"), row);
    m_cameraOff = checkBox("checkBoxVideo", tr("入会关闭摄像头"), row);
    rowBox->addWidget(m_projection);
    rowBox->addWidget(m_muted);
    rowBox->addWidget(m_cameraOff);
    groupGrid->addWidget(row, 6, 0, 1, 2);
    meetingBox->addWidget(group);

    auto *setup = new QGroupBox(tr("设置"), meeting);
    setup->setObjectName(QStringLiteral("groupBox_2"));
    auto *setupGrid = new QGridLayout(setup);
    m_skins = new QComboBox(setup);
    m_skins->setObjectName(QStringLiteral("skinComboBox"));
    // The order counts: slot_skinChanged() takes index 0 for the classic skin and any other index
    // for the custom one.
    m_skins->addItem(tr("经典"));
    m_skins->addItem(tr("定制"));
    m_languages = new QComboBox(setup);
    m_languages->setObjectName(QStringLiteral("languageComboBox"));
    m_restartInfo = label("RestartInfoLabel", tr("需要重启"), setup);
    setupGrid->addWidget(label("label_2", tr("换肤"), setup), 0, 0);
    setupGrid->addWidget(m_skins, 0, 1);
    setupGrid->addWidget(label("label", tr("语言"), setup), 1, 0);
    setupGrid->addWidget(m_languages, 1, 1);
    setupGrid->addWidget(m_restartInfo, 2, 1);
    meetingBox->addWidget(setup);
    m_stack->addWidget(meeting);

    // Page 2: the IPC monitor.
    auto *monitor = new QWidget(m_stack);
    monitor->setObjectName(QStringLiteral("page_3"));
    auto *monitorBox = new QVBoxLayout(monitor);
    m_sent = new QTextEdit(monitor);
    m_sent->setObjectName(QStringLiteral("textEditSend"));
    m_received = new QTextEdit(monitor);
    m_received->setObjectName(QStringLiteral("textEditReceive"));
    monitorBox->addWidget(label("label_11", tr("发送方"), monitor));
    monitorBox->addWidget(m_sent);
    monitorBox->addWidget(label("label_12", tr("接收方"), monitor));
    monitorBox->addWidget(m_received);
    m_stack->addWidget(monitor);
}

// Appends without clearing, so the box must be empty on entry. Each item's data is the value to be
// stored: empty for the system language, "C" for English, otherwise the locale from the file name.
// The first item added becomes current by itself, so a stored language that is not in the list
// shows as the system language, while the store keeps its value until another entry is picked.
void DaveVODialog::fillLanguages()
{
    const QString current =
        m_openSettings()->value(QStringLiteral("Language/currentLanguage")).toString();
    m_languages->addItem(tr("<System Language>"), QString());
    m_languages->addItem(QStringLiteral("English"), QStringLiteral("C"));
    if (current == QLatin1String("C"))
        m_languages->setCurrentIndex(m_languages->count() - 1);
    const QDir folder(QString::fromStdString(Zq::RApp::appDir()) +
                      QStringLiteral("/translations/"));
    const QString qtTranslations = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    for (const QString &file : folder.entryList({QStringLiteral("*.qm")}, QDir::Files)) {
        // The locale runs from the first underscore to the last dot: "app_zh_CN.qm" has them at 3
        // and 9, so mid(4, 5) gives "zh_CN". The part before the locale must therefore have no
        // underscore itself: "my_app_de.qm" would give "app_de", which the check for Qt's own file
        // drops.
        const int first = file.indexOf(QLatin1Char('_'));
        const int last = file.lastIndexOf(QLatin1Char('.'));
        if (first < 0 || last <= first)
            continue;
        const QString locale = file.mid(first + 1, last - first - 1);
        // A language is offered only if Qt brings its own texts for exactly this locale: "zh_CN"
        // needs "qt_zh_CN.qm", and "qt_zh.qm" does not do.
        if (!QFileInfo::exists(qtTranslations + QStringLiteral("/qt_") + locale +
                               QStringLiteral(".qm")))
            continue;
        // Used for the shown name only. QLocale fills in a missing country, so "de" reads "German
        // (Germany)", while the item data stays "de", the spelling that is stored and compared.
        const QLocale l(locale);
        m_languages->addItem(QLocale::languageToString(l.language()) + QStringLiteral(" (") +
                                 QLocale::countryToString(l.country()) + QStringLiteral(")"),
                             locale);
        if (locale == current)
            m_languages->setCurrentIndex(m_languages->count() - 1);
    }
}

// Each text pulls the window to the monitor page, whichever page was open before.
void DaveVODialog::appendReceivedText(const QString &text)
{
    m_stack->setCurrentIndex(2);
    m_received->append(text);
}

void DaveVODialog::appendSentText(const QString &text)
{
    m_stack->setCurrentIndex(2);
    m_sent->append(text);
}

void DaveVODialog::slot_loginSys()
{
    // With an empty field nothing is sent and no message appears; the domain set by an earlier
    // login also stays in force.
    if (m_domain->text().isEmpty() || m_password->text().isEmpty() || m_user->text().isEmpty())
        return;
    // Set before the call, as the request itself carries no address.
    RRazUvodaRestfulMgr::setRestfulDomain(m_domain->text().toStdString());
    slothjson::RSandripLoginReq_t request;
    // The service takes the password's MD5 digest, never the password.
    request.password =
        QCryptographicHash::hash(m_password->text().toUtf8(), QCryptographicHash::Md5)
            .toHex()
            .toStdString();
    request.account = m_user->text().toStdString();
    request.appid = loginAppId().toStdString();
    request.secretkey = loginSecretKey().toStdString();
    request.type = "1";
    const slothjson::RSandripLoginRsp_t response = RRazUvodaRestfulMgr::update_loginV3Qt(request);
    if (!response.result.isSuccess) {
        // A refused login stays on the current page and leaves the meeting fields as they were;
        // only the tip changes.
        m_tip->setText(QStringLiteral("login error:%1")
                           .arg(QString::fromStdString(response.result.code), 0, QLatin1Char(' ')));
        return;
    }
    // The page opens and its fields are filled before the engine is checked, so the session's data
    // can be seen even when no engine is set.
    m_stack->setCurrentIndex(1);
    m_token->setText(QString::fromStdString(response.token));
    m_userId->setText(QString::number(response.suid));
    m_roomId->setText(QString::fromStdString(response.exclusiveConf));
    m_userName->setText(QString::fromStdString(response.nickname));
    if (!m_engine) {
        m_tip->setText(QStringLiteral("ZQPaasEngine nullptr"));
        return;
    }
    // Reads the user id, domain and token back from the fields; the two server flags have no field
    // and come straight from the response.
    zqpaas::Configuration config;
    config.userId = static_cast<std::uint64_t>(static_cast<std::int64_t>(m_userId->text().toInt()));
    config.domains = m_domain->text().toStdString();
    config.token = m_token->text().toStdString();
    config.clientType = 0;
    config.bEdgeGroup = response.hasEdgeGroup;
    config.bSupportSever6 = response.isSupportServer6;
    m_engine->initialize(config);
    // Removes the error text of an earlier attempt.
    m_tip->clear();
}

// Start and join share one room configuration and differ only in the final engine call, so an
// option added here applies to both.
void DaveVODialog::enter(bool start)
{
    if (!m_engine)
        return;
    zqpaas::RoomConfiguration room;
    room.userName = m_userName->text().toStdString();
    room.enableVideo = true;
    room.enableAudio = true;
    room.enableRec = false;
    // Projection overrides the other two boxes: it always enters muted and with the camera off,
    // whatever they say. Without it, mute ticked and camera-off unticked give isMute true and
    // isCameraOn true.
    if (m_projection->isChecked()) {
        room.isMute = true;
        room.isCameraOn = false;
        room.isProScreen = true;
    } else {
        room.isMute = m_muted->isChecked();
        room.isCameraOn = !m_cameraOff->isChecked();
        room.isProScreen = false;
    }
    const std::string roomId = m_roomId->text().toStdString();
    if (start)
        m_engine->startRoom(roomId, room);
    else
        m_engine->joinRoom(roomId, room);
}

void DaveVODialog::slot_startMeeting()
{
    enter(true);
}

void DaveVODialog::slot_joinMeeting()
{
    enter(false);
}

void DaveVODialog::slot_leaveMeeting()
{
    if (m_engine)
        m_engine->leaveRoom();
}

void DaveVODialog::slot_endMeeting()
{
    if (m_engine)
        m_engine->endRoom();
}

void DaveVODialog::slot_lanuageIndexChanged(int index)
{
    const QString data = m_languages->itemData(index).toString();
    const std::unique_ptr<QSettings> settings = m_openSettings();
    settings->beginGroup(QStringLiteral("Language"));
    // Must come before the write below, after which the two values would always match. The choice
    // is compared with the stored value, not with the language the program runs in: going from "C"
    // to "zh_CN" and back differs both times, so the note stays up.
    if (data != settings->value(QStringLiteral("currentLanguage")).toString())
        m_restartInfo->show();
    // The system language is stored as a missing key, which fillLanguages() reads as an empty
    // string and so leaves its first entry selected.
    if (data.isEmpty())
        settings->remove(QStringLiteral("currentLanguage"));
    else
        settings->setValue(QStringLiteral("currentLanguage"), data);
    settings->endGroup();
}

// Both lists name the same five sheets in the same order; the orange one adds default.qss, which
// has no counterpart in the classic list.
void DaveVODialog::slot_skinChanged(int index)
{
    QList<QString> sheets;
    if (index == 0) {
        sheets = {":/defaultQss/Resources/image/skin/default/qss/RMainWindow.qss",
                  ":/defaultQss/Resources/image/skin/default/qss/RPanelLeaveMeeting.qss",
                  ":/defaultQss/Resources/image/skin/default/qss/RPanelAttendManager.qss",
                  ":/defaultQss/Resources/image/skin/default/qss/PelmarkShare.qss",
                  ":/defaultQss/Resources/image/skin/default/qss/layout.qss"};
    } else {
        sheets = {":/orangeQss/Resources/image/skin/orange/qss/RMainWindow.qss",
                  ":/orangeQss/Resources/image/skin/orange/qss/RPanelLeaveMeeting.qss",
                  ":/orangeQss/Resources/image/skin/orange/qss/RPanelAttendManager.qss",
                  ":/orangeQss/Resources/image/skin/orange/qss/PelmarkShare.qss",
                  ":/orangeQss/Resources/image/skin/orange/qss/layout.qss",
                  ":/orangeQss/Resources/image/skin/orange/qss/default.qss"};
    }
    RSettingData::setMeetStyle(sheets);
}

// The quit is requested whatever the base class decides about the event, so the program ends even
// if other windows are still open.
void DaveVODialog::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    QCoreApplication::quit();
}
