#pragma once

#include "corvend_export.h"

#include "messages/RRtcLayoutInfos_t.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Zq::RRtc {

// Writes layout infos as JSON text into out, replacing what it held and
// keeping its capacity: byte for byte the text slothjson::dump_to_string
// gives for the record (members in the same order, skipped members left
// out, texts cut at a NUL and escaped alike), without the generic writer's
// per-member work, for the layout message a layout pass sends.
CORVEND_EXPORT void writeLayoutInfos(const slothjson::RRtcLayoutInfos_t &infos, std::string &out);

// The layout message as last written, kept from message to message: the
// layouts it was written from, its text, and where each rectangle's text
// lies in it. The next text is the same writer's, byte for byte, but every
// rectangle equal to the one at its place in the last layouts (values and
// members left out alike) has its text copied instead of written again: a
// pass that changes one tile of a gallery writes one tile. A layout whose
// rectangles are all those of an earlier layout of the same message takes
// that one's text of them whole.
class CORVEND_EXPORT RLayoutInfosText
{
public:
    // Whether infos are the layouts last written and not forgotten since.
    bool isSame(const slothjson::RRtcLayoutInfos_t &infos) const;
    // Writes the text of infos and keeps them as the layouts last written;
    // infos get the former ones back, as storage for the next message.
    const std::string &write(slothjson::RRtcLayoutInfos_t &infos);
    // The next isSame answers false, so that an unchanged message goes out
    // again; the text kept still serves the next one's copies.
    void forget() { m_current = false; }
    const std::string &text() const { return m_text; }

private:
    struct Span
    {
        std::size_t begin = 0;
        std::size_t length = 0;
        bool written = false;
    };
    class CopiedRects;
    // The text of the rectangle at (info, rect) of the last layouts when it
    // equals r and was written, else none.
    const Span *lastSpan(std::size_t info, std::size_t rect,
                         const slothjson::RRtcLayoutInfoRect_t &r) const;

    slothjson::RRtcLayoutInfos_t m_record;
    bool m_current = false;
    std::string m_text;
    // Per rectangle of the record in order, and each layout's first.
    std::vector<Span> m_spans;
    std::vector<std::size_t> m_first;
    // The next message's, kept so that writing it allocates nothing.
    std::string m_nextText;
    std::vector<Span> m_nextSpans;
    std::vector<std::size_t> m_nextFirst;
    // Per rectangle of the next message, the last text it copies, or none.
    std::vector<const Span *> m_copies;
    // Per layout of the next message, the earlier one of the same message
    // whose rectangles' text it copies, or none; the room its rectangles
    // take at most.
    std::vector<std::size_t> m_sameAs;
    std::vector<std::size_t> m_rectsRoom;
};

} // namespace Zq::RRtc
