#include "plugins/livebroadcast/RemboltWindow.h"

#include "foundation/ui/UiHelpers.h"
#include "messages/RMessageStringInt_t.h"
#include "messages/RMessage_t.h"
#include "messages/RServerDomainInfo_t.h"
#include "platform/guikit/ROpenGlCheck.h"
#include "platform/guikit/RScaledLength.h"
#include "platform/plugincore/RPluginConfig.h"
#include "platform/plugincore/RQtProcess.h"
#include "platform/tls/RTlsPolicyQt.h"
#include "programkit/messagetool/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <QDebug>
#include <QWebEngineCertificateError>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace RTopic = Zq::RRtc::RTopic;

namespace {

// "host" or "host:port" of an address given with or without a scheme; an
// IPv6 host in brackets, so that its own colons are not taken for the port's.
QString hostOf(const std::string &address)
{
    QString text = QString::fromStdString(address).trimmed();
    if (text.isEmpty())
        return QString();
    if (!text.contains(QStringLiteral("://")))
        text.prepend(QStringLiteral("https://"));
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return QString();
    QString host = url.host().toLower();
    if (host.contains(QLatin1Char(':')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    return url.port() > 0 ? host + QLatin1Char(':') + QString::number(url.port()) : host;
}

} // namespace

RemboltLivePage::RemboltLivePage(QObject *parent)
    : QWebEnginePage(parent)
{}

bool RemboltLivePage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool)
{
    QString why;
    if (!RemboltWindow::allowedPage(url.toString(QUrl::FullyEncoded), m_hosts, &why).isEmpty())
        return true;
    qDebug().noquote() << "Rembolt: navigation refused (" << type << ")," << why;
    Q_EMIT signal_navigationRefused(why);
    return false;
}

bool RemboltLivePage::certificateError(const QWebEngineCertificateError &error)
{
    // The web engine knows only the system's roots; the service's pages are
    // certified by the authority the program trusts for all its clients.
    if (error.error() == QWebEngineCertificateError::CertificateAuthorityInvalid &&
        error.isOverridable() &&
        Zq::Tls::issuedByExtraAuthority(error.certificateChain(), error.url().host()))
        return true;
    qDebug().noquote() << "Rembolt: certificate of" << error.url().host() << "refused ("
                       << static_cast<int>(error.error()) << ")";
    return false;
}

RemboltWindow::RemboltWindow(RPluginConfig *config)
    : m_process(config ? config->messageProcess() : nullptr)
{
    if (m_process)
        connect(m_process.data(), &RQtProcess::messageReceived, this,
                &RemboltWindow::slot_messageReceived);
}

RemboltWindow::~RemboltWindow()
{
    if (m_process)
        disconnect(m_process.data(), &RQtProcess::messageReceived, this,
                   &RemboltWindow::slot_messageReceived);
    // The view's window goes with the listener.
    delete m_view.data();
}

QUrl RemboltWindow::allowedPage(const QString &address, const QStringList &serviceHosts,
                                QString *why)
{
    const auto refuse = [why](const QString &reason) {
        if (why)
            *why = reason;
        return QUrl();
    };
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid())
        return refuse(QStringLiteral("not an address"));
    if (url.scheme() != QLatin1String("https"))
        return refuse(QStringLiteral("scheme %1").arg(url.scheme()));
    if (url.host().isEmpty())
        return refuse(QStringLiteral("no host"));
    if (!url.userInfo().isEmpty())
        return refuse(QStringLiteral("user information on host %1").arg(url.host()));
    const QString host = url.host().toLower();
    const int port = url.port(443);
    for (const QString &allowed : serviceHosts) {
        // Read as an address of its own, so that an IPv6 host and a port
        // compare as the page's do.
        const QUrl entry(QStringLiteral("https://") + allowed, QUrl::StrictMode);
        if (entry.isValid() && !entry.host().isEmpty() && host == entry.host().toLower() &&
            port == entry.port(443))
            return url;
    }
    return refuse(QStringLiteral("host %1:%2 is not the service's").arg(host).arg(port));
}

QStringList RemboltWindow::serviceHosts() const
{
    if (!m_process)
        return {};
    using Zq::RMessage::RMessageTool;
    const slothjson::RMessage_t request = RMessageTool::make_msg(
        RMessageTool::make_msg_header("davevo", RTopic::kRrazuvodaRappActionServerinfo, "davevo",
                                      "client", Zq::RMessage::eMessageSchemaPlain, 0),
        std::string());
    std::string text;
    slothjson::dump_to_string(request, text);
    slothjson::RServerDomainInfo_t server;
    if (!slothjson::load_from_string(m_process->sendMessage(text).toUtf8().toStdString(), server))
        return {};
    QStringList hosts;
    for (const std::string *address : {&server.domain_info, &server.server_info.addr}) {
        const QString host = hostOf(*address);
        if (!host.isEmpty() && !hosts.contains(host))
            hosts << host;
    }
    return hosts;
}

void RemboltWindow::slot_messageReceived(std::string text)
{
    slothjson::RMessage_t message;
    slothjson::load_from_string(text, message);
    if (message.header.endpoint != RTopic::kRrazuvodaLiveLivesIdPlayingStatus ||
        message.header.from != "livelistplugin")
        return;
    slothjson::RMessageStringInt_t page;
    if (!slothjson::load_from_string(message.data, page) || page.kvalue.empty())
        return;
    QString why;
    const QStringList hosts = serviceHosts();
    const QUrl url = allowedPage(QString::fromStdString(page.kvalue), hosts, &why);
    if (url.isEmpty()) {
        // The host only: the address may carry a viewer's credentials.
        qDebug().noquote() << "Rembolt: live page refused," << why;
        return;
    }
    if (!m_view && !openGlUsable()) {
        // As a refused page: no view, which would end the whole program as
        // it first showed.
        qDebug().noquote() << "Rembolt: live page not shown, this display has no usable OpenGL";
        return;
    }
    if (!m_view) {
        m_view = new QWebEngineView;
        m_view->setObjectName(QStringLiteral("RemboltLiveView"));
        m_view->setAttribute(Qt::WA_DeleteOnClose);
        m_view->setPage(new RemboltLivePage(m_view));
        m_view->settings()->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        // Sized and drawn for the screen as the program's other windows are:
        // Qt's default 640x480 looks small on a wider screen.
        const float ratio = Lomadex::displayRadio();
        m_view->resize(scaledLength(640, ratio), scaledLength(480, ratio));
        m_view->setZoomFactor(ratio);
        // The web engine may take a load's first frames at its default zoom
        // and keep it: the page's zoom is set again once it has loaded.
        connect(m_view->page(), &QWebEnginePage::loadFinished, m_view.data(),
                [view = m_view.data(), ratio] { view->setZoomFactor(ratio); });
        // The window is named by the live page (its subject), not by the
        // program.
        connect(m_view.data(), &QWebEngineView::titleChanged, m_view.data(),
                &QWidget::setWindowTitle);
    }
    if (auto *livePage = qobject_cast<RemboltLivePage *>(m_view->page()))
        livePage->setAllowedHosts(hosts);
    m_view->load(url);
    m_view->show();
    m_view->raise();
}
