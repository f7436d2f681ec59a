/*
 * Rings for meeting invitations that reach it as text messages from the host's message process,
 * and sends the join request back the same way. slot_MessageReceived decodes the envelope and
 * passes on the payload by endpoint: an invitation goes to handleCallIn, which drops it, shows the
 * window or joins at once, while other endpoints close the window or update m_inMeeting and the
 * conference ids. m_call holds the invitation that join turns into a request, so it must be set
 * before the window is shown or join runs. Showing the window starts the time-out and closeEvent
 * ends it together with the ring.
 */
#include "plugins/incomingcall/MostrelWgt.h"

#include "foundation/ui/UiHelpers.h"
#include "messages/RMeetingPageConfSummary_t.h"
#include "messages/RMessageResult_t.h"
#include "messages/RMessage_t.h"
#include "platform/corelib/RApp.h"
#include "platform/guikit/MostrelTitleBar.h"
#include "platform/guikit/RTitleButtons.h"
#include "platform/guikit/RWindow.h"
#include "platform/plugincore/RPluginConfig.h"
#include "platform/plugincore/RQtProcess.h"
#include "platform/plugincore/RUserConfigFolder.h"
#include "programkit/messagetool/RMessageTool.h"
#include "qtcore/helpers/RIniSettings.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSpacerItem>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWindow>

namespace RTopic = Zq::RRtc::RTopic;

// The window's style sheets are compiled into its static library, whose
// resources are registered only when asked for: nothing else refers to them,
// so the linker would leave them out and the window would show unstyled.
static void registerCallInResources()
{
    // Q_INIT_RESOURCE does not work inside a namespace, which is why this function stands at
    // global scope.
    Q_INIT_RESOURCE(callin);
}

namespace Mostrel {

namespace {

QString appFolder()
{
    return QString::fromStdString(Zq::RApp::appDir());
}

} // namespace

MostrelWgt::MostrelWgt(RPluginConfig *config, QWidget *parent, RingPlayerFactory ringFactory)
    : QWidget(parent)
    , m_config(config)
    , m_ring(std::move(ringFactory))
{
    registerCallInResources();
    m_isChinese = Lomadex::getAppLanguageIsChinese(QStringLiteral("davevo.ini"));
    // The translator must be in place before buildForm, since each tr() text is looked up once,
    // when it is set.
    loadTranslator();
    buildForm();
    m_ratio = Lomadex::displayRadio();
    // Rounded corners only where the display blends them; without a
    // compositing manager the transparent corners would come out black, so
    // the window stays opaque and its style sheet draws it square. Set
    // before the style sheet, whose rules read the property.
    RWindow::setTranslucentWhenComposited(this);
    const QString skin = Lomadex::getAppUiStyleQss();
    // Only a ratio of exactly 1.5 takes the HD sheet; any other ratio takes the normal one.
    loadStyleSheet(m_ratio == 1.5f ? QStringLiteral(":/qss/%1/CallInHD.qss").arg(skin)
                                   : QStringLiteral(":/qss/%1/CallIn.qss").arg(skin));

    // The style sheet's fixed size, also for the first placement (a top-level
    // window takes its size before the style sheet polishes it).
    setFixedSize(int(400 * m_ratio), int(280 * m_ratio));
    m_titleBar->setMinVisible(false);
    // At the place every window of the program keeps its title buttons.
    placeTitleButtons(m_titleBar, {m_titleBar->minButton(), m_titleBar->closeButton()}, m_ratio);
    RWindow::setFramelessWindowHint(this);
    // A tool window: no task-bar entry for the ringing popup.
    setWindowFlags(windowFlags() | Qt::Tool);
    setWindowOpacity(0.9);

    connect(m_titleBar, &MostrelTitleBar::signal_buttonClicked, this,
            [this](MostrelTitleBar::eButtonFlags flag) { slot_BtnMCClicked(int(flag)); });
    connect(m_answer, &QPushButton::clicked, this, &MostrelWgt::slot_BtnAnswerClicked);
    connect(m_reject, &QPushButton::clicked, this, &MostrelWgt::slot_BtnRejectClicked);
    // Single shot: each showing of the window gets one time-out.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &MostrelWgt::slot_timerout);
    new RWindowDrag(this);
    // Without a configuration or a message process the window is still built, but it receives no
    // messages, and sendRequest drops what it is given.
    if (m_config && m_config->messageProcess())
        connect(m_config->messageProcess(), &RQtProcess::messageReceived, this,
                &MostrelWgt::slot_MessageReceived);

    m_reject->setAccessibleName(QStringLiteral("Btn_reject"));
    m_answer->setAccessibleName(QStringLiteral("Btn_answer"));
    m_reject->setText(tr("Reject"));
    m_answer->setText(tr("Answer"));
    // The margins depend on m_ratio, which is not yet read when buildForm makes the layouts, so
    // they are set in this later step.
    scaleLayouts();
    m_content->setText(tr("Is inviting you to attend the meeting ..."));
    m_content->adjustSize();
}

MostrelWgt::~MostrelWgt()
{
    // The translator has no parent, so it is removed from the application and deleted by hand. It
    // is null when its file did not load.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
    }
}

