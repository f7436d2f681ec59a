// libFuzzer target over the secret masker: any text through each of its
// entries. Beyond not crashing, a masked text masked again by the same entry
// stays the same (a second pass that still finds something to mask means the
// first left a secret, or masked what was none), and a secret key's value is
// always the placeholder.

#include "fuzz/support/FuzzScratch.h"

#include "platform/corelib/RSecretMask.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using Masker = std::string (*)(const std::string &);

void checkStable(const char *name, Masker masker, const std::string &text)
{
    const std::string once = masker(text);
    const std::string twice = masker(once);
    if (twice != once) {
        std::fprintf(stderr, "%s: masked twice differs\n  once:  %s\n  twice: %s\n", name,
                     once.c_str(), twice.c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const std::string key = text.substr(0, text.find('='));
    const std::string masked = Zq::RSecretMask::maskValue(key, text);
    if (Zq::RSecretMask::isSecretKey(key) ? masked != Zq::RSecretMask::placeholder()
                                          : masked != text)
        std::abort();
    checkStable("maskJson", &Zq::RSecretMask::maskJson, text);
    checkStable("maskQuery", &Zq::RSecretMask::maskQuery, text);
    checkStable("mask", &Zq::RSecretMask::mask, text);
    checkStable("maskText", &Zq::RSecretMask::maskText, text);
    checkStable("maskUserInfo", &Zq::RSecretMask::maskUserInfo, text);
    return 0;
}
