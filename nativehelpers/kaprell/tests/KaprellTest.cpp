// The media crypto library through its exported manager, with OpenSSL as the oracle for every
// output: published known answers for AES-128 (FIPS-197, SP 800-38A), SM4 (GB/T 32907) and
// AES-256-GCM (the GCM paper's cases 13 to 18), then the padding, tamper, short-input and key
// tables and the manager's life cycle.

#include "nativehelpers/kaprell/Kaprell.h"
#include "kaprell_constants.h"
#include "nativehelpers/kaprell/AES256CryptoWrapper.h"
#include "nativehelpers/kaprell/ZQSm4.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <memory>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

namespace {

// Decodes pairs of hex digits, so "2b7e" gives 0x2b, 0x7e. An odd last digit is dropped, as the
// loop needs both i and i + 1 in range, and a pair such as "zz" makes std::stoi throw.
Bytes hex(const std::string &s)
{
    Bytes b;
    for (size_t i = 0; i + 1 < s.size(); i += 2)
        b.push_back(static_cast<unsigned char>(std::stoi(s.substr(i, 2), nullptr, 16)));
    return b;
}

// Writes the high nibble first in lower case, so the text compares directly with the vectors
// below. With n of 0 the pointer is not read, which lets an empty vector through.
std::string toHex(const unsigned char *p, size_t n)
{
    static const char d[] = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        s += d[p[i] >> 4];
        s += d[p[i] & 15];
    }
    return s;
}

std::string toHex(const Bytes &b)
{
    return toHex(b.data(), b.size());
}

// Repeatable test bytes: with seed 7 the constant part is 7 * 17 = 119, so they begin 119, 150,
// 181. The i >> 8 term keeps one 256-byte stretch from repeating the one before.
Bytes pattern(size_t n, unsigned seed = 7)
{
    Bytes b(n);
    for (size_t i = 0; i < n; ++i)
        b[i] = static_cast<unsigned char>((i * 31 + seed * 17 + (i >> 8)) & 0xff);
    return b;
}

// OpenSSL's raw ECB over whole blocks, no padding: the oracle of both ECB ciphers.
Bytes oracleEcb(const EVP_CIPHER *cipher, bool enc, const Bytes &key, const Bytes &in)
{
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        &EVP_CIPHER_CTX_free);
    // OpenSSL may write up to a block more than it was given, hence the spare 16 bytes; the resize
    // at the end cuts to what was written.
    Bytes out(in.size() + 16);
    int n = 0, t = 0;
    EXPECT_EQ(1, EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), nullptr, enc));
    // Without this OpenSSL would add padding of its own. With it the input must be whole blocks,
    // or the final call fails.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    EXPECT_EQ(1, EVP_CipherUpdate(ctx.get(), out.data(), &n, in.data(), int(in.size())));
    EXPECT_EQ(1, EVP_CipherFinal_ex(ctx.get(), out.data() + n, &t));
    out.resize(size_t(n + t));
    return out;
}

// The padded plaintext the ECB ciphers encrypt: whole blocks, then the rest filled with the
// pad length.
Bytes padded(const Bytes &in)
{
    Bytes p = in;
    // Runs from 1 to 16 and is never 0: 20 bytes get twelve bytes of value 12, and 16 bytes get a
    // whole block of 16s, so the last byte always tells how much to strip.
    const size_t pad = 16 - in.size() % 16;
    p.insert(p.end(), pad, static_cast<unsigned char>(pad));
    return p;
}

// Holds ciphertext and tag apart, so a test can compare them one by one or join them in the
// manager's output order.
struct GcmOut
{
    Bytes cipher, tag;
};

