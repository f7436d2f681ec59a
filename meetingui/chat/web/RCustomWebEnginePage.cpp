#include "meetingui/chat/web/RCustomWebEnginePage.h"

#include "platform/corelib/RLog.h"

#include <QWebEngineCertificateError>

RCustomWebEnginePage::RCustomWebEnginePage(QObject *parent)
    : QWebEnginePage(parent)
{}

RCustomWebEnginePage::~RCustomWebEnginePage() = default;

bool RCustomWebEnginePage::certificateError(const QWebEngineCertificateError &error)
{
    ++m_refused;
    rtraceLog(3, "RCustomWebEnginePage: certificate of {0} refused ({1})",
              error.url().host().toStdString(), static_cast<int>(error.error()));
    return false;
}
