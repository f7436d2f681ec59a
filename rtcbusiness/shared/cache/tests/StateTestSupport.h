/*
 * Builds source records and flattens a whole terminal state into labelled lines of text, so that
 * tests can set up sources in one expression and compare two states with a single equality check.
 * A mismatch then prints both lists, each value under its own label.
 */
#pragma once

#include "rtcbusiness/shared/cache/RRazUvodaItemState.h"

#include <string>
#include <vector>

namespace Zq::RRtcTest {

// A video source of the given id, priority, state and name.
inline slothjson::RDevice_t video(int id, int pri, int state,
                                  const std::string &name = std::string())
{
    // Fields not written here, such as the subtype and the preset position, keep their defaults.
    slothjson::RDevice_t d;
    d.type = 1;
    d.options.id = id;
    d.options.pri = pri;
    d.options.state = state;
    d.options.name = name;
    return d;
}

// Every member as its reader shows it, for comparing two states whole.
inline std::vector<std::string> membersOf(const RRazUvodaItemState &s)
{
    std::vector<std::string> out = {
        "terId " + std::to_string(s.terId()),
        "videoState " + std::to_string(s.videoState()),
        "audioState " + std::to_string(s.audioState()),
        "handup " + std::to_string(s.isHandup()),
        "online " + std::to_string(s.isOnline()),
        "nickName " + s.nickName(),
        "ip " + s.ip(),
        "protocol " + std::to_string(s.protocoltype()),
        "bandwidth " + std::to_string(s.bandwidth()),
        "usertype " + std::to_string(s.usertype()),
        "suid " + std::to_string(s.suid()),
        "special " + std::to_string(s.specialType()),
        "device " + std::to_string(s.Devicetype()),
        "videoDev " + std::to_string(s.videoDev()),
        "sort " + std::to_string(s.sortValue()),
        "domain " + s.domain(),
        "group " + std::to_string(s.groupType()),
        "checked " + std::to_string(s.isChecked()),
        "from " + std::to_string(s.fromType()),
        "termType " + std::to_string(s.termType()),
        "guest " + std::to_string(s.isApplyToGuest()),
        "videoPower " + std::to_string(s.videoPower()),
        "coHost " + std::to_string(s.isCoHost()),
    };
    const RRazUvodaItemState::Devices videos = s.videos();
    const RRazUvodaItemState::Devices audios = s.audio();
    for (const auto *list : {&videos, &audios}) {
        for (const auto &d : *list) {
            std::string json;
            slothjson::dump_to_string(d, json);
            // has_type is added as text of its own, so sources with equal data but different flags
            // compare unequal.
            out.push_back("source " + json + " has_type " + std::to_string(d.has_type));
        }
        // The mark ends each list: one video and no audio gives source, --, --, while one audio
        // and no video gives --, source, --.
        out.push_back("--");
    }
    return out;
}

} // namespace Zq::RRtcTest
