#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fostrel_export.h"

namespace IFOSTREL {

// What the loopback call server does with the meetings of one machine: read
// from the JSON file named by QUENLOR_LOOPBACK_SCENE, an object whose keys
// are conference ids or "*" (every other meeting):
//
//   {"*": {"entry": "admit" | "wait" | "refuse", "waitMs": 300, "recorder": true,
//          "peers": [{"suid": 9001, "name": "Ada", "colour": "#d04040",
//                     "mic": true, "camera": true, "chat": "Hello",
//                     "handUpMs": 5000}]}}
//
// "wait" admits after waitMs in the waiting room. "recorder" (admitted at
// once only) lets the chair record and broadcast the meeting. While the talk runs, each
// peer with "camera": true sends its colour as its camera picture (640x360,
// about 15 a second) to the receive stream the local terminal opens for it,
// through the loopback media SDK; a closed stream, the peer's leaving or the
// talk's end stops it. A colour that is not "#rrggbb" makes the file not
// read. Without the variable (or
// with a file that does not read) every meeting is admitted with no peers,
// as before.
class FOSTREL_EXPORT LoopbackScene
{
public:
    enum class Entry { Admit, WaitThenAdmit, Refuse };

    struct Peer
    {
        std::int64_t suid = 0;
        std::string name;
        // "#rrggbb".
        std::string colour = "#808080";
        bool mic = true;
        bool camera = true;
        // A line this peer says to everyone once it is in the room (none
        // when empty), sent as the terminals' chat message.
        std::string chat;
        // After this many milliseconds in the room the peer raises its hand
        // (0: never; at most a minute).
        int handUpMs = 0;
    };

    // The chat message a peer sends to everyone: the terminals' JSON, keys
    // in their order, compact.
    static std::string groupChatText(std::int64_t suid, const std::string &line);

    struct Meeting
    {
        Entry entry = Entry::Admit;
        int waitMs = 0;
        // The MC names a media processor whose screen the cloud recording
        // and live broadcast take, once the terminal is admitted.
        bool recorder = false;
        std::vector<Peer> peers;
    };

    // The scene of the file QUENLOR_LOOPBACK_SCENE names (empty without it).
    static LoopbackScene fromEnvironment();
    // The scene of a file; false (an empty scene, and why) when the file
    // cannot be read or does not read as a scene.
    static bool fromFile(const std::string &path, LoopbackScene &scene,
                         std::string *error = nullptr);
    // Reads JSON text; false (and an empty scene) when it does not read.
    static bool parse(const std::string &json, LoopbackScene &scene, std::string *error = nullptr);

    // The meeting of a conference id: its own entry, else "*", else a plain
    // admission.
    Meeting meeting(const std::string &confId) const;
    // 0xRRGGBB of "#rrggbb"; false for anything else.
    static bool colourRgb(const std::string &colour, std::uint32_t &rgb);
    bool empty() const { return m_meetings.empty(); }

private:
    std::vector<std::pair<std::string, Meeting>> m_meetings;
};

} // namespace IFOSTREL