GcmOut oracleGcm(const Bytes &key32, const Bytes &iv, const Bytes &aad, const Bytes &in)
{
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        &EVP_CIPHER_CTX_free);
    GcmOut o;
    o.cipher.resize(in.size() + 16);
    o.tag.resize(16);
    int n = 0, t = 0;
    // The cipher is chosen first without key or IV, because the IV length has to be set before the
    // IV itself is given: cases 17 and 18 use 8 and 60 bytes instead of GCM's default of 12.
    EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr);
    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, int(iv.size()), nullptr);
    EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key32.data(), iv.data());
    // A null output pointer tells OpenSSL that these bytes are additional data, authenticated but
    // not encrypted.
    if (!aad.empty())
        EVP_EncryptUpdate(ctx.get(), nullptr, &n, aad.data(), int(aad.size()));
    // The call for the additional data also put its length in n, which must not count as
    // ciphertext.
    n = 0;
    if (!in.empty())
        EVP_EncryptUpdate(ctx.get(), o.cipher.data(), &n, in.data(), int(in.size()));
    EVP_EncryptFinal_ex(ctx.get(), o.cipher.data() + n, &t);
    o.cipher.resize(size_t(n + t));
    // The tag can be fetched only after the final call has finished the computation.
    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, 16, o.tag.data());
    return o;
}

// Gives its manager back at the end of the scope, also when a failed ASSERT returns early from the
// test.
struct Manager
{
    CryptoWrapperManagerInterface *m = CreateCryptoWrapperManager();
    ~Manager() { DestroyCryptoWrapperManager(m); }
    CryptoWrapperManagerInterface *operator->() { return m; }
};

// In these tests algorithm 1 is AES-128, 2 is SM4 and 7 is AES-256-GCM. The IV defaults to empty
// because the two ECB ciphers need none.
CryptoWrapperParam param(int alg, const std::string &key, const std::string &iv = "")
{
    CryptoWrapperParam p;
    p.smeAlg = alg;
    p.smeKey = key;
    p.smeIv = iv;
    return p;
}

// Takes the length from the iterators and not from a terminator, so a binary key with zero bytes
// in it reaches the record whole.
std::string str(const Bytes &b)
{
    return std::string(b.begin(), b.end());
}

// On success out is cut to the reported length; on failure it keeps the whole buffer, the input
// size plus 32 bytes.
struct Outcome
{
    int32_t rc;
    Bytes out;
};

// An empty vector has no data pointer; the library is given a real one with a length of 0.
const unsigned char *data(const Bytes &in)
{
    static const unsigned char none = 0;
    return in.empty() ? &none : in.data();
}

Outcome encrypt(CryptoWrapperManagerInterface *m, const Bytes &in)
{
    // The spare 32 bytes leave room for a pad block or a tag, 16 bytes either way. The 0xEE fill
    // and the -7 below make it visible when the library wrote nothing.
    Bytes out(in.size() + 32, 0xEE);
    const int32_t n = int32_t(in.size());
    int32_t outLen = -7;
    const int32_t rc = m->Encrypt(data(in), &n, out.data(), &outLen);
    if (rc == 0)
        out.resize(size_t(outLen));
    return {rc, out};
}

// lenSeen receives the reported length even when the call fails; the padding table needs this, as
// a bad pad still reports the full 32 bytes.
Outcome decrypt(CryptoWrapperManagerInterface *m, const Bytes &in, int32_t *lenSeen = nullptr)
{
    Bytes out(in.size() + 32, 0xEE);
    const int32_t n = int32_t(in.size());
    int32_t outLen = -7;
    const int32_t rc = m->Decrypt(data(in), &n, out.data(), &outLen);
    if (lenSeen)
        *lenSeen = outLen;
    if (rc == 0)
        out.resize(size_t(outLen));
    return {rc, out};
}

// Sixteen bytes long, so the same key serves AES-128 and SM4.
const Bytes kFipsKey = hex("2b7e151628aed2a6abf7158809cf4f3c");

} // namespace

