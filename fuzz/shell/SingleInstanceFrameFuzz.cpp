// libFuzzer target over the frames a second start sends to the primary over
// its local socket (any local process of the user may write there): the bytes
// as they arrive, frames taken off the front until none is complete.

#include "app/shell/ZQSingleApp.h"

#include <QByteArray>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray buffer(reinterpret_cast<const char *>(data), int(size));
    for (;;) {
        const int before = buffer.size();
        QStringList arguments;
        bool bad = false;
        if (!ZQSingleApp::decodeArguments(buffer, &arguments, &bad))
            break;
        if (buffer.size() >= before)
            std::abort(); // a complete frame must be taken off
        // A frame made of what came out reads back the same.
        QByteArray again = ZQSingleApp::encodeArguments(arguments);
        QStringList back;
        if (!ZQSingleApp::decodeArguments(again, &back, &bad) || back != arguments)
            std::abort();
    }
    return 0;
}
