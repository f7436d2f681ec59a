#include "rtcbusiness/meeting/videomode/RLayoutInfosWriter.h"

#include "messages/runtime/SlothjsonCoders.h"
#include "platform/corelib/RJsonEscape.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <utility>

namespace Zq::RRtc {

namespace {

// Writes into room made beforehand (see roomFor), so that no append checks
// its capacity.
class Sink
{
public:
    explicit Sink(char *at)
        : m_at(at)
    {}
    char *at() const { return m_at; }
    void put(char c) { *m_at++ = c; }
    void put(const char *text, std::size_t length)
    {
        std::memcpy(m_at, text, length);
        m_at += length;
    }
    template <std::size_t N> void literal(const char (&text)[N]) { put(text, N - 1); }
    // After a writer that wrote at at() by itself.
    void skipTo(char *end) { m_at = end; }

private:
    char *m_at;
};

// The members of one object: the braces, and the comma before every member
// but the first.
class Members
{
public:
    explicit Members(Sink &out)
        : m_out(out)
    {
        m_out.put('{');
    }
    ~Members()
    {
        if (m_close)
            m_out.put('}');
    }
    Members(const Members &) = delete;
    Members &operator=(const Members &) = delete;

    // The key given as "\"name\":".
    template <std::size_t N> Sink &key(const char (&quotedKey)[N])
    {
        if (!m_first)
            m_out.put(',');
        m_first = false;
        m_out.literal(quotedKey);
        return m_out;
    }
    // The object is left open: what follows is its last member's value, and
    // the brace is its writer's.
    void leaveOpen() { m_close = false; }

private:
    Sink &m_out;
    bool m_first = true;
    bool m_close = true;
};

void putInt(Sink &out, int value)
{
    char buffer[16];
    const char *end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.put(buffer, static_cast<std::size_t>(end - buffer));
}

void putBool(Sink &out, bool value)
{
    if (value)
        out.literal("true");
    else
        out.literal("false");
}

// As the record writer writes a string: cut at its first NUL, the bytes
// above 0x7F as they are (it does not check them).
void putString(Sink &out, const std::string &text)
{
    Zq::RJsonEscape::Options asTheRecordWriter;
    asTheRecordWriter.uncheckedBytes = true;
    const std::size_t length = slothjson::detail::cut_at_nul(text.data(), text.size());
    out.put('"');
    out.skipTo(Zq::RJsonEscape::write(out.at(), text.data(), length, asTheRecordWriter));
    out.put('"');
}

void putInts(Sink &out, const std::vector<int> &values)
{
    out.put('[');
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i != 0)
            out.put(',');
        putInt(out, values[i]);
    }
    out.put(']');
}

void putRect(Sink &out, const slothjson::RRtcLayoutInfoRect_t &r)
{
    Members m(out);
    if (!r.skip_rectid)
        putInt(m.key("\"rectid\":"), r.rectid);
    if (!r.skip_recttype)
        putInt(m.key("\"recttype\":"), r.recttype);
    if (!r.skip_termid)
        putInt(m.key("\"termid\":"), r.termid);
    if (!r.skip_videoid)
        putInt(m.key("\"videoid\":"), r.videoid);
    if (!r.skip_videopri)
        putInt(m.key("\"videopri\":"), r.videopri);
    if (!r.skip_contenttype)
        putInt(m.key("\"contenttype\":"), r.contenttype);
    if (!r.skip_optype)
        putInt(m.key("\"optype\":"), r.optype);
    if (!r.skip_nickname)
        putString(m.key("\"nickname\":"), r.nickname);
    if (!r.skip_polltime)
        putInt(m.key("\"polltime\":"), r.polltime);
    if (!r.skip_isR)
        putInt(m.key("\"isR\":"), r.isR);
    if (!r.skip_tersuid)
        putInt(m.key("\"tersuid\":"), r.tersuid);
    if (!r.skip_pollids)
        putInts(m.key("\"pollids\":"), r.pollids);
}

