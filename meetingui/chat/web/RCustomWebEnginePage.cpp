/*
 * Settles certificate errors the web engine reports for a page: one case returns true and the load
 * goes on, the rest are counted in m_refused and return false.
 */
#include "meetingui/chat/web/RCustomWebEnginePage.h"

#include "platform/corelib/RLog.h"
#include "platform/tls/RTlsPolicyQt.h"

#include <QWebEngineCertificateError>

RCustomWebEnginePage::RCustomWebEnginePage(QObject *parent)
    : QWebEnginePage(parent)
{}

RCustomWebEnginePage::~RCustomWebEnginePage() = default;

bool RCustomWebEnginePage::certificateError(const QWebEngineCertificateError &error)
{
    // Only an overridable unknown-issuer error gets as far as the chain check; other error codes
    // are refused without it.
    if (error.error() == QWebEngineCertificateError::CertificateAuthorityInvalid &&
        error.isOverridable() &&
        Zq::Tls::issuedByExtraAuthority(error.certificateChain(), error.url().host())) {
        rtraceLog(2, "RCustomWebEnginePage: {0} is certified by the trusted extra authority",
                  error.url().host().toStdString());
        return true;
    }
    ++m_refused;
    rtraceLog(3, "RCustomWebEnginePage: certificate of {0} refused ({1})",
              error.url().host().toStdString(), static_cast<int>(error.error()));
    return false;
}