// ECB treats each block on its own, so vectors made without padding appear unchanged as the start
// of the padded output. That start is checked against the vector, the whole against OpenSSL, and
// decryption must give the plaintext back.
TEST(KaprellAes128, KnownAnswersThroughThePaddedWrapper)
{
    struct Case
    {
        const char *name, *key, *plain, *cipher;
    } cases[] = {
        {"FIPS-197 C.1", "000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff",
         "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {"FIPS-197 B", "2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e0370734",
         "3925841d02dc09fbdc118597196a0b32"},
        {"SP 800-38A F.1.1", "2b7e151628aed2a6abf7158809cf4f3c",
         "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
         "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710",
         "3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"
         "43b1cd7f598ece23881b00e3ed0306887b0c785e27e8ad3f8223207104725dd4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Manager m;
        const CryptoWrapperParam p = param(1, str(hex(c.key)));
        ASSERT_EQ(0, m->Init(&p));
        const Bytes plain = hex(c.plain);
        const Outcome e = encrypt(m.m, plain);
        ASSERT_EQ(0, e.rc);
        // The vectors are whole blocks, so a full pad block follows: 16 bytes in give 32 out, and
        // 64 give 80.
        ASSERT_EQ(plain.size() + 16, e.out.size());
        EXPECT_EQ(c.cipher, toHex(e.out.data(), plain.size()));
        // The whole output, padding block included, is what OpenSSL makes of the padded input.
        EXPECT_EQ(toHex(oracleEcb(EVP_aes_128_ecb(), true, hex(c.key), padded(plain))),
                  toHex(e.out));
        const Outcome d = decrypt(m.m, e.out);
        ASSERT_EQ(0, d.rc);
        EXPECT_EQ(plain, d.out);
    }
}

// Uses the block cipher directly, since the wrapper would add padding. In the standard's example
// the key and the plaintext are the same 16 bytes.
TEST(KaprellSm4, StandardExamplesOneBlockAndAMillionRounds)
{
    const Bytes key = hex("0123456789abcdeffedcba9876543210");
    const kaprell::ZQSm4 sm4(key.data());
    unsigned char block[16];
    sm4.encryptBlock(key.data(), block);
    EXPECT_EQ("681edf34d206965e86b3e94f536e4246", toHex(block, 16));
    unsigned char back[16];
    sm4.decryptBlock(block, back);
    EXPECT_EQ(toHex(key), toHex(back, 16));

    Bytes x = key;
    // Each output is the next input, and x is both source and target, so the loop also shows that
    // a block can be encrypted in place.
    for (int i = 0; i < 1000000; ++i)
        sm4.encryptBlock(x.data(), x.data());
    EXPECT_EQ("595298c7c6fd271f0402f804c33d3f66", toHex(x));
    // The same number of decryptions must lead back to the starting block; one that was not the
    // exact inverse would drift away from it.
    for (int i = 0; i < 1000000; ++i)
        sm4.decryptBlock(x.data(), x.data());
    EXPECT_EQ(key, x);
}

// Goes to the cipher class because these cases bring their own 32-byte key, IV and additional
// data, while the manager's path extends a 16-byte key and adds its data from build constants.
TEST(KaprellGcm, PaperCases13To18OnTheInnerPasses)
{
    const char *k0 = "0000000000000000000000000000000000000000000000000000000000000000";
    const char *k1 = "feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308";
    const std::string p64 = "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a72"
                            "1c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de657ba637b391aafd255";
    // 120 hex digits are 60 bytes, three blocks and 12 bytes more, so cases 16 to 18 end in a
    // partial block.
    const std::string p60 = p64.substr(0, 120);
    const char *aad = "feedfacedeadbeeffeedfacedeadbeefabaddad2";
    struct Case
    {
        int number;
        const char *key, *iv;
        std::string plain;
        const char *aad, *cipher, *tag;
    } cases[] = {
        {13, k0, "000000000000000000000000", "", "", "", "530f8afbc74536b9a963b4f1c4cb738b"},
        {14, k0, "000000000000000000000000", "00000000000000000000000000000000", "",
         "cea7403d4d606b6e074ec5d3baf39d18", "d0d1c8a799996bf0265b98b5d48ab919"},
        {15, k1, "cafebabefacedbaddecaf888", p64, "",
         "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa"
         "8cb08e48590dbb3da7b08b1056828838c5f61e6393ba7a0abcc9f662898015ad",
         "b094dac5d93471bdec1a502270e3cc6c"},
        {16, k1, "cafebabefacedbaddecaf888", p60, aad,
         "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa"
         "8cb08e48590dbb3da7b08b1056828838c5f61e6393ba7a0abcc9f662",
         "76fc6ece0f4e1768cddf8853bb2d551b"},
        {17, k1, "cafebabefacedbad", p60, aad,
         "c3762df1ca787d32ae47c13bf19844cbaf1ae14d0b976afac52ff7d79bba9de0"
         "feb582d33934a4f0954cc2363bc73f7862ac430e64abe499f47c9b1f",
         "3a337dbf46a792c45e454913fe2ea8f2"},
        {18, k1,
         "9313225df88406e555909c5aff5269aa6a7a9538534f7da1e4c303d2a318a728"
         "c3c0c95156809539fcf0e2429a6b525416aedbf5a0de6a57a637b39b",
         p60, aad,
         "5a8def2f0c9e53f1f75d7853659e2a20eeb2b22aafde6419a058ab4f6f746bf4"
         "0fc0c3b780f244452da3ebf1c5d82cdea2418997200ef82e44ae7e3f",
         "a44a8266ee1c8eb0c8b5d4cf5ae9f19a"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("case " + std::to_string(c.number));
        kaprell::AES256CryptoWrapper gcm;
        // This record only sets the object up. The calls below pass their own key, IV and
        // additional data, and the expected values depend on those alone.
        const CryptoWrapperParam p = param(7, std::string(16, 'k'), "iv");
        ASSERT_EQ(0, gcm.InitCrypto(&p));
        const Bytes key = hex(c.key), iv = hex(c.iv), a = hex(c.aad), plain = hex(c.plain);
        Bytes out(plain.size() + 16), tag(16);
        int outLen = -1, tagLen = -1;
        // Case 13 has neither plaintext nor additional data, so data() of an empty vector, which
        // may be null, goes in with a length of 0 and the tag is the whole result.
        ASSERT_EQ(0, gcm.EncryptAES256(key.data(), iv.data(), int(iv.size()), a.data(),
                                       int(a.size()), plain.data(), int(plain.size()), out.data(),
                                       &outLen, tag.data(), &tagLen));
        out.resize(size_t(outLen));
        EXPECT_EQ(c.cipher, toHex(out));
        EXPECT_EQ(c.tag, toHex(tag));
        EXPECT_EQ(16, tagLen);
        // Holding the oracle to the same published answers lets the other tests rely on it for
        // inputs that have none.
        const GcmOut o = oracleGcm(key, iv, a, plain);
        EXPECT_EQ(toHex(o.cipher), toHex(out));
        EXPECT_EQ(toHex(o.tag), toHex(tag));

        // One byte more than needed, so the buffer is not empty in case 13.
        Bytes back(plain.size() + 1);
        int backLen = -1;
        ASSERT_EQ(0, gcm.DecryptAES256(key.data(), iv.data(), int(iv.size()), a.data(),
                                       int(a.size()), out.data(), int(out.size()), back.data(),
                                       &backLen, tag.data(), 16));
        back.resize(size_t(backLen));
        EXPECT_EQ(plain, back);
    }
}

// The record supplies half of the AES-256 key and the build constants supply the other half and
// the additional data. The oracle is fed the same parts, so the two outputs must agree byte for
// byte.
TEST(KaprellGcm, ManagerOutputIsCiphertextThenTagUnderTheBuildConstants)
{
    const Bytes key16 = hex("00112233445566778899aabbccddeeff");
    const unsigned char filler[16] = {KAPRELL_GCM_KEY_FILLER_BYTES};
    const unsigned char aad[16] = {KAPRELL_GCM_AAD_BYTES};
    Bytes key32 = key16;
    // The order matters: the record's 16 bytes come first and the filler after them, 32 in all.
    key32.insert(key32.end(), filler, filler + 16);
    const std::string iv = "0123456789ab";
    for (size_t n : {size_t(0), size_t(1), size_t(16), size_t(1000)}) {
        SCOPED_TRACE(n);
        Manager m;
        // The key's tail must have no effect; if it were used, the output would no longer match
        // the oracle, whose key lacks it.
        const CryptoWrapperParam p = param(7, str(key16) + "ignored tail", iv);
        ASSERT_EQ(0, m->Init(&p));
        const Bytes plain = pattern(n);
        const Outcome e = encrypt(m.m, plain);
        ASSERT_EQ(0, e.rc);
        // GCM does not pad, so the tag is the only growth: 0 bytes in give 16 out, and 1000 give
        // 1016.
        ASSERT_EQ(n + 16, e.out.size());
        const GcmOut o = oracleGcm(key32, Bytes(iv.begin(), iv.end()), Bytes(aad, aad + 16), plain);
        EXPECT_EQ(toHex(o.cipher) + toHex(o.tag), toHex(e.out));
        const Outcome d = decrypt(m.m, e.out);
        ASSERT_EQ(0, d.rc);
        EXPECT_EQ(plain, d.out);
    }
}

TEST(KaprellGcm, TamperShortInputAndEmptyIv)
{
    Manager m;
    const CryptoWrapperParam p = param(7, "0123456789abcdef", "nonce-twelve");
    ASSERT_EQ(0, m->Init(&p));
    const Bytes plain = pattern(40);
    const Outcome e = encrypt(m.m, plain);
    ASSERT_EQ(0, e.rc);
    // Any changed byte, in the ciphertext or in the tag, fails the check; no plaintext that
    // did not verify is left in the output.
    for (size_t at : {size_t(0), size_t(39), size_t(40), size_t(55)}) {
        SCOPED_TRACE(at);
        Bytes bad = e.out;
        // With 40 bytes of plaintext the ciphertext lies at 0 to 39 and the tag at 40 to 55, so
        // the four positions are the first and last byte of each. Flipping one bit is enough.
        bad[at] ^= 1;
        Bytes out(bad.size(), 0xEE);
        const int32_t n = int32_t(bad.size());
        int32_t outLen = -7;
        testing::internal::CaptureStdout();
        EXPECT_EQ(-2, m->Decrypt(bad.data(), &n, out.data(), &outLen));
        EXPECT_NE(std::string::npos,
                  testing::internal::GetCapturedStdout().find("Decrypt check failed"));
        EXPECT_EQ(0, outLen);
        // The buffer began as 0xEE, so zeros show that the library overwrote the plaintext area
        // and did not merely leave it alone.
        EXPECT_EQ(Bytes(40, 0), Bytes(out.begin(), out.begin() + 40));
    }
    // Shorter than the tag: refused before any work.
    for (int32_t n : {0, 1, 15}) {
        SCOPED_TRACE(n);
        // The buffer holds 16 real bytes whatever n says, so the stated length alone brings the
        // refusal.
        const Bytes in(16, 1);
        Bytes out(16, 0xEE);
        int32_t outLen = -7;
        EXPECT_EQ(-100, m->Decrypt(in.data(), &n, out.data(), &outLen));
    }
    // The untouched message still decrypts, so the failures above have not spoiled the manager.
    EXPECT_EQ(0, decrypt(m.m, Bytes(e.out.begin(), e.out.end())).rc);

    Manager noIv;
    const CryptoWrapperParam q = param(7, "0123456789abcdef", "");
    // Init accepts the empty IV; the fault shows only when Encrypt or Decrypt tries to set the IV
    // length, and then as -1.
    ASSERT_EQ(0, noIv->Init(&q));
    testing::internal::CaptureStdout();
    EXPECT_EQ(-1, encrypt(noIv.m, plain).rc);
    EXPECT_EQ(-1, decrypt(noIv.m, e.out).rc);
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, said.find("Encrypt Set iv length failed!"));
    EXPECT_NE(std::string::npos, said.find("Decrypt Set iv length failed!"));
}

TEST(KaprellEcb, PaddingTableForBothCiphersAgainstOpenSsl)
{
    struct Alg
    {
        int number;
        const EVP_CIPHER *oracle;
    } algs[] = {{1, EVP_aes_128_ecb()}, {2, EVP_sm4_ecb()}};
    for (const Alg &a : algs) {
        ASSERT_NE(nullptr, a.oracle);
        for (size_t n : {0, 1, 15, 16, 17, 31, 32, 100, 4096}) {
            SCOPED_TRACE("alg " + std::to_string(a.number) + " n " + std::to_string(n));
            Manager m;
            const CryptoWrapperParam p = param(a.number, str(kFipsKey));
            ASSERT_EQ(0, m->Init(&p));
            const Bytes plain = pattern(n, unsigned(a.number));
            const Outcome e = encrypt(m.m, plain);
            ASSERT_EQ(0, e.rc);
            // The division drops a partial block and one block is added back: 15 gives 16, while
            // 16 and 17 both give 32.
            EXPECT_EQ(n / 16 * 16 + 16, e.out.size());
            EXPECT_EQ(toHex(oracleEcb(a.oracle, true, kFipsKey, padded(plain))), toHex(e.out));
            const Outcome d = decrypt(m.m, e.out);
            ASSERT_EQ(0, d.rc);
            EXPECT_EQ(plain, d.out);
        }
    }
}

// AES-128 answers each fault in this test with -1, while SM4 tells them apart: -101 too short,
// -102 not whole blocks, -103 a pad length outside 1 to 16, -104 pad bytes that differ.
TEST(KaprellEcb, TamperedPaddingAndShortInputTable)
{
    // Last plaintext blocks made with OpenSSL, each with the padding fault named.
    auto lastBlock = [](unsigned char last, unsigned char fill) {
        // The last byte states the pad length and fill goes into the 15 before it, so the two can
        // be made to disagree.
        Bytes b(16, fill);
        b[15] = last;
        return b;
    };
    struct Case
    {
        const char *name;
        Bytes plainBlock;
        int aes, sm4;
    } cases[] = {
        {"pad byte 17", lastBlock(17, 17), -1, -103},
        {"pad byte 0", lastBlock(0, 0), -1, -103},
        {"pad bytes differ",
         [] {
             // A pad of 4 covers bytes 12 to 15. Byte 13 holds 5, so the length is valid and only
             // the comparison of the pad bytes can find the fault.
             Bytes b(16, 4);
             b[13] = 5;
             return b;
         }(),
         -1, -104},
        {"pad 16 whole block", lastBlock(16, 16), 0, 0},
        {"pad 1", lastBlock(1, 9), 0, 0},
    };
    struct Alg
    {
        int number;
        const EVP_CIPHER *oracle;
    } algs[] = {{1, EVP_aes_128_ecb()}, {2, EVP_sm4_ecb()}};
    for (const Alg &a : algs) {
        Manager m;
        const CryptoWrapperParam p = param(a.number, str(kFipsKey));
        // One set-up serves all the cases, so a failed decryption must not disturb the next one.
        ASSERT_EQ(0, m->Init(&p));
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + " alg " + std::to_string(a.number));
            // An ordinary block goes in front, so plaintext remains even when the last block is
            // all padding.
            Bytes plain = pattern(16);
            plain.insert(plain.end(), c.plainBlock.begin(), c.plainBlock.end());
            const Bytes cipher = oracleEcb(a.oracle, true, kFipsKey, plain);
            int32_t seen = -7;
            const Outcome d = decrypt(m.m, cipher, &seen);
            const int want = a.number == 1 ? c.aes : c.sm4;
            EXPECT_EQ(want, d.rc);
            if (want == 0) {
                // A pad of 16 leaves 32 - 16 = 16 bytes and a pad of 1 leaves 31. In the latter
                // the 9s before the last byte are data and must not be judged as padding.
                EXPECT_EQ(size_t(32 - c.plainBlock[15]), d.out.size());
            } else {
                // The decrypted bytes are left with the whole length.
                EXPECT_EQ(32, seen);
            }
        }
        // Short and ragged inputs.
        for (size_t n : {size_t(0), size_t(15), size_t(20), size_t(33)}) {
            SCOPED_TRACE("length " + std::to_string(n));
            // The minimum of 16 is tested before the block multiple: for SM4, 15 gives -101, while
            // 20 and 33 give -102. Zero counts as short too, because even empty plaintext encrypts
            // to one block.
            const int want = n < 16 ? (a.number == 1 ? -1 : -101) : (a.number == 1 ? -1 : -102);
            EXPECT_EQ(want, decrypt(m.m, Bytes(n, 3)).rc);
        }
    }
}