// Writes the rectangles of a layout as their list: afresh (this one), or
// copied where they are unchanged (RLayoutInfosText's).
void putRects(Sink &out, const std::vector<slothjson::RRtcLayoutInfoRect_t> &rects)
{
    out.put('[');
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (i != 0)
            out.put(',');
        putRect(out, rects[i]);
    }
    out.put(']');
}

struct FreshRects
{
    void operator()(Sink &out, std::size_t /*info*/,
                    const std::vector<slothjson::RRtcLayoutInfoRect_t> &rects)
    {
        putRects(out, rects);
    }
};

template <class PutRects>
void putInfo(Sink &out, const slothjson::RRtcLayoutInfo_t &info, std::size_t index,
             PutRects &putRectsOf)
{
    Members m(out);
    if (!info.skip_op)
        putString(m.key("\"op\":"), info.op);
    if (!info.skip_isCurrentDisplay)
        putBool(m.key("\"isCurrentDisplay\":"), info.isCurrentDisplay);
    if (!info.skip_isUseLectureToEnd)
        putBool(m.key("\"isUseLectureToEnd\":"), info.isUseLectureToEnd);
    if (!info.skip_displayid)
        putInt(m.key("\"displayid\":"), info.displayid);
    if (!info.skip_toSet)
        putString(m.key("\"toSet\":"), info.toSet);
    if (!info.skip_layouttype)
        putInt(m.key("\"layouttype\":"), info.layouttype);
    if (!info.skip_rectList)
        putRectsOf(m.key("\"rectList\":"), index, info.rectList);
}

// At least the length of the text: every key, separator and number at its
// longest (an int is at most 11 characters), a text byte escaped at its
// longest (6), a number of a list with its comma (12).
// A layout without its rectangles; a rectangle.
std::size_t roomForInfo(const slothjson::RRtcLayoutInfo_t &info)
{
    return 256 + 6 * (info.op.size() + info.toSet.size());
}

std::size_t roomForRect(const slothjson::RRtcLayoutInfoRect_t &r)
{
    return 320 + 6 * r.nickname.size() + 12 * r.pollids.size();
}

std::size_t roomFor(const slothjson::RRtcLayoutInfos_t &infos)
{
    std::size_t room = 32;
    for (const auto &info : infos.layoutInfos) {
        room += roomForInfo(info);
        for (const auto &r : info.rectList)
            room += roomForRect(r);
    }
    return room;
}

// Writes into out, made at least room long beforehand.
template <class PutRects>
void putInfos(const slothjson::RRtcLayoutInfos_t &infos, std::string &out, std::size_t room,
              PutRects &putRectsOf)
{
    out.resize(room);
    Sink sink(&out[0]);
    {
        Members m(sink);
        if (!infos.skip_layoutInfos) {
            Sink &o = m.key("\"layoutInfos\":");
            o.put('[');
            for (std::size_t i = 0; i < infos.layoutInfos.size(); ++i) {
                if (i != 0)
                    o.put(',');
                putInfo(o, infos.layoutInfos[i], i, putRectsOf);
            }
            o.put(']');
        }
    }
    out.resize(static_cast<std::size_t>(sink.at() - out.data()));
}

// Whether two rectangles give the same text: the same values (the equality
// of the record) and the same members left out.
bool sameText(const slothjson::RRtcLayoutInfoRect_t &a, const slothjson::RRtcLayoutInfoRect_t &b)
{
    return a == b && a.skip_rectid == b.skip_rectid && a.skip_recttype == b.skip_recttype &&
           a.skip_termid == b.skip_termid && a.skip_videoid == b.skip_videoid &&
           a.skip_videopri == b.skip_videopri && a.skip_contenttype == b.skip_contenttype &&
           a.skip_optype == b.skip_optype && a.skip_nickname == b.skip_nickname &&
           a.skip_polltime == b.skip_polltime && a.skip_isR == b.skip_isR &&
           a.skip_tersuid == b.skip_tersuid && a.skip_pollids == b.skip_pollids;
}

