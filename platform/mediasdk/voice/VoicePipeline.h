#pragma once

// The voice of a meeting, one stage a class, in the order the sound goes:
//
//   1. VoiceCapture       the microphone (AudioCapture): 10 ms blocks, 48 kHz mono
//   2. VoiceProcessor     noise suppression as the denoise switch says, echo
//                         cancellation against what the speakers play, the
//                         block's speech level (speexdsp's preprocessor and
//                         echo canceller)
//   3. VoiceEncoder       two blocks make one 20 ms Opus frame
//   4. VoiceTransport     numbers and times each frame with its speech level
//                         (a VoicePacket) and hands it to the network: the
//                         media SDK's hand-over to the call server's client,
//                         which frames it as an audio record (MediaWire.h)
//      ... the call server relays it to the meeting's other terminals ...
//      VoiceTransport     takes the packets that came for this terminal to the
//                         stream of their sender
//   5. VoiceJitterBuffer  one per sender: late, lost and reordered packets,
//                         a delay that follows the network's (speexdsp's
//                         jitter buffer)
//   6. VoiceDecoder       Opus back to 20 ms of samples, and Opus's
//                         concealment where a packet is missing
//   7. VoiceMixer         every sender's stream (VoiceStream: its jitter
//                         buffer and decoder) and the shared media's sound,
//                         summed into one 20 ms frame
//   8. VoiceOutput        the speakers (AudioPlayout) at the chosen volume;
//                         what they play goes back to the VoiceProcessor as
//                         the echo's reference
//
// VoicePipeline joins the stages for one terminal; the media SDK stand-in
// holds one (EmvarinVoice.cpp), the benchmark and the tests build their own.
// Threads: the capture stream's sound thread only times the microphone's
// blocks and puts them in a ring without a lock (VoiceBlockRing); the
// pipeline's own send thread takes them from there through processing,
// coding and the transport, and hands the packets to the network at the
// frame rate (VoicePacer) whatever the microphone's bursts; the receive
// side's packets come on the network client's thread and the mixer and
// output run on the playout stream's sound thread. Each stage says what it
// shares and under which lock; no lock of the sound threads is one the
// network's thread takes.

#include "platform/corelib/RThreadChecker.h"
#include "platform/mediasdk/voice/VoiceBlockRing.h"
#include "platform/mediasdk/voice/VoiceCapture.h"
#include "platform/mediasdk/voice/VoiceEncoder.h"
#include "platform/mediasdk/voice/VoiceFormat.h"
#include "platform/mediasdk/voice/VoiceMixer.h"
#include "platform/mediasdk/voice/VoiceOutput.h"
#include "platform/mediasdk/voice/VoicePacer.h"
#include "platform/mediasdk/voice/VoicePacket.h"
#include "platform/mediasdk/voice/VoiceProcessor.h"
#include "platform/mediasdk/voice/VoiceTransport.h"

#include "emvarin_export.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace emvarin::voice {

class EMVARIN_EXPORT VoicePipeline
{
public:
    struct Options
    {
        // Where the numbered packets go (the network); called on the sound
        // thread of whatever produced them.
        VoiceTransport::Send send;
        // The jitter buffers' settings (the same in every pipeline of a
        // benchmark's comparison).
        VoiceJitterBuffer::Settings jitter;
        int bitrate = VoiceEncoder::kDefaultBitrate;
    };

    explicit VoicePipeline(Options options);
    ~VoicePipeline();
    VoicePipeline(const VoicePipeline &) = delete;
    VoicePipeline &operator=(const VoicePipeline &) = delete;

