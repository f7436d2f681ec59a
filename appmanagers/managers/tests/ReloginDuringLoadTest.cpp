// A login that comes while a large address book loads replaces the local
// database manager on its own thread. The roster thread storing pages and
// the user interface reading the book keep the manager they started with
// until their operation ends: under the address sanitizer a freed table or
// connection shows as a use after free.

#include "appmanagers/managers/tests/DonquilTestSupport.h"

#include "appmanagers/managers/RRtcAddressBookInterface.h"
#include "messages/RLoginResultParam_t.h"
#include "messages/RRosterFinishedNotice_t.h"
#include "messages/RSMSLoginParam_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RSingleValue_string_t.h"

#include <chrono>
#include <memory>

using namespace donquiltest;
using slothjson::RMessage_t;

namespace {

constexpr const char *kLogin = "rrazuvoda:rapp:login:loginlogin";
constexpr int kMembers = 20000;
constexpr int kGroups = 200;

// One large book in place of the seed's books: 200 groups under the top,
// 20,000 members, each in one group.
RServiceSeed largeSeed()
{
    RServiceSeed seed;
    QString error;
    EXPECT_TRUE(RServiceSeed::load(QStringLiteral(QUENLOR_SERVICE_SEED), seed, error))
        << qPrintable(error);
    RSeedBook book;
    book.id = 3;
    book.name = QStringLiteral("Company");
    for (int g = 0; g < kGroups; ++g) {
        RSeedGroup group;
        group.id = 1000 + g;
        group.parentId = 0;
        group.name = QStringLiteral("Group %1").arg(g);
        group.orderNo = g;
        book.groups.append(group);
    }
    for (int m = 0; m < kMembers; ++m) {
        RSeedMember member;
        member.id = 100000 + m;
        member.groups = {1000 + m % kGroups};
        member.name = QStringLiteral("Member %1").arg(m);
        member.account = QStringLiteral("member%1").arg(m);
        member.orderNo = m;
        book.members.append(member);
    }
    seed.books = {book};
    return seed;
}

bool loggedIn(const RMessage_t &m)
{
    slothjson::RLoginResultParam_t r;
    return load_from_string(m.data, r) && r.code == "200";
}

class ReloginDuringLoad : public FacadeFixture
{
protected:
    bool startService(const RLocalService::Options &options, QString &error) override
    {
        return service.start(options, largeSeed(), error);
    }

    void logIn()
    {
        slothjson::RSMSLoginParam_t login;
        login.account = "alice";
        login.password = "alice-local-1";
        login.appid = "local-app";
        send(kLogin, 1, json(login));
    }

    std::size_t loginsAnswered() const
    {
        std::size_t n = 0;
        for (const RMessage_t &m : pushes.pushes())
            if (m.header.endpoint == kLogin && loggedIn(m))
                ++n;
        return n;
    }
};

TEST_F(ReloginDuringLoad, TheStoreStaysAliveForTheLoadAndTheReaders)
{
    slothjson::RSingleValue_string_t server;
    server.value = address;
    send("rrazuvoda:rapp:login:serveraddress", 1, json(server));
    logIn();

    // The member pages are being stored: a percent between the ends.
    RMessage_t push;
    ASSERT_TRUE(pushes.waitFor("rrazuvoda:rrosters:percent", push, [](const RMessage_t &m) {
        const int v = decoded<slothjson::RSingleValue_int_t>(m.data).value;
        return v > 0 && v < 100;
    })) << "the load never got under way";

    std::unique_ptr<Zq::RAppBusiness::RRtcAddressBookInterface,
                    void (*)(Zq::RAppBusiness::RRtcAddressBookInterface *)>
        book(Zq::RAppBusiness::RRazUvoda::createAddressBookInterface(facade->masterControl()),
             &Zq::RAppBusiness::RRazUvoda::destoryAddressBookInterface);
    ASSERT_NE(book, nullptr);

    // Logins one after another, each replacing the database manager when its
    // answer comes (and starting the load again); meanwhile the user
    // interface reads the whole book here, without a pause, until the load
    // the last login started has finished.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    auto readBook = [&] {
        book->getAllMembers();
        book->selectMembersByName("Member 1", 0);
        book->getRostersResponse();
        book->getRostersTreeData();
    };
    constexpr std::size_t kRelogins = 8;
    for (std::size_t i = 1; i <= kRelogins; ++i) {
        logIn();
        while (loginsAnswered() < 1 + i) {
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "login " << i;
            readBook();
        }
    }
    const std::size_t mark = pushes.texts().size();
    auto finishedSince = [&] {
        const auto all = pushes.pushes();
        for (std::size_t i = mark; i < all.size(); ++i)
            if (all[i].header.endpoint == "rrazuvoda:rrosters:finished" &&
                decoded<slothjson::RRosterFinishedNotice_t>(all[i].data).result.isok)
                return true;
        return false;
    };
    while (!finishedSince()) {
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the last load did not finish";
        readBook();
    }
    const auto books = book->getRostersResponse();
    ASSERT_EQ(books.list.size(), 1u);
    EXPECT_EQ(books.list.front().name, "Company");
    EXPECT_FALSE(book->selectMembersByName("Member 19999", 0).searchInfos.empty());
}

} // namespace
