// libFuzzer target over the REST transport's reply reader: the bytes as a
// connection delivers them, cut into pieces at the positions the first bytes
// choose, with small bounds so that every limit is reached. The outcome must
// not depend on the cuts.

#include "restclient/operations/RHttpReplyParser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

struct Outcome
{
    RHttpReplyParser::State state;
    RHttpReplyParser::Error error;
    int status;
    QByteArray body;
};

Outcome parse(const std::uint8_t *data, std::size_t size, std::size_t cut)
{
    RHttpReplyParser::Limits limits;
    limits.maxHeadBytes = 4096;
    limits.maxBodyBytes = 64 * 1024;
    RHttpReplyParser parser(limits);
    const char *bytes = reinterpret_cast<const char *>(data);
    std::size_t at = 0;
    while (at < size && parser.state() != RHttpReplyParser::State::Done &&
           parser.state() != RHttpReplyParser::State::Failed) {
        const std::size_t piece = cut == 0 ? size - at : std::min(cut, size - at);
        const std::size_t used = parser.feed(bytes + at, piece);
        if (used > piece)
            std::abort();
        if (used < piece)
            break;
        at += piece;
    }
    parser.endOfStream();
    return {parser.state(), parser.error(), parser.status(), parser.body()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::size_t cut = std::size_t(data[0] % 17) + 1;
    const Outcome whole = parse(data + 1, size - 1, 0);
    const Outcome pieces = parse(data + 1, size - 1, cut);
    if (whole.state != pieces.state || whole.error != pieces.error ||
        whole.status != pieces.status || whole.body != pieces.body)
        std::abort(); // the reply read depends on how the bytes arrived
    return 0;
}
