/*
 * Holds the state of one conference terminal: it fills the state from a terminal record, answers
 * questions about its sources and renders it as text. The video list is the main authority: while
 * it has entries, the video state and device presence are computed from it, and the stored members
 * answer only when it is empty. Setting the list or copy-constructing a state sorts the videos by
 * priority and makes sure a primary exists where possible, whereas assignment and assignChanged
 * take the members as they are. Nothing here locks, so callers must serialise access.
 */
#include "rtcbusiness/shared/cache/RRazUvodaItemState.h"

#include "platform/corelib/RLog.h"
#include "rtcengine/managers/ZQEngineTypes.h"

#include <algorithm>
#include <ostream>

namespace Zq {

namespace {

// The name tables are indexed by the numeric enum value, so their order must follow the enums; an
// entry inserted in the middle would shift the names after it.
const char *const kVideoStateNames[] = {"NoDevice", "Closed", "Open"};
const char *const kAudioStateNames[] = {"NoAudioDevice", "Mute", "UnMute"};
const char *const kVideoItemTypeNames[] = {"Default", "Share", "LocalPreview"};
const char *const kTermTypeNames[] = {"Unknow", "PC",      "Pendix",        "Standara",
                                      "3288",   "Monitor", "MonitorRecord", "Mobile",
                                      "mac",    "webrtc"};

// N is deduced from the array, so the bound follows a table that grows. The sign is tested before
// the cast, because a negative value turned into size_t would become huge. The result is never
// null, which lets logText append it to a string directly.
template <size_t N> const char *nameOf(const char *const (&names)[N], int value)
{
    // Values outside the list are not valid input; answer an empty text
    // rather than read past the table.
    return value >= 0 && static_cast<size_t>(value) < N ? names[value] : "";
}

// Returns a pointer into the list itself, so writing through it changes the stored source. It
// stays valid only until the list is resized, reassigned or destroyed, and after a sort it may
// point at another source. With duplicate ids the first in list order is found.
slothjson::RDevice_t *findSource(RRazUvodaItemState::Devices &list, int srcId)
{
    for (auto &d : list) {
        if (d.options.id == srcId)
            return &d;
    }
    return nullptr;
}

const slothjson::RDevice_t *findSource(const RRazUvodaItemState::Devices &list, int srcId)
{
    for (const auto &d : list) {
        if (d.options.id == srcId)
            return &d;
    }
    return nullptr;
}

// Two numbering schemes meet here: with fromtype 1 only std_termtype counts, otherwise only
// termtype does. An std_termtype of 0x100 gives TermType_Standara, while a termtype of 0x100
// matches no case and ends as TermType_Unknow.
eTermType termTypeFrom(const VimoroRtc::TermInfo &info)
{
    if (info.fromtype == 1) {
        const int code = info.std_termtype;
        return code == 0 || code == 0x100 || code == 0x200 ? TermType_Standara : TermType_Unknow;
    }
    switch (info.termtype) {
    case 2:
    case 0x112:
    case 0x312:
    case 0x512:
    case 0x4012:
    case 0x4112:
    case 0x4322:
    case 0x9022:
        return TermType_PC;
    case 1:
    case 0x111:
    case 0x311:
    case 0x9021:
    case 0x4011:
    case 0x4111:
    case 0x4321:
    case 0x8121:
        return TermType_Mobile;
    case 0x8012:
    case 0x8022:
        return TermType_Mac;
    default:
        break;
    }
    // Codes not listed above are judged by their lowest four bits: 0x115 & 0xF is 5 and gives
    // TermType_Webrtc, 0x116 gives TermType_Unknow. The listed codes must be tested first, since
    // this fallback knows no other type.
    return (info.termtype & 0xF) == 5 ? TermType_Webrtc : TermType_Unknow;
}

} // namespace

namespace {

// Sorted by priority, with a primary source.
void sortVideos(RRazUvodaItemState::Devices &videos)
{
    // A list whose priorities already rise strictly has only this order
    // (every copy of a stored state normalises it again).
    const auto notRising = [](const slothjson::RDevice_t &a, const slothjson::RDevice_t &b) {
        // Equal neighbours count as not rising: 0, 2, 5 skips the sort, 0, 2, 2 does not.
        // std::sort is not stable, so sources of equal priority may end up in either order.
        return b.options.pri <= a.options.pri;
    };
    if (std::adjacent_find(videos.begin(), videos.end(), notRising) != videos.end())
        std::sort(videos.begin(), videos.end(),
                  [](const slothjson::RDevice_t &a, const slothjson::RDevice_t &b) {
                      return a.options.pri < b.options.pri;
                  });
    const bool hasPrimary =
        std::any_of(videos.begin(), videos.end(),
                    [](const slothjson::RDevice_t &d) { return d.options.pri == 0; });
    if (hasPrimary)
        return;
    // Without a priority 0 the lowest positive one is promoted: 2, 5 becomes 0, 5. Negative
    // priorities are passed over, so -1, 3 becomes -1, 0. Either way the list stays sorted and
    // needs no second pass. An empty list, or one with only negative priorities, is left without a
    // primary.
    for (auto &d : videos) {
        if (d.options.pri > 0) {
            d.options.pri = 0;
            break;
        }
    }
}

} // namespace

RRazUvodaItemState::RRazUvodaItemState() = default;

// Unlike assignment, a copy is normalised, so it may differ from its source in video order,
// primary and stored video state. Code that needs an exact duplicate has to assign to an existing
// object, as the RRazUvodaItem constructor does.
RRazUvodaItemState::RRazUvodaItemState(const RRazUvodaItemState &other)
{
    *this = other;
    normalise();
}

void RRazUvodaItemState::normalise()
{
    // Read before the sort, because sortVideos may promote a source and so change the answer. For
    // a single source with id 7, priority 2 and state Open there is no primary yet, so NoDevice is
    // stored; afterwards videoState() on the copy finds the promoted source and returns Open.
    m_videoState = videoState();
    sortVideos(m_videos);
}

// Both source lists start empty, so videoState() returns the state given here until videos are
// set.
RRazUvodaItemState::RRazUvodaItemState(const std::string &nickName, eAudioState audioState,
                                       bool handup, bool online, eVideoState videoState,
                                       bool applyToGuest)
    : m_videoState(videoState)
    , m_audioState(audioState)
    , m_handup(handup)
    , m_online(online)
    , m_nickName(nickName)
    , m_applyToGuest(applyToGuest)
{}

RRazUvodaItemState::RRazUvodaItemState(const VimoroRtc::TermInfo &info)
{
    m_terId = static_cast<uint32_t>(info.termid);
    m_nickName = info.term_name;
    m_ip = info.ip;
    m_handup = info.ishandup;
    m_online = info.isonline;
    m_suid = static_cast<int>(info.suid);
    m_specialType = info.specialtype;
    m_protocolType = info.protocoltype;
    m_bandwidth = info.bandwidth;
    m_userType = info.usertype;
    m_fromType = info.fromtype;
    m_deviceType = info.devicetype;
    // The record only says muted or not, so a state built from it never starts as NoAudioDevice.
    // Together with VideoDev_Present below, this makes audioSrcIds and videoSrcIds answer the
    // single id 0 for a record without sources.
    m_audioState = info.ismuted ? Mute : UnMute;
    m_videoState = NoDevice;
    m_videoDev = VideoDev_Present;

    Devices videos;
    Devices audios;
    for (const auto &kind : info.devices) {
        for (const auto &src : kind.sources) {
            slothjson::RDevice_t d;
            d.type = kind.kind;
            d.options.id = src.srcid;
            d.options.pri = src.priority;
            d.options.name = src.name;
            d.options.state = src.isOnLive ? Open : Closed;
            // Kind 0 is audio; any other kind is filed as video.
            if (kind.kind == 0) {
                audios.push_back(d);
            } else {
                // Looks at the priority as the record gave it, before setVideos may promote a
                // source. If several sources have priority 0, the last one read decides the stored
                // state.
                if (src.priority == 0)
                    m_videoState = static_cast<eVideoState>(d.options.state);
                videos.push_back(d);
            }
        }
    }
    // Goes through the setter so that the videos are sorted and given a primary; the audios have
    // no such step here.
    setVideos(videos);
    setAudios(audios);
    m_termType = termTypeFrom(info);
}

RRazUvodaItemState &RRazUvodaItemState::operator=(const RRazUvodaItemState &other) = default;

namespace {

// Inlined: most texts and source lists of a change are equal (often
// empty), and a call costs more than finding that.
template <typename T>
inline __attribute__((always_inline)) void assignIfDiffers(T &to, const T &from)
{
    // Written with == alone, so T needs no != operator.
    if (!(to == from))
        to = from;
}

// A source list of the same length takes each differing source by the
// source's own assignment, as the list's assignment would (its data, not its
// flags); a list of another length is assigned whole.
inline __attribute__((always_inline)) void
assignDevicesChanged(RRazUvodaItemState::Devices &to, const RRazUvodaItemState::Devices &from)
{
    // Sources are compared by position, not by id: two lists holding the same sources in a
    // different order are rewritten slot by slot.
    const std::size_t n = to.size();
    if (n != from.size()) {
        to = from;
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!(to[i] == from[i]))
            to[i] = from[i];
    }
}

} // namespace

