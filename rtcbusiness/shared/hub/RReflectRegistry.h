#pragma once

#include "platform/corelib/RMutex.h"
#include "rtcshared_export.h"

#include <map>
#include <string>

namespace Zq {
namespace RRtc {

class RReflectBase;

// The process-wide map from class name to creator. Safe from any thread.
class RTCSHARED_EXPORT RReflectRegistry
{
public:
    using Creator = RReflectBase *(*)();

    static RReflectRegistry &instance();

    // Ignored for a null creator; a name already registered keeps its first creator.
    void registerCreator(const std::string &className, Creator creator);
    // A new object with its class name set, or null for an unknown name.
    RReflectBase *createObject(const std::string &className);
    bool isRegistered(const std::string &className);

private:
    RReflectRegistry() = default;

    RMutex m_lock;
    std::map<std::string, Creator> m_creators ZQ_GUARDED_BY(m_lock);
};

} // namespace RRtc
} // namespace Zq
