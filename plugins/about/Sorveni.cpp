#include "plugins/about/Sorveni.h"

#include "foundation/ui/UiHelpers.h"
#include "messages/RSingleValue_string_t.h"
#include "platform/guikit/RWindow.h"
#include "platform/plugincore/RAppCustomConfig.h"
#include "platform/plugincore/RPluginConfig.h"
#include "platform/plugincore/RQtProcess.h"
#include "platform/plugincore/ZQLoginConfig.h"
#include "plugins/about/TitleBarWidget.h"
#include "programkit/messagetool/RMessageTool.h"
#include "qtcore/helpers/RIniSettings.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSpacerItem>
#include <QTranslator>
#include <QVBoxLayout>

namespace RTopic = Zq::RRtc::RTopic;

// The style sheets and pictures live in this static library; the plug-in
// that links it must register them (outside any namespace).
static void initSorveniResources()
{
    Q_INIT_RESOURCE(sorveni);
}

namespace {

QSpacerItem *hSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// A row of the body: spacer, the item, spacer.
QHBoxLayout *centredRow(const char *name, QWidget *item)
{
    auto *row = new QHBoxLayout();
    row->setObjectName(QLatin1String(name));
    row->setSpacing(0);
    row->addItem(hSpacer());
    row->addWidget(item);
    row->addItem(hSpacer());
    return row;
}

QHBoxLayout *centredRow(const char *name, QLayout *inner)
{
    auto *row = new QHBoxLayout();
    row->setObjectName(QLatin1String(name));
    row->setSpacing(0);
    row->addItem(hSpacer());
    row->addLayout(inner);
    row->addItem(hSpacer());
    return row;
}

bool allDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QString appFolder()
{
    return Lomadex::getAppPath();
}

bool digitAt(const QString &text, int index)
{
    return index >= 0 && index < text.size() && text.at(index) >= QLatin1Char('0') &&
           text.at(index) <= QLatin1Char('9');
}

} // namespace

Sorveni::Sorveni(RPluginConfig *config, QWidget *parent)
    : QWidget(parent)
    , m_config(config)
{
    initSorveniResources();
    qDebug() << "Sorveni::Sorveni starttime"
             << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    loadConfig();
    loadTranslator();
    setupForm();
    m_userAgreement->setFlat(true);
}

Sorveni::~Sorveni()
{
    if (m_loginConfig)
        m_loginConfig->deleteLater();
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        m_translator->deleteLater();
    }
}

