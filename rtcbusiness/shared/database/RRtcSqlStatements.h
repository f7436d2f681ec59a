#pragma once

#include "rtcshared_export.h"

#include <string>

// The fixed statement texts of the local database. Values are never part of a text: each
// "?" is bound by position, in the order given beside the statement.

namespace Zq {
namespace RAppBusiness {

// user.db: the network cameras
RTCSHARED_EXPORT const std::string &sqlCreateNetCameraTable();
// user.db: the preset positions
RTCSHARED_EXPORT const std::string &sqlCreatePtzTable();
// user.db: the control protocols
RTCSHARED_EXPORT const std::string &sqlCreateControlProtocolTable();
// roster.db: the roster table
RTCSHARED_EXPORT const std::string &sqlCreateRosterTable();
// roster.db: the group table
RTCSHARED_EXPORT const std::string &sqlCreateRosterGroupTable();
// roster.db: the member table
RTCSHARED_EXPORT const std::string &sqlCreateRosterMemberTable();
// roster.db: the link table
RTCSHARED_EXPORT const std::string &sqlCreateRosterGroupMemberTable();
// terminal.db: the roster table
RTCSHARED_EXPORT const std::string &sqlCreateTerminalTable();
// terminal.db: the group table
RTCSHARED_EXPORT const std::string &sqlCreateTerminalGroupTable();
// terminal.db: the member table
RTCSHARED_EXPORT const std::string &sqlCreateTerminalMemberTable();
// terminal.db: the link table
RTCSHARED_EXPORT const std::string &sqlCreateTerminalGroupMemberTable();
// rosterV2.db: the roster table
RTCSHARED_EXPORT const std::string &sqlCreateRosterTableV2();
// rosterV2.db: the group table
RTCSHARED_EXPORT const std::string &sqlCreateRosterGroupTableV2();
// rosterV2.db: the member table
RTCSHARED_EXPORT const std::string &sqlCreateRosterMemberTableV2();
// rosterV2.db: the link table
RTCSHARED_EXPORT const std::string &sqlCreateRosterGroupMemberTableV2();
// rosterV2.db: links by member, for the joins that look links up by roster and member (an index
// only: older readers open the file unchanged)
RTCSHARED_EXPORT const std::string &sqlCreateRosterGroupMemberByMidIndexV2();
RTCSHARED_EXPORT const std::string &sqlCreateRosterMemberSearchIndexV2();
RTCSHARED_EXPORT const std::string &sqlSetRosterPageCacheV2();
RTCSHARED_EXPORT const std::string &sqlSelectRosterMemberSearchIndexShapeV2();
RTCSHARED_EXPORT const std::string &sqlRosterMemberSearchIndexTableV2();
RTCSHARED_EXPORT const std::string &sqlRosterMemberSearchIndexColumnsV2();
RTCSHARED_EXPORT const std::string &sqlDropRosterMemberSearchIndexV2();
// every roster row, all columns
RTCSHARED_EXPORT const std::string &sqlSelectAllRosters();
// the roster row of one rid
RTCSHARED_EXPORT const std::string &sqlSelectRosterByRid();
RTCSHARED_EXPORT const std::string &sqlDeleteRosterByRid();
RTCSHARED_EXPORT const std::string &sqlDeleteRosterGroupByRid();
RTCSHARED_EXPORT const std::string &sqlDeleteRosterMemberByRid();
RTCSHARED_EXPORT const std::string &sqlDeleteRosterGroupMemberByRid();
// the groups of a roster, by parent id
RTCSHARED_EXPORT const std::string &sqlSelectRosterGroupByRid();
RTCSHARED_EXPORT const std::string &sqlSelectRosterMemberByRid();
RTCSHARED_EXPORT const std::string &sqlSelectRosterGroupMemberByRid();
// the newest group row (timestamps compared as numbers)
RTCSHARED_EXPORT const std::string &sqlSelectRosterGroupNewestFirst();
// the newest member row (timestamps compared as numbers)
RTCSHARED_EXPORT const std::string &sqlSelectRosterMemberNewestFirst();
// the newest group row of one roster
RTCSHARED_EXPORT const std::string &sqlSelectRosterGroupNewestFirstByRidV2();
// the newest member row of one roster
RTCSHARED_EXPORT const std::string &sqlSelectRosterMemberNewestFirstByRidV2();
// rid, name, des, timestamp, updatestate
RTCSHARED_EXPORT const std::string &sqlInsertRosterV2();
// name, des, timestamp, updatestate, rid
RTCSHARED_EXPORT const std::string &sqlUpdateRosterV2();
// updatestate, rid
RTCSHARED_EXPORT const std::string &sqlUpdateRosterUpdateStateV2();
// rid, gid, pid, name, visibility, status, timestamp, orderno
RTCSHARED_EXPORT const std::string &sqlInsertRosterGroupV2();
// pid, name, visibility, status, timestamp, orderno, rid, gid
RTCSHARED_EXPORT const std::string &sqlUpdateRosterGroupV2();
// rid, gid
RTCSHARED_EXPORT const std::string &sqlDeleteRosterGroupByRidAndGidV2();
// rid, gid
RTCSHARED_EXPORT const std::string &sqlSelectRosterGroupByRidAndGidV2();
// rid, gid
RTCSHARED_EXPORT const std::string &sqlSelectRosterGroupPidByRidAndGidV2();
// rid, pid
RTCSHARED_EXPORT const std::string &sqlSelectRosterSubGroupsByRidAndPidV2();
// rid, pid
RTCSHARED_EXPORT const std::string &sqlSelectFirstRosterSubGroupByRidAndPidV2();
// rid: every group of a roster in one read
RTCSHARED_EXPORT const std::string &sqlSelectRosterGroupsByRidV2();
// rid, mid, name, account, type, phone, email, sculptureUrl, createdata, currentPage, status,
// timestamp
RTCSHARED_EXPORT const std::string &sqlInsertRosterMemberV2();
// name, account, type, phone, email, sculptureUrl, createdata, currentPage, status, timestamp, rid,
// mid
RTCSHARED_EXPORT const std::string &sqlUpdateRosterMemberV2();
// rid, mid
RTCSHARED_EXPORT const std::string &sqlDeleteRosterMemberByRidAndMidV2();
// rid, mid
RTCSHARED_EXPORT const std::string &sqlSelectRosterMemberByRidAndMidV2();
// rid, mid
RTCSHARED_EXPORT const std::string &sqlSelectRosterMemberDetailsByRidAndMidV2();
// rid, gid, mid, m_rid, title, orderno, visibility, status
RTCSHARED_EXPORT const std::string &sqlInsertRosterGroupMemberV2();
// rid, gid
RTCSHARED_EXPORT const std::string &sqlDeleteRosterGroupMemberByRidAndGidV2();
// rid, mid
RTCSHARED_EXPORT const std::string &sqlDeleteRosterGroupMemberByRidAndMidV2();
// rid, gid
RTCSHARED_EXPORT const std::string &sqlSelectRosterGroupMemberMidByRidAndGidV2();
// rid, gid, mid
RTCSHARED_EXPORT const std::string &sqlSelectRosterGroupMemberByRidGidAndMidV2();
// mid
RTCSHARED_EXPORT const std::string &sqlSelectRosterGroupMemberGroupsByMidV2();
// rid
RTCSHARED_EXPORT const std::string &sqlSelectRosterGroupMemberLinksByRidV2();
// rid, gid: the members of one group with their link
RTCSHARED_EXPORT const std::string &sqlSelectRosterGroupMembersJoinedV2();
// rid: the members of a roster with their links; columns 0-9 as listed, then sculptureUrl,
// createdata, currentPage and status so the group caches filled from it hold every field
RTCSHARED_EXPORT const std::string &sqlSelectRosterMembersJoinedV2();
// rid, pattern: members whose name matches the pattern (see likePatternContaining), with the link
// and group of the same roster
RTCSHARED_EXPORT const std::string &sqlSearchRosterMembersByNameV2();
RTCSHARED_EXPORT const std::string &sqlSearchRosterMembersByNameWithoutIndexV2();
// rid, name, timestamp, updatestate
RTCSHARED_EXPORT const std::string &sqlInsertTerminal();
// updatestate, rid
RTCSHARED_EXPORT const std::string &sqlUpdateTerminalUpdateState();
// rid
RTCSHARED_EXPORT const std::string &sqlDeleteTerminalByRid();
RTCSHARED_EXPORT const std::string &sqlSelectAllTerminals();
// gid, rid, pid, name, visibility, status, timestamp, orderno
RTCSHARED_EXPORT const std::string &sqlInsertTerminalGroup();
// pid, name, visibility, status, timestamp, orderno, rid, gid
RTCSHARED_EXPORT const std::string &sqlUpdateTerminalGroup();
// rid
RTCSHARED_EXPORT const std::string &sqlDeleteTerminalGroupByRid();
// rid, gid
RTCSHARED_EXPORT const std::string &sqlDeleteTerminalGroupByRidAndGid();
// rid
RTCSHARED_EXPORT const std::string &sqlSelectTerminalGroupByRid();
// rid, gid
RTCSHARED_EXPORT const std::string &sqlSelectTerminalGroupByRidAndGid();
// the newest group row (timestamps compared as numbers)
RTCSHARED_EXPORT const std::string &sqlSelectTerminalGroupNewestFirst();
// mid, rid, name, account, type, phone, email, sculptureUrl, createdata, currentPage, visibility,
// status, timestamp, orderno
RTCSHARED_EXPORT const std::string &sqlInsertTerminalMember();
// name … orderno, rid, mid
RTCSHARED_EXPORT const std::string &sqlUpdateTerminalMember();
// rid
RTCSHARED_EXPORT const std::string &sqlDeleteTerminalMemberByRid();
// rid, mid
RTCSHARED_EXPORT const std::string &sqlDeleteTerminalMemberByRidAndMid();
// rid
RTCSHARED_EXPORT const std::string &sqlSelectTerminalMemberByRid();
// rid, mid
RTCSHARED_EXPORT const std::string &sqlSelectTerminalMemberByRidAndMid();
// the newest member row (timestamps compared as numbers)
RTCSHARED_EXPORT const std::string &sqlSelectTerminalMemberNewestFirst();
// rid, gid, mid
RTCSHARED_EXPORT const std::string &sqlInsertTerminalGroupMember();
// rid
RTCSHARED_EXPORT const std::string &sqlDeleteTerminalGroupMemberByRid();
// rid, mid
RTCSHARED_EXPORT const std::string &sqlDeleteTerminalGroupMemberByRidAndMid();
// rid
RTCSHARED_EXPORT const std::string &sqlSelectTerminalGroupMemberByRid();
// rid, mid
RTCSHARED_EXPORT const std::string &sqlSelectTerminalGroupMemberByRidAndMid();
// rid, gid
RTCSHARED_EXPORT const std::string &sqlSelectTerminalGroupMemberMidByRidAndGid();
// rid
RTCSHARED_EXPORT const std::string &sqlSelectTerminalGroupTreeByRid();
// rid: members with their groups, links and groups of the same roster only
RTCSHARED_EXPORT const std::string &sqlSelectTerminalMemberTreeByRid();
// rid: the members of one terminal roster with the group of each link (the roster id bound, so a
// roster gets only its own members)
RTCSHARED_EXPORT const std::string &sqlSelectTerminalMembersJoined();

// roster.db: rid, name, timestamp, update
RTCSHARED_EXPORT const std::string &sqlInsertRoster();
// roster.db: name, timestamp, rid
RTCSHARED_EXPORT const std::string &sqlUpdateRoster();
// roster.db: gid, rid, pid, name, visibility, status, timestamp, orderno
RTCSHARED_EXPORT const std::string &sqlInsertRosterGroup();
// roster.db, a group table without orderno
RTCSHARED_EXPORT const std::string &sqlInsertRosterGroupWithoutOrderno();
// roster.db: pid, name, visibility, status, timestamp, orderno, rid, gid
RTCSHARED_EXPORT const std::string &sqlUpdateRosterGroup();
// roster.db, a group table without orderno
RTCSHARED_EXPORT const std::string &sqlUpdateRosterGroupWithoutOrderno();
// roster.db: rid, gid
RTCSHARED_EXPORT const std::string &sqlDeleteRosterGroupByRidAndGid();
// roster.db: rid, gid
RTCSHARED_EXPORT const std::string &sqlSelectRosterGroupByRidAndGid();
// roster.db: mid, rid, name, account, type, phone, email, sculptureUrl, createdata, currentPage,
// visibility, status, timestamp, orderno
RTCSHARED_EXPORT const std::string &sqlInsertRosterMember();
// roster.db: name … orderno, rid, mid
RTCSHARED_EXPORT const std::string &sqlUpdateRosterMember();
// roster.db: rid, mid
RTCSHARED_EXPORT const std::string &sqlDeleteRosterMemberByRidAndMid();
// roster.db: rid, mid
RTCSHARED_EXPORT const std::string &sqlSelectRosterMemberByRidAndMid();
// roster.db: rid, gid, mid
RTCSHARED_EXPORT const std::string &sqlInsertRosterGroupMember();
// roster.db: rid, mid
RTCSHARED_EXPORT const std::string &sqlDeleteRosterGroupMemberByRidAndMid();
// roster.db: rid, mid
RTCSHARED_EXPORT const std::string &sqlSelectRosterGroupMemberByRidAndMid();
// roster.db: rid, gid
RTCSHARED_EXPORT const std::string &sqlSelectRosterGroupMemberMidByRidAndGid();
// roster.db, rid: the members of one roster (not 2) with the group of each link of that roster
RTCSHARED_EXPORT const std::string &sqlSelectRosterMembersJoined();
// the same for a group table without orderno
RTCSHARED_EXPORT const std::string &sqlSelectRosterMembersJoinedWithoutOrderno();

// user.db: user.db: the inputs of capture cards, which the card statements address
RTCSHARED_EXPORT const std::string &sqlCreateControlProtocolCardTable();
// user.db: name, uniqname, url, ip, priority
RTCSHARED_EXPORT const std::string &sqlInsertNetCamera();
// user.db: name, url, ip, priority, uniqname
RTCSHARED_EXPORT const std::string &sqlUpdateNetCamera();
// user.db: uniqname
RTCSHARED_EXPORT const std::string &sqlSelectNetCamera();
RTCSHARED_EXPORT const std::string &sqlSelectNetCameras();
// user.db: uniqname
RTCSHARED_EXPORT const std::string &sqlDeleteNetCamera();
RTCSHARED_EXPORT const std::string &sqlDeleteAllNetCamera();
RTCSHARED_EXPORT const std::string &sqlDeleteNetCameraEarliest();
// user.db: hw, uniqname, name, index
RTCSHARED_EXPORT const std::string &sqlInsertPtz();
// user.db: hw, uniqname, name, card name, card type, index
RTCSHARED_EXPORT const std::string &sqlInsertPtzCard();
// user.db: name, uniqname, card name, hw, index, card type
RTCSHARED_EXPORT const std::string &sqlUpdatePtzCard();
// user.db: hw, index
RTCSHARED_EXPORT const std::string &sqlSelectPtz();
// user.db: hw, index, card type
RTCSHARED_EXPORT const std::string &sqlSelectPtzCard();
// user.db: hw
RTCSHARED_EXPORT const std::string &sqlSelectPtzByHWUniqname();
// user.db: hw, index
RTCSHARED_EXPORT const std::string &sqlDeletePtz();
// user.db: hw, index, card type
RTCSHARED_EXPORT const std::string &sqlDeletePtzCard();
// user.db: hw
RTCSHARED_EXPORT const std::string &sqlDeletePtzByHWUniqname();
// user.db: hw, control type, protocol type
RTCSHARED_EXPORT const std::string &sqlInsertControlProtocol();
// user.db: control type, protocol type, hw
RTCSHARED_EXPORT const std::string &sqlUpdateControlProtocol();
// user.db: hw
RTCSHARED_EXPORT const std::string &sqlSelectControlProtocol();
// user.db: hw
RTCSHARED_EXPORT const std::string &sqlDeleteControlProtocol();
// user.db: hw, name, edited name, type, current, control address
RTCSHARED_EXPORT const std::string &sqlInsertControlProtocolCard();
// user.db: edited name, current, control address, hw
RTCSHARED_EXPORT const std::string &sqlUpdateControlProtocolCard();
// user.db: hw, type
RTCSHARED_EXPORT const std::string &sqlSelectControlProtocolCard();

// The pattern for a LIKE ... ESCAPE '\' that finds `key` anywhere: "%", "_" and "\" in the
// key match themselves.
RTCSHARED_EXPORT std::string likePatternContaining(const std::string &key);

} // namespace RAppBusiness
} // namespace Zq
