// The address books as the clients walk them: the second generation by
// pages and changes since a time, the first group by group, and the
// company's terminals (rooms) the same ways.

#include "platform/service/RLocalService.h"
#include "platform/service/private/RLocalServiceCall.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <functional>

using rlocalservice::answer;
using rlocalservice::num;
using rlocalservice::ok;
using rlocalservice::Page;
using rlocalservice::pageOf;
using rlocalservice::refusal;
using rlocalservice::text;
using Zq::Http::HttpResponse;

namespace {

// Answers the address-book queries from the seed held in m_seed, which nothing here changes and
// for which no lock is taken. A handler finds its book through findBook, or takes the seed's
// terminals directly, then picks groups, or members flattened by linksOf into one row per group,
// by page, by parent or by time. groupEntry and memberEntry give most answers their common row
// shape. The book's timestamp is the newest stamp among its groups and members; a client that
// sends it back as "timestamp" gets just what was stamped later.
std::int64_t bookTimestamp(const RSeedBook &book)
{
    // An empty book reports 0. With groups stamped 100 and 250 and a member stamped 300 the result
    // is 300, and asking for changes since 300 then lists nothing, because the change filters
    // compare with a strict "greater than".
    std::int64_t t = 0;
    for (const RSeedGroup &g : book.groups)
        t = std::max(t, g.timestamp);
    for (const RSeedMember &m : book.members)
        t = std::max(t, m.timestamp);
    return t;
}

// Shared by the paged, changed and subgroup lists, so a field altered here alters all of them.
// bookLevel and addressBookMember build their own shorter group objects and are not affected.
QJsonObject groupEntry(const RSeedGroup &g)
{
    return QJsonObject{{"id", num(g.id)},
                       {"parentId", num(g.parentId)},
                       {"name", g.name},
                       {"visibility", g.visibility},
                       {"status", 1},
                       {"orderNo", g.orderNo},
                       {"timestamp", num(g.timestamp)}};
}

// Members once per group they belong to, as the service lists them.
struct MemberLink
{
    // Points into the book's own member list, so a link is good only while that list stays
    // unchanged and must not outlive the book.
    const RSeedMember *member;
    std::int64_t groupId;
};

// Flattens the book into member and group pairs. A negative onlyGroup keeps every group; 0 is a
// real choice, the root. A member in groups 5 and 7 gives two links by default, one when onlyGroup
// is 7 and none when it is 0.
QList<MemberLink> linksOf(const RSeedBook &book, std::int64_t onlyGroup = -1)
{
    QList<MemberLink> out;
    for (const RSeedMember &m : book.members) {
        // A member with no groups is placed in group 0, the id bookLevel uses for the root;
        // otherwise no group's listing would show that member.
        const QList<std::int64_t> groups = m.groups.isEmpty() ? QList<std::int64_t>{0} : m.groups;
        for (std::int64_t g : groups)
            if (onlyGroup < 0 || g == onlyGroup)
                out.append({&m, g});
    }
    // The order is that of the book, then of each member's own group list. It is the same on each
    // call over the same seed, which lets successive pages be cut from separately built lists
    // without gaps or repeats.
    return out;
}

// One member yields several entries that differ only in groupId when it belongs to several groups,
// so "id" is not unique within a list. The page is passed as text because each entry repeats it in
// that form.
QJsonObject memberEntry(const MemberLink &link, const QString &page)
{
    const RSeedMember &m = *link.member;
    return QJsonObject{{"id", num(m.id)},
                       {"groupId", num(link.groupId)},
                       {"name", m.name},
                       {"account", m.account},
                       {"phone", m.phone},
                       {"email", m.email},
                       {"sculptureUrl", ""},
                       {"createdata", ""},
                       {"currentPage", page},
                       {"invisible", 0},
                       {"type", m.type},
                       {"status", "1"},
                       {"timestamp", num(m.timestamp)},
                       {"orderno", m.orderNo},
                       {"visibility", 1}};
}

// Returns a pointer into the seed, or nullptr for an unknown id, which callers must check before
// use. The terminals count as a book here too, and are tried first.
const RSeedBook *findBook(const RServiceSeed &seed, const QString &bookId)
{
    const std::int64_t id = bookId.toLongLong();
    // toLongLong turns missing or unreadable text into 0, so the number alone would take such a
    // request for a terminals book whose id is 0. Comparing the text as well prevents that.
    if (id == seed.terminals.id && bookId == text(seed.terminals.id))
        return &seed.terminals;
    for (const RSeedBook &book : seed.books)
        if (book.id == id)
            return &book;
    return nullptr;
}

// The children of one group of a book (or every group changed since the
// request's time), and the members of one group (or every member changed).
HttpResponse subgroupsOf(const RSeedBook &book, RLocalService::Call &c, bool changedOnly)
{
    // A missing or unreadable groupId becomes 0, so the request then asks for the groups whose
    // parent is the root.
    const std::int64_t group = c.value("groupId").toLongLong();
    const std::int64_t since = c.value("timestamp").toLongLong();
    QJsonArray list;
    // In changed mode the parent is ignored and the whole book is searched: with groups stamped
    // 100 and 200 and a request time of 100, only the second is listed. In the other mode the time
    // is ignored and only direct children match.
    for (const RSeedGroup &g : book.groups)
        if (changedOnly ? g.timestamp > since : g.parentId == group)
            list.append(groupEntry(g));
    // The timestamp covers the whole book, members included, and not just the groups listed. The
    // requested group id is echoed even in changed mode, where it played no part in the choice.
    return answer(ok({{"timestamp", num(bookTimestamp(book))},
                      {"data", QJsonObject{{"groupId", text(group)}, {"list", list}}}}));
}

// The member counterpart of subgroupsOf. It works on links, so in changed mode a member of two
// groups appears twice, once under each groupId. The list is not cut into pages: everything goes
// out as page "1".
HttpResponse submembersOf(const RSeedBook &book, RLocalService::Call &c, bool changedOnly)
{
    const std::int64_t group = c.value("groupId").toLongLong();
    const std::int64_t since = c.value("timestamp").toLongLong();
    QJsonArray list;
    // Passing -1 makes linksOf keep every group, leaving the choice to the time test; otherwise
    // linksOf has already narrowed the links to the group and the time test is skipped.
    for (const MemberLink &l : linksOf(book, changedOnly ? -1 : group))
        if (!changedOnly || l.member->timestamp > since)
            list.append(memberEntry(l, "1"));
    return answer(ok(
        {{"timestamp", num(bookTimestamp(book))},
         {"data", QJsonObject{{"groupId", text(group)}, {"currentPage", "1"}, {"list", list}}}}));
}

} // namespace

