#pragma once

#include <cstddef>
#include <cstdint>

namespace kaprell {

// The SM4 block cipher of GB/T 32907-2016: 128-bit blocks and keys, 32 rounds.
class ZQSm4
{
public:
    static constexpr size_t kBlock = 16;
    // Expands the 16-byte key into the 32 round keys.
    explicit ZQSm4(const uint8_t key[kBlock]);
    ~ZQSm4();
    ZQSm4(const ZQSm4 &) = delete;
    ZQSm4 &operator=(const ZQSm4 &) = delete;

    void encryptBlock(const uint8_t in[kBlock], uint8_t out[kBlock]) const;
    void decryptBlock(const uint8_t in[kBlock], uint8_t out[kBlock]) const;
    // Each 16-byte block of `blocks` blocks on its own (ECB); in and out may be the same.
    void encryptBlocks(const uint8_t *in, uint8_t *out, size_t blocks) const;
    void decryptBlocks(const uint8_t *in, uint8_t *out, size_t blocks) const;

private:
    uint32_t m_rk[32];
};

} // namespace kaprell
