#pragma once

// Records the application's engine observers receive that no engine
// operation of this build delivers yet: the business library passes them on
// unread.

#include <cstdint>
#include <string>

namespace VimoroRtc {

// One active talker: its terminal id and an energy value.
struct ZQVoiceActiveInfo
{
    int32_t termId = 0;
    int32_t energy = 0;
};

// Why a user left, as the newer user events report it.
enum ZQUserLeaveReason : int32_t {
    kZQUserLeaveNormal = 0,
    kZQUserLeaveChairDeleted = 1,
    kZQUserLeaveJoinedTwice = 4,
};

// The network state a system-message query fills.
struct NetWorkStatus
{
    int32_t status = 0;
    int32_t quality = 0;
};

// The state of the engine's AI service (transcription and the like).
struct ZQAISrvStatusParameter
{
    int32_t type = 0;
    int32_t status = 0;
    std::string detail;
};

} // namespace VimoroRtc
