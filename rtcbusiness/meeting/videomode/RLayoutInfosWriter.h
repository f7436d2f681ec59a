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

// A layout message whose layouts all show one list of rectangles (the main
// screen's selections, as asked and as shown), written straight from the
// values a selection gives each rectangle: the list's text is written once
// and copied into every layout, and a rectangle the same as the one at its
// place in the last list written has its text copied. The text is
// writeLayoutInfos's, byte for byte, for the same layouts holding those
// rectangles as records with the other members at their defaults (no poll
// ids, poll time 0, video priority 0, operation type 1) and nothing left out.
//
// Written over the text it wrote last, the message changes only what
// changed: the text up to the first rectangle that differs stays where it
// is, and an unchanged message is not written at all.
class CORVEND_EXPORT RSharedRectsText
{
public:
    // What a selection sets of one rectangle of the message.
    struct Rect
    {
        int rectid = -1;
        int recttype = -1;
        int termid = 0;
        int videoid = 0;
        int contenttype = 0;
        int isR = 0;
        int tersuid = 0;
        std::string nickname;
        // Inline: a message compares every rectangle with the last one's.
        bool operator==(const Rect &o) const
        {
            return rectid == o.rectid && recttype == o.recttype && termid == o.termid &&
                   videoid == o.videoid && contenttype == o.contenttype && isR == o.isR &&
                   tersuid == o.tersuid && nickname == o.nickname;
        }
        bool operator!=(const Rect &other) const { return !(*this == other); }
    };
    // The rectangles of the next message, count of them, to be filled in;
    // they are written over the storage of an earlier message's. A message
    // given up before write (some filled, some not) changes nothing the
    // next one reads: it fills them all again.
    std::vector<Rect> &nextRects(std::size_t count);
    // Writes layouts into text, each with the rectangles filled in (the
    // layouts' own rectangle lists are not read). Nothing of layouts may be
    // left out (skip_*). With holdsLast, text is the text this writer wrote
    // last, as it left it: what stays the same is kept in place (and what it
    // copies is read there). Otherwise text is written whole. The answer is
    // whether text is other than it was: false only with holdsLast and the
    // same text.
    bool write(const slothjson::RRtcLayoutInfos_t &layouts, std::string &text, bool holdsLast);

private:
    struct Span
    {
        std::size_t begin = 0;
        std::size_t length = 0;
    };
    // The last message's rectangles, and where each one's text lies from
    // the start of the list's text (the first layout's, the others are
    // copies of it); the list's length; whether the text has a list.
    std::vector<Rect> m_rects;
    std::vector<Rect> m_next;
    std::vector<Span> m_spans;
    std::size_t m_listLength = 0;
    bool m_listInText = false;
    // The text around the lists, one piece before each list and one after
    // the last (its ends in m_gaps), the last message's and the next one's.
    std::string m_gaps;
    std::vector<std::size_t> m_gapEnds;
    std::string m_nextGaps;
    std::vector<std::size_t> m_nextGapEnds;
    // The layouts the gaps were written from, their lists aside.
    std::vector<slothjson::RRtcLayoutInfo_t> m_heads;
    // The next list's text from its first changed rectangle on, made before
    // the text is written over (it copies from the last list).
    std::string m_tail;
    // Per rectangle of the next list, whether its text is the last one's.
    std::vector<char> m_copied;
};

} // namespace Zq::RRtc
