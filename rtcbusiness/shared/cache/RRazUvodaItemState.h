#pragma once

#include "rtcshared_export.h"

#include "messages/RDevice_t.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <list>
#include <string>
#include <vector>

namespace VimoroRtc {
struct TermInfo;
}

namespace Zq {

enum eVideoState { NoDevice = 0, Closed = 1, Open = 2 };
enum eAudioState { NoAudioDevice = 0, Mute = 1, UnMute = 2 };
enum eVideoItemType { VideoItem_Default = 0, VideoItem_Share = 1, VideoItem_LocalPreview = 2 };
enum eTermType {
    TermType_Unknow = 0,
    TermType_PC = 1,
    TermType_Pendix = 2,
    TermType_Standara = 3,
    TermType_3288 = 4,
    TermType_Monitor = 5,
    TermType_MonitorRecord = 6,
    TermType_Mobile = 7,
    TermType_Mac = 8,
    TermType_Webrtc = 9
};
enum eVideoDev { VideoDev_None = 0, VideoDev_Present = 1 };

// The state of one terminal of the conference: identities, name, sources,
// flags and types. A plain value; tables copy it in and out.
class RTCSHARED_EXPORT RRazUvodaItemState
{
public:
    using Devices = std::vector<slothjson::RDevice_t>;

    RRazUvodaItemState();
    // The copy normalises: its overall video state becomes the source's
    // computed one and its video list is sorted with a primary (setVideos).
    RRazUvodaItemState(const RRazUvodaItemState &other);
    RRazUvodaItemState(const std::string &nickName, eAudioState audioState, bool handup,
                       bool online, eVideoState videoState, bool applyToGuest);
    explicit RRazUvodaItemState(const VimoroRtc::TermInfo &info);
    // Assignment copies every member as it is.
    RRazUvodaItemState &operator=(const RRazUvodaItemState &other);
    // The same result as assignment, but only the members that differ are
    // written: a stored state that takes a one-field change (a hand, a mute)
    // reads the rest instead of copying every text and source list again.
    void assignChanged(const RRazUvodaItemState &other);

    // An audio or video state read from outside (a terminal record of the
    // engine or of a peer, a bus body): a value outside its enumeration
    // names no state, and reads as none (no device) rather than being held
    // as a value the enumeration cannot have.
    static eAudioState audioStateOf(int value);
    static eVideoState videoStateOf(int value);
    static const char *videosate_to_str(eVideoState state);
    static const char *audiostate_to_str(eAudioState state);
    static const char *videoitemtype_to_str(eVideoItemType type);
    static const char *termType_to_str(eTermType type);

    uint32_t terId() const { return m_terId; }
    void setTerId(uint32_t id) { m_terId = id; }
    eAudioState audioState() const { return m_audioState; }
    void setAudioState(eAudioState state) { m_audioState = state; }
    eVideoState videoState() const;
    void setVideoState(eVideoState state) { m_videoState = state; }
    bool isHandup() const { return m_handup; }
    void setHandup(bool handup) { m_handup = handup; }
    bool isOnline() const { return m_online; }
    void setOnline(bool online) { m_online = online; }
    // A reference: the trace line of a state change reads it on every change.
    const std::string &nickName() const { return m_nickName; }
    void setNickName(const std::string &name) { m_nickName = name; }
    std::string ip() const { return m_ip; }
    void setIp(const std::string &ip) { m_ip = ip; }
    int protocoltype() const { return m_protocolType; }
    void setProtocoltype(int v) { m_protocolType = v; }
    int bandwidth() const { return m_bandwidth; }
    void setBandWidth(int v) { m_bandwidth = v; }
    int usertype() const { return m_userType; }
    void setUsertype(int v) { m_userType = v; }
    int suid() const { return m_suid; }
    void setSuid(int v) { m_suid = v; }
    int specialType() const { return m_specialType; }
    void setSpecialType(int v) { m_specialType = v; }
    int Devicetype() const { return m_deviceType; }
    void setDevicetype(int v) { m_deviceType = v; }
    eVideoDev videoDev() const;
    void setVideoDev(eVideoDev dev) { m_videoDev = dev; }
    int sortValue() const { return m_sortValue; }
    void setSortValue(int v) { m_sortValue = v; }
    std::string domain() const { return m_domain; }
    void setDomain(const std::string &d) { m_domain = d; }
    int groupType() const { return m_groupType; }
    void setGroupType(int v) { m_groupType = v; }
    bool isChecked() const { return m_checked; }
    void setChecked(bool v) { m_checked = v; }
    int fromType() const { return m_fromType; }
    void setFromtype(int v) { m_fromType = v; }
    eTermType termType() const { return m_termType; }
    void setTermType(eTermType v) { m_termType = v; }
    bool isApplyToGuest() const { return m_applyToGuest; }
    void setApplyToGuest(bool v) { m_applyToGuest = v; }
    // Whether others may steer the terminal's camera (2 allows it; 1, no
    // control, until the terminal says otherwise).
    int videoPower() const { return m_videoPower; }
    void setVideoPower(int v) { m_videoPower = v; }
    // The chair granted the terminal's user the co-host role.
    bool isCoHost() const { return m_coHost; }
    void setCoHost(bool v) { m_coHost = v; }

