#pragma once

#include "curlkit_export.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace curlkit {

// A synchronous HTTP client over libcurl. Every call runs on the caller's
// thread with its own easy handle; the process-wide libcurl initialisation is
// done once and never torn down, so several libraries may share libcurl.
// TLS peer and host verification are always on.
class CURLKIT_EXPORT CurlHttpClient
{
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;
    using Fields = std::vector<std::pair<std::string, std::string>>;

    struct Request
    {
        std::string method = "POST"; // "GET" or "POST"
        std::string url;
        Headers headers;
        std::string body;
        std::string contentType; // empty: libcurl's default for a POST (form)
        long timeoutMs = 5000;
        long connectTimeoutMs = 0;    // 0: bounded by timeoutMs only
        std::string caFile;           // extra trust anchors beside the system's
        std::size_t maxBodyBytes = 0; // a longer answer fails the transfer; 0: no bound
    };

    struct Result
    {
        int curlCode = -1; // CURLcode; 0 when the exchange completed
        long httpStatus = 0;
        std::string body;
        std::string error;         // libcurl's message when curlCode is not 0
        bool bodyTooLarge = false; // the answer passed Request::maxBodyBytes
        bool ok() const { return curlCode == 0; }
        bool timedOut() const;
    };

    // Runs libcurl's global initialisation once for the process.
    static bool globalInit();
    static Result perform(const Request &request);

    // "a=1&b=2" with every key and value percent-encoded.
    static std::string formEncode(const Fields &fields);
    static std::string escape(const std::string &value);
};

} // namespace curlkit
