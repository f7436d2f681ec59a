#include "rtcbusiness/meeting/selection/RLayoutListText.h"

#include "messages/runtime/SlothjsonCoders.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <new>

namespace Zq::RRtc {

namespace {

// What the records' == leaves out but their text shows: the skip flags and
// the sign of a zero coordinate (0.0 and -0.0 compare equal and write
// differently).
// The flags are packed as they are read, without an array to walk: each
// rectangle of a list is asked twice per write.
std::uint32_t textFlags(const slothjson::LurmontRectOptions_t &r)
{
    const slothjson::LurmontRect_t &o = r.rect_options;
    std::uint32_t flags = 0;
    std::uint32_t bit = 1;
    const auto put = [&](bool set) {
        flags |= set ? bit : 0u;
        bit <<= 1;
    };
    put(r.skip_rectid);
    put(r.skip_recttype);
    put(r.skip_isR);
    put(r.skip_contenttype);
    put(r.skip_termid);
    put(r.skip_videoid);
    put(r.skip_nickname);
    put(r.skip_audio_option);
    put(r.skip_video_option);
    put(r.skip_rect_options);
    put(o.skip_rectid);
    put(o.skip_rectF);
    put(o.skip_rect);
    put(o.skip_recttype);
    put(o.rectF.skip_top_left);
    put(o.rectF.skip_size);
    put(o.rectF.top_left.skip_x);
    put(o.rectF.top_left.skip_y);
    put(o.rectF.size.skip_w);
    put(o.rectF.size.skip_h);
    put(o.rect.skip_top_left);
    put(o.rect.skip_size);
    put(o.rect.top_left.skip_x);
    put(o.rect.top_left.skip_y);
    put(o.rect.size.skip_w);
    put(o.rect.size.skip_h);
    put(std::signbit(o.rectF.top_left.x));
    put(std::signbit(o.rectF.top_left.y));
    put(std::signbit(o.rectF.size.w));
    put(std::signbit(o.rectF.size.h));
    return flags;
}

std::uint32_t textFlags(const slothjson::LurmontOptions_t &l)
{
    std::uint32_t flags = 0;
    std::uint32_t bit = 1;
    const auto put = [&](bool set) {
        flags |= set ? bit : 0u;
        bit <<= 1;
    };
    put(l.skip_modeid);
    put(l.skip_layoutstyle);
    put(l.skip_toSet);
    put(l.skip_speaker_rectid);
    put(l.skip_share_rectid);
    put(l.skip_lock_rectid);
    put(l.skip_local_rectids);
    put(l.skip_rects);
    return flags;
}

// `kept` holds the flags of b's rectangles as written, or is empty;
// `headFlags` those of b's own members as written.
bool writesAlike(const slothjson::LurmontOptions_t &a, const slothjson::LurmontOptions_t &b,
                 const std::vector<std::uint32_t> &kept, std::uint32_t headFlags)
{
    if (!(a == b) || textFlags(a) != headFlags)
        return false;
    const bool known = kept.size() == b.rects.size();
    for (std::size_t i = 0; i < a.rects.size(); ++i)
        if (textFlags(a.rects[i]) != (known ? kept[i] : textFlags(b.rects[i])))
            return false;
    return true;
}

// The screen's own members (all but its rectangles) write alike, b's flags
// as written being `headFlags`.
bool headsAlike(const slothjson::LurmontOptions_t &a, const slothjson::LurmontOptions_t &b,
                std::uint32_t headFlags)
{
    return a.modeid == b.modeid && a.layoutstyle == b.layoutstyle && a.toSet == b.toSet &&
           a.speaker_rectid == b.speaker_rectid && a.share_rectid == b.share_rectid &&
           a.lock_rectid == b.lock_rectid && a.local_rectids == b.local_rectids &&
           textFlags(a) == headFlags;
}

// The screen's own members of `from` given to `to`, its rectangles kept:
// what the records' assignment copies (their data, not their flags) but
// the rectangles, member by member.
void copyHead(const slothjson::LurmontOptions_t &from, slothjson::LurmontOptions_t &to)
{
    to.modeid = from.modeid;
    to.layoutstyle = from.layoutstyle;
    to.toSet = from.toSet;
    to.speaker_rectid = from.speaker_rectid;
    to.share_rectid = from.share_rectid;
    to.lock_rectid = from.lock_rectid;
    to.local_rectids = from.local_rectids;
}

// The two records write alike but for their sound and camera marks (the
// flags, compared apart, equal).
bool alikeButMarks(const slothjson::LurmontRectOptions_t &a,
                   const slothjson::LurmontRectOptions_t &b)
{
    return a.rectid == b.rectid && a.recttype == b.recttype && a.isR == b.isR &&
           a.contenttype == b.contenttype && a.termid == b.termid && a.videoid == b.videoid &&
           a.nickname == b.nickname && a.rect_options == b.rect_options;
}

// Writes into `text` from `from` on (a rectangle's text) the new value of
// the integer member `key` ("\"name\":") where it held `was`: the key's
// one occurrence there is the member itself, as the only text of the
// writer's choosing (the nickname) has its quotes escaped. False, `text`
// unchanged, when the member is not found as written.
//
// The key is looked for by skipping on its last letter, as it is long and
// the text is full of the quotes it starts with: a search for its first
// letter stops at each of them.
using KeySearch = std::boyer_moore_horspool_searcher<const char *>;
bool spliceInt(std::string &text, std::size_t from, const KeySearch &key, std::size_t keyLength,
               int was, int now)
{
    const char *const begin = text.c_str();
    const char *const end = begin + text.size();
    const char *const found = key(begin + from, end).first;
    if (found == end)
        return false;
    const std::size_t value = static_cast<std::size_t>(found - begin) + keyLength;
    const std::string old = std::to_string(was);
    if (text.compare(value, old.size(), old) != 0 || value + old.size() >= text.size())
        return false;
    const char after = text[value + old.size()];
    if (after != ',' && after != '}')
        return false;
    text.replace(value, old.size(), std::to_string(now));
    return true;
}

// The text of `rect` made from `was`'s text `old` when only the marks
// differ (the members written in the same form); false when it cannot be.
bool spliceMarks(const slothjson::LurmontRectOptions_t &rect,
                 const slothjson::LurmontRectOptions_t &was, const std::string &old,
                 std::size_t from, std::size_t length, std::string &out)
{
    if (!alikeButMarks(rect, was))
        return false;
    // Appended as it stands, then written over; taken back when it cannot be.
    const std::size_t start = out.size();
    out.append(old, from, length);
    static constexpr char kAudio[] = "\"audio_option\":";
    static constexpr char kVideo[] = "\"video_option\":";
    static const KeySearch audio(kAudio, kAudio + sizeof kAudio - 1);
    static const KeySearch video(kVideo, kVideo + sizeof kVideo - 1);
    if ((!rect.skip_audio_option && rect.audio_option != was.audio_option &&
         !spliceInt(out, start, audio, sizeof kAudio - 1, was.audio_option, rect.audio_option)) ||
        (!rect.skip_video_option && rect.video_option != was.video_option &&
         !spliceInt(out, start, video, sizeof kVideo - 1, was.video_option, rect.video_option))) {
        out.resize(start);
        return false;
    }
    return true;
}

bool endsWith(const std::string &text, const char *tail, std::size_t length)
{
    return text.size() >= length && text.compare(text.size() - length, length, tail) == 0;
}

} // namespace

// What the generic dump does (the same writer on the same buffer), with the
// buffer and the writer's stack kept from one record to the next.
struct RLayoutListText::Scratch
{
    rapidjson::StringBuffer buffer;
    slothjson::JsonWriter writer{buffer};

