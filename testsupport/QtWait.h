#pragma once

#include "testsupport/HttpServer.h"

#include <cstddef>

// Waiting for a test server from a thread that runs Qt clients.
namespace testsupport {

// Like HttpServer::waitForRequests(), but runs the calling thread's event loop meanwhile, so a
// QNetworkAccessManager on this thread gets its request out. Returns as soon as count requests
// have been received (woken by the server, no polling) or false after timeoutMs.
bool waitForRequestsRunningEvents(Zq::Http::HttpServer &server, size_t count, int timeoutMs);

} // namespace testsupport
