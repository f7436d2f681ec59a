#include "plugins/personaldata/PersonalSettingDisplay.h"

#include "foundation/ui/UiHelpers.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "messages/RPersonalInfo_t.h"
#include "messages/RSandripModifyUserRsp_t.h"
#include "platform/guikit/RWindow.h"
#include "platform/plugincore/RAppCustomConfig.h"
#include "platform/plugincore/RPluginConfig.h"
#include "platform/plugincore/RQtProcess.h"
#include "programkit/messagetool/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <QApplication>
#include <QBitmap>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QTranslator>
#include <QVBoxLayout>

namespace RTopic = Zq::RRtc::RTopic;

// The style sheets and pictures live in this static library; the plug-in
// that links it must register them (outside any namespace).
static void initPersonalSettingResources()
{
    Q_INIT_RESOURCE(personalsetting);
}

namespace {

void setMargins(QLayout *layout, float r, int left, int top, int right, int bottom)
{
    layout->setContentsMargins(int(left * r), int(top * r), int(right * r), int(bottom * r));
}

} // namespace

PersonalSettingDisplay::PersonalSettingDisplay(RPluginConfig *config, QWidget *parent)
    : QWidget(parent)
    , m_config(config)
{
    initPersonalSettingResources();
    setupForm();
    m_ratio = Lomadex::displayRadio();
    const QString skin = Lomadex::getAppUiStyleQss();
    loadStyleSheet((m_ratio == 1.5f ? QStringLiteral(":/qss/%1/personalsettingHD.qss")
                                    : QStringLiteral(":/qss/%1/personalsetting.qss"))
                       .arg(skin));
    m_chinese = Lomadex::getAppLanguageIsChinese(QStringLiteral("davevo.ini"));
    loadTranslator();
    initPanel();
    refreshPersonalInfo();
    scaleLayouts();
}

PersonalSettingDisplay::~PersonalSettingDisplay()
{
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        m_translator->deleteLater();
    }
}

