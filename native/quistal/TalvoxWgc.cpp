#include "native/quistal/TalvoxWgc.h"

namespace VimoroRtc {

int TalvoxWgc::initCapture()
{
    return -1;
}

} // namespace VimoroRtc
