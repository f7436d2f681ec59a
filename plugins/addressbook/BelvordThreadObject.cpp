/*
 * Runs one address-book query per slot_start call and keeps the answer for the window to fetch.
 * The setters write the request, slot_start copies it under the lock, queries without the lock and
 * stores the result under it again. The finishing signal then says whether there is news and for
 * which generation, and the getters return copies. The request and the answer have separate path
 * and book fields, so a new request does not relabel an answer that is still to be read.
 */
#include "plugins/addressbook/BelvordThreadObject.h"

#include "appmanagers/managers/RRtcAddressBookInterface.h"
#include "platform/plugincore/RPluginConfig.h"

#include <QDebug>
#include <QElapsedTimer>

#include <algorithm>
#include <string>
#include <unordered_set>

BelvordThreadObject::BelvordThreadObject(QObject *parent)
    : QObject(parent)
{
    // A signal argument that crosses threads in a queued connection is copied by its registered
    // type name, so the registration has to come before the first emission.
    qRegisterMetaType<BelvordThreadObject::RType>("BelvordThreadObject::RType");
}

BelvordThreadObject::~BelvordThreadObject() = default;

void BelvordThreadObject::setInterface(Zq::RAppBusiness::RRtcAddressBookInterface *addressBook)
{
    Zq::RMutexLocker lock(m_lock);
    m_addressBook = addressBook;
}

void BelvordThreadObject::setPluginConfig(RPluginConfig *config)
{
    Zq::RMutexLocker lock(m_lock);
    m_config = config;
}

void BelvordThreadObject::setParentGroupId(int parentGroupId)
{
    Zq::RMutexLocker lock(m_lock);
    m_parentGroupId = parentGroupId;
}

std::vector<slothjson::RRosterGroups_t> BelvordThreadObject::subGroups() const
{
    Zq::RMutexLocker lock(m_lock);
    return m_subGroups;
}

void BelvordThreadObject::setRequestType(RType type)
{
    Zq::RMutexLocker lock(m_lock);
    m_type = type;
}

void BelvordThreadObject::setBookId(const std::string &bookId)
{
    Zq::RMutexLocker lock(m_lock);
    m_bookId = bookId;
}

void BelvordThreadObject::setGroupId(int groupId)
{
    Zq::RMutexLocker lock(m_lock);
    m_groupId = groupId;
}

void BelvordThreadObject::setDepartmentPath(const DepartmentPath &path)
{
    Zq::RMutexLocker lock(m_lock);
    m_path = path;
}

void BelvordThreadObject::setGeneration(quint64 generation)
{
    Zq::RMutexLocker lock(m_lock);
    m_generation = generation;
}

std::vector<slothjson::RRosterGroups_t> BelvordThreadObject::rosterGroups() const
{
    Zq::RMutexLocker lock(m_lock);
    return m_rosterGroups;
}

slothjson::RMemberListNew_t BelvordThreadObject::memberList() const
{
    Zq::RMutexLocker lock(m_lock);
    return m_memberList;
}

// Gives the path stored along with the member list, not the one last set by setDepartmentPath.
DepartmentPath BelvordThreadObject::departmentPath() const
{
    Zq::RMutexLocker lock(m_lock);
    return m_answerPath;
}

std::string BelvordThreadObject::bookId() const
{
    Zq::RMutexLocker lock(m_lock);
    return m_answerBookId;
}

// Clears requests as well as answers, so it has to run before the next request is written, not
// after. With m_rosterGroups empty the next department list counts as news again. The type, the
// generation and the address-book sources stay.
void BelvordThreadObject::reset()
{
    Zq::RMutexLocker lock(m_lock);
    m_rosterGroups.clear();
    m_memberList = slothjson::RMemberListNew_t();
    m_path.clear();
    m_answerPath.clear();
    m_bookId.clear();
    m_answerBookId.clear();
    m_groupId = -1;
    m_parentGroupId = -1;
    m_subGroups.clear();
}

namespace {

// The roster store gives one row per department link: a member of two
// departments comes twice in the whole book's list. The list shows people,
// each once, under the first department given.
slothjson::RMemberListNew_t onePerMember(slothjson::RMemberListNew_t list)
{
    // insert reports false for an id already seen, so the later row goes: ids 7, 9, 7 become 7, 9
    // in the same order.
    std::unordered_set<int> seen;
    auto &rows = list.member_list;
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&](const auto &m) { return !seen.insert(m.id).second; }),
               rows.end());
    return list;
}

} // namespace

void BelvordThreadObject::slot_start()
{
    QElapsedTimer clock;
    clock.start();
    Zq::RAppBusiness::RRtcAddressBookInterface *addressBook = nullptr;
    RType type = DepartmentList;
    std::string bookId;
    int groupId = -1;
    int parentGroupId = -1;
    RPluginConfig *config = nullptr;
    DepartmentPath path;
    quint64 generation = 0;
    {
        // The request is copied so that the lock is not held during the query; otherwise a setter
        // or getter on the GUI thread would wait for the whole read.
        Zq::RMutexLocker lock(m_lock);
        addressBook = m_addressBook;
        type = m_type;
        bookId = m_bookId;
        groupId = m_groupId;
        parentGroupId = m_parentGroupId;
        config = m_config;
        path = m_path;
        generation = m_generation;
    }
    // Each run decides afresh whether its answer is news; a run without an
    // address book reports nothing new.
    bool needUpdate = false;
    if (config)
        addressBook = config->addressBookInterface();
    if (addressBook) {
        switch (type) {
        case DepartmentList: {
            const std::string all = "-1";
            const int parent = -1;
            auto groups = addressBook->selectSubGroupsByParentId(all, parent, 0, 0, true, false);
            Zq::RMutexLocker lock(m_lock);
            // A list equal to the last one is no news and spares the window a rebuild of the tree.
            // An empty list is reported each time.
            needUpdate = groups.empty() || !(groups == m_rosterGroups);
            m_rosterGroups = std::move(groups);
            break;
        }
        case MemberList: {
            auto members = onePerMember(addressBook->selectMembersByGroupId(bookId, groupId, 0));
            Zq::RMutexLocker lock(m_lock);
            // An empty answer is an answer too: the department has no
            // members, and the previous department's list must not stay.
            needUpdate = true;
            m_memberList = std::move(members);
            // Path and book come from the copy taken at the start, so they belong to the members
            // stored with them.
            m_answerPath = path;
            m_answerBookId = bookId;
            break;
        }
        case SubGroupList: {
            // A group's children need a book and a group.
            if (parentGroupId < 0 || bookId.empty())
                break;
            auto groups =
                addressBook->selectSubGroupsByParentId(bookId, parentGroupId, 0, 0, true, false);
            // Unlike the member list, an empty answer here leaves the earlier groups in place and
            // is not reported.
            if (groups.empty())
                break;
            Zq::RMutexLocker lock(m_lock);
            needUpdate = true;
            m_subGroups = std::move(groups);
            break;
        }
        }
    }
    qDebug() << "BelvordThreadObject::slot_start type" << int(type) << "needUpdate" << needUpdate
             << "use" << clock.elapsed() << "ms";
    // Sent even when nothing was read, and after the locks above are released: the window clears
    // its busy mark in the slot for this signal and would otherwise start no further run.
    Q_EMIT signal_getDataFinished(type, needUpdate, generation);
}