    // Read in place from a stored state; a temporary's list is handed out
    // as a copy, so that a loop over termState(id).videos() stays valid.
    const Devices &videos() const & { return m_videos; }
    Devices videos() const && { return m_videos; }
    Devices audio() const { return m_audios; }
    // Replaces the video list, sorted by priority, with a primary source.
    void setVideos(const Devices &videos);
    // Becomes what its copy would be (see the copy constructor), in place.
    void normalise();
    void setAudios(const Devices &audios) { m_audios = audios; }
    // Both source lists emptied (setVideos({}) and setAudios({})), their
    // room kept.
    void clearSources()
    {
        m_videos.clear();
        m_audios.clear();
    }

    bool isMute() const { return m_audioState == Mute; }
    int videoState(int srcId) const;
    int audioState(int srcId) const;
    void setVideoState(int srcId, int state);
    void setAudioState(int srcId, int state);
    void setVideoDev(int srcId, eVideoDev dev);
    int getVideoStatus(int srcId) const;
    int selectPrimryVideoId() const;
    void setVideoPrimry(int srcId, int pri);
    std::list<int> videoSrcIds() const;
    std::list<int> audioSrcIds() const;
    int updateVideosStates(int state, const std::list<int> &ids);
    int updateAudiosStates(int state, const std::list<int> &ids);
    std::string termSrcNickName(int srcId) const;

    // The text form a logged state is written in: one piece, no line end,
    // "[_terId:7,suid:50007,videostate:Open,videosize:1,audioState:Mute,
    // name:Ada,handup:0,applyToGuest:0,online:1,specialType:0,domain:d,
    // groupType:0,fromType:0,termType:PC]" (operator<< writes the same).
    std::string logText() const;

    // The short text form (ids, flags and counts).
    std::string toString() const;

    // What toString writes (ids, flags and counts; names stay out), as plain
    // values: a trace line may copy it as it is and format it on the log's
    // writer thread, to the same text (RRazUvodaItemStateTrace.h). The
    // library's own lines write a state in its text form (logText).
    struct TraceView
    {
        uint32_t terId;
        int suid;
        bool online;
        int special;
        int group;
        bool handup;
        int audio;
        int video;
        std::size_t videos;
    };
    TraceView traceView() const;

private:
    uint32_t m_terId = 0;
    eVideoState m_videoState = Closed;
    eAudioState m_audioState = UnMute;
    Devices m_videos;
    Devices m_audios;
    bool m_handup = false;
    bool m_online = false;
    std::string m_nickName;
    std::string m_ip;
    int m_protocolType = 0;
    int m_bandwidth = 0;
    int m_userType = 0;
    int m_suid = 0;
    int m_specialType = 0;
    int m_deviceType = 0;
    eVideoDev m_videoDev = VideoDev_Present;
    int m_sortValue = 0;
    std::string m_domain;
    int m_groupType = 0;
    bool m_checked = false;
    int m_fromType = 0;
    eTermType m_termType = TermType_Unknow;
    bool m_applyToGuest = false;
    int m_videoPower = 1;
    bool m_coHost = false;
};

RTCSHARED_EXPORT std::ostream &operator<<(std::ostream &out, const RRazUvodaItemState &state);

} // namespace Zq
