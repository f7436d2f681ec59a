#pragma once

// The trace form of a terminal's state: RRazUvodaItemState::TraceView is
// copied into a trace line as it is and written as toString writes it.

#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaItemState.h"

#include <fmt/format.h>

#include <charconv>
#include <cstring>
#include <type_traits>

namespace Zq {

static_assert(std::is_trivially_copyable_v<RRazUvodaItemState::TraceView>,
              "a trace line copies the view as it is");

template <> struct RTraceByValue<RRazUvodaItemState::TraceView> : std::true_type
{
};

// "{terId:7,suid:50007,online:1,special:0,group:0,handup:0,audio:2,video:2,videos:1}",
// as RRazUvodaItemState::toString; the trace log's writer thread puts it
// straight into a line, and the formatter below writes it through the same
// function.
template <> struct RTraceWriter<RRazUvodaItemState::TraceView> : std::true_type
{
    using View = RRazUvodaItemState::TraceView;

    // The names, the braces and every number at its widest.
    static constexpr std::size_t kMaxSize =
        sizeof "{terId:,suid:,online:,special:,group:,handup:,audio:,video:,videos:}" - 1 +
        rtraceDecimalRoom<decltype(View::terId)>() + rtraceDecimalRoom<decltype(View::suid)>() + 1 +
        rtraceDecimalRoom<decltype(View::special)>() + rtraceDecimalRoom<decltype(View::group)>() +
        1 + rtraceDecimalRoom<decltype(View::audio)>() +
        rtraceDecimalRoom<decltype(View::video)>() + rtraceDecimalRoom<decltype(View::videos)>();

    static char *write(char *p, const View &v) noexcept
    {
        // The names' sizes are known here, so their copies are inlined.
        const auto name = [&p](const auto &text) {
            std::memcpy(p, text, sizeof text - 1);
            p += sizeof text - 1;
        };
        const auto number = [&p](auto value) {
            p = std::to_chars(p, p + rtraceDecimalRoom<decltype(value)>(), value).ptr;
        };
        name("{terId:");
        number(v.terId);
        name(",suid:");
        number(v.suid);
        name(",online:");
        *p++ = v.online ? '1' : '0';
        name(",special:");
        number(v.special);
        name(",group:");
        number(v.group);
        name(",handup:");
        *p++ = v.handup ? '1' : '0';
        name(",audio:");
        number(v.audio);
        name(",video:");
        number(v.video);
        name(",videos:");
        number(v.videos);
        *p++ = '}';
        return p;
    }
};

} // namespace Zq

// Takes no format options.
template <> struct fmt::formatter<Zq::RRazUvodaItemState::TraceView>
{
    constexpr auto parse(format_parse_context &ctx) { return ctx.begin(); }

    template <typename Context>
    auto format(const Zq::RRazUvodaItemState::TraceView &v, Context &ctx) const
    {
        using Writer = Zq::RTraceWriter<Zq::RRazUvodaItemState::TraceView>;
        // Written into a local buffer and handed on in one piece.
        char buf[Writer::kMaxSize];
        const char *const end = Writer::write(buf, v);
        return fmt::formatter<fmt::string_view>().format(
            fmt::string_view(buf, std::size_t(end - buf)), ctx);
    }
};
