#pragma once

#include "meetingui/participants/RParticipantRoles.h"
#include "platform/guikit/RRowStoreModel.h"

#include <QString>
#include <QVariant>
#include <QVector>

#include <vector>

#include "mivarexwindow_export.h"

namespace Zq::RDaveVOView {

// The values of one participant row, each read under its role
// (RParticipantRoles.h).
struct RParticipantRow
{
    QString name;
    int userId = 0;
    uint videoState = 0;
    uint audioState = 0;
    uint terminalType = 0;
    uint videoPower = 0;
    int waiting = 0;
    int voiceLevel = 0;
    int videoControlState = 0;
    int deviceType = 0;
    bool online = false;
    bool handUp = false;
    bool specialTerminal = false;
    bool focusVideo = false;
    bool chair = false;
    bool self = false;
    bool checked = false;
    bool moreButtonShown = false;
    bool coHost = false;
};

// The participant rows, found by user id; every change is told to the views
// with the roles it touched. GUI thread only.
class MIVAREXWINDOW_EXPORT RParticipantRowModel
    : public Zq::RRowStoreModel<RParticipantRow, &RParticipantRow::userId>
{
public:
    explicit RParticipantRowModel(QObject *parent = nullptr);
    ~RParticipantRowModel() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The row takes these values; the views hear of the roles that differ.
    void assign(int row, const RParticipantRow &values);

    // The role the rows sort by, descending and stable (a text by its
    // letters, a flag false before true): the name until set.
    void setSortRole(int role) { m_sortRole = role; }
    int sortRole() const { return m_sortRole; }
    // Sorts only when a row is out of place: a sort tells the views of a new
    // layout, which each answers by laying out every row again.
    void sortIfOutOfOrder();

    // The value of a row under a role (invalid for a role rows do not hold),
    // and a value written into it (false when it did not differ).
    static QVariant valueOf(const RParticipantRow &row, int role);
    static bool write(RParticipantRow &row, int role, const QVariant &value);

private:
    bool sortsBefore(const RParticipantRow &a, const RParticipantRow &b) const;
    void tell(int row, const QVector<int> &roles);

    int m_sortRole = Qt::DisplayRole;
};

} // namespace Zq::RDaveVOView