    // ---- send ----
    // Opens the microphone (empty: the system default); false when it does
    // not open. Sending starts at once unless setSending(false) said so.
    bool openCapture(const std::string &device);
    void closeCapture();
    bool captureOpen() const;
    // The device the microphone was opened on ("" the system default).
    std::string captureDevice() const { return m_capture.device(); }
    // Mute: while false nothing more goes out, from the block under way on
    // (it never waits for the send thread or the network). Unmuted, the
    // microphone's sound from then on goes: what its stream hands over from
    // before (a device's buffer) does not.
    void setSending(bool on);
    bool sending() const;
    // One 10 ms block as if the microphone had given it (the tests' and the
    // benchmark's own sound, while no microphone is open): it goes the
    // microphone's way, through the ring to the send thread. takenUs 0
    // means now. False when the ring was full (the block is dropped).
    bool captureBlock(const int16_t *block, uint64_t takenUs = 0);
    // Until every block handed in so far has been through the send stages
    // (its packet handed to the pacer); the tests' and the benchmark's.
    void flushCapture();
    // One 10 ms block of the shared media's sound (the application's, while
    // this terminal shares with sound): coded and sent as the terminal's
    // second source, unprocessed and whatever the mute; frames of digital
    // silence are not sent.
    void captureShareSound(const int16_t *block, uint64_t takenUs = 0);
    VoiceProcessor &processor() { return m_processor; }
    VoiceTransport &transport() { return m_transport; }
    // The microphone's latency as the sound server reports it (0: closed).
    uint64_t captureLatencyUs() const { return m_capture.latencyUs(); }
    // Blocks the ring had no room for, packets the pacer dropped.
    int64_t blocksDropped() const { return m_ring.dropped(); }

    // ---- receive ----
    // A packet from the network for this terminal.
    void receive(const VoicePacket &packet);
    // Which senders are played (false: their packets are dropped).
    void setAccepts(std::function<bool(int32_t termid, int source)> accepts);
    // A sender gone: its streams go.
    void forget(int32_t termid);
    // Opens the speakers (empty: the system default).
    bool openOutput(const std::string &device, int volumePercent);
    void closeOutput();
    bool outputOpen() const;
    std::string outputDevice() const { return m_output.device(); }
    void setVolume(int percent);
    // The next 20 ms of what the speakers would play, mixed on the caller's
    // thread (the benchmark's and the tests' own playout clock).
    void playFrame(int16_t *frame);
    VoiceMixer &mixer() { return m_mixer; }
    VoiceOutput &output() { return m_output; }

private:
    struct Assembly;
    // The sound thread's: a block of the microphone into the ring.
    void fromMicrophone(const int16_t *block, uint64_t takenUs);
    // The send thread.
    void sendLoop();
    void onBlock(const int16_t *block, uint64_t takenUs);
    void wake();

    VoiceProcessor m_processor;
    VoiceTransport m_transport;
    VoiceMixer m_mixer;
    VoiceOutput m_output;
    VoiceBlockRing m_ring;
    VoiceCapture m_capture;
    // The send thread's own: the voice's frame under way with its encoder,
    // and the packets waiting for their time.
    Zq::RThreadChecker m_sendThread;
    const std::unique_ptr<Assembly> m_assembly ZQ_PT_GUARDED_BY(m_sendThread);
    VoicePacer m_pacer ZQ_GUARDED_BY(m_sendThread);
    // The shared sound's frame under way (the share thread's, under its
    // lock).
    const std::unique_ptr<Assembly> m_shareAssembly;
    // Blocks the microphone took before this (steady clock) were heard
    // while muted or before the stream opened: they are not sent.
    std::atomic<uint64_t> m_sendFromUs{0};
    // The send thread starts its frame and its waiting packets afresh.
    std::atomic<bool> m_restart{false};
    // Blocks through the send stages, for flushCapture.
    std::atomic<uint64_t> m_handedIn{0};
    std::atomic<uint64_t> m_done{0};
    std::atomic<bool> m_stop{false};
    // Posted by the sound thread for each block (lock-free), waited on by
    // the send thread with the pacer's next time as its limit.
    struct Wake;
    const std::unique_ptr<Wake> m_wake;
    std::thread m_sender;
};

} // namespace emvarin::voice
