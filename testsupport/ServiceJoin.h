#pragma once

#include "platform/http/HttpServer.h"

#include <QJsonObject>

#include <functional>
#include <string>

namespace testsupport {

// Answers one request of the local stand-in service (its own handle: no
// network between).
using ServiceHandle = std::function<Zq::Http::HttpResponse(const Zq::Http::HttpRequest &)>;

// The conference of a join answer, as a user's own client gets it: the
// account's login with its password, then its join of meeting `number`
// without a meeting password. Its "callTicket" lets a client of the test's
// own into the meeting at the call server. Empty when the service answers
// either without one.
QJsonObject serviceJoinConference(const ServiceHandle &handle, const std::string &account,
                                  const std::string &password, const std::string &number);

} // namespace testsupport
