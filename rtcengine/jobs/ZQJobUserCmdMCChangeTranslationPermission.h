#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include <cstdint>

namespace VimoroRtc {

// Grants or withdraws translation (type 5091).
class FEROLIN_EXPORT ZQJobUserCmdMCChangeTranslationPermission : public ZQJobBase
{
public:
    explicit ZQJobUserCmdMCChangeTranslationPermission(ShareWorkCenter *conference);
    int Execute() override;
    uint64_t confId = 0; // the conference and own terminal when posted
    int termId = 0;
    int transPowerType = 0;
};

} // namespace VimoroRtc
