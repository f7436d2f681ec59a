#pragma once

// The records the application hands to joinChannel: the join options, the
// terminal's pre-information and the reconnection settings.

#include "rtcengine/managers/ZQEngineTypes.h"

#include <cstdint>
#include <list>
#include <string>

namespace VimoroRtc {

// Made by the business library; the texts are borrowed and must stay valid
// until the conference is left (the engine keeps a copy for rejoining).
struct ZentrolJoinOptions
{
    int32_t reserved1 = 0;
    int32_t videoProfile = 2;
    int32_t reserved2 = 7;
    int32_t reserved3 = 1;
    const char *userName = nullptr;
    int32_t reserved4 = -1;
    const char *rtcServer = nullptr;
    const char *companyid = nullptr;
    const char *channelPwd = nullptr;
    bool isStart = false;
};

// What the application says of the local terminal before each join.
struct ZQRoomPreInfo
{
    int32_t producttype = 0;
    std::string userText;
    std::string user_version;
    std::string user_appendinfo;
    int32_t video[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    int32_t specialtype = 0;
    bool bEnableCross = false;
    bool languageEnglish = false;
    std::list<TermDeviceInfo> devinfos;
    int32_t termtype = 0;
    bool speaker = true;
    int32_t usertype = 1;
};

struct ZQReConnectInfo
{
    int32_t countNum = 6;
    int32_t interval = 5;
};

// Terminal types of the join contexts, by their engine values.
enum ZQEngineTermType : int32_t {
    kZQEngineTermTypeOther = 0x2,
    kZQEngineTermType0112 = 0x112, // the contexts' default
    kZQEngineTermType0312 = 0x312,
    kZQEngineTermType0512 = 0x512,
    kZQEngineTermType4013 = 0x4013,
    kZQEngineTermType4322 = 0x4322,
    kZQEngineTermType4323 = 0x4323,
    kZQEngineTermType8012 = 0x8012,
};

// Who joins, and what: filled by the business library from the service's
// join answer and the before-joining infos.
struct UserInfo
{
    int32_t userid = 0;
    int32_t value = 0; // the business library sets 0x10000
    int32_t usercorpid = 0;
    std::string nickname;
    int32_t mediagroupid = 0;
    int32_t specialtype = 0;
    int32_t usertype = 0;
};

struct ConfInfo
{
    int64_t confid = 0;
    std::string confpwd;
};

// The media controller: by id, or by "address:port".
struct McInfo
{
    int64_t mcid = 0;
    std::string mcaddr;
};

// The cascade join (an audience entering through a cascade). The info
// pointers are borrowed: the caller keeps the infos alive while the
// context is used.
struct ZentrolJoinCASContext
{
    UserInfo *userinfo = nullptr;
    ConfInfo *confinfo = nullptr;
    std::string text1;
    int32_t value1 = 0;
    ZQEngineTermType termtype = kZQEngineTermType0112;
    int32_t fromtype = 0; // the terminal's origin
    int32_t value2 = 1100;
    bool flag = false;
    std::string text2;
};

} // namespace VimoroRtc

namespace vimoro::rtc {

// The ordinary join; pointers borrowed as in the cascade context.
struct ZentrolJoinConfContext
{
    VimoroRtc::McInfo *mcinfo = nullptr;
    VimoroRtc::UserInfo *userinfo = nullptr;
    VimoroRtc::ConfInfo *confinfo = nullptr;
    std::string text1;
    std::string text2;
    std::string oci;
    int32_t value1 = 0;
    bool isspecialuser = false;
    std::list<std::string> list1;
    std::list<std::string> list2;
    VimoroRtc::ZQEngineTermType termtype = VimoroRtc::kZQEngineTermType0112;
    int32_t reserved = 0;
    int32_t value2 = 1100;
    bool isipv6 = false;
    std::string text3;
};

} // namespace vimoro::rtc
