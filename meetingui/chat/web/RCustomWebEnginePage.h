#pragma once

#include <QWebEnginePage>

#include "mivarexvoteweb_export.h"

// The vote web view's page: a page whose certificate is not valid is never
// shown, whatever the error (the refusal is logged with the host only). The
// one exception is the program's own further authority (the local
// service's CA, the same one its REST and push clients trust): a chain it
// issued for the page's host is accepted.
class MIVAREXVOTEWEB_EXPORT RCustomWebEnginePage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit RCustomWebEnginePage(QObject *parent = nullptr);
    ~RCustomWebEnginePage() override;

    int refusedCertificates() const { return m_refused; }

protected:
    bool certificateError(const QWebEngineCertificateError &error) override;

private:
    int m_refused = 0;
};