// Whether two lists of rectangles give the same text, rectangle by
// rectangle.
bool sameTexts(const std::vector<slothjson::RRtcLayoutInfoRect_t> &a,
               const std::vector<slothjson::RRtcLayoutInfoRect_t> &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!sameText(a[i], b[i]))
            return false;
    return true;
}

constexpr std::size_t kNoLayout = ~std::size_t(0);

} // namespace

void writeLayoutInfos(const slothjson::RRtcLayoutInfos_t &infos, std::string &out)
{
    FreshRects fresh;
    putInfos(infos, out, roomFor(infos), fresh);
}

// A layout whose rectangles are an earlier one's of the same message (the
// layout shown is one of the layouts asked as a rule) takes that one's list
// text. Otherwise a rectangle equal to the one at its place in the layouts
// last written takes that one's text, and every other one is written
// afresh. Where each one's text lies is noted for the next message.
class RLayoutInfosText::CopiedRects
{
public:
    CopiedRects(RLayoutInfosText &text, const std::string &into)
        : m_owner(text)
        , m_into(into)
    {}
    void operator()(Sink &out, std::size_t info,
                    const std::vector<slothjson::RRtcLayoutInfoRect_t> &rects)
    {
        const std::size_t first = m_owner.m_nextFirst[info];
        const std::size_t same = m_owner.m_sameAs[info];
        if (same != kNoLayout) {
            // The list's text runs from the bracket before the first
            // rectangle to the one after the last.
            const std::size_t from = m_owner.m_nextFirst[same];
            const Span &front = m_owner.m_nextSpans[from];
            const Span &back = m_owner.m_nextSpans[from + rects.size() - 1];
            const std::size_t begin = front.begin - 1;
            const std::size_t end = back.begin + back.length + 1;
            out.put(m_into.data() + begin, end - begin);
            // The earlier list's texts are these rectangles' too, byte for
            // byte: the next message copies from either alike.
            std::copy_n(m_owner.m_nextSpans.begin() + static_cast<std::ptrdiff_t>(from),
                        rects.size(),
                        m_owner.m_nextSpans.begin() + static_cast<std::ptrdiff_t>(first));
            return;
        }
        out.put('[');
        for (std::size_t k = 0; k < rects.size(); ++k) {
            if (k != 0)
                out.put(',');
            const char *begin = out.at();
            if (const Span *old = m_owner.m_copies[first + k])
                out.put(m_owner.m_text.data() + old->begin, old->length);
            else
                putRect(out, rects[k]);
            m_owner.m_nextSpans[first + k] = {static_cast<std::size_t>(begin - m_into.data()),
                                              static_cast<std::size_t>(out.at() - begin), true};
        }
        out.put(']');
    }

private:
    RLayoutInfosText &m_owner;
    const std::string &m_into;
};

bool RLayoutInfosText::isSame(const slothjson::RRtcLayoutInfos_t &infos) const
{
    return m_current && infos == m_record;
}

const RLayoutInfosText::Span *
RLayoutInfosText::lastSpan(std::size_t info, std::size_t rect,
                           const slothjson::RRtcLayoutInfoRect_t &r) const
{
    if (info >= m_record.layoutInfos.size())
        return nullptr;
    const auto &rects = m_record.layoutInfos[info].rectList;
    if (rect >= rects.size() || !sameText(rects[rect], r))
        return nullptr;
    const Span &span = m_spans[m_first[info] + rect];
    return span.written ? &span : nullptr;
}

