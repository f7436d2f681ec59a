// libFuzzer target over the engine's handlers of the call server's relayed
// records (ZQFostrelEvent and the session jobs it posts): the media
// stand-in's wire reader (NetworkFostrel) reads the input's frames from a
// stand-in call server on 127.0.0.1, as in a meeting, and hands each record
// it reads to the engine's call-server sink, whose jobs then run on the
// engine's work centre (a fake engine: no media, no devices), over the
// terminal table, the conference record and the application's callback.
//
// Input: that of CallRecordsFuzz's client side (fuzz/support/FuzzRecordServer.h):
// the first byte's bit 0 has the server admit the client first, then the
// frames. Every input ends its connection (the sink hears the end), and
// every job it posted runs.

#include "fuzz/support/FuzzRecordServer.h"

#include "platform/callserver/client/IFostrel.h"
#include "platform/callserver/client/NetworkFostrel.h"
#include "platform/webrtckit/tsk_debug.h"
#include "rtcengine/jobs/ZQJobQueue.h"
#include "rtcengine/managers/RudvaneCallback.h"
#include "rtcengine/managers/ZQEngineTypes.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQFostrelEvent.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

// The engine's sink as the call server's client calls it, which also hears
// where the connection ended.
using EndingSink = fuzzsupport::EndingSink<VimoroRtc::ZQFostrelEvent>;

// The application's callback of the engine: its defaults, as a program that
// listens to nothing.
class QuietCallback : public VimoroRtc::RudvaneCallback
{
};

struct Engine
{
    Engine()
    {
        // The jobs' information lines, several a record: warnings only.
        tsk_debug_set_level(DEBUG_LEVEL_WARN);
        config.fake_engine = true;
        wc.Initialize(nullptr, nullptr);
        wc.SetEngStatus(VimoroRtc::GSTATUS_INCONF);
    }
    // The jobs the records posted, run here as the worker runs them.
    void drain()
    {
        VimoroRtc::ZQJobQueue *queue = wc.GetJobQueue();
        for (int guard = 0; queue && queue->Count() > 0; ++guard) {
            if (guard > 1 << 20)
                std::abort(); // jobs that post jobs for ever
            queue->RunOne();
        }
    }
    QuietCallback callback;
    VimoroRtc::ZQEngineContext config;
    VimoroRtc::ShareWorkCenter wc{&callback, &config};
    fuzzsupport::RecordServer server;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Engine *engine = new Engine;
    static EndingSink *sink = new EndingSink(&engine->wc);
    if (size == 0)
        return 0;
    const std::string stream =
        fuzzsupport::streamOf(data, size, R"({"op":"joined","termid":7,"chair":3})");
    sink->reset();
    // A client that joins: the engine waits for the join's answer.
    engine->wc.SetEngStatus(VimoroRtc::GSTATUS_JOINING);
    {
        IFOSTREL::NetworkFostrel::Endpoint endpoint;
        endpoint.port = engine->server.port;
        endpoint.ticket = "fuzz-ticket";
        endpoint.answerTimeoutMs = 5000;
        IFOSTREL::NetworkFostrel client(sink, endpoint);
        std::thread server([&] { engine->server.serve(stream); });
        IFOSTREL::joinconf_context ctx;
        ctx.termUName = "fuzz";
        client.ReqJoinConf(7, ctx);
        if (!sink->waitForEnd())
            std::abort();
        server.join();
    }
    engine->drain();
    return 0;
}
