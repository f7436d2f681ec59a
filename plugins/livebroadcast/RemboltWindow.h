#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <string>

class RPluginConfig;
class RQtProcess;

// The live page: every navigation of any of its frames, a redirect or a
// link as much as the first address, stays on https at the service's hosts
// it was given. A certificate that is not valid is refused, except one the
// program's further authority (the local service's CA) issued for the host.
class RemboltLivePage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit RemboltLivePage(QObject *parent = nullptr);
    void setAllowedHosts(const QStringList &hosts) { m_hosts = hosts; }
    const QStringList &allowedHosts() const { return m_hosts; }

Q_SIGNALS:
    // A navigation was stopped; `why` names the host, never the address.
    void signal_navigationRefused(const QString &why);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    bool certificateError(const QWebEngineCertificateError &error) override;

private:
    QStringList m_hosts;
};

// The live-broadcast listener: when the live list reports a playing live
// page, it opens that page in its one web view window. Only https pages of
// the service's own hosts open; the view runs no plug-ins, is reused for the
// next page and goes when its window closes.
class RemboltWindow : public QObject
{
    Q_OBJECT
public:
    explicit RemboltWindow(RPluginConfig *config);
    ~RemboltWindow() override;

    // The page to open for an address of the message, or an empty address
    // when it is refused (`why` says why, without the address).
    static QUrl allowedPage(const QString &address, const QStringList &serviceHosts, QString *why);
    // The hosts the main program's server answer names (the login domain
    // and the server address), as "host" or "host:port".
    QStringList serviceHosts() const;
    QWebEngineView *view() const { return m_view.data(); }

public Q_SLOTS:
    void slot_messageReceived(std::string message);

private:
    QPointer<RQtProcess> m_process;
    QPointer<QWebEngineView> m_view;
};
