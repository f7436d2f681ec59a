/*
 * Drives an update from the version check to the start of the installer, through prompt windows
 * while the widget itself stays off screen. A check begins in initWidget or when the widget is
 * shown; its answer lands in m_versionInfo, which the prompts and the download read later. An
 * accepted offer goes through startDownload to the installer object, whose signals lead to the
 * install question or to the failure prompt. The start check also reports its result as text
 * through initWidgetFinished. Flags for forced, cancelled and closed decide which late signals
 * still reach the user.
 */
#include "plugins/update/VersionUpdateWidget.h"

#include "foundation/ui/UiHelpers.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RStringIpVerify.h"
#include "platform/guikit/RConfirmBox.h"
#include "platform/guikit/RProgressBar.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/guikit/RTitleButtons.h"
#include "platform/guikit/RWindow.h"
#include "platform/guikit/RupdateVersionWidget.h"
#include "platform/plugincore/RAppCustomConfig.h"
#include "platform/plugincore/RPluginConfig.h"
#include "platform/plugincore/RQtProcess.h"
#include "plugins/update/PackageInstaller.h"
#include "plugins/update/VersionRules.h"
#include "plugins/update/VersionWidget.h"
#include "plugins/update/ZQAppRestfulAddressInfo.h"
#include "programkit/messagetool/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <QApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPushButton>
#include <QScreen>
#include <QTranslator>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace RTopic = Zq::RRtc::RTopic;

