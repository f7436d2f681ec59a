#pragma once

#include "platform/ipc/ZQPaasRecords.h"

#include "mivarex_export.h"

namespace Zq::RDaveVOPresenter {

// Keeps the account configuration for the presenters that need it.
class MIVAREX_EXPORT ZQPaasDataMgr
{
public:
    virtual ~ZQPaasDataMgr();
    void setConfiguration(zqpaas::Configuration configuration) { m_configuration = configuration; }
    zqpaas::Configuration getConfiguration() const { return m_configuration; }

private:
    zqpaas::Configuration m_configuration;
};

} // namespace Zq::RDaveVOPresenter