// Members are copied by hand, so a member added to the class must be added here too, or
// updateItemState would leave the old value in place. Numbers and flags are written outright; only
// texts and source lists are compared first. The result is not normalised.
void RRazUvodaItemState::assignChanged(const RRazUvodaItemState &other)
{
    if (this == &other)
        return;
    m_terId = other.m_terId;
    m_videoState = other.m_videoState;
    m_audioState = other.m_audioState;
    assignDevicesChanged(m_videos, other.m_videos);
    assignDevicesChanged(m_audios, other.m_audios);
    m_handup = other.m_handup;
    m_online = other.m_online;
    assignIfDiffers(m_nickName, other.m_nickName);
    assignIfDiffers(m_ip, other.m_ip);
    m_protocolType = other.m_protocolType;
    m_bandwidth = other.m_bandwidth;
    m_userType = other.m_userType;
    m_suid = other.m_suid;
    m_specialType = other.m_specialType;
    m_deviceType = other.m_deviceType;
    m_videoDev = other.m_videoDev;
    m_sortValue = other.m_sortValue;
    assignIfDiffers(m_domain, other.m_domain);
    m_groupType = other.m_groupType;
    m_checked = other.m_checked;
    m_fromType = other.m_fromType;
    m_termType = other.m_termType;
    m_applyToGuest = other.m_applyToGuest;
    m_videoPower = other.m_videoPower;
    m_coHost = other.m_coHost;
}

