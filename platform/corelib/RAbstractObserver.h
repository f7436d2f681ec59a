#pragma once

#include "abrevo_export.h"

#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"

#include <boost/signals2/connection.hpp>
#include <boost/signals2/trackable.hpp>

#include <vector>

namespace Zq {

// The observer side of a subject: it keeps the connections the subjects made
// to it, so that they end with it (trackable) or when it disconnects.
class ABREVO_EXPORT RAbstractObserver : public boost::signals2::trackable
{
public:
    RAbstractObserver();
    // A copy starts without connections: the subjects connected the
    // original, not the copy.
    RAbstractObserver(const RAbstractObserver &other);
    RAbstractObserver &operator=(const RAbstractObserver &other);
    virtual ~RAbstractObserver();

    // Records a connection; answers the number of connections now held.
    virtual unsigned addConnection(const boost::signals2::connection &connection);
    // Ends every recorded connection; answers how many were still connected.
    virtual unsigned disconnect();

private:
    mutable RMutex m_mutex;
    std::vector<boost::signals2::connection> m_connections ZQ_GUARDED_BY(m_mutex);
};

} // namespace Zq
