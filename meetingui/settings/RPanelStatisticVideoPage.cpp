/*
 * Builds a page of two stacked frames, one with a caption, a title and four fixed send rows, the
 * other with a caption, a title and a receive list that starts empty. The constructor names each
 * layout, and scaleMargins() finds most of them again by those names, so it runs last.
 * updateRecvStatsList() takes a whole snapshot of the received streams at a time and reuses the
 * rows in m_recvRows by position, so a row belongs to a place in the list and not to one stream.
 */
#include "meetingui/settings/RPanelStatisticVideoPage.h"

#include "meetingui/settings/RPanelStatisticAudioItem.h"
#include "meetingui/settings/RPanelStatisticAudioTitle.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Zq::RDaveVOView {

namespace {
// Margins are whole pixels and the product is cut, not rounded: 31 at a ratio of 1.25 is 38.75 and
// becomes 38. A null layout, as findChild() gives for an unknown name, is skipped.
void scale(QLayout *layout, float r, int l, int t, int ri, int b)
{
    if (layout)
        layout->setContentsMargins(int(l * r), int(t * r), int(ri * r), int(b * r));
}
} // namespace

RPanelStatisticVideoPage::RPanelStatisticVideoPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RPanelStatisticVideoPage"));
    resize(400, 300);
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
    m_send->setObjectName(QStringLiteral("label_sendvideo"));
    h->addWidget(m_send);
    h->addStretch();
    v3->addLayout(h);
    auto *v2 = new QVBoxLayout;
    v2->setObjectName(QStringLiteral("verticalLayout_2"));
    v2->setSpacing(0);
    m_sendTitle = new RPanelStatisticAudioTitle(frame);
    m_sendTitle->setObjectName(QStringLiteral("widgetsendvideotitle"));
    v2->addWidget(m_sendTitle);
    // The order here is the index that sendRow() takes, so index 3 is "widgetsendshare".
    const char *rows[] = {"widgetsendminstream", "widgetsendmidstream", "widgetsendmaxstream",
                          "widgetsendshare"};
    for (int i = 0; i < 4; ++i) {
        m_sendRows[i] = new RPanelStatisticAudioItem(frame);
        m_sendRows[i]->setObjectName(QLatin1String(rows[i]));
        v2->addWidget(m_sendRows[i]);
    }
    v3->addLayout(v2);
    outer->addWidget(frame);
    auto *frame2 = new QFrame(this);
    frame2->setObjectName(QStringLiteral("frame_2"));
    auto *v5 = new QVBoxLayout(frame2);
    v5->setObjectName(QStringLiteral("verticalLayout_5"));
    v5->setContentsMargins(0, 0, 0, 0);
    // Kept as a member because updateRecvStatsList() inserts rows into it later.
    m_recvLayout = new QVBoxLayout;
    m_recvLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    m_recvLayout->setSpacing(0);
    auto *h2 = new QHBoxLayout;
    h2->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_recv = new QLabel(frame2);
    m_recv->setObjectName(QStringLiteral("label_recvvideo"));
    h2->addWidget(m_recv);
    h2->addStretch();
    m_recvLayout->addLayout(h2);
    m_recvTitle = new RPanelStatisticAudioTitle(frame2);
    m_recvTitle->setObjectName(QStringLiteral("widgetrecvvideotitle"));
    m_recvLayout->addWidget(m_recvTitle);
    v5->addLayout(m_recvLayout);
    outer->addWidget(frame2);
    m_ratio = Wendrill::displayRadio();
    scaleMargins(m_ratio);
}

RPanelStatisticVideoPage::~RPanelStatisticVideoPage() = default;

// Works from the fixed base figures, so a repeated call does not add up. The second caption row
// lies inside m_recvLayout, so its left margin of 9 adds to 31 and, at ratio 1, matches the 40 of
// the first caption.
void RPanelStatisticVideoPage::scaleMargins(float r)
{
    scale(findChild<QLayout *>(QStringLiteral("horizontalLayout")), r, 40, 20, 26, 2);
    scale(findChild<QLayout *>(QStringLiteral("verticalLayout_2")), r, 31, 0, 26, 0);
    scale(m_recvLayout, r, 31, 30, 26, 110);
    scale(findChild<QLayout *>(QStringLiteral("horizontalLayout_2")), r, 9, 0, 0, 2);
}

// An index outside 0 to 3 gives null.
RPanelStatisticAudioItem *RPanelStatisticVideoPage::sendRow(int index) const
{
    return index >= 0 && index < 4 ? m_sendRows[index] : nullptr;
}

// Empties columns 2 to 4 and leaves the text of the others.
void RPanelStatisticVideoPage::clearSendRows()
{
    for (RPanelStatisticAudioItem *row : m_sendRows)
        for (int column = 2; column <= 4; ++column)
            row->setColumnText(column, QString());
}

void RPanelStatisticVideoPage::updateRecvStatsList(const std::list<rudvane::RVideoRecvStats> &stats)
{
    int i = 0;
    for (const rudvane::RVideoRecvStats &record : stats) {
        if (i >= m_recvRows.size()) {
            auto *row = new RPanelStatisticAudioItem(this);
            m_recvRows.append(row);
            // Places 0 and 1 of the layout hold the caption row and the title, so record 0 goes in
            // at 2 and record 3 at 5. A widget added ahead of them would have to change this
            // offset.
            m_recvLayout->insertWidget(i + 2, row);
        }
        m_recvRows.at(i)->setVideoRecvStats(record);
        ++i;
    }
    // Spare rows are kept for reuse: after five records and then three, rows 3 and 4 are hidden,
    // and an empty list hides them all.
    for (int k = 0; k < m_recvRows.size(); ++k)
        m_recvRows.at(k)->setVisible(k < int(stats.size()));
}

} // namespace Zq::RDaveVOView
