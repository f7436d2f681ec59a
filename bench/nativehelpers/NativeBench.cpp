/*
 * Times four pairs of benchmarks: SM4, AES-128, sending a 1 MiB frame over TCP, and getting a
 * 1080p BGRA picture. In each pair one benchmark drives a plain library or system call and the
 * other the project's own code on the same amount of data. Both sides report the same number of
 * bytes per iteration, so their throughputs compare directly. The socket pair shares Drain, whose
 * thread empties the far end so that the sender is not stuck on a full buffer.
 */
#include "nativehelpers/kaprell/Kaprell.h"
#include "nativehelpers/kaprell/ZQSm4.h"
#include "nativehelpers/orbenti/WGCCaptureSession.h"
#include "nativehelpers/orbenti/ZQXMonitors.h"
#include "nativehelpers/yastrel/CTCPTransport.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <X11/Xlib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kMiB = 1024 * 1024;

std::vector<unsigned char> data(size_t n)
{
    std::vector<unsigned char> v(n);
    // The cast wraps the value at 256: index 19 gives 252 and index 20 gives 265, stored as 9. As
    // 13 is odd, any 256 consecutive bytes hold every value once.
    for (size_t i = 0; i < n; ++i)
        v[i] = static_cast<unsigned char>(i * 13 + 5);
    return v;
}

