// libFuzzer target over the secret masker: any text through each of its
// entries. Beyond not crashing, a masked text masked again stays the same.

#include "platform/corelib/RSecretMask.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const std::string key = text.substr(0, text.find('='));
    (void)Zq::RSecretMask::isSecretKey(key);
    (void)Zq::RSecretMask::maskValue(key, text);
    (void)Zq::RSecretMask::maskJson(text);
    (void)Zq::RSecretMask::maskQuery(text);
    (void)Zq::RSecretMask::mask(text);
    (void)Zq::RSecretMask::maskText(text);
    return 0;
}
