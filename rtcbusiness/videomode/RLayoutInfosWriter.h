#pragma once

#include "corvend_export.h"

#include "messages/RRtcLayoutInfos_t.h"

#include <string>

namespace Zq::RRtc {

// Writes layout infos as JSON text into out, replacing what it held and
// keeping its capacity: byte for byte the text slothjson::dump_to_string
// gives for the record (members in the same order, skipped members left
// out, texts cut at a NUL and escaped alike), without the generic writer's
// per-member work, for the layout message a layout pass sends.
CORVEND_EXPORT void writeLayoutInfos(const slothjson::RRtcLayoutInfos_t &infos, std::string &out);

} // namespace Zq::RRtc