const char *RRazUvodaItemState::videosate_to_str(eVideoState state)
{
    return nameOf(kVideoStateNames, state);
}

const char *RRazUvodaItemState::audiostate_to_str(eAudioState state)
{
    return nameOf(kAudioStateNames, state);
}

const char *RRazUvodaItemState::videoitemtype_to_str(eVideoItemType type)
{
    return nameOf(kVideoItemTypeNames, type);
}

const char *RRazUvodaItemState::termType_to_str(eTermType type)
{
    return nameOf(kTermTypeNames, type);
}

// Turns a raw number into the enum; anything but Mute or UnMute becomes NoAudioDevice, so no
// out-of-range enum value arises.
eAudioState RRazUvodaItemState::audioStateOf(int value)
{
    return value == Mute || value == UnMute ? static_cast<eAudioState>(value) : NoAudioDevice;
}

eVideoState RRazUvodaItemState::videoStateOf(int value)
{
    return value == Closed || value == Open ? static_cast<eVideoState>(value) : NoDevice;
}

eVideoState RRazUvodaItemState::videoState() const
{
    if (m_videos.empty())
        return m_videoState;
    // A source's state is as its record gave it.
    return videoStateOf(videoState(selectPrimryVideoId()));
}

eVideoDev RRazUvodaItemState::videoDev() const
{
    if (m_videos.empty())
        return m_videoDev;
    // One source with a non-zero state is enough, primary or not; a list whose states are all 0
    // counts as no device even if m_videoDev says otherwise.
    for (const auto &d : m_videos) {
        if (d.options.state != 0)
            return VideoDev_Present;
    }
    return VideoDev_None;
}

void RRazUvodaItemState::setVideos(const Devices &videos)
{
    m_videos = videos;
    sortVideos(m_videos);
}

// Returns the raw number from the source, unchecked; an unknown id gives 0, the same answer as a
// source whose state is 0.
int RRazUvodaItemState::videoState(int srcId) const
{
    const auto *d = findSource(m_videos, srcId);
    return d ? d->options.state : 0;
}

int RRazUvodaItemState::audioState(int srcId) const
{
    const auto *d = findSource(m_audios, srcId);
    return d ? d->options.state : 0;
}

// An unknown id changes nothing and logs nothing. The value is stored as given; a number outside
// the enum is only folded to NoDevice when videoState() reads the primary.
void RRazUvodaItemState::setVideoState(int srcId, int state)
{
    if (auto *d = findSource(m_videos, srcId)) {
        d->options.state = state;
        rtraceLog(2, "RRazUvodaItemState::setVideoDev::srcId:{0},state:{1}, pri:{2}", srcId, state,
                  d->options.pri);
    }
}

void RRazUvodaItemState::setAudioState(int srcId, int state)
{
    if (auto *d = findSource(m_audios, srcId)) {
        d->options.state = state;
        rtraceLog(2, "RRazUvodaItemState::setVideoDev::srcId:{0},state:{1}, pri:{2}", srcId, state,
                  d->options.pri);
    }
}