const unsigned char kKey[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

void evpEcb(benchmark::State &state, const EVP_CIPHER *cipher)
{
    const auto in = data(kMiB);
    std::vector<unsigned char> out(kMiB + 16);
    for (auto _ : state) {
        // The context and key schedule are made anew in each pass, so they count in the time, as
        // the cipher object built inside BM_Sm4_Ours's loop does.
        EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
        int n = 0, t = 0;
        EVP_EncryptInit_ex(ctx, cipher, nullptr, kKey, nullptr);
        // With padding off the input must be a multiple of the 16-byte block. 1 MiB is 65,536
        // whole blocks, so the final call adds no bytes and the output is as long as the input.
        EVP_CIPHER_CTX_set_padding(ctx, 0);
        EVP_EncryptUpdate(ctx, out.data(), &n, in.data(), kMiB);
        EVP_EncryptFinal_ex(ctx, out.data() + n, &t);
        EVP_CIPHER_CTX_free(ctx);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kMiB);
}

// Reference: OpenSSL's SM4 over 1 MiB. Goal: ours within 2x.
void BM_Sm4_Evp(benchmark::State &state)
{
    evpEcb(state, EVP_sm4_ecb());
}
BENCHMARK(BM_Sm4_Evp)->Unit(benchmark::kMillisecond);

void BM_Sm4_Ours(benchmark::State &state)
{
    const auto in = data(kMiB);
    std::vector<unsigned char> out(kMiB);
    for (auto _ : state) {
        kaprell::ZQSm4 sm4(kKey);
        // The length is given in blocks, not bytes: 1,048,576 / 16 = 65,536.
        sm4.encryptBlocks(in.data(), out.data(), kMiB / 16);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kMiB);
}
BENCHMARK(BM_Sm4_Ours)->Unit(benchmark::kMillisecond);

// Reference: EVP's AES-128-ECB over 1 MiB. Goal: the wrapper within 1.2x.
void BM_Aes128_Evp(benchmark::State &state)
{
    evpEcb(state, EVP_aes_128_ecb());
}
BENCHMARK(BM_Aes128_Evp)->Unit(benchmark::kMillisecond);

void BM_Aes128_Wrapper(benchmark::State &state)
{
    CryptoWrapperManagerInterface *m = CreateCryptoWrapperManager();
    CryptoWrapperParam p;
    p.smeAlg = 1;
    // The length is passed explicitly because the key is raw bytes without a terminating zero.
    p.smeKey.assign(reinterpret_cast<const char *>(kKey), 16);
    // Set up once before the loop, so the manager's creation and Init are left out of the timing
    // and only Encrypt is measured.
    m->Init(&p);
    const auto in = data(kMiB);
    std::vector<unsigned char> out(kMiB + 16);
    const int32_t n = kMiB;
    int32_t outLen = 0;
    for (auto _ : state) {
        m->Encrypt(in.data(), &n, out.data(), &outLen);
        benchmark::DoNotOptimize(out.data());
    }
    DestroyCryptoWrapperManager(m);
    state.SetBytesProcessed(int64_t(state.iterations()) * kMiB);
}
BENCHMARK(BM_Aes128_Wrapper)->Unit(benchmark::kMillisecond);

// A loopback connection whose far end reads and drops everything.
struct Drain
{
    // The socket already listens when the thread starts, so a client may connect as soon as the
    // constructor returns: the kernel queues the connection until accept takes it.
    Drain()
    {
        listenFd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is still 0 here, which lets the system choose a free one; getsockname below
        // reads back which it was.
        bind(listenFd, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
        listen(listenFd, 1);
        socklen_t len = sizeof addr;
        getsockname(listenFd, reinterpret_cast<sockaddr *>(&addr), &len);
        port = ntohs(addr.sin_port);
        reader = std::thread([this] {
            const int fd = accept(listenFd, nullptr, nullptr);
            std::vector<char> buf(kMiB);
            // Ends when the peer closes (recv returns 0) or on an error (negative).
            while (recv(fd, buf.data(), buf.size(), 0) > 0) {
            }
            close(fd);
        });
    }
    ~Drain()
    {
        // Waits for the reader to see the end of its connection, so a client closes its side
        // before the Drain goes. The listening socket is closed after the join because the
        // thread's accept uses it.
        reader.join();
        close(listenFd);
    }
    int listenFd = -1, port = 0;
    std::thread reader;
};

// Reference: the same bytes (header and 1 MiB) by plain send. Goal: FrameWrite within 1.3x.
void BM_Frame1MiB_RawSend(benchmark::State &state)
{
    Drain drain;
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(uint16_t(drain.port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
    int one = 1;
    // Turns off Nagle's algorithm, so the short last segment of a frame is not held back until
    // earlier data is acknowledged.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    const auto frame = data(kMiB + 16);
    for (auto _ : state) {
        size_t sent = 0;
        while (sent < frame.size())
            sent += size_t(send(fd, frame.data() + sent, frame.size() - sent, 0));
    }
    // Ends the reader's recv loop. The Drain was declared first and is destroyed last, so its join
    // finds the connection already shut.
    shutdown(fd, SHUT_RDWR);
    close(fd);
    // The 16 header bytes are sent but not counted, which keeps the rate comparable with the
    // FrameWrite benchmark, where the payload alone is counted too.
    state.SetBytesProcessed(int64_t(state.iterations()) * kMiB);
}
BENCHMARK(BM_Frame1MiB_RawSend)->Unit(benchmark::kMillisecond);

void BM_Frame1MiB_Yastrel(benchmark::State &state)
{
    Drain drain;
    yastrel::CTCPTransport t(kMiB, 16);
    if (t.Open("127.0.0.1", drain.port, 5) != 0) {
        state.SkipWithError("no loopback connection");
        return;
    }
    const auto payload = data(kMiB);
    for (auto _ : state)
        benchmark::DoNotOptimize(t.FrameWrite(payload.data(), kMiB));
    t.Close();
    state.SetBytesProcessed(int64_t(state.iterations()) * kMiB);
}
BENCHMARK(BM_Frame1MiB_Yastrel)->Unit(benchmark::kMillisecond);

constexpr size_t kFrame1080p = size_t(1920) * 1080 * 4; // 8,294,400

// Reference: one 1080p BGRA frame by memcpy. Goal: the capture module's frame within 3x.
void BM_Frame1080p_Memcpy(benchmark::State &state)
{
    // Four sources of 8,294,400 bytes, about 33 MB together, are taken in turn (pass 5 reads
    // source 1), so a pass does not copy the same memory as the one before it.
    std::vector<std::vector<unsigned char>> sources(4, std::vector<unsigned char>(kFrame1080p, 7));
    std::vector<unsigned char> out(kFrame1080p);
    int i = 0;
    for (auto _ : state) {
        std::memcpy(out.data(), sources[i++ % 4].data(), kFrame1080p);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFrame1080p));
}
BENCHMARK(BM_Frame1080p_Memcpy)->Unit(benchmark::kMillisecond);

// Takes the session's frames and reads just the last byte, which keeps the picture observable to
// the optimiser at almost no cost. The size must be at least 1 for that index to be valid.
class Sink : public wgccapturemodule::RScreenCaptureWGCCallback
{
public:
    void OnCaptureComplete(void *data, int, int, int size, wgccapturemodule::HWND) override
    {
        benchmark::DoNotOptimize(static_cast<unsigned char *>(data)[size - 1]);
    }
    void OnCaptureComplete(void *, int, int, int) override {}
    void OnCaptureFailed(wgccapturemodule::RECT, bool) override {}
};

void BM_Frame1080p_Orbenti(benchmark::State &state)
{
    Display *d = XOpenDisplay(nullptr);
    std::vector<wgccapturemodule::MonitorRecord> monitors = wgccapturemodule::listMonitors(d);
    if (d)
        XCloseDisplay(d);
    // Points into the monitors vector, which must stay unchanged while this is used. The loop does
    // not stop at the first match, so the last monitor that is large enough wins.
    const wgccapturemodule::MonitorRecord *big = nullptr;
    for (const auto &m : monitors)
        if (m.width >= 1920 && m.height >= 1080)
            big = &m;
    if (!big) {
        state.SkipWithError("no RandR monitor of at least 1920 x 1080");
        return;
    }
    // A copy whose size is cut to 1920 x 1080 with the position kept, so a larger monitor still
    // yields the kFrame1080p bytes that the memcpy reference moves.
    wgccapturemodule::MonitorRecord m = *big;
    m.width = 1920;
    m.height = 1080;
    wgccapturemodule::WGCCaptureSession session(std::string(), m);
    Sink sink;
    session.setOwner(&sink);
    for (auto _ : state) {
        if (!session.captureOnce()) {
            state.SkipWithError("the monitor cannot be read");
            // SkipWithError only marks the run as failed; leaving the loop is up to the caller.
            break;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFrame1080p));
}
BENCHMARK(BM_Frame1080p_Orbenti)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
