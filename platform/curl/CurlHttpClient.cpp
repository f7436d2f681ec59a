/*
 * Runs one blocking libcurl transfer per perform() call and reports how it went, exceptions
 * included, in a Result. The handle, the header list and the body sink are locals of that call;
 * the outcome of globalInit() is the only changing state that calls share. The request body and
 * the sink reach libcurl as plain pointers, so they must stay in place until curl_easy_perform
 * returns. escape() and formEncode() need no libcurl and can be called without globalInit().
 */
#include "platform/curl/CurlHttpClient.h"

#include "platform/tls/RTlsPolicy.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace curlkit {

namespace {

std::once_flag g_initOnce;
bool g_initOk = false;

struct BodySink
{
    std::string *body;
    // 0 sets no bound. Otherwise the body never outgrows the limit, so the subtraction in
    // writeBody cannot wrap below zero.
    std::size_t limit;
    bool tooLarge = false;
};

// libcurl may call this many times for one answer; any return other than size * count ends the
// transfer with CURLE_WRITE_ERROR.
size_t writeBody(char *data, size_t size, size_t count, void *user)
{
    auto *sink = static_cast<BodySink *>(user);
    try {
        // Compares with the room left, as a sum could overflow: with a limit of 10 and 6 bytes
        // held, 4 more fit and 5 fail.
        if (sink->limit != 0 && size * count > sink->limit - sink->body->size()) {
            sink->tooLarge = true;
            return 0; // fails the transfer; what came so far is dropped below
        }
        sink->body->append(data, size * count);
    } catch (...) {
        return 0; // makes libcurl fail the transfer instead of throwing through C
    }
    return size * count;
}

struct EasyDeleter
{
    void operator()(CURL *c) const { curl_easy_cleanup(c); }
};
struct SlistDeleter
{
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
};

} // namespace

bool CurlHttpClient::Result::timedOut() const
{
    return curlCode == CURLE_OPERATION_TIMEDOUT;
}

bool CurlHttpClient::globalInit()
{
    // Concurrent first callers wait here until the initialisation has finished, so the flag is
    // read only after it was set. A failure is kept as well: later calls return false without
    // trying again.
    std::call_once(g_initOnce, [] { g_initOk = curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK; });
    return g_initOk;
}

CurlHttpClient::Result CurlHttpClient::perform(const Request &request)
{
    Result result;
    try {
        if (!globalInit()) {
            result.curlCode = CURLE_FAILED_INIT;
            result.error = "curl_global_init failed";
            return result;
        }
        std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
        if (!easy) {
            result.curlCode = CURLE_FAILED_INIT;
            result.error = "curl_easy_init failed";
            return result;
        }
        CURL *c = easy.get();
        char errbuf[CURL_ERROR_SIZE] = {0};
        curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
        curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
        // Keeps libcurl from using signals for its timeouts, which would affect the whole process
        // when transfers run on several threads.
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, request.timeoutMs);
        if (request.connectTimeoutMs > 0)
            curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
        // The process's one TLS policy: verified peers, TLS 1.2 or later,
        // the system's roots plus the authority the process trusts beyond
        // them (a local service's CA handed down by a host).
        Zq::Tls::configureCurl(c);
        // Must follow configureCurl, since a later CURLOPT_CAINFO replaces an earlier one.
        if (!request.caFile.empty()) {
            // A request's own anchors join the system's, as the policy's do.
            curl_easy_setopt(c, CURLOPT_CAINFO, request.caFile.c_str());
            curl_easy_setopt(c, CURLOPT_CAPATH, "/etc/ssl/certs");
        }
        // Only http and https, also across redirects (which are not followed).
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);

        std::unique_ptr<curl_slist, SlistDeleter> headers;
        auto addHeader = [&headers](const std::string &line) {
            curl_slist *next = curl_slist_append(headers.get(), line.c_str());
            // Append returns the list's head, usually the pointer already owned, so it is released
            // first; a plain reset would free the list still in use. On null the old list stays
            // owned.
            if (next) {
                headers.release();
                headers.reset(next);
            }
        };
        if (!request.contentType.empty())
            addHeader("Content-Type: " + request.contentType);
        for (const auto &h : request.headers)
            addHeader(h.first + ": " + h.second);
        if (headers)
            curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());

        if (request.method == "POST") {
            curl_easy_setopt(c, CURLOPT_POST, 1L);
            // With the size given, a body holding zero bytes is sent whole instead of ending at
            // the first one.
            curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.c_str());
        } else {
            curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
        }
        BodySink sink{&result.body, request.maxBodyBytes};
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, writeBody);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);

        CURLcode rc = curl_easy_perform(c);
        // The code stays the write error and the status is still filled in, so bodyTooLarge is
        // what tells this case from other write failures.
        if (sink.tooLarge) {
            result.bodyTooLarge = true;
            result.body.clear();
        }
        result.curlCode = rc;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.httpStatus);
        if (rc != CURLE_OK)
            result.error = errbuf[0] ? errbuf : curl_easy_strerror(rc);
    } catch (...) {
        result.curlCode = CURLE_OUT_OF_MEMORY;
        result.error = "Unknown exception";
    }
    return result;
}

std::string CurlHttpClient::escape(const std::string &value)
{
    std::string out;
    static const char hex[] = "0123456789ABCDEF";
    // Unsigned, so that bytes from 0x80 up give valid table indexes: 0xC3 becomes hex[12] and
    // hex[3], "%C3".
    for (unsigned char ch : value) {
        if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
            ch == '-' || ch == '.' || ch == '_' || ch == '~') {
            out += static_cast<char>(ch);
        } else {
            out += '%';
            out += hex[ch >> 4];
            out += hex[ch & 15];
        }
    }
    return out;
}

std::string CurlHttpClient::formEncode(const Fields &fields)
{
    std::string out;
    for (const auto &f : fields) {
        // Empty only before the first pair, since even an empty key and value leave "=" behind.
        if (!out.empty())
            out += '&';
        out += escape(f.first);
        out += '=';
        out += escape(f.second);
    }
    return out;
}

} // namespace curlkit
