/*
 * Holds the SQL text for the database tables of this module: cameras, PTZ positions, control
 * protocols, address books (rosters) in two layouts, and terminal books. The sql functions run
 * nothing. They return one fixed statement, and the caller prepares it and binds its values to the
 * ? marks from left to right, so the order of columns in a text is a contract with the binding
 * code. The create statements must have run before the others can be prepared.
 * likePatternContaining builds the value bound to the LIKE mark of the two member searches.
 */
#include "rtcbusiness/shared/database/RRtcSqlStatements.h"

namespace Zq {
namespace RAppBusiness {

// AUTOINCREMENT makes SQLite give each new row an id above any the table has had, so ids show the
// order of insertion; sqlDeleteNetCameraEarliest relies on this. uniqname has no unique
// constraint: a second insert of the same name adds a second row, and statements that select by
// uniqname then act on both.
const std::string &sqlCreateNetCameraTable()
{
    // A function-local static is built once, on the first call, and C++ makes that step
    // thread-safe. The returned reference therefore stays valid until the program's statics are
    // destroyed, and callers need not copy the text. The other functions follow the same pattern.
    static const std::string text =
        "CREATE TABLE IF NOT EXISTS device (id INTEGER primary key  AUTOINCREMENT, name "
        "varchar(300), uniqname varchar(300),url varchar(300),ip varchar(100), priorty int)";
    return text;
}

// One table holds two kinds of row: those from sqlInsertPtz, whose CARDNAME and CARDTYPE stay
// NULL, and those from sqlInsertPtzCard, which fill them. There is no key, so neither a device
// name nor a PADINDEX has to be unique here.
const std::string &sqlCreatePtzTable()
{
    static const std::string text =
        "CREATE TABLE IF NOT EXISTS PRSETPOSITION (HWUNIQNAME varchar(300),UNIQNAME "
        "varchar(300),NAME varchar(300),CARDNAME var(300),CARDTYPE INTEGER,PADINDEX int)";
    return text;
}

// HWUNIQNAME is the primary key, so a device has at most one row. A second insert for it fails on
// the constraint, and a change has to go through sqlUpdateControlProtocol.
const std::string &sqlCreateControlProtocolTable()
{
    static const std::string text =
        "CREATE TABLE IF NOT EXISTS CONTROLPROTOCOL (HWUNIQNAME varchar(300) primary key, "
        "CONTROLTYPLE INTEGER, PROTOCOLTYPE INTEGER)";
    return text;
}

// The first roster layout. The column \"update\" needs its double quotes because UPDATE is an SQL
// keyword, and statements that name it, such as sqlInsertRoster, must quote it too.
const std::string &sqlCreateRosterTable()
{
    static const std::string text =
        "CREATE TABLE IF NOT EXISTS roster (rid varchar(255) primary key, name varchar(255), "
        "timestamp varchar(255), \"update\" integer, updatetimes varchar(255))";
    return text;
}

// The ids are varchar here, so SQLite keeps and compares them as text: '7' and '007' are two
// groups. No key covers rid and gid, so the table itself does not stop a group from being stored
// twice.
const std::string &sqlCreateRosterGroupTable()
{
    static const std::string text =
        "CREATE TABLE IF NOT EXISTS rostergroup (id int auto_increment, gid varchar(255), rid "
        "varchar(255), pid varchar(255), name varchar(255), visibility integer, status integer, "
        "timestamp varchar(255), orderno integer)";
    return text;
}

// In this layout visibility and orderno belong to the member, so they are the same in each group
// the member is linked to. The V2 layout keeps them in the link table instead.
const std::string &sqlCreateRosterMemberTable()
{
    static const std::string text =
        "CREATE TABLE IF NOT EXISTS rostermember (id int auto_increment, mid varchar(255), rid "
        "varchar(255),name varchar(255), account varchar(255), type varchar(255), phone "
        "varchar(255), email varchar(255),sculptureUrl varchar(255), createdata varchar(255), "
        "currentPage varchar(255), visibility integer,status integer, timestamp varchar(255), "
        "orderno integer)";
    return text;
}

// A row links one member to one group of a roster, which lets a member be in several groups. No
// foreign keys tie it to the group and member tables, so links have to be deleted by their own
// statements.
const std::string &sqlCreateRosterGroupMemberTable()
{
    static const std::string text =
        "CREATE TABLE IF NOT EXISTS rostergroupmember (id int auto_increment, gid varchar(255), "
        "mid varchar(255), rid varchar(255))";
    return text;
}

// The terminal book keeps the state in updatestate, a name that needs no quotes, unlike \"update\"
// in the first roster layout. rid is the primary key, so inserting a stored roster again fails
// unless its row is deleted first.
const std::string &sqlCreateTerminalTable()
{
    static const std::string text =
        "CREATE TABLE IF NOT EXISTS terminal (rid varchar(255) primary key, name varchar(255), "
        "timestamp varchar(255), updatestate integer)";
    return text;
}

const std::string &sqlCreateTerminalGroupTable()
{
    static const std::string text =
        "CREATE TABLE IF NOT EXISTS terminalgroup (id int auto_increment, gid varchar(255), rid "
        "varchar(255), pid varchar(255), name varchar(255), visibility integer, status integer, "
        "timestamp varchar(255), orderno integer)";
    return text;
}

// Has the same columns as the first rostermember layout, with visibility and orderno on the
// member. Without a key on rid and mid, a repeated insert adds a duplicate row, so the old rows of
// a roster must be removed before it is inserted in full.
const std::string &sqlCreateTerminalMemberTable()
{
    static const std::string text =
        "CREATE TABLE IF NOT EXISTS terminalmember (id int auto_increment, mid varchar(255), rid "
        "varchar(255),name varchar(255), account varchar(255), type varchar(255), phone "
        "varchar(255), email varchar(255),sculptureUrl varchar(255), createdata varchar(255), "
        "currentPage varchar(255), visibility integer,status integer, timestamp varchar(255), "
        "orderno integer)";
    return text;
}

const std::string &sqlCreateTerminalGroupMemberTable()
{
    static const std::string text =
        "CREATE TABLE IF NOT EXISTS terminalgroupmember (id int auto_increment, gid varchar(255), "
        "mid varchar(255), rid varchar(255))";
    return text;
}

// The V2 tables have the same names as those of the first layout. IF NOT EXISTS looks at the name
// alone, so on a file with the first layout this succeeds, changes nothing, and statements that
// use des or updatestate then fail to prepare. One file can thus hold just one of the layouts.
// SQLite does not enforce the lengths in varchar(50) and the like.
const std::string &sqlCreateRosterTableV2()
{
    static const std::string text =
        "CREATE TABLE IF NOT EXISTS roster (rid varchar(50) primary key, name varchar(50), des "
        "varchar(150), timestamp varchar(150), updatestate integer, updatetimes varchar(150))";
    return text;
}

// gid and pid are integers in V2, so SQLite turns text that looks like a whole number into that
// number: '007' is stored as 7 and equals '7'. The key on rid and gid makes a second insert of the
// same group fail, while two rosters may use the same gid.
const std::string &sqlCreateRosterGroupTableV2()
{
    static const std::string text =
        "CREATE TABLE IF NOT EXISTS rostergroup (rid varchar(50), gid integer, pid integer, name "
        "varchar(50),  visibility integer, status integer, timestamp varchar(150), orderno "
        "integer,  primary key(rid, gid))";
    return text;
}

// Has no visibility or orderno: these are in rostergroupmember, so one member can have a different
// place and visibility in each group. status stays here as an integer, which is why the searches
// compare it with the number 2.
const std::string &sqlCreateRosterMemberTableV2()
{
    static const std::string text =
        "CREATE TABLE IF NOT EXISTS rostermember (rid varchar(50), mid integer, name varchar(50), "
        "account varchar(150), type integer, phone varchar(100), email varchar(100),sculptureUrl "
        "varchar(100), createdata varchar(100), currentPage varchar(50), status integer, timestamp "
        "varchar(150), primary key(rid, mid))";
    return text;
}

// The key on all three ids allows a member in many groups but once in each. status is varchar
// here, unlike the integer status of members and groups, so the joined reads compare it with the
// text '2'.
const std::string &sqlCreateRosterGroupMemberTableV2()
{
    static const std::string text =
        "CREATE TABLE IF NOT EXISTS rostergroupmember (rid varchar(50), gid integer, mid integer,  "
        "m_rid integer, title varchar(100), orderno integer, visibility integer, status "
        "varchar(50), primary key(rid, gid, mid))";
    return text;
}

// The primary key starts with rid and gid, so a lookup by rid and mid could use just its rid part
// and would walk all the links of the roster. This index serves such lookups: the join of the
// member searches and sqlDeleteRosterGroupMemberByRidAndMidV2.
const std::string &sqlCreateRosterGroupMemberByMidIndexV2()
{
    static const std::string text =
        "CREATE INDEX IF NOT EXISTS rostergroupmember_rid_mid ON rostergroupmember (rid, mid)";
    return text;
}

// The member search reads only this index to find the names that hold the key: one short entry
// per member, in the order of the member table's own key, so that the rows come in the order
// they did before and only the members found are read from the table.
const std::string &sqlCreateRosterMemberSearchIndexV2()
{
    // A pattern that starts with % cannot be sought in sorted order, so name gains nothing from an
    // earlier place. The search seeks the rid and then tests status and name on each of its
    // entries. IF NOT EXISTS keeps an index of this name even when it is built on other columns,
    // so such an index must be dropped before this can rebuild it.
    static const std::string text = "CREATE INDEX IF NOT EXISTS rostermember_search ON "
                                    "rostermember (rid, mid, status, name)";
    return text;
}

// What the file's index of the search's name is built on: the table and its columns in order
// (both NULL where there is no such index).
const std::string &sqlSelectRosterMemberSearchIndexShapeV2()
{
    // The inner SELECT orders the columns by seqno before group_concat joins them, because the
    // position of a column in an index matters. A comparison of names without their order would
    // accept an index that cannot serve the search as well.
    static const std::string text =
        "SELECT (SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name = "
        "'rostermember_search'), (SELECT group_concat(name, ',') FROM (SELECT name FROM "
        "pragma_index_info('rostermember_search') ORDER BY seqno))";
    return text;
}

// The table name to compare with the first column of sqlSelectRosterMemberSearchIndexShapeV2.
// SQLite index names are unique in a whole database, so an index of the right name could still
// belong to another table.
const std::string &sqlRosterMemberSearchIndexTableV2()
{
    static const std::string text = "rostermember";
    return text;
}

// The column list to compare with the second result of the shape query. group_concat joins with a
// bare comma, so this text must have no spaces, although the create statement has them. A change
// to the columns of the index must be made in both places, or a correct index would look like a
// wrong one.
const std::string &sqlRosterMemberSearchIndexColumnsV2()
{
    static const std::string text = "rid,mid,status,name";
    return text;
}

const std::string &sqlDropRosterMemberSearchIndexV2()
{
    static const std::string text = "DROP INDEX IF EXISTS rostermember_search";
    return text;
}

// A large address book is read whole by the tree and the search; SQLite's default page cache
// (2 MiB) holds a fifth of a 50,000-member book, so each read fetched the rest of the file from
// the system again. The limit is an upper bound: pages are only cached as they are read.
const std::string &sqlSetRosterPageCacheV2()
{
    // A negative cache_size counts KiB rather than pages: 32768 KiB is 32 MiB, whatever the page
    // size. SQLite does not store the setting in the file, so it must be run again on each new
    // connection.
    static const std::string text = "PRAGMA cache_size = -32768";
    return text;
}

// SELECT * returns the columns in the order of the table in the file, which differs between the
// two layouts: the third column is timestamp in the first and des in V2. Reading by column name
// avoids that difference.
const std::string &sqlSelectAllRosters()
{
    static const std::string text = "SELECT * FROM roster";
    return text;
}

const std::string &sqlSelectRosterByRid()
{
    static const std::string text = "SELECT * FROM roster WHERE rid = ?";
    return text;
}

// Deletes the roster's own row and nothing else. The tables declare no foreign keys, so a whole
// roster takes this and the three statements below, best in one transaction: a stop halfway would
// leave groups, members or links without their roster.
const std::string &sqlDeleteRosterByRid()
{
    static const std::string text = "DELETE FROM roster WHERE rid = ?";
    return text;
}

const std::string &sqlDeleteRosterGroupByRid()
{
    static const std::string text = "DELETE FROM rostergroup WHERE rid = ?";
    return text;
}

const std::string &sqlDeleteRosterMemberByRid()
{
    static const std::string text = "DELETE FROM rostermember WHERE rid = ?";
    return text;
}

const std::string &sqlDeleteRosterGroupMemberByRid()
{
    static const std::string text = "DELETE FROM rostergroupmember WHERE rid = ?";
    return text;
}

// The order of pid follows the column's type. In the first layout it is text, so '10' comes before
// '2'; in V2 it is an integer and 2 comes before 10. Do not take the order as proof that a parent
// comes before its children.
const std::string &sqlSelectRosterGroupByRid()
{
    static const std::string text = "SELECT * FROM rostergroup WHERE rid = ? ORDER BY pid ASC";
    return text;
}

const std::string &sqlSelectRosterMemberByRid()
{
    static const std::string text = "SELECT * FROM rostermember WHERE rid = ?";
    return text;
}

const std::string &sqlSelectRosterGroupMemberByRid()
{
    static const std::string text = "SELECT * FROM rostergroupmember WHERE rid = ?";
    return text;
}

// Timestamps are stored as varchar, and as text '9' would sort above '10'. The cast compares them
// as numbers, so 10 comes first. Text without leading digits casts to 0, and a NULL sorts last.
// The row comes from any roster in the file; an empty table gives no row.
const std::string &sqlSelectRosterGroupNewestFirst()
{
    static const std::string text =
        "SELECT * FROM rostergroup ORDER BY CAST(timestamp AS INTEGER) DESC LIMIT 1";
    return text;
}

const std::string &sqlSelectRosterMemberNewestFirst()
{
    static const std::string text =
        "SELECT * FROM rostermember ORDER BY CAST(timestamp AS INTEGER) DESC LIMIT 1";
    return text;
}

// Restricts the search for the newest row to one roster, so that a later change in another roster
// cannot hide an older timestamp in this one. A roster without groups gives no row.
const std::string &sqlSelectRosterGroupNewestFirstByRidV2()
{
    static const std::string text =
        "SELECT * FROM rostergroup WHERE rid = ? ORDER BY CAST(timestamp AS INTEGER) DESC LIMIT 1";
    return text;
}

const std::string &sqlSelectRosterMemberNewestFirstByRidV2()
{
    static const std::string text =
        "SELECT * FROM rostermember WHERE rid = ? ORDER BY CAST(timestamp AS INTEGER) DESC LIMIT 1";
    return text;
}

// updatetimes is not in the list, so it is NULL in a new row. A rid that is already stored makes
// the insert fail on the primary key; sqlUpdateRosterV2 is the statement for that case.
const std::string &sqlInsertRosterV2()
{
    static const std::string text =
        "INSERT INTO roster (rid, name, des, timestamp, updatestate) VALUES (?, ?, ?, ?, ?)";
    return text;
}

// The rid is bound last, as the fifth value, while the insert takes it first. When no row has this
// rid, the update still succeeds and changes zero rows, so success alone does not show that the
// roster exists.
const std::string &sqlUpdateRosterV2()
{
    static const std::string text =
        "UPDATE roster SET name = ?, des = ?, timestamp = ?, updatestate = ? WHERE rid = ?";
    return text;
}

// Changes the state by itself, so name, des and timestamp keep their stored values and the caller
// does not need to know them.
const std::string &sqlUpdateRosterUpdateStateV2()
{
    static const std::string text = "UPDATE roster SET updatestate = ? WHERE rid = ?";
    return text;
}

const std::string &sqlInsertRosterGroupV2()
{
    static const std::string text = "INSERT INTO rostergroup (rid, gid, pid, name, visibility, "
                                    "status, timestamp, orderno) VALUES (?, ?, ?, ?, ?, ?, ?, ?)";
    return text;
}

// The six values come first, then rid as the seventh and gid as the eighth. The insert above takes
// rid and gid as its first two, so the two statements cannot share one binding sequence.
const std::string &sqlUpdateRosterGroupV2()
{
    static const std::string text =
        "UPDATE rostergroup SET pid = ?, name = ?, visibility = ?, status = ?, timestamp = ?, "
        "orderno = ? WHERE rid = ? AND gid = ?";
    return text;
}

// Leaves the links and the subgroups of the group in place. Links are removed with
// sqlDeleteRosterGroupMemberByRidAndGidV2, and subgroups need their own deletes.
const std::string &sqlDeleteRosterGroupByRidAndGidV2()
{
    static const std::string text = "DELETE FROM rostergroup WHERE rid = ? AND gid = ?";
    return text;
}

const std::string &sqlSelectRosterGroupByRidAndGidV2()
{
    static const std::string text = "SELECT rid, gid, pid, name, visibility, status, timestamp, "
                                    "orderno FROM rostergroup WHERE rid = ? AND gid = ?";
    return text;
}

const std::string &sqlSelectRosterGroupPidByRidAndGidV2()
{
    static const std::string text = "SELECT pid FROM rostergroup WHERE rid = ? AND gid = ?";
    return text;
}

// With a group's gid bound as pid, this reads its direct children; deeper levels take one more
// read for each group found. orderno is an integer, so 2 sorts before 10.
const std::string &sqlSelectRosterSubGroupsByRidAndPidV2()
{
    static const std::string text =
        "SELECT rid, gid, pid, name, visibility, status, timestamp, orderno FROM rostergroup WHERE "
        "rid = ? AND pid = ? ORDER BY orderno ASC";
    return text;
}

// LIMIT 1 stops at the first match, so this is a cheap way to learn whether a group has a child at
// all. Without ORDER BY, SQL does not say which child comes back when there are several.
const std::string &sqlSelectFirstRosterSubGroupByRidAndPidV2()
{
    static const std::string text =
        "SELECT rid, gid, pid, name, visibility, status, timestamp, orderno FROM rostergroup WHERE "
        "rid = ? AND pid = ? LIMIT 1 OFFSET 0";
    return text;
}

// Reads all the groups of a roster at once, so a tree can be built without a query for each level.
// rid is left out of the result because the caller has just bound it, and the rows come in no
// promised order.
const std::string &sqlSelectRosterGroupsByRidV2()
{
    static const std::string text = "SELECT gid, pid, name, visibility, status, timestamp, orderno "
                                    "FROM rostergroup WHERE rid = ?";
    return text;
}

const std::string &sqlInsertRosterMemberV2()
{
    static const std::string text =
        "INSERT INTO rostermember (rid, mid, name, account, type, phone, email, sculptureUrl, "
        "createdata, currentPage, status, timestamp) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    return text;
}

// Ten values, then rid as the eleventh and mid as the twelfth. A member has one row however many
// groups it is in, so one update changes it for all of them; order and visibility are changed in
// the link rows.
const std::string &sqlUpdateRosterMemberV2()
{
    static const std::string text =
        "UPDATE rostermember SET name = ?, account = ?, type = ?, phone = ?, email = ?, "
        "sculptureUrl = ?, createdata = ?, currentPage = ?, status = ?, timestamp = ? WHERE rid = "
        "? AND mid = ?";
    return text;
}

// Removes the member's row but not its links. Reads that start from rostermember no longer show
// the member, while reads of the links alone still return its mid until
// sqlDeleteRosterGroupMemberByRidAndMidV2 has run.
const std::string &sqlDeleteRosterMemberByRidAndMidV2()
{
    static const std::string text = "DELETE FROM rostermember WHERE rid = ? AND mid = ?";
    return text;
}

const std::string &sqlSelectRosterMemberByRidAndMidV2()
{
    static const std::string text =
        "SELECT rid, mid, name, account, type, phone, email, sculptureUrl, createdata, "
        "currentPage, status, timestamp FROM rostermember WHERE rid = ? AND mid = ?";
    return text;
}

const std::string &sqlSelectRosterMemberDetailsByRidAndMidV2()
{
    static const std::string text = "SELECT name, account, type, phone, email, timestamp FROM "
                                    "rostermember WHERE rid = ? AND mid = ?";
    return text;
}

// The member must be stored by its own statement, since the joined reads start from rostermember
// and skip a link without a member. A second link with the same rid, gid and mid fails on the
// primary key.
const std::string &sqlInsertRosterGroupMemberV2()
{
    static const std::string text = "INSERT INTO rostergroupmember (rid, gid, mid, m_rid, title, "
                                    "orderno, visibility, status) VALUES (?, ?, ?, ?, ?, ?, ?, ?)";
    return text;
}

// Empties one group: its members stay stored and stay linked to their other groups. The next
// statement does the reverse and takes one member out of all its groups in the roster.
const std::string &sqlDeleteRosterGroupMemberByRidAndGidV2()
{
    static const std::string text = "DELETE FROM rostergroupmember WHERE rid = ? AND gid = ?";
    return text;
}

const std::string &sqlDeleteRosterGroupMemberByRidAndMidV2()
{
    static const std::string text = "DELETE FROM rostergroupmember WHERE rid = ? AND mid = ?";
    return text;
}

const std::string &sqlSelectRosterGroupMemberMidByRidAndGidV2()
{
    static const std::string text = "SELECT mid FROM rostergroupmember WHERE rid = ? AND gid = ?";
    return text;
}

const std::string &sqlSelectRosterGroupMemberByRidGidAndMidV2()
{
    static const std::string text =
        "SELECT rid, gid, mid, m_rid, title, orderno, visibility, status FROM rostergroupmember "
        "WHERE rid = ? AND gid = ? AND mid = ?";
    return text;
}

// Looks through all rosters, so it returns rid beside gid: the same mid may occur in more than one
// roster. Both the primary key and the (rid, mid) index start with rid, so neither lets SQLite
// seek directly to a mid.
const std::string &sqlSelectRosterGroupMemberGroupsByMidV2()
{
    static const std::string text = "SELECT rid, gid FROM rostergroupmember WHERE mid = ?";
    return text;
}

// Reads the bare links, without the wide member rows, for a caller that already holds the members
// and matches them by mid. The order is by orderno over the whole roster, so the links of one
// group come out in its order but may be mixed with those of other groups.
const std::string &sqlSelectRosterGroupMemberLinksByRidV2()
{
    static const std::string text = "SELECT gid, mid, orderno, visibility FROM rostergroupmember "
                                    "WHERE rid = ? ORDER BY orderno ASC";
    return text;
}

const std::string &sqlSelectRosterGroupMembersJoinedV2()
{
    // The WHERE tests columns of the link table, so a member without a link, whose link columns
    // are NULL, drops out and the LEFT JOIN gives what an inner join would. A link whose status is
    // NULL drops out too, since NULL <> '2' is not true. The aliases keep the link's columns apart
    // from the member's own.
    static const std::string text =
        "SELECT rostermember.rid, rostermember.mid, rostermember.name, rostermember.account, "
        "rostermember.type, rostermember.phone, rostermember.email, rostermember.sculptureUrl, "
        "rostermember.createdata, rostermember.currentPage, rostermember.status, "
        "rostermember.timestamp, rostergroupmember.m_rid AS m_rid, rostergroupmember.gid AS "
        "memberGid, rostergroupmember.title AS memberTitle, rostergroupmember.visibility AS "
        "memberVisibility, rostergroupmember.orderno AS memberOrderno FROM rostermember LEFT JOIN "
        "rostergroupmember ON rostermember.rid = rostergroupmember.rid AND rostermember.mid = "
        "rostergroupmember.mid WHERE rostergroupmember.rid = ? AND rostergroupmember.gid = ? AND "
        "rostergroupmember.status <> '2' ORDER BY rostergroupmember.orderno ASC";
    return text;
}

const std::string &sqlSelectRosterMembersJoinedV2()
{
    // Gives one row for each link, so a member in two groups comes twice with different memberGid
    // values. Sorting is by orderno over the whole roster: groups 10 and 20 with links numbered 1
    // and 2 come as 1, 1, 2, 2. Splitting the rows by memberGid in the order read keeps each group
    // sorted.
    static const std::string text =
        "SELECT rostermember.mid, rostermember.name, rostermember.account, rostermember.type, "
        "rostermember.phone, rostermember.email, rostermember.timestamp, rostergroupmember.gid AS "
        "memberGid, rostergroupmember.visibility AS memberVisibility, rostergroupmember.orderno AS "
        "memberOrderno, rostermember.sculptureUrl, rostermember.createdata, "
        "rostermember.currentPage, rostermember.status FROM rostermember INNER JOIN "
        "rostergroupmember ON rostermember.rid = rostergroupmember.rid AND rostermember.mid = "
        "rostergroupmember.mid AND rostergroupmember.status <> '2' WHERE rostergroupmember.rid = ? "
        "ORDER BY rostergroupmember.orderno ASC";
    return text;
}

// The members of one roster whose name holds the pattern, each with its links (a member in two
// groups comes twice, one without a link once). The groups are read apart and joined by the
// caller, and the caller orders by the link's number: a quarter of a large book can match a
// short key, and sorting or joining that many wide rows in the statement costs more than it.
// The names are matched in the search index (named, so that the planner does not walk the
// table's own key and read every member's row to test its name).
// The status is compared with the number 2, not the text '2': the column is numeric, so SQLite
// turns that text into the number 2 before comparing anyway, but did so again for every index
// entry (every member of the book, a tenth of the search's work).
const std::string &sqlSearchRosterMembersByNameV2()
{
    // INDEXED BY is a demand, not a hint: SQLite refuses to prepare the statement when the index
    // is missing or unusable. In C++ the text '\\' is the single backslash that
    // likePatternContaining puts before a wildcard. SQLite's LIKE ignores case for ASCII letters
    // by default, and a NULL name or NULL status does not match.
    static const std::string text =
        "SELECT rostermember.mid, rostermember.name, rostermember.account, rostermember.type, "
        "rostermember.phone, rostermember.email, rostermember.sculptureUrl, "
        "rostermember.createdata, rostermember.currentPage, rostermember.status, "
        "rostermember.timestamp, rostergroupmember.gid AS memberGid, rostergroupmember.orderno AS "
        "memberOrderno, rostergroupmember.visibility AS memberVisibility FROM rostermember INDEXED "
        "BY rostermember_search LEFT JOIN rostergroupmember ON rostermember.rid = "
        "rostergroupmember.rid AND rostermember.mid = rostergroupmember.mid WHERE rostermember.rid "
        "= ? AND rostermember.status <> 2 AND rostermember.name LIKE ? ESCAPE '\\'";
    return text;
}

// The same rows where the search index is missing (a file it could not be added to).
const std::string &sqlSearchRosterMembersByNameWithoutIndexV2()
{
    // Keeps the same columns, in the same order, and the same two bound values as the indexed
    // search, so one reading routine can serve both. A change to either statement has to be made
    // in the other as well.
    static const std::string text =
        "SELECT rostermember.mid, rostermember.name, rostermember.account, rostermember.type, "
        "rostermember.phone, rostermember.email, rostermember.sculptureUrl, "
        "rostermember.createdata, rostermember.currentPage, rostermember.status, "
        "rostermember.timestamp, rostergroupmember.gid AS memberGid, rostergroupmember.orderno AS "
        "memberOrderno, rostergroupmember.visibility AS memberVisibility FROM rostermember LEFT "
        "JOIN rostergroupmember ON rostermember.rid = rostergroupmember.rid AND rostermember.mid = "
        "rostergroupmember.mid WHERE rostermember.rid = ? AND rostermember.status <> 2 AND "
        "rostermember.name LIKE ? ESCAPE '\\'";
    return text;
}

const std::string &sqlInsertTerminal()
{
    static const std::string text =
        "INSERT INTO terminal (rid, name, timestamp, updatestate) VALUES (?, ?, ?, ?)";
    return text;
}

// Touches just the state of the terminal roster. A rid that is not stored changes zero rows
// without an error.
const std::string &sqlUpdateTerminalUpdateState()
{
    static const std::string text = "UPDATE terminal SET updatestate = ? WHERE rid = ?";
    return text;
}

// Like the roster deletes, this removes one row of terminal and leaves groups, members and links
// to their own statements. Run all four in one transaction, so that a failure cannot leave part of
// a terminal roster behind.
const std::string &sqlDeleteTerminalByRid()
{
    static const std::string text = "DELETE FROM terminal WHERE rid = ?";
    return text;
}

const std::string &sqlSelectAllTerminals()
{
    static const std::string text = "SELECT * FROM terminal";
    return text;
}

// gid is bound first and rid second, while the V2 roster insert has rid first. Both are text here,
// so a swapped pair would be stored without an error and later lookups by rid would miss the row.
const std::string &sqlInsertTerminalGroup()
{
    static const std::string text = "INSERT INTO terminalgroup (gid, rid, pid, name, visibility, "
                                    "status, timestamp, orderno) VALUES (?, ?, ?, ?, ?, ?, ?, ?)";
    return text;
}

const std::string &sqlUpdateTerminalGroup()
{
    static const std::string text =
        "UPDATE terminalgroup SET pid = ?, name = ?, visibility = ?, status = ?, timestamp = ?, "
        "orderno = ? WHERE rid = ? AND gid = ?";
    return text;
}

const std::string &sqlDeleteTerminalGroupByRid()
{
    static const std::string text = "DELETE FROM terminalgroup WHERE rid = ?";
    return text;
}

const std::string &sqlDeleteTerminalGroupByRidAndGid()
{
    static const std::string text = "DELETE FROM terminalgroup WHERE rid = ? AND gid = ?";
    return text;
}

const std::string &sqlSelectTerminalGroupByRid()
{
    static const std::string text = "SELECT * FROM terminalgroup WHERE rid = ?";
    return text;
}

const std::string &sqlSelectTerminalGroupByRidAndGid()
{
    static const std::string text = "SELECT * FROM terminalgroup WHERE rid = ? AND gid = ?";
    return text;
}

// Covers the groups of all terminal rosters in the file, with the timestamp compared as a number.
// LIMIT 1 gives at most one row, and none when the table is empty.
const std::string &sqlSelectTerminalGroupNewestFirst()
{
    static const std::string text =
        "SELECT * FROM terminalgroup ORDER BY CAST(timestamp AS INTEGER) DESC LIMIT 1";
    return text;
}

const std::string &sqlInsertTerminalMember()
{
    static const std::string text =
        "INSERT INTO terminalmember (mid, rid, name, account, type, phone, email, sculptureUrl, "
        "createdata, currentPage, visibility, status, timestamp, orderno) VALUES (?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?)";
    return text;
}

// Twelve values, then rid as the thirteenth and mid as the fourteenth; the insert above takes mid
// and rid as its first two. If the member is stored twice, both rows are changed, since no key
// limits the pair to one.
const std::string &sqlUpdateTerminalMember()
{
    static const std::string text =
        "UPDATE terminalmember SET name = ?, account = ?, type = ?, phone = ?, email = ?, "
        "sculptureUrl = ?, createdata = ?, currentPage = ?, visibility = ?, status = ?, timestamp "
        "= ?, orderno = ? WHERE rid = ? AND mid = ?";
    return text;
}

const std::string &sqlDeleteTerminalMemberByRid()
{
    static const std::string text = "DELETE FROM terminalmember WHERE rid = ?";
    return text;
}

const std::string &sqlDeleteTerminalMemberByRidAndMid()
{
    static const std::string text = "DELETE FROM terminalmember WHERE rid = ? AND mid = ?";
    return text;
}

const std::string &sqlSelectTerminalMemberByRid()
{
    static const std::string text = "SELECT * FROM terminalmember WHERE rid = ?";
    return text;
}

const std::string &sqlSelectTerminalMemberByRidAndMid()
{
    static const std::string text = "SELECT * FROM terminalmember WHERE rid = ? AND mid = ?";
    return text;
}

const std::string &sqlSelectTerminalMemberNewestFirst()
{
    static const std::string text =
        "SELECT * FROM terminalmember ORDER BY CAST(timestamp AS INTEGER) DESC LIMIT 1";
    return text;
}

// The order is rid, gid, mid, unlike the terminal group insert, which starts with gid. All three
// are text, so SQLite cannot detect a wrong order.
const std::string &sqlInsertTerminalGroupMember()
{
    static const std::string text =
        "INSERT INTO terminalgroupmember (rid, gid, mid) VALUES (?, ?, ?)";
    return text;
}

const std::string &sqlDeleteTerminalGroupMemberByRid()
{
    static const std::string text = "DELETE FROM terminalgroupmember WHERE rid = ?";
    return text;
}

const std::string &sqlDeleteTerminalGroupMemberByRidAndMid()
{
    static const std::string text = "DELETE FROM terminalgroupmember WHERE rid = ? AND mid = ?";
    return text;
}

const std::string &sqlSelectTerminalGroupMemberByRid()
{
    static const std::string text = "SELECT * FROM terminalgroupmember WHERE rid = ?";
    return text;
}

const std::string &sqlSelectTerminalGroupMemberByRidAndMid()
{
    static const std::string text = "SELECT * FROM terminalgroupmember WHERE rid = ? AND mid = ?";
    return text;
}

const std::string &sqlSelectTerminalGroupMemberMidByRidAndGid()
{
    static const std::string text = "SELECT mid FROM terminalgroupmember WHERE rid = ? AND gid = ?";
    return text;
}

// Returns the three columns a tree needs: the group's id, its pid and its name. It also gives the
// groups that have no member, which the member query below cannot show because it starts from the
// members.
const std::string &sqlSelectTerminalGroupTreeByRid()
{
    static const std::string text = "SELECT gid, pid, name FROM terminalgroup WHERE rid = ?";
    return text;
}

// Goes from member to link to group, with LEFT JOINs at both steps, so a member without a link, or
// whose link points to no stored group, still comes once with rostergid NULL. A member in two
// groups comes twice. The WHERE tests the member's table alone; a test on a group column there
// would drop the members without a group.
const std::string &sqlSelectTerminalMemberTreeByRid()
{
    static const std::string text =
        "SELECT terminalmember.mid, terminalmember.name, terminalgroup.gid AS rostergid, "
        "terminalgroup.name AS rostername, terminalgroup.pid AS rosterpid FROM terminalmember LEFT "
        "JOIN terminalgroupmember ON terminalmember.rid = terminalgroupmember.rid AND "
        "terminalmember.mid = terminalgroupmember.mid LEFT JOIN terminalgroup ON "
        "terminalgroupmember.rid = terminalgroup.rid AND terminalgroupmember.gid = "
        "terminalgroup.gid WHERE terminalmember.rid = ? ORDER BY terminalmember.orderno ASC";
    return text;
}

// Both tables have columns such as rid, name, status and orderno. The member's come under their
// own names through terminalmember.*, and the group's get the prefix roster, so a read by name
// cannot mix them up. The order is the member's orderno, and members of any status are returned.
const std::string &sqlSelectTerminalMembersJoined()
{
    static const std::string text =
        "SELECT terminalmember.*, terminalgroup.gid AS rostergid, terminalgroup.rid AS rosterrid, "
        "terminalgroup.pid AS rosterpid, terminalgroup.name AS rostername, "
        "terminalgroup.visibility AS rostervisibility, terminalgroup.status AS rosterstatus, "
        "terminalgroup.timestamp AS rostertimestamp, terminalgroup.orderno AS rosterorderno FROM "
        "terminalmember LEFT JOIN terminalgroupmember ON terminalmember.rid = "
        "terminalgroupmember.rid AND terminalmember.mid = terminalgroupmember.mid LEFT JOIN "
        "terminalgroup ON terminalgroupmember.rid = terminalgroup.rid AND terminalgroupmember.gid "
        "= terminalgroup.gid WHERE terminalmember.rid = ? ORDER BY terminalmember.orderno ASC";
    return text;
}

// Belongs to the first layout: it names the quoted column \"update\", which the V2 table does not
// have. updatetimes is left out and is NULL in a new row.
const std::string &sqlInsertRoster()
{
    static const std::string text =
        "INSERT INTO roster (rid, name, timestamp, \"update\") VALUES (?, ?, ?, ?)";
    return text;
}

// Leaves \"update\" and updatetimes as they are, while sqlUpdateRosterV2 sets the state together
// with the name.
const std::string &sqlUpdateRoster()
{
    static const std::string text = "UPDATE roster SET name = ?, timestamp = ? WHERE rid = ?";
    return text;
}

const std::string &sqlInsertRosterGroup()
{
    static const std::string text = "INSERT INTO rostergroup (gid, rid, pid, name, visibility, "
                                    "status, timestamp, orderno) VALUES (?, ?, ?, ?, ?, ?, ?, ?)";
    return text;
}

// Does not name orderno, so it can be prepared on a rostergroup table that lacks the column. Where
// the column exists, it is NULL in the new row.
const std::string &sqlInsertRosterGroupWithoutOrderno()
{
    static const std::string text = "INSERT INTO rostergroup (gid, rid, pid, name, visibility, "
                                    "status, timestamp) VALUES (?, ?, ?, ?, ?, ?, ?)";
    return text;
}

const std::string &sqlUpdateRosterGroup()
{
    static const std::string text =
        "UPDATE rostergroup SET pid = ?, name = ?, visibility = ?, status = ?, timestamp = ?, "
        "orderno = ? WHERE rid = ? AND gid = ?";
    return text;
}

// With no orderno in the list, rid is the sixth value and gid the seventh, one place earlier than
// in sqlUpdateRosterGroup. On a table that has the column, the stored orderno is kept.
const std::string &sqlUpdateRosterGroupWithoutOrderno()
{
    static const std::string text = "UPDATE rostergroup SET pid = ?, name = ?, visibility = ?, "
                                    "status = ?, timestamp = ? WHERE rid = ? AND gid = ?";
    return text;
}

const std::string &sqlDeleteRosterGroupByRidAndGid()
{
    static const std::string text = "DELETE FROM rostergroup WHERE rid = ? AND gid = ?";
    return text;
}

const std::string &sqlSelectRosterGroupByRidAndGid()
{
    static const std::string text = "SELECT * FROM rostergroup WHERE rid = ? AND gid = ?";
    return text;
}

const std::string &sqlInsertRosterMember()
{
    static const std::string text =
        "INSERT INTO rostermember (mid, rid, name, account, type, phone, email, sculptureUrl, "
        "createdata, currentPage, visibility, status, timestamp, orderno) VALUES (?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?)";
    return text;
}

const std::string &sqlUpdateRosterMember()
{
    static const std::string text =
        "UPDATE rostermember SET name = ?, account = ?, type = ?, phone = ?, email = ?, "
        "sculptureUrl = ?, createdata = ?, currentPage = ?, visibility = ?, status = ?, timestamp "
        "= ?, orderno = ? WHERE rid = ? AND mid = ?";
    return text;
}

// The text equals the V2 statement, but the columns differ: mid is varchar in this layout, so
// '007' does not delete member '7', while in V2 both mean the number 7.
const std::string &sqlDeleteRosterMemberByRidAndMid()
{
    static const std::string text = "DELETE FROM rostermember WHERE rid = ? AND mid = ?";
    return text;
}

const std::string &sqlSelectRosterMemberByRidAndMid()
{
    static const std::string text = "SELECT * FROM rostermember WHERE rid = ? AND mid = ?";
    return text;
}

const std::string &sqlInsertRosterGroupMember()
{
    static const std::string text =
        "INSERT INTO rostergroupmember (rid, gid, mid) VALUES (?, ?, ?)";
    return text;
}

const std::string &sqlDeleteRosterGroupMemberByRidAndMid()
{
    static const std::string text = "DELETE FROM rostergroupmember WHERE rid = ? AND mid = ?";
    return text;
}

const std::string &sqlSelectRosterGroupMemberByRidAndMid()
{
    static const std::string text = "SELECT * FROM rostergroupmember WHERE rid = ? AND mid = ?";
    return text;
}

const std::string &sqlSelectRosterGroupMemberMidByRidAndGid()
{
    static const std::string text = "SELECT mid FROM rostergroupmember WHERE rid = ? AND gid = ?";
    return text;
}

// Members with status 2 are left out, and so are those whose status is NULL. The test is on the
// member, not on the group, so the LEFT JOINs still return members without a group, with NULL in
// the columns that start with roster.
const std::string &sqlSelectRosterMembersJoined()
{
    static const std::string text =
        "SELECT rostermember.*, rostergroup.gid AS rostergid, rostergroup.rid AS rosterrid, "
        "rostergroup.pid AS rosterpid, rostergroup.name AS rostername, rostergroup.visibility AS "
        "rostervisibility, rostergroup.status AS rosterstatus, rostergroup.timestamp AS "
        "rostertimestamp, rostergroup.orderno AS rosterorderno FROM rostermember LEFT JOIN "
        "rostergroupmember ON rostermember.rid = rostergroupmember.rid AND rostermember.mid = "
        "rostergroupmember.mid LEFT JOIN rostergroup ON rostergroupmember.rid = rostergroup.rid "
        "AND rostergroupmember.gid = rostergroup.gid WHERE rostermember.rid = ? AND "
        "rostermember.status <> 2 ORDER BY rostermember.orderno ASC";
    return text;
}

// Leaves rostergroup.orderno out of the result, so it works on a rostergroup table without that
// column. The sort uses rostermember.orderno, which the member table must still have. A caller
// must not ask this result for rosterorderno.
const std::string &sqlSelectRosterMembersJoinedWithoutOrderno()
{
    static const std::string text =
        "SELECT rostermember.*, rostergroup.gid AS rostergid, rostergroup.rid AS rosterrid, "
        "rostergroup.pid AS rosterpid, rostergroup.name AS rostername, rostergroup.visibility AS "
        "rostervisibility, rostergroup.status AS rosterstatus, rostergroup.timestamp AS "
        "rostertimestamp FROM rostermember LEFT JOIN rostergroupmember ON rostermember.rid = "
        "rostergroupmember.rid AND rostermember.mid = rostergroupmember.mid LEFT JOIN rostergroup "
        "ON rostergroupmember.rid = rostergroup.rid AND rostergroupmember.gid = rostergroup.gid "
        "WHERE rostermember.rid = ? AND rostermember.status <> 2 ORDER BY rostermember.orderno ASC";
    return text;
}

// Unlike CONTROLPROTOCOL, this table has no primary key, so a device can have several rows, told
// apart by TYPE. The odd spelling of CTROLADDESS is part of the column's name, and statements must
// repeat it exactly.
const std::string &sqlCreateControlProtocolCardTable()
{
    static const std::string text = "CREATE TABLE IF NOT EXISTS CONTROLPROTOCOLCARD (HWUNIQNAME "
                                    "varchar(300), NAME varchar(300), EDITNAME varchar(300), TYPE "
                                    "INTEGER, ISCURRENT INTEGER, CTROLADDESS INTEGER)";
    return text;
}

const std::string &sqlInsertNetCamera()
{
    static const std::string text =
        "INSERT INTO device (name, uniqname, url, ip, priorty) VALUES (?, ?, ?, ?, ?)";
    return text;
}

// The row keeps its id, so an updated camera does not become newer: sqlDeleteNetCameraEarliest
// still goes by the time it was first inserted.
const std::string &sqlUpdateNetCamera()
{
    static const std::string text =
        "UPDATE device SET name = ?, url = ?, ip = ?, priorty = ? WHERE uniqname = ?";
    return text;
}

const std::string &sqlSelectNetCamera()
{
    static const std::string text = "SELECT * FROM device WHERE uniqname = ?";
    return text;
}

const std::string &sqlSelectNetCameras()
{
    static const std::string text = "SELECT * FROM device";
    return text;
}

const std::string &sqlDeleteNetCamera()
{
    static const std::string text = "DELETE FROM device WHERE uniqname = ?";
    return text;
}

// The condition holds for each row, so the table is emptied. SQLite keeps the AUTOINCREMENT
// counter apart from the rows, so cameras added later still get higher ids than the deleted ones
// had.
const std::string &sqlDeleteAllNetCamera()
{
    static const std::string text = "DELETE FROM device WHERE 1 = 1";
    return text;
}

// Makes room by removing the camera inserted first: with ids 3, 4 and 7 it deletes 3. On an empty
// table min(id) is NULL, and since nothing equals NULL, no row is deleted and no error is raised.
const std::string &sqlDeleteNetCameraEarliest()
{
    static const std::string text = "DELETE FROM device WHERE id = (SELECT min(id) FROM device)";
    return text;
}

// CARDNAME and CARDTYPE are not given and stay NULL. The statements with CARDTYPE = ? cannot find
// such a row, because a comparison with NULL is not true.
const std::string &sqlInsertPtz()
{
    static const std::string text =
        "INSERT INTO PRSETPOSITION (HWUNIQNAME, UNIQNAME, NAME, PADINDEX) VALUES (?, ?, ?, ?)";
    return text;
}

const std::string &sqlInsertPtzCard()
{
    static const std::string text = "INSERT INTO PRSETPOSITION (HWUNIQNAME, UNIQNAME, NAME, "
                                    "CARDNAME, CARDTYPE, PADINDEX) VALUES (?, ?, ?, ?, ?, ?)";
    return text;
}

// The values to set are NAME, UNIQNAME and CARDNAME, in that order, while sqlInsertPtzCard takes
// UNIQNAME before NAME. The three conditions that pick the row follow them.
const std::string &sqlUpdatePtzCard()
{
    static const std::string text = "UPDATE PRSETPOSITION SET NAME = ?, UNIQNAME = ?, CARDNAME = ? "
                                    "WHERE HWUNIQNAME = ? AND PADINDEX = ? AND CARDTYPE = ?";
    return text;
}

// Does not test CARDTYPE, so it also returns the card rows of the same device and PADINDEX, not
// just the plain ones.
const std::string &sqlSelectPtz()
{
    static const std::string text =
        "SELECT * FROM PRSETPOSITION WHERE HWUNIQNAME = ? AND PADINDEX = ?";
    return text;
}

const std::string &sqlSelectPtzCard()
{
    static const std::string text =
        "SELECT * FROM PRSETPOSITION WHERE HWUNIQNAME = ? AND PADINDEX = ? AND CARDTYPE = ?";
    return text;
}

const std::string &sqlSelectPtzByHWUniqname()
{
    static const std::string text = "SELECT * FROM PRSETPOSITION WHERE HWUNIQNAME = ?";
    return text;
}

// Removes the plain row and any card rows that share the device and PADINDEX. To remove the
// position of one card type and keep the others, use sqlDeletePtzCard.
const std::string &sqlDeletePtz()
{
    static const std::string text =
        "DELETE FROM PRSETPOSITION WHERE HWUNIQNAME = ? AND PADINDEX = ?";
    return text;
}

const std::string &sqlDeletePtzCard()
{
    static const std::string text =
        "DELETE FROM PRSETPOSITION WHERE HWUNIQNAME = ? AND PADINDEX = ? AND CARDTYPE = ?";
    return text;
}

// Removes all positions of a device, of both kinds. Its control protocol rows are in other tables
// and stay.
const std::string &sqlDeletePtzByHWUniqname()
{
    static const std::string text = "DELETE FROM PRSETPOSITION WHERE HWUNIQNAME = ?";
    return text;
}

const std::string &sqlInsertControlProtocol()
{
    static const std::string text =
        "INSERT INTO CONTROLPROTOCOL (HWUNIQNAME, CONTROLTYPLE, PROTOCOLTYPE) VALUES (?, ?, ?)";
    return text;
}

// The two values come first and HWUNIQNAME last, the reverse of the insert. The key allows one row
// for a device, so this changes one row or none.
const std::string &sqlUpdateControlProtocol()
{
    static const std::string text =
        "UPDATE CONTROLPROTOCOL SET CONTROLTYPLE = ?, PROTOCOLTYPE = ? WHERE HWUNIQNAME = ?";
    return text;
}

const std::string &sqlSelectControlProtocol()
{
    static const std::string text = "SELECT * FROM CONTROLPROTOCOL WHERE HWUNIQNAME = ?";
    return text;
}

const std::string &sqlDeleteControlProtocol()
{
    static const std::string text = "DELETE FROM CONTROLPROTOCOL WHERE HWUNIQNAME = ?";
    return text;
}

const std::string &sqlInsertControlProtocolCard()
{
    static const std::string text = "INSERT INTO CONTROLPROTOCOLCARD (HWUNIQNAME, NAME, EDITNAME, "
                                    "TYPE, ISCURRENT, CTROLADDESS) VALUES (?, ?, ?, ?, ?, ?)";
    return text;
}

const std::string &sqlUpdateControlProtocolCard()
{
    static const std::string text = "UPDATE CONTROLPROTOCOLCARD SET EDITNAME = ?, ISCURRENT = ?, "
                                    "CTROLADDESS = ? WHERE HWUNIQNAME = ?";
    return text;
}

// TYPE is needed beside the device name because a device can have a row for each of several types;
// the name alone could return them all.
const std::string &sqlSelectControlProtocolCard()
{
    static const std::string text =
        "SELECT * FROM CONTROLPROTOCOLCARD WHERE HWUNIQNAME = ? AND TYPE = ?";
    return text;
}

// Builds the pattern that finds the key anywhere in a name, with the key taken literally. For the
// key 5%_a the result is %5\%\_a%, which matches a name holding exactly those four characters,
// apart from ASCII case. An empty key gives %%, which matches any name that is not NULL. The
// result is a value to bind, not text to put into a statement.
std::string likePatternContaining(const std::string &key)
{
    std::string out = "%";
    for (char ch : key) {
        // The backslash is escaped as well, because it is the ESCAPE character of the searches: a
        // lone one in the key would change the meaning of the character after it. Working byte by
        // byte suits UTF-8, since the bytes of a multi-byte character are all above the ASCII
        // range and cannot equal one of these three.
        if (ch == '%' || ch == '_' || ch == '\\')
            out += '\\';
        out += ch;
    }
    out += "%";
    return out;
}

} // namespace RAppBusiness
} // namespace Zq
