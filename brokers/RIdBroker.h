#pragma once

#include "brokers/RBroker.h"
#include "vordane_export.h"

namespace Zq {

// A broker carrying one 64-bit id (0 until set).
class VORDANE_EXPORT RIdBroker : public RBroker
{
public:
    RIdBroker();
    ~RIdBroker() override;

    virtual void setid(const unsigned long long &id);
    virtual unsigned long long id();

    static const char *getClassNameStatic();

private:
    unsigned long long m_id = 0;
};

} // namespace Zq
