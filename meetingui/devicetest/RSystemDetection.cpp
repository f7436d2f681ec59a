/*
 * Shows account, server, proxy and network state as four form rows and runs the reachability probe
 * on a worker thread. The full texts stay in members, while the labels hold shortened copies. A
 * test starts by signal into the worker, its results come back queued to this widget's thread, and
 * the finish signal turns the collected flag into the network row's text. The thread stays up
 * between tests until stopNetworkTest joins it.
 */
#include "meetingui/devicetest/RSystemDetection.h"

#include "foundation/ui/UiHelpers.h"
#include "meetingui/devicetest/RNetworkTest.h"

#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>

RSystemDetection::RSystemDetection(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RSystemDetection"));
    auto *form = new QFormLayout(this);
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
    // The thread must have ended before the m_thread member is destroyed, since Qt aborts when a
    // running QThread is destroyed.
    stopNetworkTest();
}

// Cuts the text at the right to 200 pixels times the display ratio, so at 1.5 the limit is 300.
void RSystemDetection::showRow(QLabel *label, const QString &text)
{
    const QFontMetrics metrics(label->font());
    label->setText(metrics.elidedText(text, Qt::ElideRight, int(200 * Lomadex::displayRadio())));
}

// The stored texts go too, otherwise the next refreshRows would bring the old values back.
void RSystemDetection::resetRows()
{
    m_account.clear();
    m_server.clear();
    m_proxy.clear();
    for (QLabel *label : {m_accountRow, m_serverRow, m_proxyRow, m_networkRow})
        label->clear();
}

// Shortens again from the full texts, as a label's own text may already have lost its end.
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
    if (!m_test) {
        // Made without a parent, because moveToThread refuses an object that has one.
        m_test = new RNetworkTest;
        m_test->moveToThread(&m_thread);
        connect(&m_thread, &QThread::finished, m_test, &QObject::deleteLater);
        // Starting goes through a signal so that the slot runs on the worker thread; a direct call
        // would run the probe on the caller's.
        connect(this, &RSystemDetection::signal_startTest, m_test, &RNetworkTest::start);
        connect(m_test, &RNetworkTest::signal_result, this, &RSystemDetection::onResult);
        // Passing this as the context makes the lambda run on the widget's thread, where labels
        // may be touched.
        connect(m_test, &RNetworkTest::signal_finished, this, [this] {
            m_networkRow->setText(m_anyUnreachable ? tr("unreachable") : tr("reachable"));
            Q_EMIT signal_networkTestFinished();
        });
        m_thread.setObjectName(QStringLiteral("RSystemDetectionNetworkTest"));
        m_thread.start();
    }
    // Cleared before the request is sent, so a failure from an earlier test does not decide this
    // one.
    m_anyUnreachable = false;
    m_networkRow->setText(tr("testing"));
    Q_EMIT signal_startTest(server, proxy);
}

// One failure is enough: with a reachable server and an unreachable proxy the row ends as
// "unreachable".
void RSystemDetection::onResult(const QString &, bool reachable)
{
    if (!reachable)
        m_anyUnreachable = true;
}

void RSystemDetection::stopNetworkTest()
{
    if (!m_thread.isRunning())
        return;
    // Ends the worker's event loop, then blocks the caller until the thread has finished. With
    // m_test null, the next start builds a new probe and its connections.
    m_thread.quit();
    m_thread.wait();
    // The test object goes with the thread's end (deleteLater there).
    m_test = nullptr;
}

// Tells whether the worker thread is up, which stays true after a test has finished, until
// stopNetworkTest.
bool RSystemDetection::networkTestRunning() const
{
    return m_thread.isRunning();
}

// Returns the translated row text: empty before the first test, "testing" while one is under way,
// then the verdict.
QString RSystemDetection::networkResult() const
{
    return m_networkRow->text();
}