TEST(KaprellManager, KeyTable)
{
    struct Case
    {
        const char *name;
        std::string key;
        int rc;
        const char *said;
    } cases[] = {
        {"empty", "", -100, "smeKey is empty\n"},
        {"fifteen bytes", std::string(15, 'a'), -100, "smeKey is shorter than 16 bytes\n"},
        {"sixteen bytes", std::string(16, 'a'), 0, ""},
        {"longer: first sixteen used", std::string(16, 'a') + "tail", 0, ""},
    };
    for (int alg : {1, 2, 7}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + " alg " + std::to_string(alg));
            Manager m;
            const CryptoWrapperParam p = param(alg, c.key, "iv-of-twelve");
            // Init returns 0 even for an empty or short key; the key is judged at each Encrypt and
            // Decrypt.
            ASSERT_EQ(0, m->Init(&p));
            testing::internal::CaptureStderr();
            const Outcome e = encrypt(m.m, pattern(20));
            const Outcome d = decrypt(m.m, Bytes(32, 1));
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_EQ(c.rc, e.rc);
            // With a good key the 32 bytes are still no real ciphertext, so decryption may fail
            // for other reasons and its code is not compared.
            if (c.rc) {
                EXPECT_EQ(c.rc, d.rc);
            }
            // The message is expected twice, once from the encryption and once from the
            // decryption; for a good key both are empty.
            EXPECT_EQ(std::string(c.said) + c.said, said);
            if (c.rc == 0) {
                // A second manager keyed with exactly those 16 bytes must give the same output,
                // which shows that a longer key's tail is ignored.
                Manager exact;
                const CryptoWrapperParam q = param(alg, std::string(16, 'a'), "iv-of-twelve");
                ASSERT_EQ(0, exact->Init(&q));
                EXPECT_EQ(encrypt(exact.m, pattern(20)).out, e.out);
            }
        }
    }
}