const std::string &RLayoutInfosText::write(slothjson::RRtcLayoutInfos_t &infos)
{
    m_nextFirst.clear();
    std::size_t count = 0;
    for (const auto &info : infos.layoutInfos) {
        m_nextFirst.push_back(count);
        count += info.rectList.size();
    }
    m_nextSpans.assign(count, Span());
    // The rectangles whose text is copied are known first, so that the room
    // made for the text holds their own length rather than the most one
    // could take (making room writes every byte of it).
    m_copies.assign(count, nullptr);
    m_sameAs.assign(infos.layoutInfos.size(), kNoLayout);
    m_rectsRoom.assign(infos.layoutInfos.size(), 0);
    std::size_t room = 32;
    for (std::size_t i = 0; i < infos.layoutInfos.size(); ++i) {
        const slothjson::RRtcLayoutInfo_t &info = infos.layoutInfos[i];
        const auto &rects = info.rectList;
        room += roomForInfo(info);
        if (!info.skip_rectList && !rects.empty())
            for (std::size_t j = 0; j < i && m_sameAs[i] == kNoLayout; ++j)
                if (m_sameAs[j] == kNoLayout && !infos.layoutInfos[j].skip_rectList &&
                    sameTexts(infos.layoutInfos[j].rectList, rects))
                    m_sameAs[i] = j;
        if (m_sameAs[i] != kNoLayout) {
            // No longer than the earlier list's text.
            m_rectsRoom[i] = m_rectsRoom[m_sameAs[i]];
        } else {
            for (std::size_t k = 0; k < rects.size(); ++k) {
                const Span *old = lastSpan(i, k, rects[k]);
                m_copies[m_nextFirst[i] + k] = old;
                // A copied text and the comma before it.
                m_rectsRoom[i] += old ? old->length + 1 : roomForRect(rects[k]);
            }
        }
        room += m_rectsRoom[i];
    }
    CopiedRects rects(*this, m_nextText);
    putInfos(infos, m_nextText, room, rects);
    m_text.swap(m_nextText);
    m_spans.swap(m_nextSpans);
    m_first.swap(m_nextFirst);
    std::swap(m_record, infos);
    m_current = true;
    return m_text;
}

std::vector<RSharedRectsText::Rect> &RSharedRectsText::nextRects(std::size_t count)
{
    m_next.resize(count);
    return m_next;
}

namespace {

// A rectangle as putRect writes a record of these values with the other
// members at their defaults.
void putSharedRect(Sink &out, const RSharedRectsText::Rect &r)
{
    out.literal("{\"rectid\":");
    putInt(out, r.rectid);
    out.literal(",\"recttype\":");
    putInt(out, r.recttype);
    out.literal(",\"termid\":");
    putInt(out, r.termid);
    out.literal(",\"videoid\":");
    putInt(out, r.videoid);
    out.literal(",\"videopri\":0,\"contenttype\":");
    putInt(out, r.contenttype);
    out.literal(",\"optype\":1,\"nickname\":");
    putString(out, r.nickname);
    out.literal(",\"polltime\":0,\"isR\":");
    putInt(out, r.isR);
    out.literal(",\"tersuid\":");
    putInt(out, r.tersuid);
    out.literal(",\"pollids\":[]}");
}

// A layout's text up to its list of rectangles: its members before the
// list as putInfo writes them, then the list's key.
void putInfoHead(Sink &out, const slothjson::RRtcLayoutInfo_t &info)
{
    Members m(out);
    if (!info.skip_op)
        putString(m.key("\"op\":"), info.op);
    if (!info.skip_isCurrentDisplay)
        putBool(m.key("\"isCurrentDisplay\":"), info.isCurrentDisplay);
    if (!info.skip_isUseLectureToEnd)
        putBool(m.key("\"isUseLectureToEnd\":"), info.isUseLectureToEnd);
    if (!info.skip_displayid)
        putInt(m.key("\"displayid\":"), info.displayid);
    if (!info.skip_toSet)
        putString(m.key("\"toSet\":"), info.toSet);
    if (!info.skip_layouttype)
        putInt(m.key("\"layouttype\":"), info.layouttype);
    m.key("\"rectList\":");
    m.leaveOpen();
}

// Whether two layouts give the same text before their lists: the same
// members before the list, and the same ones left out.
bool sameHead(const slothjson::RRtcLayoutInfo_t &a, const slothjson::RRtcLayoutInfo_t &b)
{
    return a.op == b.op && a.isCurrentDisplay == b.isCurrentDisplay &&
           a.isUseLectureToEnd == b.isUseLectureToEnd && a.displayid == b.displayid &&
           a.toSet == b.toSet && a.layouttype == b.layouttype && a.skip_op == b.skip_op &&
           a.skip_isCurrentDisplay == b.skip_isCurrentDisplay &&
           a.skip_isUseLectureToEnd == b.skip_isUseLectureToEnd &&
           a.skip_displayid == b.skip_displayid && a.skip_toSet == b.skip_toSet &&
           a.skip_layouttype == b.skip_layouttype;
}

// What sameHead compares, copied.
void copyHead(const slothjson::RRtcLayoutInfo_t &from, slothjson::RRtcLayoutInfo_t &to)
{
    to.op = from.op;
    to.isCurrentDisplay = from.isCurrentDisplay;
    to.isUseLectureToEnd = from.isUseLectureToEnd;
    to.displayid = from.displayid;
    to.toSet = from.toSet;
    to.layouttype = from.layouttype;
    to.skip_op = from.skip_op;
    to.skip_isCurrentDisplay = from.skip_isCurrentDisplay;
    to.skip_isUseLectureToEnd = from.skip_isUseLectureToEnd;
    to.skip_displayid = from.skip_displayid;
    to.skip_toSet = from.skip_toSet;
    to.skip_layouttype = from.skip_layouttype;
}

} // namespace

