#pragma once

#include "brokers/RDataBaseFactory.h"
#include "platform/corelib/RMutex.h"
#include "quenlorbrokers_export.h"

#include <list>

namespace Zq {

class RDataBaseQt;

// The database broker factory over Qt SQL. It lists the connections it made; the caller owns
// them and deletes them through RDbBroker's destructor.
class QUENLORBROKERS_EXPORT RDataBaseFactoryQt : public RDataBaseFactory
{
public:
    RDataBaseFactoryQt();
    ~RDataBaseFactoryQt() override;

    RDbBroker *createDataBase(const std::string &type, const std::string &connectionName) override;
    void destroyDataBase(RDbBroker *database) override;

    // How many made connections are still listed.
    int listedCount() ZQ_EXCLUDES(m_lock);

private:
    RMutex m_lock;
    std::list<RDataBaseQt *> m_created ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq
