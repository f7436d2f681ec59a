/*
 * Builds the Audio page from two blocks, one for the audio sent with a single fixed row and one
 * for the audio received, whose rows are added as senders report. m_recvRows finds a sender's row
 * by user id, while m_recvLayout holds the rows in order of arrival. Margins are given at ratio 1
 * and scaled at the end of the constructor.
 */
#include "meetingui/settings/RPanelStatisticAudioPage.h"

#include "meetingui/settings/RPanelStatisticAudioItem.h"
#include "meetingui/settings/RPanelStatisticAudioTitle.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Zq::RDaveVOView {

namespace {
// Margins go left, top, right, bottom and are cut to whole pixels: at ratio 1.5, 31 becomes 46 and
// 26 becomes 39. A null layout, as from a failed lookup, is skipped.
void scale(QLayout *layout, float r, int l, int t, int ri, int b)
{
    if (layout)
        layout->setContentsMargins(int(l * r), int(t * r), int(ri * r), int(b * r));
}
} // namespace

RPanelStatisticAudioPage::RPanelStatisticAudioPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RPanelStatisticAudioPage"));
    resize(400, 311);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    auto *v3 = new QVBoxLayout(frame);
    v3->setObjectName(QStringLiteral("verticalLayout_3"));
    v3->setContentsMargins(0, 0, 0, 0);
    v3->setSpacing(0);
    auto *h = new QHBoxLayout;
    h->setObjectName(QStringLiteral("horizontalLayout"));
    m_send = new QLabel(frame);
    m_send->setObjectName(QStringLiteral("label_sendaudio"));
    h->addWidget(m_send);
    h->addStretch();
    v3->addLayout(h);
    auto *v2 = new QVBoxLayout;
    v2->setObjectName(QStringLiteral("verticalLayout_2"));
    v2->setSpacing(0);
    m_sendTitle = new RPanelStatisticAudioTitle(frame);
    m_sendTitle->setObjectName(QStringLiteral("widgetsendaudiotitle"));
    m_sendRow = new RPanelStatisticAudioItem(frame);
    m_sendRow->setObjectName(QStringLiteral("widgetsendaudioitem"));
    v2->addWidget(m_sendTitle);
    v2->addWidget(m_sendRow);
    v3->addLayout(v2);
    outer->addWidget(frame);
    auto *frame2 = new QFrame(this);
    frame2->setObjectName(QStringLiteral("frame_2"));
    auto *v5 = new QVBoxLayout(frame2);
    v5->setObjectName(QStringLiteral("verticalLayout_5"));
    v5->setContentsMargins(0, 0, 0, 0);
    m_recvLayout = new QVBoxLayout;
    m_recvLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    m_recvLayout->setSpacing(0);
    auto *h2 = new QHBoxLayout;
    h2->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_recv = new QLabel(frame2);
    m_recv->setObjectName(QStringLiteral("label_recvaudio"));
    h2->addWidget(m_recv);
    h2->addStretch();
    // The caption line and the title have to remain the first two items, as updateRecvStats starts
    // its rows at index 2.
    m_recvLayout->addLayout(h2);
    m_recvTitle = new RPanelStatisticAudioTitle(frame2);
    m_recvTitle->setObjectName(QStringLiteral("widgetrecvaudiotitle"));
    m_recvLayout->addWidget(m_recvTitle);
    // Stays the last item, since rows are inserted before it, and takes the spare height so that
    // they gather at the top.
    m_recvLayout->addSpacerItem(
        new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    v5->addLayout(m_recvLayout);
    outer->addWidget(frame2);
    m_ratio = Wendrill::displayRadio();
    scaleMargins(m_ratio);
}

RPanelStatisticAudioPage::~RPanelStatisticAudioPage() = default;

// Starts from the fixed base values and not from the current margins, so calling it again does not
// scale twice. The layouts are found by the names set in the constructor.
void RPanelStatisticAudioPage::scaleMargins(float r)
{
    scale(findChild<QLayout *>(QStringLiteral("horizontalLayout")), r, 40, 20, 26, 2);
    scale(findChild<QLayout *>(QStringLiteral("verticalLayout_2")), r, 31, 0, 26, 0);
    scale(m_recvLayout, r, 31, 28, 26, 0);
    scale(findChild<QLayout *>(QStringLiteral("horizontalLayout_2")), r, 9, 0, 0, 2);
}

void RPanelStatisticAudioPage::clearSendRow()
{
    for (int column = 1; column <= 4; ++column)
        m_sendRow->setColumnText(column, QString());
}

void RPanelStatisticAudioPage::updateRecvStats(const rudvane::RAudioRecvStats &stats)
{
    // An unknown id gives null, and the row is then created. User 0, the mixed audio, gets a row
    // of its own in the same way.
    RPanelStatisticAudioItem *row = m_recvRows.value(stats.userId);
    if (!row) {
        row = new RPanelStatisticAudioItem(this);
        // After the caption line, the title row and the rows before it.
        m_recvLayout->insertWidget(2 + m_recvRows.size(), row);
        // Has to follow the insertion into the layout, which uses the map's size as the count of
        // earlier rows: the first sender goes to index 2, the second to 3.
        m_recvRows.insert(stats.userId, row);
    }
    row->setAudioRecvStats(stats);
}

} // namespace Zq::RDaveVOView
