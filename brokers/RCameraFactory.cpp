#include "brokers/RCameraFactory.h"

namespace Zq {

RCameraFactory::RCameraFactory()
{
    installIdentity<RCameraFactory>();
}

RCameraFactory::~RCameraFactory() = default;

const char *RCameraFactory::getClassNameStatic()
{
    return "RCameraFactory";
}

} // namespace Zq
