#include "platform/corelib/RHeap.h"

#include <malloc.h>

namespace Zq {

void RHeap::setUp()
{
    // Setting either fixes both: glibc no longer moves them itself.
    ::mallopt(M_MMAP_THRESHOLD, kBigBlockBytes);
    ::mallopt(M_TRIM_THRESHOLD, kBigBlockBytes);
}

void RHeap::giveBackFree()
{
    ::malloc_trim(0);
}

} // namespace Zq
