/*
 * Shows the two H.264 profiles as rows of a combo box and turns a newly picked row into a profile
 * number: row 0 reports 2, row 1 reports 0. In the other direction a stored number selects its row
 * silently.
 */
#include "meetingui/settings/RPanelMeetingShareSetting.h"

#include "platform/guikit/RCombobox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

RPanelMeetingShareSetting::RPanelMeetingShareSetting(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    auto *label = new QLabel(tr("Sharing encoding"), this);
    label->setObjectName(QStringLiteral("label_meetshare"));
    m_box = new RCombobox(this);
    m_box->setObjectName(QStringLiteral("cbx_meetshare"));
    m_box->addItem(QStringLiteral("H.264 High Profile"));
    m_box->addItem(QStringLiteral("H.264 Base Line"));
    layout->addWidget(label);
    layout->addWidget(m_box);
    layout->addStretch();
    // Connected after both rows are in: the first addItem makes row 0 current, and that would
    // otherwise go out as a choice.
    connect(m_box, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { Q_EMIT signal_profileChanged(index == 0 ? 2 : 0); });
}

RPanelMeetingShareSetting::~RPanelMeetingShareSetting() = default;

void RPanelMeetingShareSetting::setProfile(int profile)
{
    // What is stored is shown, not reported back as a choice.
    const QSignalBlocker quiet(m_box);
    if (profile == 0)
        m_box->setCurrentIndex(1);
    else if (profile == 2)
        m_box->setCurrentIndex(0);
}

void RPanelMeetingShareSetting::setProtocolEnabled(const bool &enabled)
{
    m_box->setEnabled(enabled);
}
