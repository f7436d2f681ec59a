#pragma once

// The trace form of a terminal's state: RRazUvodaItemState::TraceView is
// copied into a trace line as it is and written as toString writes it.

#include "platform/corelib/RLog.h"
#include "rtcbusiness/cache/RRazUvodaItemState.h"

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

} // namespace Zq

// "{terId:7,suid:50007,online:1,special:0,group:0,handup:0,audio:2,video:2,videos:1}",
// as RRazUvodaItemState::toString. Takes no format options.
template <> struct fmt::formatter<Zq::RRazUvodaItemState::TraceView>
{
    constexpr auto parse(format_parse_context &ctx) { return ctx.begin(); }

    template <typename Context>
    auto format(const Zq::RRazUvodaItemState::TraceView &v, Context &ctx) const
    {
        // Written into a local buffer and handed on in one piece: the
        // writer thread formats two of these per state change.
        char buf[192];
        char *p = buf;
        char *const end = buf + sizeof buf;
        // The names' sizes are known here, so their copies are inlined. The
        // buffer holds every field of the view at its widest; the check,
        // which keeps room for a number's widest form and the closing
        // brace, keeps any other value from running past it.
        const auto put = [&p, end](const auto &name, auto value) {
            if (std::size_t(end - p) < sizeof name - 1 + 20 + 1)
                return;
            std::memcpy(p, name, sizeof name - 1);
            p = std::to_chars(p + sizeof name - 1, end, value).ptr;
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
        *p++ = '}';
        return fmt::formatter<fmt::string_view>().format(
            fmt::string_view(buf, std::size_t(p - buf)), ctx);
    }
};
