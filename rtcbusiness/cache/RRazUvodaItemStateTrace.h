#pragma once

// The trace form of a terminal's state: RRazUvodaItemState::TraceView is
// copied into a trace line as it is and written as toString writes it.

#include "platform/corelib/RLog.h"
#include "rtcbusiness/cache/RRazUvodaItemState.h"

#include <fmt/format.h>

#include <type_traits>

namespace Zq {

static_assert(std::is_trivially_copyable_v<RRazUvodaItemState::TraceView>,
              "a trace line copies the view as it is");

template <> struct RTraceByValue<RRazUvodaItemState::TraceView> : std::true_type
{
};

} // namespace Zq

// "{terId:7,suid:50007,online:1,special:0,group:0,handup:0,audio:2,video:2,videos:1}",
// as RRazUvodaItemState::toString. Takes no format options.
template <> struct fmt::formatter<Zq::RRazUvodaItemState::TraceView>
{
    constexpr auto parse(format_parse_context &ctx) { return ctx.begin(); }

    template <typename Context>
    auto format(const Zq::RRazUvodaItemState::TraceView &v, Context &ctx) const
    {
        auto out = ctx.out();
        const auto put = [&out](const char *name, auto value) {
            for (; *name; ++name)
                *out++ = *name;
            const fmt::format_int digits(value);
            for (const char *c = digits.data(), *end = c + digits.size(); c != end; ++c)
                *out++ = *c;
        };
        put("{terId:", v.terId);
        put(",suid:", v.suid);
        put(",online:", int(v.online));
        put(",special:", v.special);
        put(",group:", v.group);
        put(",handup:", int(v.handup));
        put(",audio:", v.audio);
        put(",video:", v.video);
        put(",videos:", v.videos);
        *out++ = '}';
        return out;
    }
};