bool RSharedRectsText::write(const slothjson::RRtcLayoutInfos_t &layouts, std::string &text,
                             bool holdsLast)
{
    // The text is its gaps with the one list between every two of them:
    // the gaps first, into storage of their own, unless the layouts are the
    // last ones (as a rule), whose gaps are kept and read where they are.
    const std::size_t layoutCount = layouts.layoutInfos.size();
    // Before the first message there are no gaps to keep, though no heads
    // compare equal to none.
    const bool sameHeads =
        !m_gaps.empty() && m_heads.size() == layoutCount &&
        std::equal(m_heads.begin(), m_heads.end(), layouts.layoutInfos.begin(), sameHead);
    if (!sameHeads) {
        std::size_t gapsRoom = 32;
        for (const auto &info : layouts.layoutInfos)
            gapsRoom += roomForInfo(info);
        m_nextGaps.resize(gapsRoom);
        m_nextGapEnds.clear();
        Sink gaps(&m_nextGaps[0]);
        const auto gapsAt = [&] { return static_cast<std::size_t>(gaps.at() - m_nextGaps.data()); };
        gaps.literal("{\"layoutInfos\":[");
        for (std::size_t i = 0; i < layoutCount; ++i) {
            if (i != 0)
                gaps.literal("},");
            putInfoHead(gaps, layouts.layoutInfos[i]);
            m_nextGapEnds.push_back(gapsAt());
        }
        if (layoutCount != 0)
            gaps.put('}');
        gaps.literal("]}");
        m_nextGapEnds.push_back(gapsAt());
        m_nextGaps.resize(gapsAt());
        // The layouts' members before their lists, for the next message.
        m_heads.resize(layoutCount);
        for (std::size_t i = 0; i < layoutCount; ++i)
            copyHead(layouts.layoutInfos[i], m_heads[i]);
    }

    const std::string &nextGaps = sameHeads ? m_gaps : m_nextGaps;
    const std::vector<std::size_t> &nextGapEnds = sameHeads ? m_gapEnds : m_nextGapEnds;
    const std::size_t count = m_next.size();
    if (layoutCount == 0) {
        // No list: the text is the one gap.
        const bool changed = !holdsLast || text != nextGaps;
        if (changed)
            text.assign(nextGaps);
        m_listInText = false;
        m_rects.swap(m_next);
        m_spans.assign(count, Span());
        if (!sameHeads) {
            m_gaps.swap(m_nextGaps);
            m_gapEnds.swap(m_nextGapEnds);
        }
        return changed;
    }
    // Where the last list's text is to be read, and whether the text up to
    // the first changed rectangle stays (the list starts where it did).
    const bool copies = holdsLast && m_listInText;
    const std::size_t lastAt = copies ? m_gapEnds.front() : 0;
    const std::size_t listAt = nextGapEnds.front();
    const bool keepFront = copies && lastAt == listAt &&
                           (sameHeads || std::memcmp(m_gaps.data(), nextGaps.data(), listAt) == 0);
    std::size_t first = keepFront ? count : 0;
    m_copied.resize(count);
    std::size_t tailRoom = 2;
    for (std::size_t k = 0; k < count; ++k) {
        m_copied[k] = copies && k < m_rects.size() && m_rects[k] == m_next[k];
        if (!m_copied[k] && first > k)
            first = k;
        if (k >= first)
            tailRoom += m_copied[k] ? m_spans[k].length + 1 : 320 + 6 * m_next[k].nickname.size();
    }
    // The list's text kept: up to the end of the rectangle before the first
    // changed one (or its opening bracket).
    const std::size_t kept = first == 0 ? 1 : m_spans[first - 1].begin + m_spans[first - 1].length;
    // The rest of the list (its closing bracket aside) made first, from the
    // last list's text where a run of rectangles (with the commas between)
    // is the same; the spans of its rectangles follow it.
    m_tail.resize(tailRoom);
    m_spans.resize(count);
    Sink tail(&m_tail[0]);
    const auto tailAt = [&] { return static_cast<std::size_t>(tail.at() - m_tail.data()); };
    for (std::size_t k = first; k < count;) {
        if (k != 0)
            tail.put(',');
        const std::size_t at = kept + tailAt();
        if (!m_copied[k]) {
            putSharedRect(tail, m_next[k]);
            m_spans[k] = {at, kept + tailAt() - at};
            ++k;
            continue;
        }
        std::size_t end = k + 1;
        while (end < count && m_copied[end])
            ++end;
        const std::size_t from = m_spans[k].begin;
        const std::size_t to = m_spans[end - 1].begin + m_spans[end - 1].length;
        tail.put(text.data() + lastAt + from, to - from);
        for (; k < end; ++k)
            m_spans[k].begin = at + (m_spans[k].begin - from);
    }
    const std::size_t tailLength = tailAt();
    const std::size_t listLength = kept + tailLength + 1;
    // The same text: the same gaps and the same list, whose front was kept.
    const bool same = keepFront &&
                      (sameHeads || (m_nextGaps == m_gaps && m_nextGapEnds == m_gapEnds)) &&
                      listLength == m_listLength &&
                      std::memcmp(m_tail.data(), text.data() + listAt + kept, tailLength) == 0;
    m_rects.swap(m_next);
    if (!sameHeads) {
        m_gaps.swap(m_nextGaps);
        m_gapEnds.swap(m_nextGapEnds);
    }
    m_listLength = listLength;
    m_listInText = true;
    if (same)
        return false;
    // Written from the end of what is kept: the list's front and the first
    // gap stay in place (or are written first); every later layout's list
    // is a copy of the first one's.
    const std::size_t total = m_gaps.size() + layoutCount * listLength;
    if (text.size() < total)
        text.resize(total);
    char *base = &text[0];
    const std::size_t keptBytes = keepFront ? listAt + kept : 0;
    Sink out(base + keptBytes);
    if (!keepFront) {
        out.put(m_gaps.data(), listAt);
        out.put('[');
    }
    out.put(m_tail.data(), tailLength);
    out.put(']');
    for (std::size_t i = 1; i <= layoutCount; ++i) {
        const std::size_t gapBegin = m_gapEnds[i - 1];
        out.put(m_gaps.data() + gapBegin, m_gapEnds[i] - gapBegin);
        if (i != layoutCount)
            out.put(base + listAt, listLength);
    }
    text.resize(static_cast<std::size_t>(out.at() - base));
    return true;
}

} // namespace Zq::RRtc
