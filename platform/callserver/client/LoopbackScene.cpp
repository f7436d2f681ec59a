/*
 * Turns a JSON text into a list of meeting settings and looks them up by conference id. Control
 * runs from fromEnvironment() through fromFile() to parse(), which calls readMeeting() once per
 * top-level key and stops at the first error. A scene is taken whole or not at all: any error
 * leaves the caller with an empty one, for which meeting() returns the defaults.
 */
#include "platform/callserver/client/LoopbackScene.h"

#include "platform/corelib/RLog.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace IFOSTREL {

namespace {

// An absent member leaves its default in place. A wrong type is passed over for the simple options
// (recorder, waitMs, name, mic and the like), but a bad entry, peers list, suid or colour returns
// false, which makes parse() drop the whole scene.
bool readMeeting(const rapidjson::Value &v, LoopbackScene::Meeting &meeting, std::string &error)
{
    if (!v.IsObject()) {
        error = "a meeting is not an object";
        return false;
    }
    if (v.HasMember("entry")) {
        const rapidjson::Value &e = v["entry"];
        // A value that is not a string becomes empty here and so ends in the unknown-entry error
        // below.
        const std::string entry = e.IsString() ? e.GetString() : "";
        if (entry == "admit")
            meeting.entry = LoopbackScene::Entry::Admit;
        else if (entry == "wait")
            meeting.entry = LoopbackScene::Entry::WaitThenAdmit;
        else if (entry == "refuse")
            meeting.entry = LoopbackScene::Entry::Refuse;
        else {
            error = "unknown entry \"" + entry + "\"";
            return false;
        }
    }
    if (v.HasMember("recorder") && v["recorder"].IsBool())
        meeting.recorder = v["recorder"].GetBool();
    // Held to 0 to 60000: 75000 becomes 60000 and -5 becomes 0. A fraction such as 300.5 is no int
    // and leaves the default.
    if (v.HasMember("waitMs") && v["waitMs"].IsInt())
        meeting.waitMs = std::max(0, std::min(v["waitMs"].GetInt(), 60000));
    if (v.HasMember("peers")) {
        if (!v["peers"].IsArray()) {
            error = "peers is not a list";
            return false;
        }
        for (const rapidjson::Value &p : v["peers"].GetArray()) {
            if (!p.IsObject() || !p.HasMember("suid") || !p["suid"].IsInt64()) {
                error = "a peer without a numeric suid";
                return false;
            }
            LoopbackScene::Peer peer;
            peer.suid = p["suid"].GetInt64();
            if (p.HasMember("name") && p["name"].IsString())
                peer.name = p["name"].GetString();
            // Checked here so that a stored peer's colour is sure to convert later; the number
            // itself is not kept.
            if (p.HasMember("colour")) {
                std::uint32_t rgb = 0;
                if (!p["colour"].IsString() ||
                    !LoopbackScene::colourRgb(p["colour"].GetString(), rgb)) {
                    error = "a peer colour that is not #rrggbb";
                    return false;
                }
                peer.colour = p["colour"].GetString();
            }
            if (p.HasMember("mic") && p["mic"].IsBool())
                peer.mic = p["mic"].GetBool();
            if (p.HasMember("camera") && p["camera"].IsBool())
                peer.camera = p["camera"].GetBool();
            if (p.HasMember("chat") && p["chat"].IsString())
                peer.chat = p["chat"].GetString();
            if (p.HasMember("handUpMs") && p["handUpMs"].IsInt())
                peer.handUpMs = std::max(0, std::min(p["handUpMs"].GetInt(), 60000));
            meeting.peers.push_back(peer);
        }
    }
    return true;
}

} // namespace

std::string LoopbackScene::groupChatText(std::int64_t suid, const std::string &line)
{
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    writer.StartObject();
    writer.Key("from_suid");
    writer.Int64(suid);
    writer.Key("message");
    // The writer escapes quotes and control characters, so any such line stays inside its string.
    // For suid 9001 and "Hello" the result is
    // {"from_suid":9001,"message":"Hello","to_suid":0,"type":1}.
    writer.String(line.c_str(), static_cast<rapidjson::SizeType>(line.size()));
    writer.Key("to_suid");
    writer.Int(0);
    writer.Key("type");
    writer.Int(1);
    writer.EndObject();
    return text.GetString();
}

bool LoopbackScene::parse(const std::string &json, LoopbackScene &scene, std::string *error)
{
    scene = LoopbackScene();
    rapidjson::Document doc;
    doc.Parse(json.c_str(), json.size());
    std::string why;
    if (doc.HasParseError() || !doc.IsObject())
        why = "not a JSON object";
    // Meetings gather in a local scene, so an error in the third one does not leave the first two
    // in the caller's scene. An empty why means no error so far.
    LoopbackScene read;
    if (why.empty()) {
        for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
            Meeting meeting;
            if (!readMeeting(it->value, meeting, why))
                break;
            read.m_meetings.emplace_back(it->name.GetString(), meeting);
        }
    }
    if (!why.empty()) {
        if (error)
            *error = why;
        return false;
    }
    scene = std::move(read);
    return true;
}

bool LoopbackScene::fromFile(const std::string &path, LoopbackScene &scene, std::string *error)
{
    scene = LoopbackScene();
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    // Catches a file that did not open. An empty file gets past this and fails in parse() as not a
    // JSON object.
    if (!file) {
        if (error)
            *error = "cannot be read";
        return false;
    }
    return parse(text.str(), scene, error);
}

// Never fails towards the caller: a bad file is logged and gives the same empty scene as an unset
// or empty variable.
LoopbackScene LoopbackScene::fromEnvironment()
{
    LoopbackScene scene;
    const char *path = std::getenv("QUENLOR_LOOPBACK_SCENE");
    if (!path || !*path)
        return scene;
    std::string error;
    if (!fromFile(path, scene, &error))
        rtraceLog(3, "LoopbackScene: {0} not used: {1}", path, error);
    return scene;
}

// Takes upper and lower case digits and leaves rgb untouched on failure.
bool LoopbackScene::colourRgb(const std::string &colour, std::uint32_t &rgb)
{
    if (colour.size() != 7 || colour[0] != '#')
        return false;
    std::uint32_t value = 0;
    for (size_t i = 1; i < colour.size(); ++i) {
        const char c = colour[i];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return false;
        // Each digit shifts the earlier ones up by four bits: for "#d04040", d gives 13, the next
        // 0 gives 208, and the end is 0xd04040. Six digits fill 24 bits, so nothing overflows.
        value = value * 16 + std::uint32_t(digit);
    }
    rgb = value;
    return true;
}

LoopbackScene::Meeting LoopbackScene::meeting(const std::string &confId) const
{
    const Meeting *any = nullptr;
    for (const auto &entry : m_meetings) {
        if (entry.first == confId)
            return entry.second;
        // Only remembered, because an exact id may still follow "*" in the file. With repeated
        // keys the first exact id wins, but the last "*".
        if (entry.first == "*")
            any = &entry.second;
    }
    return any ? *any : Meeting();
}

} // namespace IFOSTREL
