/*
 * Builds the sharing page's widgets in code and translates between the row picked in the profile
 * box and the profile number used outside it. A pick travels from the box through
 * slot_comboboxindexchanged and out as signal_profileChanged; a preset comes in through
 * setProfile, which moves the box to the matching row. The two mappings must stay each other's
 * inverse and follow the order in which the constructor adds the rows.
 */
#include "meetingui/sharing/RPanelMeetingShareSetting.h"

#include "platform/guikit/RPopupGuard.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace Zq::RDaveVOView {

RPanelMeetingShareSetting::RPanelMeetingShareSetting(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RPanelMeetingShareSetting"));
    setWindowTitle(QStringLiteral("Form"));
    resize(429, 300);
    m_ratio = Wendrill::displayRadio();
    auto *grid = new QGridLayout(this);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    m_main = new QVBoxLayout;
    m_main->setObjectName(QStringLiteral("verticalLayout_2"));
    grid->addLayout(m_main, 0, 0);

    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    auto *agreement = new QLabel(tr("Sharing agreement"), this);
    agreement->setObjectName(QStringLiteral("label_shareagreement"));
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("cbx_meetshare"));
    m_combo->setAccessibleName(QStringLiteral("cbx_meetshare"));
    // Row 0 stands for profile 2 and row 1 for profile 0, so reordering these texts means changing
    // the slot and setProfile too. Filling the box selects row 0, but the signal is connected
    // further down, so building the page announces no change.
    m_combo->addItems({QStringLiteral("H.264 High Profile"), QStringLiteral("H.264 Base Line")});
    // Style sheets reach the items only through a styled delegate.
    m_delegate = new QStyledItemDelegate;
    // The box does not take ownership of the delegate, which has no parent either, so the
    // destructor has to release it.
    m_combo->setItemDelegate(m_delegate);
    row->addWidget(agreement);
    row->addWidget(m_combo);
    row->addStretch();
    m_main->addLayout(row);

    auto *tipRow = new QHBoxLayout;
    tipRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    tipRow->setSpacing(0);
    auto *tipColumn = new QVBoxLayout;
    tipColumn->setObjectName(QStringLiteral("verticalLayout"));
    auto *titleRow = new QHBoxLayout;
    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("label_icon"));
    auto *up = new QLabel(tr("Tips"), this);
    up->setObjectName(QStringLiteral("label_up"));
    titleRow->addWidget(icon);
    titleRow->addWidget(up);
    titleRow->addStretch();
    auto *down = new QLabel(
        tr("When the standard terminal used by users to watch the sharing effect is not good,") +
            tr("after switching to the H.264 base line protocol,the bandwidth increases, and the "
               "sharing") +
            tr(" effect improves."),
        this);
    down->setObjectName(QStringLiteral("label_down"));
    down->setWordWrap(true);
    tipColumn->addLayout(titleRow);
    tipColumn->addWidget(down);
    tipRow->addLayout(tipColumn);
    tipRow->addStretch();
    m_main->addLayout(tipRow);
    m_main->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    const float r = m_ratio;
    // Only a ratio of exactly 1.5 scales the margins, to 36, 36, 45 and 195; any other ratio gets
    // the fixed values. The spacings below follow every ratio.
    if (r == 1.5f)
        m_main->setContentsMargins(int(24 * r), int(24 * r), int(30 * r), int(130 * r));
    else
        m_main->setContentsMargins(24, 24, 30, 110);
    m_main->setSpacing(int(30 * r));
    row->setSpacing(int(10 * r));
    tipColumn->setSpacing(int(6 * r));

    connect(m_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RPanelMeetingShareSetting::slot_comboboxindexchanged);
    if (QWidget *popup = m_combo->view()->parentWidget())
        popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    RPopupGuard::guardList(m_combo);
}

RPanelMeetingShareSetting::~RPanelMeetingShareSetting()
{
    m_delegate->deleteLater();
}

void RPanelMeetingShareSetting::slot_comboboxindexchanged(int type)
{
    if (type == 0)
        Q_EMIT signal_profileChanged(2);
    else if (type == 1)
        Q_EMIT signal_profileChanged(0);
}

// A preset that moves the box to another row fires currentIndexChanged, so signal_profileChanged
// goes out as if the user had picked it; presetting the current row emits nothing. Profiles other
// than 0 and 2 leave the box alone.
void RPanelMeetingShareSetting::setProfile(int profile)
{
    if (profile == 0)
        m_combo->setCurrentIndex(1);
    else if (profile == 2)
        m_combo->setCurrentIndex(0);
}

void RPanelMeetingShareSetting::setProfileEnabled(bool enabled)
{
    m_combo->setEnabled(enabled);
}

} // namespace Zq::RDaveVOView