void PersonalSettingDisplay::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PersonalSettingDisplay"));
    resize(321, 227);
    setWindowTitle(QStringLiteral("Nulvade"));

    m_verticalLayout3 = new QVBoxLayout(this);
    m_verticalLayout3->setObjectName(QStringLiteral("verticalLayout_3"));
    m_verticalLayout3->setSpacing(0);
    m_verticalLayout3->setContentsMargins(0, 0, 0, 0);

    m_frameTop = new QFrame(this);
    m_frameTop->setObjectName(QStringLiteral("frame_Top"));
    m_frameTop->setFrameShape(QFrame::StyledPanel);
    m_frameTop->setFrameShadow(QFrame::Raised);
    auto *horizontalLayout4 = new QHBoxLayout(m_frameTop);
    horizontalLayout4->setObjectName(QStringLiteral("horizontalLayout_4"));
    horizontalLayout4->setSpacing(0);
    horizontalLayout4->setContentsMargins(0, 0, 0, 0);
    m_horizontalLayout = new QHBoxLayout();
    m_horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_horizontalLayout->setSpacing(0);
    m_horizontalLayout->setContentsMargins(0, 20, 40, 16);
    m_verticalLayout = new QVBoxLayout();
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_verticalLayout->setSpacing(20);
    m_verticalLayout->setContentsMargins(40, 10, 0, 10);
    m_labelName = new QLabel(m_frameTop);
    m_labelName->setObjectName(QStringLiteral("label_Name"));
    m_labelName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_verticalLayout->addWidget(m_labelName);
    m_labelId = new QLabel(m_frameTop);
    m_labelId->setObjectName(QStringLiteral("label_ID"));
    m_verticalLayout->addWidget(m_labelId);
    m_horizontalLayout->addLayout(m_verticalLayout);
    m_labelIcon = new QLabel(m_frameTop);
    m_labelIcon->setObjectName(QStringLiteral("label_Icon"));
    m_horizontalLayout->addWidget(m_labelIcon);
    horizontalLayout4->addLayout(m_horizontalLayout);
    m_verticalLayout3->addWidget(m_frameTop);

    auto *horizontalLayout5 = new QHBoxLayout();
    horizontalLayout5->setObjectName(QStringLiteral("horizontalLayout_5"));
    horizontalLayout5->setSpacing(0);
    horizontalLayout5->addItem(
        new QSpacerItem(28, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_line = new QFrame(this);
    m_line->setObjectName(QStringLiteral("line"));
    m_line->setFrameShape(QFrame::HLine);
    m_line->setFrameShadow(QFrame::Sunken);
    horizontalLayout5->addWidget(m_line);
    horizontalLayout5->addItem(
        new QSpacerItem(40, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_verticalLayout3->addLayout(horizontalLayout5);

    m_frameBottom = new QFrame(this);
    m_frameBottom->setObjectName(QStringLiteral("frame_Bottom"));
    m_frameBottom->setFrameShape(QFrame::StyledPanel);
    m_frameBottom->setFrameShadow(QFrame::Raised);
    auto *verticalLayout2 = new QVBoxLayout(m_frameBottom);
    verticalLayout2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout2->setSpacing(0);
    verticalLayout2->setContentsMargins(0, 0, 0, 0);
    m_horizontalLayout2 = new QHBoxLayout();
    m_horizontalLayout2->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_horizontalLayout2->setSpacing(10);
    m_horizontalLayout2->setContentsMargins(39, 15, 152, 0);
    m_labelPhone = new QLabel(m_frameBottom);
    m_labelPhone->setObjectName(QStringLiteral("label_Phone"));
    m_horizontalLayout2->addWidget(m_labelPhone);
    m_labelPhoneNum = new QLabel(m_frameBottom);
    m_labelPhoneNum->setObjectName(QStringLiteral("label_PhoneNum"));
    m_horizontalLayout2->addWidget(m_labelPhoneNum);
    verticalLayout2->addLayout(m_horizontalLayout2);
    m_horizontalLayout3 = new QHBoxLayout();
    m_horizontalLayout3->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_horizontalLayout3->setSpacing(8);
    m_horizontalLayout3->setContentsMargins(39, 0, 95, 30);
    m_labelEmail = new QLabel(m_frameBottom);
    m_labelEmail->setObjectName(QStringLiteral("label_Email"));
    m_horizontalLayout3->addWidget(m_labelEmail);
    m_labelEmailNum = new QLabel(m_frameBottom);
    m_labelEmailNum->setObjectName(QStringLiteral("label_EmailNum"));
    m_horizontalLayout3->addWidget(m_labelEmailNum);
    verticalLayout2->addLayout(m_horizontalLayout3);
    m_verticalLayout3->addWidget(m_frameBottom);

    // The service's texts are shown as they are, never as markup.
    for (QLabel *label : {m_labelName, m_labelId, m_labelIcon, m_labelPhone, m_labelPhoneNum,
                          m_labelEmail, m_labelEmailNum})
        label->setTextFormat(Qt::PlainText);
}

void PersonalSettingDisplay::loadStyleSheet(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    setStyleSheet(tr(bytes.constData()));
    file.close();
}

void PersonalSettingDisplay::loadTranslator()
{
    if (!m_translator)
        m_translator = new QTranslator;
    const QString path =
        Lomadex::getAppPath() +
        (m_chinese ? QStringLiteral("/translator/translations/PersonalSetting.zh_CN.qm")
                   : QStringLiteral("/translator/translations/PersonalSetting.en_CN.qm"));
    if (!m_translator->load(path))
        return;
    m_translationPath = path;
    QCoreApplication::installTranslator(m_translator);
}

void PersonalSettingDisplay::initPanel()
{
    setObjectName(QStringLiteral("RAPPPanelPersonalSetting"));
    setWindowTitle(tr("Personal Data"));
    m_labelPhone->setText(tr("Phone"));
    m_labelEmail->setText(tr("Email"));
    QString icon;
    if (RAppCustomConfig *custom = RAppCustomConfig::getInstance())
        icon = QString::fromStdString(custom->iconPath());
    setWindowIcon(QIcon(Lomadex::getAppPath() + QDir::separator() + icon));
    RWindow::setFramelessWindowHint(this);
    // A tool window: no task-bar entry of its own, above the home window.
    RWindow::setToolFlag(this);
    setRoundedMask();
    if (m_config && m_config->messageProcess())
        connect(m_config->messageProcess(), &RQtProcess::messageReceived, this,
                &PersonalSettingDisplay::slot_MessageRecved);
}

void PersonalSettingDisplay::setRoundedMask()
{
    QBitmap bitmap(size());
    bitmap.fill(Qt::white);
    QPainter painter(&bitmap);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(bitmap.rect(), 4, 4, Qt::AbsoluteSize);
    painter.end();
    setMask(bitmap);
}

void PersonalSettingDisplay::scaleLayouts()
{
    const float r = m_ratio;
    setMargins(m_horizontalLayout2, r, 39, 15, 152, 0);
    m_horizontalLayout2->setSpacing(int(10 * r));
    setMargins(m_horizontalLayout3, r, 39, 0, 95, 30);
    m_horizontalLayout3->setSpacing(int(8 * r));
    setMargins(m_horizontalLayout, r, 0, 20, 40, 16);
    setMargins(m_verticalLayout, r, 40, 10, 0, 10);
    m_verticalLayout->setSpacing(int(20 * r));
}

void PersonalSettingDisplay::showNickname(const std::string &nickname)
{
    const QFontMetrics metrics(m_labelName->font());
    m_labelName->setText(
        metrics.elidedText(QString::fromStdString(nickname), Qt::ElideRight, int(153 * m_ratio)));
}

void PersonalSettingDisplay::showEmail(const std::string &email)
{
    const QFontMetrics metrics(m_labelEmailNum->font());
    m_labelEmailNum->setText(
        metrics.elidedText(QString::fromStdString(email), Qt::ElideRight, int(344 * m_ratio)));
}

void PersonalSettingDisplay::refreshPersonalInfo()
{
    using Zq::RMessage::RMessageTool;
    const slothjson::RMessage_t message = RMessageTool::make_msg(
        RMessageTool::make_msg_header("davevo", RTopic::kRrazuvodaRappActionPersonalinfo, "davevo",
                                      "client", Zq::RMessage::eMessageSchemaPlain, 0),
        std::string());
    std::string request;
    slothjson::dump_to_string(message, request);
    if (!m_config || !m_config->messageProcess())
        return;
    const QString reply = m_config->messageProcess()->sendMessage(request);
    slothjson::RPersonalInfo_t info;
    if (!slothjson::load_from_string(reply.toUtf8().toStdString(), info))
        return;
    showNickname(info.nickname);
    m_labelId->setText(QStringLiteral("ID:") + QString::fromStdString(info.account));
    m_labelPhoneNum->setText(QString::fromStdString(info.phone));
    showEmail(info.email);
}

void PersonalSettingDisplay::slot_MessageRecved(std::string text)
{
    slothjson::RMessage_t message;
    slothjson::load_from_string(text, message);
    if (message.header.endpoint != RTopic::kRestfulsModifyuser)
        return;
    slothjson::RMessageResponse_t response;
    if (!slothjson::load_from_string(message.data, response) || response.result.code != 100)
        return;
    slothjson::RSandripModifyUserRsp_t answer;
    if (!slothjson::load_from_string(response.data, answer))
        return;
    // The bus says only that the request was handled; a change the service
    // refused carries empty texts, which must not blank the user's data.
    if (answer.result.code != "200")
        return;
    showNickname(answer.nickname);
    m_labelPhoneNum->setText(QString::fromStdString(answer.phone));
    showEmail(answer.emial);
}

void PersonalSettingDisplay::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The style sheet fixes the panel's size after the form's first one:
    // the rounded corners follow the size the panel has.
    setRoundedMask();
}

void PersonalSettingDisplay::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_pressPos = event->pos();
    }
    QWidget::mousePressEvent(event);
}

void PersonalSettingDisplay::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed)
        move(pos() + (event->pos() - m_pressPos));
    QWidget::mouseMoveEvent(event);
}

void PersonalSettingDisplay::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressed = false;
    QWidget::mouseReleaseEvent(event);
}

void PersonalSettingDisplay::changeEvent(QEvent *event)
{
    // Noted only: the texts keep the language the panel was built in.
    if (event->type() == QEvent::LanguageChange)
        qDebug() << "case QEvent::LanguageChange";
    QWidget::changeEvent(event);
}
