/*
 * Makes Qt database brokers, gives each its driver and connection name, and notes its pointer in a
 * locked list; the factory's destructor frees the list, not the brokers.
 */
#include "programkit/qtbrokers/RDataBaseFactoryQt.h"

#include "programkit/qtbrokers/RDataBaseQt.h"

#include <algorithm>

namespace Zq {

RDataBaseFactoryQt::RDataBaseFactoryQt() = default;

RDataBaseFactoryQt::~RDataBaseFactoryQt() = default;

RDbBroker *RDataBaseFactoryQt::createDataBase(const std::string &type,
                                              const std::string &connectionName)
{
    auto *database = new RDataBaseQt();
    database->r_addDatabase(type, connectionName);
    RMutexLocker lock(m_lock);
    m_created.push_back(database);
    return database;
}

// Only takes the pointer off the list. Null or an unlisted pointer changes nothing, and the broker
// itself stays alive.
void RDataBaseFactoryQt::destroyDataBase(RDbBroker *database)
{
    if (!database)
        return;
    RMutexLocker lock(m_lock);
    auto it = std::find(m_created.begin(), m_created.end(), database);
    if (it != m_created.end())
        m_created.erase(it);
}

int RDataBaseFactoryQt::listedCount()
{
    RMutexLocker lock(m_lock);
    return int(m_created.size());
}

} // namespace Zq