// Only m_seed.books are listed. The terminals are not among them, although findBook accepts their
// id.
HttpResponse RLocalService::addressBooks(Call &)
{
    QJsonArray books;
    for (const RSeedBook &b : m_seed.books)
        books.append(QJsonObject{{"id", num(b.id)}, {"name", b.name}});
    return answer(ok({{"addrbooks", books}}));
}

// Counts members, not links: one member in two groups counts once here but adds two to the "total"
// of addressBookMembers.
HttpResponse RLocalService::addressBookCount(Call &c)
{
    const RSeedBook *book = findBook(m_seed, c.value("bookId"));
    if (!book)
        return refusal(40004, QStringLiteral("no such address book"));
    return answer(
        ok({{"bookId", c.value("bookId")},
            {"count", static_cast<int>(book->members.size())},
            {"list", QJsonArray{QJsonObject{{"type", 1},
                                            {"count", static_cast<int>(book->members.size())},
                                            {"invisibleAmount", 0}}}}}));
}

HttpResponse RLocalService::addressBookGroups(Call &c)
{
    const RSeedBook *book = findBook(m_seed, c.value("bookId"));
    if (!book)
        return refusal(40004, QStringLiteral("no such address book"));
    const int total = book->groups.size();
    const Page p = pageOf(c, total);
    QJsonArray list;
    // Both bounds are needed: with 25 groups, a first index of 20 and a size of 10, the loop stops
    // at 24 and the page holds five. A first index at or past the total gives an empty list.
    for (int i = p.first; i < total && i < p.first + p.size; ++i)
        list.append(groupEntry(book->groups[i]));
    return answer(ok({{"data", QJsonObject{{"bookId", c.value("bookId")},
                                           {"total", total},
                                           {"pageSize", p.size},
                                           {"currentPage", p.current},
                                           {"timestamp", num(bookTimestamp(*book))},
                                           {"list", list}}}}));
}