    // Appends the text of record to out; false, out unchanged, when it
    // cannot be written.
    template <typename Record> bool append(const Record &record, std::string &out)
    {
        try {
            buffer.Clear();
            writer.Reset(buffer);
            if (!record.write(writer))
                return false;
            out.append(buffer.GetString(), buffer.GetSize());
            return true;
        } catch (const std::bad_alloc &) {
            return false;
        }
    }
};

RLayoutListText::RLayoutListText()
    : m_scratch(std::make_unique<Scratch>())
{}

RLayoutListText::~RLayoutListText() = default;

bool RLayoutListText::writeScreen(slothjson::LurmontOptions_t &layout,
                                  const slothjson::LurmontOptions_t *old, const Screen *oldText,
                                  Screen &out, const std::vector<std::size_t> *rewritten)
{
    out.text.clear();
    out.rects.clear();
    out.flags.clear();
    out.head = 0;
    out.headFlags = textFlags(layout);
    if (layout.skip_rects)
        return m_scratch->append(layout, out.text);
    const bool split = old && oldText && oldText->head != 0;
    if (split && headsAlike(layout, *old, oldText->headFlags)) {
        out.text.append(oldText->text, 0, oldText->head);
    } else {
        // The screen's own members, written with an empty rectangle list
        // (the last member) that the rectangles' texts then fill.
        std::vector<slothjson::LurmontRectOptions_t> rects;
        rects.swap(layout.rects);
        const bool written = m_scratch->append(layout, out.text);
        rects.swap(layout.rects);
        if (!written)
            return false;
        static constexpr char kEmptyRects[] = "\"rects\":[]}";
        if (!endsWith(out.text, kEmptyRects, sizeof kEmptyRects - 1)) {
            out.text.clear();
            return m_scratch->append(layout, out.text);
        }
        out.text.resize(out.text.size() - 2);
    }
    out.head = out.text.size();
    const bool reuses = split && oldText->rects.size() == old->rects.size() &&
                        oldText->flags.size() == old->rects.size();
    // Mostly as long as the text before.
    if (oldText)
        out.text.reserve(oldText->text.size() + 64);
    out.rects.reserve(layout.rects.size());
    out.flags.reserve(layout.rects.size());
    // The places the caller says may differ, the others being old's.
    const bool hinted = rewritten && reuses && layout.rects.size() == old->rects.size();
    auto next = hinted ? rewritten->begin() : std::vector<std::size_t>::const_iterator();
    for (std::size_t j = 0; j < layout.rects.size(); ++j) {
        if (j != 0)
            out.text += ',';
        const std::size_t at = out.text.size();
        if (hinted) {
            if (next == rewritten->end() || *next != j) {
                out.text.append(oldText->text, oldText->rects[j].first, oldText->rects[j].second);
                out.rects.emplace_back(at, out.text.size() - at);
                out.flags.push_back(oldText->flags[j]);
                continue;
            }
            ++next;
        }
        const slothjson::LurmontRectOptions_t &rect = layout.rects[j];
        const std::uint32_t flags = textFlags(rect);
        const bool alike = reuses && j < old->rects.size() && flags == oldText->flags[j];
        if (alike && rect == old->rects[j])
            out.text.append(oldText->text, oldText->rects[j].first, oldText->rects[j].second);
        // A tile whose camera or microphone mark alone changed takes its
        // text from the last one with the number written over.
        else if (!(alike && spliceMarks(rect, old->rects[j], oldText->text, oldText->rects[j].first,
                                        oldText->rects[j].second, out.text)) &&
                 !m_scratch->append(rect, out.text))
            return false;
        out.rects.emplace_back(at, out.text.size() - at);
        out.flags.push_back(flags);
    }
    out.text += "]}";
    return true;
}

bool RLayoutListText::write(slothjson::LurmontOptionsList_t &list, std::string &text)
{
    if (list.skip_layouts) {
        if (!slothjson::dump_to_string(list, text))
            return false;
        m_screens.clear();
        std::swap(m_last, list);
        return true;
    }
    // The screens are written over the texts of the write before the last
    // one, keeping their storage; a screen that writes as it did takes its
    // text over as it stands.
    std::vector<Screen> &screens = m_spare;
    screens.resize(list.layouts.size());
    std::size_t length = 0;
    for (std::size_t i = 0; i < list.layouts.size(); ++i) {
        const bool kept = i < m_last.layouts.size() && i < m_screens.size();
        const slothjson::LurmontOptions_t *old = kept ? &m_last.layouts[i] : nullptr;
        if (old && writesAlike(list.layouts[i], *old, m_screens[i].flags, m_screens[i].headFlags)) {
            std::swap(screens[i], m_screens[i]);
        } else if (!writeScreen(list.layouts[i], old, kept ? &m_screens[i] : nullptr, screens[i])) {
            // Some texts kept may have moved to screens already.
            clear();
            return false;
        }
        length += screens[i].text.size() + 1;
    }
    text = joined(screens, length);
    std::swap(m_screens, m_spare);
    std::swap(m_last, list);
    return true;
}

std::string RLayoutListText::joined(const std::vector<Screen> &screens, std::size_t length)
{
    static constexpr char kOpen[] = "{\"layouts\":[";
    std::string whole;
    whole.reserve(sizeof kOpen + length + 2);
    whole += kOpen;
    for (std::size_t i = 0; i < screens.size(); ++i) {
        if (i != 0)
            whole += ',';
        whole += screens[i].text;
    }
    whole += "]}";
    return whole;
}

bool RLayoutListText::writeKept(slothjson::LurmontOptionsList_t &list,
                                const std::vector<RLayoutReads::ScreenChange> *changes,
                                std::string &text)
{
    if (list.skip_layouts) {
        if (!slothjson::dump_to_string(list, text))
            return false;
        m_screens.clear();
        m_last = list;
        return true;
    }
    std::vector<Screen> &screens = m_spare;
    screens.resize(list.layouts.size());
    const std::size_t lastCount = std::min(m_last.layouts.size(), m_screens.size());
    m_last.layouts.resize(list.layouts.size());
    std::size_t length = 0;
    for (std::size_t i = 0; i < list.layouts.size(); ++i) {
        slothjson::LurmontOptions_t &layout = list.layouts[i];
        slothjson::LurmontOptions_t &last = m_last.layouts[i];
        const bool kept = i < lastCount;
        const RLayoutReads::ScreenChange *change =
            kept && changes && i < changes->size() && (*changes)[i].kept ? &(*changes)[i] : nullptr;
        Screen *oldText = kept ? &m_screens[i] : nullptr;
        // A kept screen's rectangles outside the rewritten places are
        // last's: only its own members and the rewritten ones are looked at.
        const bool hinted = change && layout.rects.size() == last.rects.size() &&
                            oldText->head != 0 && oldText->rects.size() == last.rects.size() &&
                            oldText->flags.size() == last.rects.size();
        if (hinted && change->rewritten.empty() && headsAlike(layout, last, oldText->headFlags)) {
            std::swap(screens[i], *oldText);
        } else if (!hinted && kept &&
                   writesAlike(layout, last, oldText->flags, oldText->headFlags)) {
            std::swap(screens[i], *oldText);
        } else if (!writeScreen(layout, kept ? &last : nullptr, oldText, screens[i],
                                hinted ? &change->rewritten : nullptr)) {
            clear();
            return false;
        }
        // last() follows: a kept screen in its own members and rewritten
        // rectangles, any other whole.
        if (hinted) {
            copyHead(layout, last);
            for (std::size_t j : change->rewritten)
                last.rects[j] = layout.rects[j];
        } else {
            last = layout;
        }
        length += screens[i].text.size() + 1;
    }
    text = joined(screens, length);
    std::swap(m_screens, m_spare);
    return true;
}

bool RLayoutListText::sameAsLast(const slothjson::LurmontOptionsList_t &list,
                                 const std::vector<RLayoutReads::ScreenChange> *changes) const
{
    if (!changes || list.layouts.size() != m_last.layouts.size())
        return list == m_last;
    for (std::size_t i = 0; i < list.layouts.size(); ++i) {
        const slothjson::LurmontOptions_t &a = list.layouts[i];
        const slothjson::LurmontOptions_t &b = m_last.layouts[i];
        const RLayoutReads::ScreenChange *change =
            i < changes->size() && (*changes)[i].kept ? &(*changes)[i] : nullptr;
        if (!change) {
            if (!(a == b))
                return false;
            continue;
        }
        // What == compares of the screen's own members, then the places
        // written again.
        if (a.modeid != b.modeid || a.layoutstyle != b.layoutstyle || a.toSet != b.toSet ||
            a.speaker_rectid != b.speaker_rectid || a.share_rectid != b.share_rectid ||
            a.lock_rectid != b.lock_rectid || a.local_rectids != b.local_rectids ||
            a.rects.size() != b.rects.size())
            return false;
        for (std::size_t j : change->rewritten)
            if (j >= a.rects.size() || !(a.rects[j] == b.rects[j]))
                return false;
    }
    return true;
}

void RLayoutListText::forgetTexts()
{
    m_screens.clear();
    m_spare.clear();
}

void RLayoutListText::clear()
{
    m_last = slothjson::LurmontOptionsList_t();
    m_screens.clear();
    m_spare.clear();
}

} // namespace Zq::RRtc
