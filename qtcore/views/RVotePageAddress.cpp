/*
 * Decides whether a vote page address matches the configured service. The service address is first
 * reduced to a lower-case host and a port; the page address is then parsed strictly and must agree
 * with both. A refusal returns false and logs a line that leaves the address out.
 */
#include "qtcore/views/RVotePageAddress.h"

#include "platform/corelib/RLog.h"

#include <QString>
#include <QUrl>

namespace {

struct Host
{
    QString name;
    int port = 443;
};

bool serviceHost(const std::string &address, Host *host)
{
    QString text = QString::fromStdString(address).trimmed();
    if (text.isEmpty())
        return false;
    if (!text.contains(QLatin1String("://")))
        text.prepend(QLatin1String("https://"));
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty() ||
        !url.userInfo().isEmpty())
        return false;
    // Written only after the checks pass, so a false return leaves the caller's Host unchanged.
    host->name = url.host().toLower();
    host->port = url.port(443);
    return true;
}

} // namespace

bool RVotePageAddress::isAllowed(const std::string &pageUrl, const std::string &serviceAddress)
{
    Host service;
    if (!serviceHost(serviceAddress, &service)) {
        rtraceLog(3, "RVotePageAddress::isAllowed no usable service address");
        return false;
    }
    const QString text = QString::fromStdString(pageUrl);
    // Only scheme, user information, host and port are compared below; path and query are free to
    // differ.
    const QUrl url(text, QUrl::StrictMode);
    // Leading or trailing blanks, or characters QUrl would have to repair,
    // are not an address the service meant.
    const bool ok = !text.isEmpty() && text.trimmed() == text && url.isValid() &&
                    url.scheme() == QLatin1String("https") && url.userInfo().isEmpty() &&
                    url.host().toLower() == service.name && url.port(443) == service.port;
    if (!ok)
        rtraceLog(3, "RVotePageAddress::isAllowed refused a vote page address");
    return ok;
}