void MostrelWgt::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MostrelWgt"));
    setWindowTitle(tr("MostrelWgt"));
    resize(413, 300);
    auto *outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *background = new QWidget(this);
    background->setObjectName(QStringLiteral("widget_Background"));
    outer->addWidget(background, 0, 0);
    auto *grid = new QGridLayout(background);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    m_titleBar = new MostrelTitleBar(background);
    m_titleBar->setObjectName(QStringLiteral("widget_TitleBar"));
    // The window is dark: its close cross is drawn light.
    RCallInPopup::lightCloseCross(m_titleBar);
    grid->addWidget(m_titleBar, 0, 0, 1, 3);
    // Expanding spacers above, below and on both sides keep the middle cell, with icon, texts and
    // buttons, centred under the title bar.
    grid->addItem(new QSpacerItem(20, 94, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 1);
    grid->addItem(new QSpacerItem(129, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 0);
    grid->addItem(new QSpacerItem(129, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 2);
    auto *column3 = new QVBoxLayout;
    column3->setObjectName(QStringLiteral("verticalLayout_3"));
    column3->setSpacing(0);
    grid->addLayout(column3, 2, 1);
    grid->addItem(new QSpacerItem(20, 103, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 1);

    auto *column2 = new QVBoxLayout;
    column2->setObjectName(QStringLiteral("verticalLayout_2"));
    column2->setSpacing(0);
    column3->addLayout(column2);
    // Each call makes a new spacer, because a layout owns the items added to it and one spacer
    // cannot serve two rows.
    auto spacer = [] {
        return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    };
    auto *iconRow = new QHBoxLayout;
    iconRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    iconRow->setSpacing(0);
    iconRow->addItem(spacer());
    m_icon = new QLabel(background);
    m_icon->setObjectName(QStringLiteral("label_Icon"));
    m_icon->setPixmap(RCallInPopup::callMark(64));
    m_icon->setScaledContents(true);
    iconRow->addWidget(m_icon);
    iconRow->addItem(spacer());
    column2->addLayout(iconRow);
    auto *column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column2->addLayout(column);
    auto *nameRow = new QHBoxLayout;
    nameRow->setObjectName(QStringLiteral("horizontalLayout"));
    nameRow->setSpacing(0);
    nameRow->addItem(spacer());
    m_nickname = new QLabel(background);
    m_nickname->setObjectName(QStringLiteral("label_Nickname"));
    // The inviter's name comes from the service: never rich text.
    m_nickname->setTextFormat(Qt::PlainText);
    m_nickname->setText(tr("Someone"));
    nameRow->addWidget(m_nickname);
    nameRow->addItem(spacer());
    column->addLayout(nameRow);
    auto *contentRow = new QHBoxLayout;
    contentRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    contentRow->setSpacing(0);
    m_content = new QLabel(background);
    m_content->setObjectName(QStringLiteral("label_Content"));
    m_content->setAlignment(Qt::AlignCenter);
    m_content->setText(tr("正在邀请您视频会议"));
    contentRow->addWidget(m_content);
    column->addLayout(contentRow);
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_3"));
    buttons->setContentsMargins(10, 0, 10, 0);
    buttons->addItem(spacer());
    m_reject = new QPushButton(background);
    m_reject->setObjectName(QStringLiteral("Btn_reject"));
    buttons->addWidget(m_reject);
    m_answer = new QPushButton(background);
    m_answer->setObjectName(QStringLiteral("Btn_answer"));
    buttons->addWidget(m_answer);
    buttons->addItem(spacer());
    column3->addLayout(buttons);
    // These four layouts are kept so that scaleLayouts can reach their margins and spacing later.
    m_verticalLayout3 = column3;
    m_verticalLayout2 = column2;
    m_verticalLayout = column;
    m_horizontalLayout3 = buttons;
}

void MostrelWgt::loadTranslator()
{
    if (!m_translator)
        m_translator = new QTranslator;
    const QString file =
        appFolder() + (m_isChinese ? QStringLiteral("/translations/Mostrel.zh_CN.qm")
                                   : QStringLiteral("/translations/Mostrel.en_CN.qm"));
    if (m_translator->load(file)) {
        // Installed for the whole application, not only for this window.
        QCoreApplication::installTranslator(m_translator);
    } else {
        delete m_translator;
        // Cleared so that the destructor does not touch the deleted object; the texts then stay as
        // written in the source unless another translator knows them.
        m_translator = nullptr;
    }
}

void MostrelWgt::loadStyleSheet(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // An unreadable sheet clears the style instead of leaving the previous one.
        setStyleSheet(QString());
        return;
    }
    const QString text = QString::fromUtf8(file.readAll());
    qDebug() << "callin stylesheet:" << text;
    setStyleSheet(text);
}

void MostrelWgt::scaleLayouts()
{
    // Products are cut to whole pixels: at ratio 1.5 the margins 6, 40, 52 and 14 become 9, 60, 78
    // and 21, and the button spacing 20 becomes 30.
    auto scaled = [this](int v) { return int(v * m_ratio); };
    m_verticalLayout3->setContentsMargins(0, scaled(6), 0, scaled(40));
    m_verticalLayout2->setContentsMargins(0, 0, 0, scaled(52));
    m_verticalLayout->setContentsMargins(0, scaled(14), 0, 0);
    m_horizontalLayout3->setSpacing(scaled(20));
}

QString MostrelWgt::getElidedText(const QFont &font, const QString &text, int maxWidth)
{
    const QFontMetrics metrics(font);
    // A text narrower than maxWidth comes back unchanged; a wider one loses its end to an
    // ellipsis.
    if (metrics.horizontalAdvance(text) >= maxWidth)
        return metrics.elidedText(text, Qt::ElideRight, maxWidth);
    return text;
}

void MostrelWgt::setNickname(const QString &name)
{
    // The limit is 180 px at ratio 1.0 and 270 px at 1.5, measured in the label's own font.
    m_nickname->setText(getElidedText(m_nickname->font(), name, int(180 * m_ratio)));
}

void MostrelWgt::playRing(bool on)
{
    m_ring.ring(on);
}

void MostrelWgt::showEvent(QShowEvent *event)
{
    if (!m_ringLogged) {
        // The player is made at the first showing, for the ring file in the
        // program folder.
        m_ringLogged = true;
        QDir().mkpath(appFolder());
        qDebug() << "map path:" << appFolder() + QStringLiteral("/CallInSound.mp3");
    }
    // The player has to be prepared before playRing below can use it.
    m_ring.prepare();
    const QWindow *handle = windowHandle();
    if (const QScreen *screen =
            handle && handle->screen() ? handle->screen() : QGuiApplication::primaryScreen())
        qDebug() << "rect:" << screen->geometry();
    RCallInPopup::moveToScreenCorner(this);
    // During a meeting the window appears silently, so that the ring does not sound into the
    // running call.
    if (!m_inMeeting)
        playRing(true);
    // Starting a timer that already runs restarts it, so the full time counts from the latest
    // showing.
    m_timer.start(RCallInPopup::kRingTimeoutMs);
    QWidget::showEvent(event);
}

void MostrelWgt::closeEvent(QCloseEvent *event)
{
    // Reject, Answer, the time-out, the title bar's close button and the host's quit message all
    // end here, so no ring or timer outlives a closed window.
    if (m_timer.isActive())
        m_timer.stop();
    playRing(false);
    QWidget::closeEvent(event);
}

void MostrelWgt::changeEvent(QEvent *event)
{
    // The texts stay in the language they were made in: a change of
    // language takes effect with the next start.
    if (event->type() == QEvent::LanguageChange)
        qDebug() << "case QEvent::LanguageChange";
    QWidget::changeEvent(event);
}

void MostrelWgt::slot_BtnMCClicked(int flag)
{
    if (flag == MostrelTitleBar::eButtonMin)
        showMinimized();
    else if (flag == MostrelTitleBar::eButtonClose)
        close();
}

void MostrelWgt::slot_BtnRejectClicked()
{
    playRing(false);
    close();
}

void MostrelWgt::slot_BtnAnswerClicked()
{
    playRing(false);
    // The running meeting is left before the new one is joined; the two requests must go out in
    // this order.
    if (m_inMeeting)
        sendRequest(RTopic::kConferencesMostrelMeetingcallinLeave, 2, std::string());
    join(true);
    close();
}

void MostrelWgt::slot_timerout()
{
    // Running out of time sends nothing to the service; the invitation simply lapses.
    close();
}

void MostrelWgt::slot_MessageReceived(const std::string &msg)
{
    slothjson::RMessage_t message;
    // A message whose envelope does not decode is dropped before any state changes.
    if (!slothjson::load_from_string(msg, message))
        return;
    const std::string &endpoint = message.header.endpoint;
    if (endpoint == RTopic::kHomepageQuit) {
        qDebug() << "duan wang.";
        close();
    } else if (endpoint == RTopic::kConferencesMostrelMeetingcallin) {
        if (message.header.action == 1)
            handleCallIn(message.data);
    } else if (endpoint == RTopic::kActionConferenceEnter) {
        if (message.header.to == "client")
            handleEntered(message.data);
    } else if (endpoint == RTopic::kActionConferenceEnterwait) {
        if (message.header.action == 1)
            handleEntered(message.data);
    } else if (endpoint == RTopic::kConferencesId) {
        // Outside a meeting again: both ids are forgotten, so a later invitation to the same
        // meeting is no longer taken for the one the user is in.
        m_inMeeting = false;
        m_currentConference.clear();
        m_joiningConference.clear();
    } else if (endpoint == RTopic::kMeetingMeetinginfo) {
        // Whoever asked, the host answers with the meeting now running (it
        // may come before the entered push reaches this window): it names
        // the meeting an invitation must not pull the user out of.
        slothjson::RMeetingPageConfSummary_t info;
        // Information that does not decode or names no meeting leaves the known id as it was.
        if (slothjson::load_from_string(message.data, info) && !info.confid.empty())
            m_currentConference = QString::fromStdString(info.confid);
    }
}

void MostrelWgt::handleEntered(const std::string &data)
{
    slothjson::RMessageResult_t result;
    slothjson::load_from_string(data, result);
    // Any code but 100 leaves the meeting state untouched.
    if (result.code != 100)
        return;
    m_inMeeting = true;
    // The id noted by join becomes the current one. When this window asked for no join, the id is
    // empty and the current one stays, for the meeting information to name.
    if (!m_joiningConference.isEmpty())
        m_currentConference = m_joiningConference;
    m_joiningConference.clear();
    // Once the user is in a meeting, an invitation still on screen is withdrawn.
    if (isVisible())
        close();
}

void MostrelWgt::handleCallIn(const std::string &data)
{
    // Read afresh for each invitation, so a changed setting works without a restart.
    m_callSetting = readCallSetting();
    // Every invitation stands alone: a push that does not decode is dropped
    // rather than answered with what the previous one said.
    slothjson::RPushInvitation_t call;
    if (!slothjson::load_from_string(data, call)) {
        qDebug() << "MostrelWgt: an invitation that does not decode is ignored";
        return;
    }
    const QString conference = QString::fromStdString(call.callin_joinmeeting_ifon.conferenceId);
    // Without a meeting there is nothing to ring for nor to join.
    if (conference.trimmed().isEmpty()) {
        qDebug() << "MostrelWgt: an invitation that names no meeting is ignored";
        return;
    }
    // Both ids must be known to match: while the current one is still empty, the invitation goes
    // on to the steps below.
    if (m_inMeeting && !m_currentConference.isEmpty() && conference == m_currentConference) {
        qDebug() << "MostrelWgt: an invitation to the meeting the user is in is ignored";
        return;
    }
    const QString name = QString::fromStdString(call.callin_joinmeeting_ifon.nickname);
    // Setting 0 asks the user every time. While the window is up, a further invitation is dropped
    // and m_call stays, so Answer joins the meeting whose inviter is shown.
    if (m_callSetting == 0) {
        if (isVisible())
            return;
        m_call = call;
        setNickname(name);
        show();
        return;
    }
    // With a setting other than 0 the user is still asked during a meeting, since joining at once
    // would pull them out of it.
    if (m_inMeeting) {
        if (!isVisible()) {
            m_call = call;
            setNickname(name);
            show();
        }
        return;
    }
    // Closed, not only hidden: the ring and its time-out end with the window.
    if (isVisible())
        close();
    m_call = call;
    join(false);
}

void MostrelWgt::join(bool answeredByUser)
{
    // A reference, so the edits below change m_call itself; fields not touched here go back to the
    // service as the invitation brought them.
    slothjson::RJoinMeetingInfo_t &param = m_call.callin_joinmeeting_ifon;
    param.appid = readAppId().toStdString();
    param.nickname.clear();
    // An automatic join keeps the value that came with the invitation.
    if (answeredByUser)
        param.speicalType = 0;
    // Camera and microphone are the user's to switch on once in the meeting,
    // never the inviter's: an invitation answered while the user is away
    // must not open them.
    param.bstartvideo = false;
    param.bstartaudio = false;
    std::string text;
    slothjson::dump_to_string(param, text);
    // Noted before the request goes out, so that the entered message finds the id waiting.
    m_joiningConference = QString::fromStdString(param.conferenceId);
    sendRequest(RTopic::kMeetingJoinmeeting, 1, text);
}

void MostrelWgt::sendRequest(const char *endpoint, int action, const std::string &data)
{
    RQtProcess *process = m_config ? m_config->messageProcess() : nullptr;
    if (!process)
        return;
    using Zq::RMessage::RMessageTool;
    const slothjson::RMessage_t message = RMessageTool::make_msg(
        RMessageTool::make_msg_header("meetingplugin", endpoint, "app", "meetingplugin",
                                      Zq::RMessage::eMessageSchemaPlain, action),
        data);
    std::string text;
    slothjson::dump_to_string(message, text);
    process->sendMessage(text);
}

std::uint32_t MostrelWgt::readCallSetting()
{
    Wendrill::RIniSettings settings(appFolder() + QDir::separator() +
                                    QStringLiteral("config/davevo.ini"));
    settings.setIniCodec("UTF-8");
    bool ok = false;
    const uint value =
        settings.value(QStringLiteral("/meetingcalloption/callsetting")).toString().toUInt(&ok);
    // A missing, empty or non-numeric entry, or a negative one such as "-1", counts as 0, which
    // means asking the user.
    return ok ? value : 0;
}

QString MostrelWgt::readAppId()
{
    Wendrill::RIniSettings settings(QSettings::IniFormat, QSettings::UserScope,
                                    RUserConfigFolder::organisation(), QStringLiteral("AppConfig"));
    // A missing entry gives an empty id, and the join request is sent with it all the same.
    return settings.value(QStringLiteral("AppId")).toString();
}

} // namespace Mostrel
