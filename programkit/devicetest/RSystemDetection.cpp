/*
 * Shows the account, server and proxy rows and runs one network probe at a time. The setters keep
 * the full text in a member and put a shortened copy in the row, so the getters return what was
 * set. startNetworkTest creates the probe and starts a timer, whose ticks call readNews until the
 * probe has finished; readNews then drops the probe, writes the verdict and emits
 * signal_networkTestFinished. stopNetworkTest ends a probe early, without that signal.
 */
#include "programkit/devicetest/RSystemDetection.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/guikit/RScaledLength.h"
#include "programkit/devicetest/RNetworkTest.h"

#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QTimer>

RSystemDetection::RSystemDetection(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RSystemDetection"));
    auto *form = new QFormLayout(this);
    // Captions of both languages end at different places; the values keep
    // one clear gap from the widest of them.
    form->setHorizontalSpacing(scaledLength(16, Lomadex::displayRadio()));
    const auto row = [this, form](const char *name, const QString &caption) {
        auto *value = new QLabel(this);
        value->setObjectName(QLatin1String(name));
        // Account and addresses come from the service: shown as they are.
        value->setTextFormat(Qt::PlainText);
        form->addRow(caption, value);
        return value;
    };
    m_accountRow = row("accountValue", tr("Account"));
    m_serverRow = row("serverValue", tr("Server"));
    m_proxyRow = row("proxyValue", tr("Proxy server"));
    m_networkRow = row("networkValue", tr("Network"));
}

RSystemDetection::~RSystemDetection()
{
    stopNetworkTest();
}

void RSystemDetection::showRow(QLabel *label, const QString &text)
{
    // The limit is 200 pixels times the display factor, measured in the label's own font; a longer
    // text ends in an ellipsis.
    const QFontMetrics metrics(label->font());
    label->setText(metrics.elidedText(text, Qt::ElideRight, int(200 * Lomadex::displayRadio())));
}

void RSystemDetection::resetRows()
{
    m_account.clear();
    m_server.clear();
    m_proxy.clear();
    for (QLabel *label : {m_accountRow, m_serverRow, m_proxyRow, m_networkRow})
        label->clear();
}

void RSystemDetection::refreshRows()
{
    showRow(m_accountRow, m_account);
    showRow(m_serverRow, m_server);
    showRow(m_proxyRow, m_proxy);
}

void RSystemDetection::setAccount(const QString &account)
{
    m_account = account;
    showRow(m_accountRow, account);
}

void RSystemDetection::setServer(const QString &server)
{
    m_server = server;
    showRow(m_serverRow, server);
}

void RSystemDetection::setProxyServer(const QString &proxy)
{
    m_proxy = proxy;
    showRow(m_proxyRow, proxy);
}

void RSystemDetection::startNetworkTest(const QString &server, const QString &proxy)
{
    stopNetworkTest();
    m_networkRow->setText(tr("testing"));
    m_test = std::make_unique<RNetworkTest>(server, proxy);
    // Made and connected once, then reused: a second connect would run readNews twice per tick.
    if (!m_newsTimer) {
        m_newsTimer = new QTimer(this);
        // The probe's outcome is looked at this often while it runs.
        m_newsTimer->setInterval(50);
        connect(m_newsTimer, &QTimer::timeout, this, &RSystemDetection::readNews);
    }
    m_newsTimer->start();
}

void RSystemDetection::readNews()
{
    if (!m_test) {
        m_newsTimer->stop();
        return;
    }
    const RNetworkTest::News news = m_test->news();
    if (!news.finished)
        return;
    // Timer and probe are gone before the signal is emitted, so a slot that runs at once finds
    // networkTestRunning() false and may start the next test.
    m_newsTimer->stop();
    m_test.reset();
    // No address to try (the main program knew no server) is no success.
    const bool reached = news.probed > 0 && !news.anyUnreachable;
    // One failure decides: two addresses probed and one of them unreachable reads as unreachable.
    m_networkRow->setText(reached ? tr("reachable") : tr("unreachable"));
    Q_EMIT signal_networkTestFinished();
}

void RSystemDetection::stopNetworkTest()
{
    if (m_newsTimer)
        m_newsTimer->stop();
    if (m_test) {
        m_test->stop();
        m_test.reset();
    }
}

bool RSystemDetection::networkTestRunning() const
{
    return m_test != nullptr;
}

QString RSystemDetection::networkResult() const
{
    return m_networkRow->text();
}