void RRazUvodaItemState::setVideoDev(int srcId, eVideoDev dev)
{
    if (auto *d = findSource(m_videos, srcId))
        d->options.state = dev;
}

int RRazUvodaItemState::getVideoStatus(int) const
{
    return 0;
}

// The first priority 0 in list order wins. The -1 means no primary, which also covers an empty
// list.
int RRazUvodaItemState::selectPrimryVideoId() const
{
    for (const auto &d : m_videos) {
        if (d.options.pri == 0)
            return d.options.id;
    }
    return -1;
}

// Changes this one priority only: the list is not sorted again and another source with priority 0
// keeps it, until setVideos or a copy sorts the list.
void RRazUvodaItemState::setVideoPrimry(int srcId, int pri)
{
    if (auto *d = findSource(m_videos, srcId))
        d->options.pri = pri;
}

std::list<int> RRazUvodaItemState::videoSrcIds() const
{
    std::list<int> ids;
    for (const auto &d : m_videos)
        ids.push_back(d.options.id);
    // An empty list falls back to m_videoDev through videoDev(); id 0 then stands for a device
    // with no listed source, so callers still get one entry. findSource will not find that id in
    // the empty list.
    if (ids.empty() && videoDev() == VideoDev_Present)
        ids.push_back(0);
    return ids;
}

std::list<int> RRazUvodaItemState::audioSrcIds() const
{
    std::list<int> ids;
    for (const auto &d : m_audios)
        ids.push_back(d.options.id);
    if (ids.empty() && m_audioState != NoAudioDevice)
        ids.push_back(0);
    return ids;
}

// Ids without a matching source are skipped, and the result is 0 even if none matched. Unlike
// setVideoState, this writes no log line.
int RRazUvodaItemState::updateVideosStates(int state, const std::list<int> &ids)
{
    for (int id : ids) {
        if (auto *d = findSource(m_videos, id))
            d->options.state = state;
    }
    return 0;
}

int RRazUvodaItemState::updateAudiosStates(int state, const std::list<int> &ids)
{
    for (int id : ids) {
        if (auto *d = findSource(m_audios, id))
            d->options.state = state;
    }
    return 0;
}

// The source name is added only when there are several videos to tell apart: "Room" with a source
// "Cam" gives "Room_Cam", but plain "Room" if that is the only video or the id is unknown.
std::string RRazUvodaItemState::termSrcNickName(int srcId) const
{
    std::string name = m_nickName;
    if (m_videos.size() > 1) {
        if (const auto *d = findSource(m_videos, srcId))
            name += "_" + d->options.name;
    }
    return name;
}

// Contains the nickname and domain, so use toString where names must not appear. The video state
// is the computed one, not the stored member.
std::string RRazUvodaItemState::logText() const
{
    std::string out = "[_terId:" + std::to_string(m_terId) + ",suid:" + std::to_string(m_suid) +
                      ",videostate:" + videosate_to_str(videoState()) +
                      ",videosize:" + std::to_string(m_videos.size()) +
                      ",audioState:" + audiostate_to_str(m_audioState) + ",name:";
    out += m_nickName;
    out += ",handup:" + std::to_string(int(m_handup)) +
           ",applyToGuest:" + std::to_string(int(m_applyToGuest)) +
           ",online:" + std::to_string(int(m_online)) +
           ",specialType:" + std::to_string(m_specialType) + ",domain:";
    out += m_domain;
    out += ",groupType:" + std::to_string(m_groupType) + ",fromType:" + std::to_string(m_fromType) +
           ",termType:" + termType_to_str(m_termType) + "]";
    return out;
}

std::ostream &operator<<(std::ostream &out, const RRazUvodaItemState &state)
{
    return out << state.logText();
}

std::string RRazUvodaItemState::toString() const
{
    // Ids, flags and counts only: names stay out of the trace.
    return "{terId:" + std::to_string(m_terId) + ",suid:" + std::to_string(m_suid) +
           ",online:" + std::to_string(m_online) + ",special:" + std::to_string(m_specialType) +
           ",group:" + std::to_string(m_groupType) + ",handup:" + std::to_string(m_handup) +
           ",audio:" + std::to_string(m_audioState) + ",video:" + std::to_string(videoState()) +
           ",videos:" + std::to_string(m_videos.size()) + "}";
}

// Gathers the same values as toString without building any text. The initialisers are positional,
// so their order must match TraceView.
RRazUvodaItemState::TraceView RRazUvodaItemState::traceView() const
{
    return TraceView{m_terId,  m_suid,       m_online,     m_specialType,  m_groupType,
                     m_handup, m_audioState, videoState(), m_videos.size()};
}

} // namespace Zq