HttpResponse RLocalService::addressBookMembers(Call &c)
{
    const RSeedBook *book = findBook(m_seed, c.value("bookId"));
    if (!book)
        return refusal(40004, QStringLiteral("no such address book"));
    // Pages are cut from links rather than members, so total, page size and index all count rows,
    // and a member of two groups may fall on two different pages.
    const QList<MemberLink> links = linksOf(*book);
    const int total = links.size();
    const Page p = pageOf(c, total);
    QJsonArray list;
    for (int i = p.first; i < total && i < p.first + p.size; ++i)
        list.append(memberEntry(links[i], QString::number(p.current)));
    return answer(ok({{"data", QJsonObject{{"bookId", c.value("bookId")},
                                           {"total", total},
                                           {"pageSize", p.size},
                                           {"currentPage", p.current},
                                           {"timestamp", num(bookTimestamp(*book))},
                                           {"list", list}}}}));
}

// Unlike the member changes, the group changes are not paged: the whole list goes out at once. The
// request's time is echoed beside the book's current one; a missing or unreadable time counts as
// 0.
HttpResponse RLocalService::addressBookGroupChanges(Call &c)
{
    const RSeedBook *book = findBook(m_seed, c.value("bookId"));
    if (!book)
        return refusal(40004, QStringLiteral("no such address book"));
    const std::int64_t since = c.value("timestamp").toLongLong();
    QJsonArray list;
    for (const RSeedGroup &g : book->groups)
        if (g.timestamp > since)
            list.append(groupEntry(g));
    return answer(ok({{"timestamp", num(bookTimestamp(*book))},
                      {"data", QJsonObject{{"requestTimestamp", num(since)},
                                           {"bookId", c.value("bookId")},
                                           {"list", list}}}}));
}

HttpResponse RLocalService::addressBookMemberChanges(Call &c)
{
    const RSeedBook *book = findBook(m_seed, c.value("bookId"));
    if (!book)
        return refusal(40004, QStringLiteral("no such address book"));
    const std::int64_t since = c.value("timestamp").toLongLong();
    // Filtering comes before paging, so total and the page bounds count only changed rows. The
    // links copied here stay good after the list returned by linksOf is gone, since their pointers
    // lead into the seed.
    QList<MemberLink> changed;
    for (const MemberLink &l : linksOf(*book))
        if (l.member->timestamp > since)
            changed.append(l);
    const int total = changed.size();
    const Page p = pageOf(c, total);
    QJsonArray list;
    for (int i = p.first; i < total && i < p.first + p.size; ++i)
        list.append(memberEntry(changed[i], QString::number(p.current)));
    // The page number goes out as text here, while addressBookMembers sends it as a number in the
    // same field.
    return answer(ok({{"timestamp", num(bookTimestamp(*book))},
                      {"data", QJsonObject{{"requestTimestamp", num(since)},
                                           {"bookId", c.value("bookId")},
                                           {"total", total},
                                           {"currentPage", QString::number(p.current)},
                                           {"list", list}}}}));
}

HttpResponse RLocalService::addressBookMember(Call &c)
{
    const RSeedBook *book = findBook(m_seed, c.value("bookId"));
    const std::int64_t id = c.value("id").toLongLong();
    // Finds the first book, in seed order, that holds the member. The terminals are not searched,
    // so a room's details need the terminals' own bookId.
    const std::function<const RSeedBook *()> anyBook = [&]() -> const RSeedBook * {
        for (const RSeedBook &b : m_seed.books)
            for (const RSeedMember &m : b.members)
                if (m.id == id)
                    return &b;
        return nullptr;
    };
    // The wider search runs only when bookId names no book. A known book that lacks the member is
    // not widened to the others and ends in "no such member".
    if (!book)
        book = anyBook();
    // Without a book the loop runs over an empty list and falls through to the refusal, so the
    // body can use book without a null check.
    for (const RSeedMember &m : book ? book->members : QList<RSeedMember>()) {
        if (m.id != id)
            continue;
        // The member's group ids are resolved within this book, in the member's own order; an id
        // with no matching group is left out.
        QJsonArray groups;
        for (std::int64_t g : m.groups)
            for (const RSeedGroup &group : book->groups)
                if (group.id == g)
                    groups.append(QJsonObject{
                        {"id", num(group.id)}, {"pid", num(group.parentId)}, {"name", group.name}});
        return answer(ok({{"detail", QJsonObject{{"id", text(m.id)},
                                                 {"name", m.name},
                                                 {"phone", m.phone},
                                                 {"email", m.email},
                                                 {"account", m.account},
                                                 {"duty", m.duty},
                                                 {"groups", groups}}}}));
    }
    return refusal(40004, QStringLiteral("no such member"));
}