namespace Fanlowe {

namespace {

// Holds the one hook shared by the whole program. Being a function-local static, it is made on
// first use, so setQuitHook can be called before a controller exists.
std::function<void()> &quitHook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

// An empty function puts the normal quit back, because quitApplication tests the hook before
// calling it.
void VersionUpdateWidget::setQuitHook(std::function<void()> hook)
{
    quitHook() = std::move(hook);
}

// The thread object receives m_pNetworkMonitor while the members are being built, so that pointer
// must be declared before m_monitorThread in the class. The lambdas given to the thread copy the
// monitor pointer and not this, so they do not reach into the widget when they run late.
VersionUpdateWidget::VersionUpdateWidget(RPluginConfig *config)
    : QWidget(nullptr)
    , m_pConfig(config)
    , m_pNetworkMonitor(new ZQ::ZQNetworkMonitor)
    , m_monitorThread(m_pNetworkMonitor,
                      [monitor = m_pNetworkMonitor] { monitor->slot_onThreadFinished(); })
{
    // The order of these steps matters: loadTranslator picks its file by m_isChinese, and the
    // translator must be in place before initUi, which sets its texts once through tr(). Likewise
    // m_displayRadio is needed by styleProgressWindow, which initUi calls.
    m_isChinese = Lomadex::getAppLanguageIsChinese(QStringLiteral("davevo.ini"));
    loadTranslator();
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("VersionUpdateWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    resize(18, 18);
    setWindowTitle(tr("Form"));
    // The controller has nothing to show of its own (its prompts are windows
    // of their own), but the home window shows a More menu entry's page when
    // it is chosen: it would leave an unpainted square over the home window.
    setAttribute(Qt::WA_DontShowOnScreen);
    m_displayRadio = Lomadex::displayRadio();
    initJsonConfig();
    initUi();
    // The message process belongs to the configuration object and is only borrowed here. Without
    // one, send() returns an empty reply and the server address has to come through initWidget.
    if (m_pConfig)
        m_pProcess = m_pConfig->messageProcess();
    m_pTipDialog = new RTipDialog(this, 2);
    // Two managers keep the two kinds of check apart: the answer to the start check is reported to
    // the rest of the program, while the answer to the user's own check is shown as a tip.
    m_pVersionManager = new ZQVersionRestfullManager(this);
    connect(m_pVersionManager, &ZQRestfullManager::signal_succeed, this,
            &VersionUpdateWidget::slot_onCheckVersionSucceed);
    connect(m_pVersionManager, &ZQRestfullManager::signal_failuer, this,
            &VersionUpdateWidget::slot_failuer);
    m_pHomepageVersionManager = new ZQVersionRestfullManager(this);
    connect(m_pHomepageVersionManager, &ZQRestfullManager::signal_succeed, this,
            &VersionUpdateWidget::slot_onhomepageCheckVersionSucceed);
    // The user asked: a check that fails is told, not kept quiet.
    connect(m_pHomepageVersionManager, &ZQRestfullManager::signal_failuer, this, [this](int error) {
        if (error != 0)
            showTipDialog(tr("The check for a new version failed"));
    });
    m_pInstaller = new PackageInstaller(this);
    connect(m_pInstaller, &PackageInstaller::progress, this, [this](int percent) {
        // A negative percentage means that the progress is not known, so the bar shows that it is
        // busy and not a value.
        if (percent < 0)
            m_pProgressBar->setBusy(true);
        else
            m_pProgressBar->setValue(percent);
    });
    connect(m_pInstaller, &PackageInstaller::verified, this, &VersionUpdateWidget::onVerified);
    connect(m_pInstaller, &PackageInstaller::failed, this, &VersionUpdateWidget::onDownloadFailed);
    connect(m_pInstaller, &PackageInstaller::notAuthentic, this,
            &VersionUpdateWidget::onNotAuthentic);
    // The slot touches widgets, so the queued connection has it run in this object's thread,
    // whichever thread the monitor emits from. It is connected before the monitor is started
    // below, so the first status is not missed.
    connect(m_pNetworkMonitor, &ZQ::ZQNetworkMonitor::signal_networkStatusChange, this,
            &VersionUpdateWidget::slot_onNetworkStatusChange, Qt::QueuedConnection);
    m_monitorThread.post([monitor = m_pNetworkMonitor] { monitor->slot_onThreadStart(); });
    for (QWidget *widget : QApplication::allWidgets()) {
        if (widget->objectName() == QLatin1String("HomePage")) {
            m_pHomePage = widget;
            break;
        }
    }
}

// The translator also has no parent. It is taken out of the application before it is deleted, and
// the kit windows made with this as parent go with the widget.
VersionUpdateWidget::~VersionUpdateWidget()
{
    // The network monitor's thread ends by itself once its poll under way
    // returns (m_monitorThread).
    // The address table has no parent: nothing else frees it.
    delete m_pAddressInfo;
    m_pAddressInfo = nullptr;
    if (m_pTranslator) {
        QCoreApplication::removeTranslator(m_pTranslator);
        delete m_pTranslator;
    }
}

// A visible progress window serves as the sign that a download is under way. Going offline at
// another time just updates m_isOnline, which is used for logging in the slots below.
void VersionUpdateWidget::slot_onNetworkStatusChange(bool bOnline)
{
    m_isOnline = bOnline;
    qDebug() << "VersionUpdateWidget::slot_onNetworkStatusChange" << bOnline;
    if (bOnline || !m_pProgressBar || !m_pInstaller || !m_pProgressBar->isVisible())
        return;
    // The running download cannot go on: it ends as failed, and that end
    // shows the one failure prompt (unless the user cancelled or closed).
    m_pProgressBar->setValue(0);
    m_pProgressBar->hide();
    m_pInstaller->networkLost();
}

// Returns false when the file does not load. The constructor goes on regardless, and the windows
// then show the source texts given to tr(). A second call reuses the same translator object.
bool VersionUpdateWidget::loadTranslator()
{
    if (!m_pTranslator)
        m_pTranslator = new QTranslator;
    const QString file = QString::fromStdString(Zq::RApp::appDir()) +
                         (m_isChinese ? QStringLiteral("/translations/versionupdate.zh_CN.qm")
                                      : QStringLiteral("/translations/versionupdate.en_CN.qm"));
    if (!m_pTranslator->load(file))
        return false;
    QCoreApplication::installTranslator(m_pTranslator);
    return true;
}

// May be called again: the old table is released through the event loop before the new one takes
// its place. The path read here is the part that checkAddress appends to the server address.
void VersionUpdateWidget::initJsonConfig()
{
    if (m_pAddressInfo)
        m_pAddressInfo->deleteLater();
    m_pAddressInfo = new ZQAppRestfulAddressInfo(QStringLiteral("RestfulConfig.json"),
                                                 QStringLiteral(":/config/RestfulConfig.json"),
                                                 QStringLiteral("config"));
    m_strVersionUrl = m_pAddressInfo->restfulAddress(1, 0, 1, 1);
    qDebug() << "VersionUpdateWidget: version path" << m_strVersionUrl;
}

void VersionUpdateWidget::initUi()
{
    setWindowTitle(tr("Check Update"));
    const RAppCustomConfig *custom = RAppCustomConfig::getInstance();
    // The prompts are windows of this controller's and show its icon: the
    // branded one when the configuration names a file that loads, otherwise
    // the program's own (a null icon here would take that from them).
    const QString icon = QString::fromStdString(Zq::RApp::appDir()) + QDir::separator() +
                         (custom ? QString::fromStdString(custom->getWindowIcon()) : QString());
    if (QImageReader(icon).canRead())
        setWindowIcon(QIcon(icon));
    RWindow::setFramelessWindowHint(this);
    // Window flags are set before the child windows are made below. setWindowFlags hides a widget
    // that is already showing, so a later call would need a new show().
    setWindowFlags(windowFlags() | Qt::Tool);
    RWindow::setTranslucentWhenComposited(this);
    m_pInstallBox = new RConfirmBox(this);
    // As a plain child, the box would be drawn inside this widget, which does not come on screen.
    // The window flag gives it a window of its own.
    m_pInstallBox->setWindowFlags(m_pInstallBox->windowFlags() | Qt::Window);
    m_pInstallBox->setAttribute(Qt::WA_ShowModal);
    m_pInstallBox->setTitleText(tr("Check Update"));
    m_pInstallBox->setCancleButtonVisible(false);
    m_pInstallBox->hide();
    m_pFailureTip = new RupdateVersionWidget(this);
    m_pFailureTip->setWindowTitle(custom ? QString::fromStdString(custom->getAppTitle())
                                         : tr("Tolvane"));
    m_pFailureTip->hide();
    m_pForceTip = new VersionWidget(this);
    m_pForceTip->hide();
    m_pHomepageTip = new VersionWidget(this);
    // Only a forced update holds the program until it is answered: an offer
    // the user may put off leaves the home window answering ("Return to
    // Meeting" while a meeting runs).
    m_pHomepageTip->setWindowModality(Qt::NonModal);
    m_pHomepageTip->hide();
    m_pProgressBar = new RProgressBar(this);
    m_pProgressBar->setTitleText(tr("Update"));
    m_pProgressBar->setMessageText(tr("Updating..."));
    styleProgressWindow();
    m_pProgressBar->hide();
    m_pUpdateTip = new VersionWidget(this);
    m_pUpdateTip->setWindowModality(Qt::NonModal);
    m_pUpdateTip->hide();
    // The crosses of the install, failure and download windows at the place
    // every window of the program keeps its title buttons.
    const QList<QPair<QWidget *, const char *>> crosses{{m_pInstallBox, "confirmBoxClose"},
                                                        {m_pFailureTip, "btn_close"},
                                                        {m_pProgressBar, "btn_close"}};
    // A window without a button of the given name is passed over and keeps its own layout.
    for (const auto &cross : crosses) {
        if (auto *button = cross.first->findChild<QPushButton *>(QLatin1String(cross.second)))
            placeTitleButtons(button->parentWidget(), {button}, Lomadex::displayRadio());
    }

    // The signal names mislead here: closeButtonClicked of the failure tip starts a retry, while
    // cancleButtonClicked and signal_close are the two that end the update through
    // slot_closewidget.
    connect(m_pFailureTip, &RupdateVersionWidget::closeButtonClicked, this,
            &VersionUpdateWidget::slot_RetyClicked_confirmBox);
    connect(m_pFailureTip, &RupdateVersionWidget::cancleButtonClicked, this,
            &VersionUpdateWidget::slot_closewidget);
    connect(m_pFailureTip, &RupdateVersionWidget::signal_close, this,
            &VersionUpdateWidget::slot_closewidget);
    connect(m_pFailureTip, &RupdateVersionWidget::signal_linkActivated, this,
            &VersionUpdateWidget::slot_downloadByUrl);
    connect(m_pInstallBox, &RConfirmBox::okButtonClicked, this,
            &VersionUpdateWidget::slot_installpackage_confirmBox);
    connect(m_pInstallBox, &RConfirmBox::cancleButtonClicked, this,
            &VersionUpdateWidget::slot_cancleButtonClicked_confirmBox);
    connect(m_pUpdateTip, &VersionWidget::okButtonClicked, this,
            &VersionUpdateWidget::slot_okButtonClicked_confirmBox);
    connect(m_pUpdateTip, &VersionWidget::cancleButtonClicked, this,
            &VersionUpdateWidget::slot_cancleButtonClicked_confirmBox);
    connect(m_pInstallBox, &RConfirmBox::closeButtonClicked, this,
            &VersionUpdateWidget::slot_closeClicked_confirmBox);
    // Queued, so the progress window has finished handling its click before the slot cancels the
    // download and hides that window.
    connect(m_pProgressBar, &RProgressBar::cancleButtonClicked, this,
            &VersionUpdateWidget::slot_closeClicked_progressBar, Qt::QueuedConnection);
    connect(m_pProgressBar, &RProgressBar::signal_close, this,
            &VersionUpdateWidget::slot_closewidget);
    connect(m_pForceTip, &VersionWidget::okButtonClicked, this,
            &VersionUpdateWidget::slot_forceButtonClicked_confirmBox);
    connect(m_pForceTip, &VersionWidget::cancleButtonClicked, this,
            &VersionUpdateWidget::slot_cancleforceButtonClicked_confirmBox);
    connect(m_pForceTip, &VersionWidget::signal_switchPlatform, this,
            &VersionUpdateWidget::slot_switchPlatform);
    connect(m_pForceTip, &VersionWidget::signal_close, this,
            &VersionUpdateWidget::slot_closewidget);
    connect(m_pHomepageTip, &VersionWidget::okButtonClicked, this,
            &VersionUpdateWidget::slot_homepageButtonClicked_confirmBox);
    connect(m_pHomepageTip, &VersionWidget::cancleButtonClicked, this,
            &VersionUpdateWidget::slot_homecancleButtonClicked_confirmBox);
}

void VersionUpdateWidget::styleProgressWindow()
{
    // The kit's progress window is plain: it gets the look of the version
    // tip beside it, scaled with the screen like the tip.
    const QString skin = Lomadex::getAppUiStyleQss();
    // 1.5 has an exact binary form, so the comparison with == holds for that scale. Other scales
    // use the normal sheet and differ in the sizes computed below: at 1.5 the window is 630 by
    // 270, at 1.0 it is 420 by 180. If the sheet cannot be opened, the window is still resized.
    QFile file(m_displayRadio == 1.5f ? QStringLiteral(":/qss/%1/versionupdateHD.qss").arg(skin)
                                      : QStringLiteral(":/qss/%1/versionupdate.qss").arg(skin));
    if (file.open(QIODevice::ReadOnly))
        m_pProgressBar->setStyleSheet(QString::fromUtf8(file.readAll()));
    m_pProgressBar->resize(int(420 * m_displayRadio), int(180 * m_displayRadio));
    if (QLayout *column = m_pProgressBar->layout()) {
        // The cast cuts off fractions: at a scale of 1.25 a margin of 20 becomes 25 and the
        // spacing of 10 becomes 12.
        const auto s = [this](int v) { return int(v * m_displayRadio); };
        column->setContentsMargins(s(20), s(12), s(20), s(16));
        column->setSpacing(s(10));
    }
}

// Trailing slashes are cut because checkAddress and the download page link each add their own:
// "host//" becomes "host". The address is stored before the check starts, which keeps checkVersion
// from asking the program for one.
void VersionUpdateWidget::initWidget(const std::string &serverAddress)
{
    QString address =
        QString::fromStdString(Zq::RStringIpVerify::ipv6StringTransitionForReq(serverAddress));
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    m_strServerAddress = address;
    checkVersion();
}

// Sends a message with an empty body and hands back the reply text. An empty result stands for no
// message process here, so callers must cope with a reply that does not parse.
QString VersionUpdateWidget::send(const char *sign, const char *endpoint, const char *from)
{
    if (!m_pProcess)
        return QString();
    using Zq::RMessage::RMessageTool;
    const slothjson::RMessage_t message =
        RMessageTool::make_msg(RMessageTool::make_msg_header(sign, endpoint, "razuvoda", from,
                                                             Zq::RMessage::eMessageSchemaPlain, 0),
                               std::string());
    std::string text;
    slothjson::dump_to_string(message, text);
    return m_pProcess->sendMessage(text);
}

// Gives an empty string when the reply cannot be read. m_strServerAddress then stays empty, and
// the next check asks again.
QString VersionUpdateWidget::getServerAddress()
{
    const QString reply = send("versionupdateplugin", RTopic::kRrazuvodaRappLoginServeraddress,
                               "versionupdateplugin");
    slothjson::RMessageResponse_t response;
    if (!slothjson::load_from_string(reply.toStdString(), response))
        return QString();
    QString address = QString::fromStdString(response.data);
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    qDebug() << "VersionUpdateWidget::getServerAddress" << address;
    return address;
}

slothjson::RRtcLoginUserData_t VersionUpdateWidget::getUserLoginOptions()
{
    slothjson::RRtcLoginUserData_t options;
    const QString reply =
        send("meetingplugin", RTopic::kRrazuvodaRappLoginOptions, "meetingplugin");
    slothjson::RMessageResponse_t response;
    // The reply is wrapped twice: the response carries the login options as text of their own. If
    // that inner text does not load, the options are reset, so that no half-filled values are
    // used. A bad outer reply leaves the defaults.
    if (slothjson::load_from_string(reply.toStdString(), response) &&
        !slothjson::load_from_string(response.data, options))
        options = slothjson::RRtcLoginUserData_t();
    return options;
}

QString VersionUpdateWidget::checkAddress() const
{
    return m_strServerAddress + QLatin1Char('/') + m_strVersionUrl;
}

// The installed version is read anew for each check, so the comparison made when the answer comes
// uses the text that was sent. The address is asked for just when none is known yet.
void VersionUpdateWidget::checkVersion()
{
    m_strCurrentVersion = readCurrentVersion();
    if (m_strServerAddress.isEmpty())
        m_strServerAddress = getServerAddress();
    qDebug() << "VersionUpdateWidget::checkVersion" << m_strCurrentVersion << checkAddress();
    if (const RAppCustomConfig *custom = RAppCustomConfig::getInstance())
        m_strClientInd = QString::fromStdString(custom->getClientInd());
    // Lifts the silence that slot_closewidget put on failure prompts, so a download after this
    // check can report its errors again.
    m_isClosed = false;
    m_pVersionManager->checkVersion(checkAddress(), m_strCurrentVersion, m_strClientInd, QString());
}

// Differs from the start check in two ways: it also sends the company id from the login options,
// and its answer goes to the home page manager. Without login options the id is the default one of
// an empty record.
void VersionUpdateWidget::checkVersionFromHomepage()
{
    m_strCurrentVersion = readCurrentVersion();
    if (m_strServerAddress.isEmpty())
        m_strServerAddress = getServerAddress();
    const slothjson::RRtcLoginUserData_t options = getUserLoginOptions();
    m_isClosed = false;
    if (const RAppCustomConfig *custom = RAppCustomConfig::getInstance())
        m_strClientInd = QString::fromStdString(custom->getClientInd());
    m_pHomepageVersionManager->checkVersion(checkAddress(), m_strCurrentVersion, m_strClientInd,
                                            QString::fromStdString(options.companyid));
}

// Callers pass a freshly made record with just the fields that matter set, so the remaining ones
// keep their defaults and nothing carries over from an earlier report.
void VersionUpdateWidget::notifyVersionStatus(const slothjson::RVersionCheckInfo_t &info)
{
    std::string text;
    slothjson::dump_to_string(info, text);
    Q_EMIT initWidgetFinished(text);
}

// A start check that fails shows no prompt; whoever listens to initWidgetFinished learns of it
// through networkerror. Error 0 is not treated as a failure and sends nothing.
void VersionUpdateWidget::slot_failuer(int error)
{
    if (error == 0)
        return;
    slothjson::RVersionCheckInfo_t report;
    report.networkerror = true;
    notifyVersionStatus(report);
}

// The answer is handled along two paths. With a matching client the versions are compared, and a
// newer one is offered in the forced or the optional tip. Otherwise the user is told that the
// platform does not support this client. Both paths use m_pUpdateTip, so each sets the visible
// parts again.
void VersionUpdateWidget::slot_onCheckVersionSucceed(QVariant value)
{
    m_versionInfo = value.value<ZQVersionInfo>();
    if (m_strCurrentVersion.isEmpty())
        m_strCurrentVersion = readCurrentVersion();
    qDebug() << "VersionUpdateWidget: isForce" << m_versionInfo.isForce << "version"
             << m_versionInfo.versionNum << "path" << m_versionInfo.relativePath;
    if (!m_pInstallBox)
        return;
    m_pInstallBox->setCancleButtonVisible(false);
    if (!m_versionInfo.hasPlatInd) {
        slothjson::RVersionCheckInfo_t r1;
        r1.canLogin = -1;
        notifyVersionStatus(r1);
    }
    slothjson::RVersionCheckInfo_t report;
    if (m_versionInfo.isIndMatch) {
        // Kept in a member because slot_okButtonClicked_confirmBox needs the result later, when
        // the user answers the tip.
        m_updateFlag = isNewerVersion(m_strCurrentVersion, m_versionInfo.versionNum);
        // The report still goes out when the own version is unreadable, without the force mark, so
        // a listener waiting for the check gets its answer.
        if (unknownOwnVersion()) {
            report.isIndMatch = 1;
            notifyVersionStatus(report);
            return;
        }
        report.isIndMatch = 1;
        // Force counts only together with a newer version. With 5.3.3 installed and 5.3.3 offered
        // as forced, m_updateFlag is false, the report carries no force, and no tip appears.
        if (m_updateFlag && m_versionInfo.isForce)
            report.isForce = true;
        notifyVersionStatus(report);
        if (!m_updateFlag)
            return;
        if (!m_versionInfo.isForce) {
            m_pUpdateTip->setTitleText(tr("New version"));
            m_pUpdateTip->setVersionVisible(true);
            m_pUpdateTip->setUpdateTipVisible(true);
            m_pUpdateTip->setUpdateVisible(true);
            m_pUpdateTip->setVersionText(m_versionInfo.versionNum);
            m_pUpdateTip->setUpdateContent(m_versionInfo.updateLog);
            m_pUpdateTip->setCancelText(tr("cancel"));
            m_pUpdateTip->setUpdateText(tr("Update Now"));
            // A download is already on show: its window is brought back from being minimized, and
            // no second offer is made over it.
            if (m_pProgressBar->isVisible()) {
                m_pProgressBar->showNormal();
                return;
            }
            // The window may still be modal and without buttons from a forced download. It is
            // hidden at this point, which matters because Qt ignores a change of modality on a
            // visible window until it is shown again.
            m_pProgressBar->setWindowModality(Qt::NonModal);
            m_pProgressBar->setUpdatelButtonVisable(true);
            m_pProgressBar->setCancelButtonVisable(true);
            m_pUpdateTip->showCenteredWhenClear();
            return;
        }
        m_pForceTip->setTitleText(tr("New version"));
        m_pForceTip->setVersionVisible(true);
        m_pForceTip->setUpdateTipVisible(true);
        m_pForceTip->setVersionText(m_versionInfo.versionNum);
        m_pForceTip->setUpdateContent(m_versionInfo.updateLog);
        const RAppCustomConfig *custom = RAppCustomConfig::getInstance();
        const QString ind = custom ? QString::fromStdString(custom->getClientInd()) : QString();
        // A client mark containing "cloud" gets a button to leave the program; others get the one
        // to switch platform. The test is case-sensitive, and a missing configuration gives an
        // empty mark, which takes the second way.
        if (ind.contains(QLatin1String("cloud"))) {
            m_pForceTip->setCancelVisible(true);
            m_pForceTip->setCancelText(tr("Exit app"));
            m_pForceTip->setUpdateText(tr("Update Now"));
        } else {
            m_pForceTip->setSwitchVisible(true);
            m_pForceTip->setCancelVisible(false);
        }
        if (m_pProgressBar->isVisible())
            m_pProgressBar->showNormal();
        else
            m_pForceTip->showCentered();
        return;
    }
    report.isPlatMix = m_versionInfo.isPlatMix ? 1 : 0;
    notifyVersionStatus(report);
    // A mixed platform is reported and not prompted. A tip already open is left alone, so its
    // texts do not change under the user.
    if (m_versionInfo.isPlatMix || m_pUpdateTip->isVisible())
        return;
    m_pUpdateTip->setTitleText(tr("tipsEx"));
    m_pUpdateTip->setUpdateTipVisible(false);
    m_pUpdateTip->setVersionVisible(false);
    m_pUpdateTip->setUpdateContent(m_versionInfo.unSupportInfo.isEmpty()
                                       ? tr("Platform does not support this client. Please switch")
                                       : m_versionInfo.unSupportInfo);
    // Without a link there is nowhere to switch to, so the tip keeps a single button, labelled
    // "OK". With one, the update button leads through slot_okButtonClicked_confirmBox to
    // slot_downloadByUrl.
    if (m_versionInfo.downloadwithStartFuncUrl.isEmpty()) {
        m_pUpdateTip->setUpdateVisible(false);
        m_pUpdateTip->setCancelText(tr("OK"));
    } else {
        m_pUpdateTip->setCancelText(tr("cancel"));
        m_pUpdateTip->setUpdateVisible(true);
    }
    m_pUpdateTip->setUpdateText(tr("Switch Now"));
    m_pUpdateTip->showCentered();
    m_pUpdateTip->raise();
}

// The user asked for this check, so the outcomes are shown as tips and initWidgetFinished is not
// emitted. A client that does not match is answered first, before versions are compared.
void VersionUpdateWidget::slot_onhomepageCheckVersionSucceed(QVariant value)
{
    m_versionInfo = value.value<ZQVersionInfo>();
    if (m_strCurrentVersion.isEmpty())
        m_strCurrentVersion = readCurrentVersion();
    if (!m_versionInfo.isIndMatch) {
        if (isVisible())
            hide();
        showTipDialog(tr("cross platform not support update"));
        return;
    }
    if (!m_pInstallBox)
        return;
    m_pInstallBox->setCancleButtonVisible(false);
    m_updateFlag = isNewerVersion(m_strCurrentVersion, m_versionInfo.versionNum);
    if (unknownOwnVersion())
        return;
    if (m_updateFlag) {
        m_pHomepageTip->setTitleText(tr("New version"));
        m_pHomepageTip->setVersionVisible(true);
        m_pHomepageTip->setUpdateTipVisible(true);
        m_pHomepageTip->setVersionText(m_versionInfo.versionNum);
        m_pHomepageTip->setUpdateContent(m_versionInfo.updateLog);
        m_pHomepageTip->setUpdateText(tr("Update Now"));
        // While a download window is open, it is brought forward instead of offering the same
        // update again.
        if (m_pProgressBar->isHidden())
            m_pHomepageTip->showCentered();
        else
            m_pProgressBar->showNormal();
        return;
    }
    if (isVisible())
        hide();
    showTipDialog(tr("the latest version"));
}

// Needs the dialog at its final size, since half its width and height are subtracted. With the
// home window at x 100 and 1000 wide, a dialog 400 wide goes to 100 + 500 - 200 = 400. Without a
// home window the primary screen is used, and without a screen the dialog stays where it is.
void VersionUpdateWidget::centre(QWidget *dialog)
{
    // The home window may come after this controller (it is made when the
    // plug-ins load): looked up again each time, as long as none was found.
    if (!m_pHomePage) {
        for (QWidget *widget : QApplication::allWidgets())
            if (widget->objectName() == QLatin1String("HomePage")) {
                m_pHomePage = widget;
                break;
            }
    }
    if (m_pHomePage) {
        const QRect g = m_pHomePage->geometry();
        dialog->move(g.x() + g.width() / 2 - dialog->width() / 2,
                     g.y() + g.height() / 2 - dialog->height() / 2);
    } else if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        dialog->move((s.width() - dialog->width()) / 2, (s.height() - dialog->height()) / 2);
    }
}

// A test with a side effect: when it returns true, the user has already been told, so callers just
// return. m_strCurrentVersion must be set first. The "0" from readCurrentVersion ends up here.
bool VersionUpdateWidget::unknownOwnVersion()
{
    if (isKnownVersion(m_strCurrentVersion))
        return false;
    // Every offer would look newer than a version that cannot be read: none
    // is made, and the user is told why.
    qDebug() << "VersionUpdateWidget: the installed version cannot be read:" << m_strCurrentVersion
             << "offered" << m_versionInfo.versionNum;
    showTipDialog(tr("The installed version cannot be read, so no update is offered."));
    return true;
}

void VersionUpdateWidget::showTipDialog(const QString &text)
{
    if (!m_pTipDialog)
        return;
    m_pTipDialog->setLevel(3);
    m_pTipDialog->setTipMessage(text);
    centre(m_pTipDialog);
    m_pTipDialog->show();
    m_pTipDialog->activateWindow();
}

// Being shown is the trigger for the user's check. The widget hides itself at once, so that
// choosing the menu entry again brings another show event and with it another check.
void VersionUpdateWidget::showEvent(QShowEvent *event)
{
    checkVersionFromHomepage();
    hide();
    QWidget::showEvent(event);
}

// An open install question goes away together with this widget, so a hide() in one of the slots
// can also close that box.
void VersionUpdateWidget::hideEvent(QHideEvent *event)
{
    if (m_pInstallBox && m_pInstallBox->isVisible())
        m_pInstallBox->hide();
    QWidget::hideEvent(event);
}

void VersionUpdateWidget::changeEvent(QEvent *event)
{
    // The texts stay in the language they were made in: a change of
    // language takes effect with the next start.
    if (event->type() == QEvent::LanguageChange)
        qDebug() << "case QEvent::LanguageChange";
    QWidget::changeEvent(event);
}

void VersionUpdateWidget::slot_okButtonClicked_confirmBox()
{
    // m_isUpdateNow means that a verified package is waiting for an answer, so accepting installs
    // it and does not download it again. The flag is cleared first, so one answer leads to one
    // installation attempt.
    if (m_isUpdateNow) {
        m_isUpdateNow = false;
        installAndQuit();
    } else if (m_versionInfo.isIndMatch || m_versionInfo.isPlatMix) {
        if (m_updateFlag) {
            m_pInstallBox->close();
            startDownload(false);
        } else {
            m_pInstallBox->hide();
            hide();
        }
    } else {
        slot_downloadByUrl(m_versionInfo.downloadwithStartFuncUrl);
    }
}

void VersionUpdateWidget::slot_cancleButtonClicked_confirmBox()
{
    m_isUpdateNow = false;
    hide();
}

void VersionUpdateWidget::slot_homecancleButtonClicked_confirmBox()
{
    m_isUpdateNow = false;
    hide();
}

// Listeners are told that the forced update was accepted before the download starts. Here
// installpackage is 1; slot_closeClicked_progressBar sends 0 for a forced download that is given
// up. slot_RetyClicked_confirmBox calls this as well, so a retry repeats the report.
void VersionUpdateWidget::slot_forceButtonClicked_confirmBox()
{
    qDebug() << "VersionUpdateWidget::slot_forceButtonClicked_confirmBox online" << m_isOnline;
    slothjson::RVersionCheckInfo_t r7;
    r7.isIndMatch = m_versionInfo.isIndMatch ? 1 : 0;
    r7.isForce = true;
    r7.installpackage = 1;
    notifyVersionStatus(r7);
    startDownload(true);
    hide();
}

// Turning down a forced update ends the program.
void VersionUpdateWidget::slot_cancleforceButtonClicked_confirmBox()
{
    close();
    quitApplication();
}

void VersionUpdateWidget::slot_homepageButtonClicked_confirmBox()
{
    startDownload(false);
}

void VersionUpdateWidget::slot_switchPlatform()
{
    if (m_pForceTip->isVisible())
        m_pForceTip->hide();
    hide();
    Q_EMIT signal_switchPlatform(m_versionInfo.isForce);
}

void VersionUpdateWidget::startDownload(bool isForce)
{
    // Remembered apart from m_versionInfo.isForce, because a later check can overwrite
    // m_versionInfo while this download is still running. onVerified and slot_closewidget go by
    // this value.
    m_downloadIsForce = isForce;
    m_isDownloadCancelled = false;
    // A forced download blocks the other windows and has no buttons to put it off; an optional one
    // leaves the program usable.
    m_pProgressBar->setWindowModality(isForce ? Qt::ApplicationModal : Qt::NonModal);
    m_pProgressBar->setUpdatelButtonVisable(!isForce);
    m_pProgressBar->setCancelButtonVisable(!isForce);
    m_pProgressBar->setVersionText(m_versionInfo.versionNum);
    m_pProgressBar->setValue(0);
    // A download under way is not started twice. Otherwise the window appears only when start()
    // returns true.
    if (m_pInstaller->running())
        return;
    if (m_pInstaller->start(m_strServerAddress, m_strCurrentVersion, m_versionInfo))
        m_pProgressBar->showInScreenCenter();
}

void VersionUpdateWidget::onVerified()
{
    m_pProgressBar->hide();
    m_pProgressBar->setValue(0);
    m_pInstallBox->setCancleButtonVisible(true);
    m_pInstallBox->setCancleButtonText(tr("cancel"));
    m_pInstallBox->setOkButtonText(tr("OK"));
    m_pInstallBox->setMessageText(
        tr("Current program is running, would you like to close it and upgrade it immediately?"));
    // A forced update asks nothing: emitting the box's own signal runs
    // slot_installpackage_confirmBox, the same way a click on OK does.
    if (m_downloadIsForce) {
        Q_EMIT m_pInstallBox->okButtonClicked();
        return;
    }
    centre(m_pInstallBox);
    m_isUpdateNow = true;
    // The question belongs to the home window the user works in: a window
    // of that window's (the window manager keeps it above it), in front.
    if (m_pHomePage && m_pHomePage->isVisible()) {
        // winId() makes the native window now. Before that windowHandle() can be null, and the
        // transient parent has to be set before the box is shown.
        m_pInstallBox->winId();
        if (QWindow *box = m_pInstallBox->windowHandle())
            box->setTransientParent(m_pHomePage->window()->windowHandle());
    }
    RWindow::showInFront(m_pInstallBox);
}

void VersionUpdateWidget::onDownloadFailed(const QString &reason)
{
    qDebug() << "VersionUpdateWidget: the package did not come:" << reason;
    m_pProgressBar->hide();
    m_pProgressBar->setValue(0);
    // The user's own cancel also ends here as a failure. The mark is used up and no prompt
    // appears; startDownload clears it too, so it cannot silence a later download.
    if (m_isDownloadCancelled) {
        m_isDownloadCancelled = false;
        return;
    }
    if (m_isClosed)
        return;
    // A lost network gets its own heading and shows no version. It also leads to the server's
    // download page and not to the link in the offer.
    if (m_pInstaller->failedByNetwork())
        showDownloadFailure(tr("tipsEx"), QString(), true);
    else
        showDownloadFailure(tr("New version"));
    hide();
}

void VersionUpdateWidget::onNotAuthentic(const QString &reason)
{
    qDebug() << "VersionUpdateWidget: the package is not the publisher's:" << reason;
    m_pProgressBar->hide();
    m_pProgressBar->setValue(0);
    // No cancel mark is looked at here, just whether the user closed the update.
    if (m_isClosed)
        return;
    showDownloadFailure(tr("New version"),
                        tr("The update package could not be verified as the publisher's, so "
                           "nothing was installed. Please go to"));
    hide();
}

void VersionUpdateWidget::showDownloadFailure(const QString &heading, const QString &why,
                                              bool networkError)
{
    QString link = networkError ? QString() : m_versionInfo.downloadwithStartFuncUrl;
    // The offer may carry no link; the download page of the update server then takes its place.
    if (link.isEmpty())
        link = m_strServerAddress + QStringLiteral("/download.html");
    // The link is shown quoted and escaped, as the service wrote it.
    const QString message =
        QStringLiteral("%1 <a href=\"%2\">%3</a>")
            .arg((why.isEmpty() ? tr("Download failed, please go to") : why).toHtmlEscaped(),
                 link.toHtmlEscaped(), tr("Download on official website").toHtmlEscaped());
    showUpdateTip(message, heading, tr("retry"),
                  networkError || m_versionInfo.versionNum.isEmpty()
                      ? QString()
                      : QStringLiteral("V ") + m_versionInfo.versionNum);
}

// The message is markup with a link in it, so callers must escape plain text before passing it in,
// as installAndQuit does.
void VersionUpdateWidget::showUpdateTip(const QString &message, const QString &heading,
                                        const QString &buttonText, const QString &versionText)
{
    if (!m_pFailureTip)
        return;
    m_pFailureTip->setTitleText(message);
    m_pFailureTip->setHeadingText(heading);
    if (!versionText.isEmpty())
        m_pFailureTip->setVersionText(versionText);
    m_pFailureTip->setOkButtonText(buttonText);
    m_pFailureTip->setCancelButtonVisable(true);
    m_pFailureTip->setcancelpushButtonText(tr("Cancel"));
    m_pFailureTip->showInScreenCenter();
}

void VersionUpdateWidget::slot_installpackage_confirmBox()
{
    m_isUpdateNow = false;
    installAndQuit();
}

// The program quits only after install() has returned true, so a failed start leaves it running.
// The prompt's retry button goes back through startDownload, not straight to the installer.
void VersionUpdateWidget::installAndQuit()
{
    if (m_pInstaller->install()) {
        quitApplication();
        return;
    }
    // Nothing installs: the program stays, and the user hears why.
    m_pInstallBox->hide();
    showUpdateTip(tr("The installer could not be started.").toHtmlEscaped(), tr("New version"),
                  tr("retry"), QString());
}

// The cross counts as a no: with the mark cleared, a later click on the update tip downloads
// instead of installing.
void VersionUpdateWidget::slot_closeClicked_confirmBox()
{
    m_isUpdateNow = false;
    if (m_pInstallBox)
        m_pInstallBox->hide();
    hide();
}

void VersionUpdateWidget::slot_closeClicked_progressBar()
{
    slothjson::RVersionCheckInfo_t r8;
    r8.isIndMatch = m_versionInfo.isIndMatch ? 1 : 0;
    if (m_downloadIsForce) {
        r8.isForce = true;
        r8.installpackage = 0;
    }
    notifyVersionStatus(r8);
    // Set before cancel(), so that a failure signal sent during or after that call finds the mark
    // and onDownloadFailed stays quiet.
    m_isDownloadCancelled = true;
    m_pInstaller->cancel();
    m_pProgressBar->hide();
    hide();
}

void VersionUpdateWidget::slot_closewidget()
{
    // Also set ahead of cancel(), for the same reason: both failure slots check it and then show
    // nothing.
    m_isClosed = true;
    if (m_pProgressBar->isVisible()) {
        m_pProgressBar->setValue(0);
        m_pProgressBar->hide();
        m_pInstaller->cancel();
    }
    // Either mark is enough: the download may have been started as forced, or the latest answer
    // may demand it. Closing the forced tip before a download therefore ends the program too.
    if (m_downloadIsForce || m_versionInfo.isForce) {
        close();
        quitApplication();
    }
}

void VersionUpdateWidget::slot_RetyClicked_confirmBox()
{
    m_isUpdateNow = false;
    m_pFailureTip->hide();
    qDebug() << "VersionUpdateWidget::slot_RetyClicked_confirmBox online" << m_isOnline;
    // Which tip was accepted decides how the retry runs. The forced one is looked at first, so its
    // download stays modal and is reported again; the other two share the optional way. If none
    // was accepted, the prompt just closes.
    if (m_pForceTip->isUpdateClicked())
        slot_forceButtonClicked_confirmBox();
    else if (m_pUpdateTip->isUpdateClicked() || m_pHomepageTip->isUpdateClicked())
        startDownload(false);
}

void VersionUpdateWidget::slot_downloadByUrl(const QString &link)
{
    const QUrl url(link, QUrl::TolerantMode);
    // Only the web page of a download: no file, no other scheme.
    if (url.scheme() == QLatin1String("https") && url.isValid()) {
        if (!QDesktopServices::openUrl(url))
            qDebug()
                << "VersionUpdateWidget::slot_downloadByUrl: failed to QDesktopServices::openUrl";
    } else {
        qDebug() << "VersionUpdateWidget::slot_downloadByUrl: refused" << link;
    }
    // A forced update leaves this client unusable; an optional one does not.
    if (m_versionInfo.isForce)
        quitApplication();
}

// The slots that end the program come through here, so a hook set with setQuitHook replaces the
// quit in each of those cases.
void VersionUpdateWidget::quitApplication()
{
    if (quitHook())
        quitHook()();
    else
        QCoreApplication::quit();
}

} // namespace Fanlowe
