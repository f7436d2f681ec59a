#pragma once

#include "fostrel_export.h"
#include "platform/callserver/client/MediaWire.h"
#include "platform/corelib/RMutex.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace IFOSTREL {

// A picture a terminal sends or received, its planes whole.
struct VideoFrame
{
    int kind = 1; // 1 camera, 0 shared screen
    int srcid = 0;
    int width = 0;
    int height = 0;
    const uint8_t *y = nullptr;
    const uint8_t *u = nullptr;
    const uint8_t *v = nullptr;
    // The sender's terminal, on a received picture.
    int32_t termid = 0;
    uint64_t takenUs = 0;
};
using FrameReceiver = std::function<void(const VideoFrame &)>;

// One packet of sound a terminal sends or received (MediaWire.h's audio
// packet): one Opus frame of 20 ms with its number, time and speech level.
struct AudioPacket
{
    // The sender's terminal, on a received packet.
    int32_t termid = 0;
    // 0 the voice, 1 the shared media's sound.
    int source = 0;
    int level = 0;
    uint32_t sequence = 0;
    uint32_t timestamp = 0;
    uint64_t takenUs = 0;
    // The Opus packet, valid during the call only.
    const uint8_t *payload = nullptr;
    size_t length = 0;
};
using AudioReceiver = std::function<void(const AudioPacket &)>;
// The meeting's active speakers as the server reports them: terminals and
// their levels, the loudest first (empty: no one speaks).
using SpeakersReceiver = std::function<void(const std::vector<std::pair<int32_t, int>> &)>;

// The pictures of one client of the call server: the latest picture of each
// own source waiting to go out (an older one not yet written is replaced:
// a slow connection loses pictures, not time), and where received ones go.
// Offered from any thread; taken and received on the client's event thread.
class FOSTREL_EXPORT NetworkFostrelMedia
{
public:
    explicit NetworkFostrelMedia(std::function<void()> wake);
    ~NetworkFostrelMedia();

    // Pictures come from and go to the process's media SDK unless the
    // terminal brings its own (a receiver given: then only what
    // offer() is handed goes out). Set before the join.
    void setOwnMedia(FrameReceiver receiver);
    // The same for sound: with its own, the sound received and the speaker
    // reports go to these (either may be empty: dropped), and only what
    // offerAudio() is handed goes out. Set before the join.
    void setOwnAudio(AudioReceiver receiver, SpeakersReceiver speakers);
    // While joined: the SDK's camera pictures are handed here.
    void setJoined(bool joined);
    // Copies the picture to go out; false for one that cannot be carried.
    // A shared screen larger than the wire's largest picture is scaled down
    // to fit it.
    // A camera picture of a source no one subscribed to is not sent (true).
    bool offer(const VideoFrame &frame);
    // The camera sources someone subscribed to, as the server told; none
    // until it tells, and none again once the connection closes.
    void setWanted(const std::vector<int> &srcids);
    // Copies a packet of sound to go out; false for one that cannot be
    // carried or while not joined. Sound waits in order, at most
    // kMaxAudioQueued packets (the oldest goes first: a connection that
    // stalls loses sound, not time).
    bool offerAudio(const AudioPacket &packet);
    static constexpr size_t kMaxAudioQueued = 25;
    // The bodies to write now, their length words not included: the sound
    // first, then the pictures.
    std::vector<std::string> takeOutgoing();
    // The sound waiting, in order, swapped into the first entries of `out`
    // (grown when it holds fewer); returns how many. The strings given in
    // exchange take the next packets: once as many as the queue holds have
    // gone round, a steady stream of sound allocates nothing.
    size_t takeOutgoingAudio(std::vector<std::string> &out);
    // The pictures waiting (after the sound of takeOutgoingAudio()).
    std::vector<std::string> takeOutgoingPictures();
    // The speakers a "speakers" record of the server named.
    void onSpeakers(const std::vector<std::pair<int32_t, int>> &speakers);
    // A body the server sent.
    void onFrame(const uint8_t *body, size_t length);
    // A terminal of the meeting left: the media SDK forgets its sound
    // (not with sound of its own: the terminal's owner keeps its own).
    void onTermLeft(int32_t termid);
    int droppedOutgoing() const;
    int received() const;
    int audioReceived() const;
    int audioDropped() const;

private:
    void onAudio(const uint8_t *body, size_t length);

    // Shared with the sender the media SDK holds, which may outlive this.
    struct Outbox;
    const std::shared_ptr<Outbox> outbox_;
};

} // namespace IFOSTREL