TEST(KaprellManager, LifeCycleAndRefusals)
{
    Manager m;
    ASSERT_NE(nullptr, m.m);
    EXPECT_EQ(0, m->Reserved1(1, 2));
    // Before Init there is no cipher to call, which gives -1 and not the -100 of a refused
    // argument.
    EXPECT_EQ(-1, encrypt(m.m, pattern(4)).rc);
    EXPECT_EQ(-1, decrypt(m.m, pattern(16)).rc);

    testing::internal::CaptureStderr();
    // A null record is refused in silence, unlike the algorithm numbers below, which each leave a
    // line.
    EXPECT_EQ(-100, m->Init(nullptr));
    EXPECT_EQ("", testing::internal::GetCapturedStderr());

    struct Refusal
    {
        int alg;
        const char *said;
    } refusals[] = {{0, "smeAlg is 0\n"},
                    {3, "smeAlg 3 is not supported\n"},
                    {-1, "smeAlg -1 is not supported\n"}};
    for (const Refusal &r : refusals) {
        const CryptoWrapperParam p = param(r.alg, std::string(16, 'k'));
        testing::internal::CaptureStderr();
        EXPECT_EQ(-100, m->Init(&p));
        EXPECT_EQ(r.said, testing::internal::GetCapturedStderr());
        // A refused Init sets up no cipher, so the same manager can be tried with the next number.
        EXPECT_EQ(-1, encrypt(m.m, pattern(4)).rc);
    }

    const CryptoWrapperParam sm4 = param(2, str(kFipsKey));
    ASSERT_EQ(0, m->Init(&sm4));
    // Serves as a fingerprint of the SM4 set-up: the same input must give it again after the
    // refused second Init, and something else once AES-128 has taken over.
    const Outcome first = encrypt(m.m, pattern(10));
    ASSERT_EQ(0, first.rc);
    const CryptoWrapperParam aes = param(1, str(kFipsKey));
    testing::internal::CaptureStderr();
    // A second Init without a Release in between is refused and must not replace the cipher in
    // use.
    EXPECT_EQ(-100, m->Init(&aes));
    EXPECT_EQ("encrpt is not NULL\xA3\xACPlease check call status\n",
              testing::internal::GetCapturedStderr());
    EXPECT_EQ(first.out, encrypt(m.m, pattern(10)).out) << "the first cipher stays";

    // Release drops the cipher but keeps the manager, so a later Init may choose another
    // algorithm.
    EXPECT_EQ(0, m->Release());
    EXPECT_EQ(-1, encrypt(m.m, pattern(4)).rc);
    ASSERT_EQ(0, m->Init(&aes));
    EXPECT_NE(first.out, encrypt(m.m, pattern(10)).out);

    // Null pointers are refused; AES-128 encryption says nothing about them.
    const int32_t n = 4;
    int32_t outLen = 0;
    unsigned char out[32];
    testing::internal::CaptureStderr();
    EXPECT_EQ(-100, m->Encrypt(nullptr, &n, out, &outLen));
    EXPECT_EQ(-100, m->Decrypt(out, &n, nullptr, &outLen));
    // One line for two refusals: it comes from the decryption.
    EXPECT_EQ("input_data is NULL or out_data is NULL\n", testing::internal::GetCapturedStderr());
    // A null manager must be accepted, as deleting null does nothing.
    DestroyCryptoWrapperManager(nullptr);
}