// The first generation walks a book group by group.
HttpResponse RLocalService::bookLevel(Call &c, bool root)
{
    const RSeedBook *book = findBook(m_seed, c.value("bookId"));
    if (!book)
        return refusal(40004, QStringLiteral("no such address book"));
    // At the root any groupId sent is ignored. Only one level is returned, and a client goes
    // deeper by asking again with a child's id.
    const std::int64_t group = root ? 0 : c.value("groupId").toLongLong();
    QJsonArray groups;
    for (const RSeedGroup &g : book->groups)
        if (g.parentId == group)
            groups.append(QJsonObject{{"id", num(g.id)}, {"name", g.name}});
    QJsonArray members;
    // For group 0 this also brings in the members that have no group of their own.
    for (const MemberLink &l : linksOf(*book, group))
        members.append(QJsonObject{{"id", num(l.member->id)},
                                   {"name", l.member->name},
                                   {"type", l.member->type},
                                   {"phone", l.member->phone},
                                   {"email", l.member->email},
                                   {"account", l.member->account}});
    return answer(ok({{"groupId", text(group)}, {"groups", groups}, {"members", members}}));
}

// Always lists by parent; changes since a time have their own handler, addressBookGroupChanges.
HttpResponse RLocalService::addressBookSubgroups(Call &c)
{
    const RSeedBook *book = findBook(m_seed, c.value("bookId"));
    return book ? subgroupsOf(*book, c, false)
                : refusal(40004, QStringLiteral("no such address book"));
}

HttpResponse RLocalService::addressBookSubmembers(Call &c)
{
    const RSeedBook *book = findBook(m_seed, c.value("bookId"));
    return book ? submembersOf(*book, c, false)
                : refusal(40004, QStringLiteral("no such address book"));
}

// Reads the terminals directly, so no bookId is needed and there is no refusal for an unknown
// book.
HttpResponse RLocalService::terminalGroups(Call &c)
{
    const RSeedBook &book = m_seed.terminals;
    const int total = book.groups.size();
    const Page p = pageOf(c, total);
    QJsonArray list;
    for (int i = p.first; i < total && i < p.first + p.size; ++i)
        list.append(groupEntry(book.groups[i]));
    return answer(ok({{"data", QJsonObject{{"total", total},
                                           {"currentPage", p.current},
                                           {"timestamp", num(bookTimestamp(book))},
                                           {"list", list}}}}));
}

HttpResponse RLocalService::terminalRooms(Call &c)
{
    const RSeedBook &book = m_seed.terminals;
    // Rooms are paged as links, like members: a room in two groups takes two rows and counts twice
    // in total.
    const QList<MemberLink> links = linksOf(book);
    const int total = links.size();
    const Page p = pageOf(c, total);
    QJsonArray list;
    for (int i = p.first; i < total && i < p.first + p.size; ++i)
        list.append(memberEntry(links[i], QString::number(p.current)));
    return answer(ok({{"data", QJsonObject{{"total", total},
                                           {"currentPage", p.current},
                                           {"timestamp", num(bookTimestamp(book))},
                                           {"list", list}}}}));
}

HttpResponse RLocalService::terminalSubgroups(Call &c, bool changedOnly)
{
    return subgroupsOf(m_seed.terminals, c, changedOnly);
}

// changedOnly picks between the rooms of one group and all rooms stamped after the request's time,
// as submembersOf does for any book.
HttpResponse RLocalService::terminalSubrooms(Call &c, bool changedOnly)
{
    return submembersOf(m_seed.terminals, c, changedOnly);
}

HttpResponse RLocalService::inviteTerminals(Call &)
{
    return answer(ok());
}
