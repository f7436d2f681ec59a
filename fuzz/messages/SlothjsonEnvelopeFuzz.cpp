// Feeds arbitrary text to the envelope loaders. Whatever loads must dump, and
// the dump must load back into an equal record.

#include "messages/RMessageHeader_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessageResult_t.h"
#include "messages/RMessage_t.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

template <class Record> void roundTrip(const std::string &text)
{
    Record record;
    if (!slothjson::load_from_string(text, record))
        return;
    std::string dumped;
    if (!slothjson::dump_to_string(record, dumped))
        std::abort();
    Record again;
    if (!slothjson::load_from_string(dumped, again) || !(again == record))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    roundTrip<slothjson::RMessage_t>(text);
    roundTrip<slothjson::RMessageResponse_t>(text);
    roundTrip<slothjson::RMessageHeader_t>(text);
    roundTrip<slothjson::RMessageResult_t>(text);
    return 0;
}