void Sorveni::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Sorveni"));
    resize(560, 440);
    auto *verticalLayout2 = new QVBoxLayout(this);
    verticalLayout2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout2->setSpacing(0);
    verticalLayout2->setContentsMargins(0, 0, 0, 0);
    m_titleBar = new TitleBarWidget(this);
    m_titleBar->setObjectName(QStringLiteral("rtitleBar"));
    verticalLayout2->addWidget(m_titleBar);
    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("widget"));
    body->setAttribute(Qt::WA_StyledBackground);
    verticalLayout2->addWidget(body);
    auto *verticalLayout = new QVBoxLayout(body);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    m_logo = new QLabel(body);
    m_logo->setObjectName(QStringLiteral("label"));
    m_logo->setMinimumHeight(50);
    m_logo->setAlignment(Qt::AlignCenter);
    QHBoxLayout *logoRow = centredRow("horizontalLayout_3", m_logo);
    const QMargins logoMargins = logoRow->contentsMargins();
    logoRow->setContentsMargins(logoMargins.left(), logoMargins.top(), logoMargins.right(), 0);
    verticalLayout->addLayout(logoRow);

    auto *versionRow = new QHBoxLayout();
    versionRow->setObjectName(QStringLiteral("horizontalLayout"));
    versionRow->setSpacing(6);
    m_label2 = new QLabel(body);
    m_label2->setObjectName(QStringLiteral("label_2"));
    versionRow->addWidget(m_label2);
    m_labelVersion = new QLabel(body);
    m_labelVersion->setObjectName(QStringLiteral("label_version"));
    versionRow->addWidget(m_labelVersion);
    verticalLayout->addLayout(centredRow("horizontalLayout_4", versionRow));

    m_update = new QPushButton(body);
    m_update->setObjectName(QStringLiteral("pb_update"));
    verticalLayout->addLayout(centredRow("horizontalLayout_5", m_update));
    verticalLayout->addItem(new QSpacerItem(20, 257, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *linkRow = new QHBoxLayout();
    linkRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    linkRow->setSpacing(6);
    m_userAgreement = new QPushButton(body);
    m_userAgreement->setObjectName(QStringLiteral("pb_userAgreement"));
    linkRow->addWidget(m_userAgreement);
    auto *line = new QFrame(body);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    linkRow->addWidget(line);
    m_privatePolicy = new QPushButton(body);
    m_privatePolicy->setObjectName(QStringLiteral("pb_privatePolicy"));
    linkRow->addWidget(m_privatePolicy);
    verticalLayout->addLayout(centredRow("horizontalLayout_6", linkRow));

    m_label4 = new QLabel(body);
    m_label4->setObjectName(QStringLiteral("label_4"));
    verticalLayout->addLayout(centredRow("horizontalLayout_7", m_label4));
    m_label5 = new QLabel(body);
    m_label5->setObjectName(QStringLiteral("label_5"));
    verticalLayout->addLayout(centredRow("horizontalLayout_8", m_label5));
    // The rights texts come from a configuration file: shown as they are.
    for (QLabel *label : {m_labelVersion, m_label4, m_label5})
        label->setTextFormat(Qt::PlainText);
    for (QPushButton *button : {m_update, m_userAgreement, m_privatePolicy})
        button->setFocusPolicy(Qt::NoFocus);

    setWindowTitle(tr("Tolvane关于"));
    m_label2->setText(tr("当前版本："));
    m_update->setText(tr("版本更新"));
    m_userAgreement->setText(tr("用户协议"));
    m_privatePolicy->setText(tr("隐私政策"));
}

QString Sorveni::refreshYear(const QString &text, const QString &year)
{
    const int dash = text.indexOf(QLatin1Char('-'));
    if (dash < 0)
        return text;
    const QString current = text.mid(dash + 1, 4);
    // Four digits that go on are part of some other number (a telephone,
    // a licence), not a year.
    if (current.size() != 4 || !allDigits(current) || digitAt(text, dash + 5) || current == year)
        return text;
    QString refreshed = text;
    refreshed.replace(dash + 1, 4, year);
    return refreshed;
}

QString Sorveni::refreshTrailingYear(const QString &text, const QString &year)
{
    if (text.size() < 5)
        return text;
    const QString current = text.right(4);
    if (!allDigits(current) || digitAt(text, text.size() - 5) || current == year)
        return text;
    return text.left(text.size() - 4) + year;
}

void Sorveni::loadConfig()
{
    const QString folder = Lomadex::getAppConfigPath(QString());
    m_chinese = Lomadex::getAppLanguageIsChinese(QStringLiteral("davevo.ini"));
    Wendrill::RIniSettings davevo(folder + QStringLiteral("davevo.ini"));
    davevo.setIniCodec("UTF-8");
    Wendrill::RIniSettings login(folder + QStringLiteral("zqloginconfig.ini"));
    login.setIniCodec("UTF-8");
    m_versionUpdate = davevo.value(QStringLiteral("sorveni/sorveniVersionUpdate"), false).toBool();
    m_version = login.value(QStringLiteral("User/Version"), QString()).toString();
    m_versionSuffix = login.value(QStringLiteral("User/VersionSuffix"), QString()).toString();
    // The year is brought up to date for the display only: the shipped file
    // keeps its own text.
    const QString year = QDate::currentDate().toString(QStringLiteral("yyyy"));
    m_copyrightCn = refreshYear(
        davevo.value(QStringLiteral("sorveni/CopyrightText"), QString()).toString(), year);
    m_copyrightEn = refreshTrailingYear(
        davevo.value(QStringLiteral("sorveni/CopyrightTextEn"), QString()).toString(), year);
    // The rights line in the chosen language: beside the English text the
    // file may hold the Chinese one; without it the English text is shown
    // in both, as a deployer wrote it.
    const QString allRight =
        davevo.value(QStringLiteral("sorveni/AllRightText"), QString()).toString();
    const QString allRightCn =
        davevo.value(QStringLiteral("sorveni/AllRightTextCn"), QString()).toString();
    m_allRight = m_chinese && !allRightCn.isEmpty() ? allRightCn : allRight;
}

bool Sorveni::loadTranslator()
{
    if (!m_translator)
        m_translator = new QTranslator;
    const QString path =
        appFolder() + (m_chinese ? QStringLiteral("/translations/sorveni.zh_CN.qm")
                                 : QStringLiteral("/translations/sorveni.en_CN.qm"));
    if (!m_translator->load(path))
        return false;
    m_translationPath = path;
    return QCoreApplication::installTranslator(m_translator);
}

void Sorveni::initialize()
{
    qDebug() << "m_fDisplayRatioDevice:" << m_fDisplayRatioDevice;
    m_fDisplayRatioDevice = Lomadex::displayRadio();
    qDebug() << "m_fDisplayRatioDevice:" << m_fDisplayRatioDevice;
    const bool hd = m_fDisplayRatioDevice == 1.5f;
    const QString skin = Lomadex::getAppUiStyleQss();
    QFile file(
        (hd ? QStringLiteral(":/qss/%1/sorveniHD.qss") : QStringLiteral(":/qss/%1/sorveni.qss"))
            .arg(skin));
    QString sheet;
    if (file.open(QIODevice::ReadOnly))
        sheet = QString::fromUtf8(file.readAll());
    setStyleSheet(sheet);
    QString logo;
    if (RAppCustomConfig *custom = RAppCustomConfig::getInstance())
        logo = QString::fromStdString(custom->getTitleIcon());
    const int w = hd ? 21 : 14;
    const int h = hd ? 22 : 15;
    setStyleSheet(
        styleSheet() +
        QStringLiteral("QWidget#Sorveni QWidget#rtitleBar QLabel#icoLabel{border-image:url(%1);"
                       "min-width:%2px;max-width:%2px;min-height:%3px;max-height:%3px;}")
            .arg(appFolder() + QLatin1Char('/') + logo)
            .arg(w)
            .arg(h));
    initWindow();
    if (m_loginConfig)
        m_loginConfig->deleteLater();
    m_loginConfig = new ZQLoginConfig(QStringLiteral("LoginConfig.ini"), QStringLiteral("config"));
    updateLinks();
}

void Sorveni::applyTexts()
{
    setWindowTitle(tr("sorveni"));
    m_titleBar->setTitle(tr("sorveni"));
}

void Sorveni::initWindow()
{
    applyTexts();
    RWindow::setFramelessWindowHint(this);
    RWindow::setWindowStaysOnTopHint(this);
    if (RAppCustomConfig *custom = RAppCustomConfig::getInstance())
        setWindowIcon(QIcon(appFolder() + QLatin1Char('/') +
                            QString::fromStdString(custom->getWindowIcon())));
    m_update->hide();
    // One connection each, however often the dialog is initialised.
    connect(m_userAgreement, &QPushButton::clicked, this, &Sorveni::slot_pb_userAgreement,
            Qt::UniqueConnection);
    connect(m_privatePolicy, &QPushButton::clicked, this, &Sorveni::slot_pb_privatePolicy,
            Qt::UniqueConnection);
    connect(m_titleBar, &TitleBarWidget::signal_buttonClicked, this, &Sorveni::slot_buttonClicked,
            Qt::UniqueConnection);
    connect(m_update, &QPushButton::clicked, this, &Sorveni::slot_pb_update, Qt::UniqueConnection);
    m_update->setAccessibleName(QStringLiteral("pb_update"));
    m_userAgreement->setAccessibleName(QStringLiteral("pb_userAgreement"));
    m_privatePolicy->setAccessibleName(QStringLiteral("pb_privatePolicy"));
    setFixedSize(int(420 * m_fDisplayRatioDevice), int(370 * m_fDisplayRatioDevice));
    m_labelVersion->setText(m_version + m_versionSuffix);
    m_label4->setText(m_copyrightCn);
    m_label5->setText(m_allRight);
    m_update->setVisible(m_versionUpdate);
    applyTexts();
    // The line below says "All rights reserved" already: the English line
    // is the copyright alone, not a second rights notice.
    m_label4->setText(
        m_chinese ? m_copyrightCn
                  : QStringLiteral("Copyright \u00a9 %1 Tolvane").arg(QDate::currentDate().year()));
}

QUrl Sorveni::pageUrl(const char *chinesePage, const char *englishPage) const
{
    if (!m_loginConfig)
        return QUrl();
    // Only the service's own web site over https: the address comes from a
    // file the user can edit, and any other scheme would start a local
    // handler.
    const QUrl base(m_loginConfig->customServerAddress(), QUrl::StrictMode);
    if (!base.isValid() || base.scheme() != QLatin1String("https") || base.host().isEmpty() ||
        !base.userInfo().isEmpty() || base.hasQuery() || base.hasFragment())
        return QUrl();
    QString path = base.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    QUrl page = base;
    page.setPath(path + QLatin1String(m_chinese ? chinesePage : englishPage));
    return page;
}

QUrl Sorveni::agreementUrl() const
{
    return pageUrl("/register/notice-cn.html", "/register/notice-en.html");
}

QUrl Sorveni::privacyUrl() const
{
    return pageUrl("/register/privacyPolivy-cn.html", "/register/privacyPolivy-en.html");
}

void Sorveni::updateLinks()
{
    m_userAgreement->setEnabled(agreementUrl().isValid());
    m_privatePolicy->setEnabled(privacyUrl().isValid());
}

void Sorveni::slot_pb_userAgreement()
{
    const QUrl url = agreementUrl();
    if (url.isValid())
        QDesktopServices::openUrl(url);
    close();
}

void Sorveni::slot_pb_privatePolicy()
{
    const QUrl url = privacyUrl();
    if (url.isValid())
        QDesktopServices::openUrl(url);
    close();
}

void Sorveni::slot_pb_update()
{
    // The version-update page is the home frame's to open, as the settings
    // page asks for it; the box makes way for it.
    if (m_config && m_config->messageProcess()) {
        slothjson::RSingleValue_string_t value;
        value.value = "ZQVersionUpdate";
        std::string data;
        slothjson::dump_to_string(value, data);
        std::string text;
        slothjson::dump_to_string(
            Zq::RMessage::RMessageTool::make_msg(
                Zq::RMessage::RMessageTool::make_msg_header(
                    "sorveniplugin", RTopic::kGuipluginActionClickedplugin, "app", "sorveniplugin",
                    Zq::RMessage::eMessageSchemaPlain, 1),
                data),
            text);
        m_config->messageProcess()->sendMessage(text);
    }
    close();
}

void Sorveni::slot_buttonClicked(int flag)
{
    if (flag == TitleBarWidget::eMin)
        showMinimized();
    else if (flag == TitleBarWidget::eClose)
        close();
}

void Sorveni::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_dragStart = event->pos();
    }
}

void Sorveni::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        move(pos() + event->pos() - m_dragStart);
}

void Sorveni::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}

void Sorveni::changeEvent(QEvent *event)
{
    // The texts stay as initWindow set them; the line tells a support log
    // that a translator came or went while the box was open.
    if (event->type() == QEvent::LanguageChange)
        qDebug("case QEvent::LanguageChange");
    QWidget::changeEvent(event);
}
