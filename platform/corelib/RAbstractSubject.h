#pragma once

#include "abrevo_export.h"

#include "platform/corelib/RAbstractObserver.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"

#include <boost/signals2/connection.hpp>

#include <map>
#include <vector>

namespace Zq {

// The subject side: a class holding signals derives from it and connects an
// observer's operations to them in `connect`, handing each connection to
// `bindConnection`.
class ABREVO_EXPORT RAbstractSubject
{
public:
    RAbstractSubject();
    RAbstractSubject(const RAbstractSubject &) = delete;
    RAbstractSubject &operator=(const RAbstractSubject &) = delete;
    virtual ~RAbstractSubject();

    // Runs `connect` for the observer; -1 for a null observer.
    virtual int addObserver(RAbstractObserver *observer);
    // Ends the connections this subject made to the observer; -1 when it
    // made none.
    virtual int removeObserver(RAbstractObserver *observer);

protected:
    // Connects the observer's operations; -1 when the observer is not of the
    // class this subject serves, else 0.
    virtual int connect(RAbstractObserver *observer) = 0;
    // Records the connection with the observer and with this subject.
    void bindConnection(RAbstractObserver *observer, const boost::signals2::connection &connection);

private:
    RMutex m_mutex;
    std::map<RAbstractObserver *, std::vector<boost::signals2::connection>>
        m_connections ZQ_GUARDED_BY(m_mutex);
};

} // namespace Zq
