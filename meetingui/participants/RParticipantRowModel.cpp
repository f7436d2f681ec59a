#include "meetingui/participants/RParticipantRowModel.h"

#include <algorithm>
#include <utility>

namespace Zq::RDaveVOView {

namespace {

// Every role a row holds, in the order a change of several tells them.
constexpr int kParticipantRowRoles[] = {
    Qt::DisplayRole,
    UserIdRole,
    OnlineRole,
    VideoStateRole,
    AudioStateRole,
    HandUpRole,
    SpecialTerminalRole,
    TerminalTypeRole,
    FocusVideoRole,
    ChairRole,
    SelfRole,
    WaitingRole,
    CheckedRole,
    VoiceLevelRole,
    VideoPowerRole,
    VideoControlStateRole,
    MoreButtonShownRole,
    DeviceTypeRole,
    CoHostRole,
};

// The roles a change of this one is told under: the name is both the shown
// and the edited text.
void addToldRoles(QVector<int> &roles, int role)
{
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        roles << Qt::DisplayRole << Qt::EditRole;
    else
        roles << role;
}

} // namespace

RParticipantRowModel::RParticipantRowModel(QObject *parent)
    : RRowStoreModel(parent)
{}

RParticipantRowModel::~RParticipantRowModel() = default;

QVariant RParticipantRowModel::valueOf(const RParticipantRow &row, int role)
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return row.name;
    case UserIdRole:
        return row.userId;
    case OnlineRole:
        return row.online;
    case VideoStateRole:
        return row.videoState;
    case AudioStateRole:
        return row.audioState;
    case HandUpRole:
        return row.handUp;
    case SpecialTerminalRole:
        return row.specialTerminal;
    case TerminalTypeRole:
        return row.terminalType;
    case FocusVideoRole:
        return row.focusVideo;
    case ChairRole:
        return row.chair;
    case SelfRole:
        return row.self;
    case WaitingRole:
        return row.waiting;
    case CheckedRole:
        return row.checked;
    case VoiceLevelRole:
        return row.voiceLevel;
    case VideoPowerRole:
        return row.videoPower;
    case VideoControlStateRole:
        return row.videoControlState;
    case MoreButtonShownRole:
        return row.moreButtonShown;
    case DeviceTypeRole:
        return row.deviceType;
    case CoHostRole:
        return row.coHost;
    default:
        return QVariant();
    }
}

bool RParticipantRowModel::write(RParticipantRow &row, int role, const QVariant &value)
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return assignIfDifferent(row.name, value.toString());
    case UserIdRole:
        return assignIfDifferent(row.userId, value.toInt());
    case OnlineRole:
        return assignIfDifferent(row.online, value.toBool());
    case VideoStateRole:
        return assignIfDifferent(row.videoState, value.toUInt());
    case AudioStateRole:
        return assignIfDifferent(row.audioState, value.toUInt());
    case HandUpRole:
        return assignIfDifferent(row.handUp, value.toBool());
    case SpecialTerminalRole:
        return assignIfDifferent(row.specialTerminal, value.toBool());
    case TerminalTypeRole:
        return assignIfDifferent(row.terminalType, value.toUInt());
    case FocusVideoRole:
        return assignIfDifferent(row.focusVideo, value.toBool());
    case ChairRole:
        return assignIfDifferent(row.chair, value.toBool());
    case SelfRole:
        return assignIfDifferent(row.self, value.toBool());
    case WaitingRole:
        return assignIfDifferent(row.waiting, value.toInt());
    case CheckedRole:
        return assignIfDifferent(row.checked, value.toBool());
    case VoiceLevelRole:
        return assignIfDifferent(row.voiceLevel, value.toInt());
    case VideoPowerRole:
        return assignIfDifferent(row.videoPower, value.toUInt());
    case VideoControlStateRole:
        return assignIfDifferent(row.videoControlState, value.toInt());
    case MoreButtonShownRole:
        return assignIfDifferent(row.moreButtonShown, value.toBool());
    case DeviceTypeRole:
        return assignIfDifferent(row.deviceType, value.toInt());
    case CoHostRole:
        return assignIfDifferent(row.coHost, value.toBool());
    default:
        return false;
    }
}

QVariant RParticipantRowModel::data(const QModelIndex &index, int role) const
{
    return holds(index) ? valueOf(at(index.row()), role) : QVariant();
}

bool RParticipantRowModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!holds(index) || !valueOf(at(index.row()), role).isValid())
        return false;
    if (write(rowAt(index.row()), role, value)) {
        if (role == UserIdRole)
            keysChanged();
        QVector<int> roles;
        addToldRoles(roles, role);
        tell(index.row(), roles);
    }
    return true;
}

Qt::ItemFlags RParticipantRowModel::flags(const QModelIndex &index) const
{
    // A row is chosen and pressed, never edited in place.
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}

void RParticipantRowModel::assign(int row, const RParticipantRow &values)
{
    RParticipantRow &held = rowAt(row);
    QVector<int> roles;
    for (int role : kParticipantRowRoles)
        if (write(held, role, valueOf(values, role)))
            addToldRoles(roles, role);
    if (roles.isEmpty())
        return;
    if (roles.contains(UserIdRole))
        keysChanged();
    tell(row, roles);
}

void RParticipantRowModel::tell(int row, const QVector<int> &roles)
{
    const QModelIndex changed = index(row, 0);
    Q_EMIT dataChanged(changed, changed, roles);
}

bool RParticipantRowModel::sortsBefore(const RParticipantRow &a, const RParticipantRow &b) const
{
    switch (m_sortRole) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return a.name.compare(b.name) < 0;
    default: {
        const QVariant l = valueOf(a, m_sortRole);
        const QVariant r = valueOf(b, m_sortRole);
        if (l.userType() == QMetaType::Bool)
            return !l.toBool() && r.toBool();
        return l.toLongLong() < r.toLongLong();
    }
    }
}

void RParticipantRowModel::sortIfOutOfOrder()
{
    // Descending: a row is out of place below one that sorts lower.
    bool inOrder = true;
    for (int row = 1; row < rowCount() && inOrder; ++row)
        inOrder = !sortsBefore(at(row - 1), at(row));
    if (inOrder)
        return;
    std::vector<int> order = rowNumbers();
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return sortsBefore(at(b), at(a)); });
    reorder(order);
}

} // namespace Zq::RDaveVOView
