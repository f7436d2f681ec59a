/*
 * Builds a page of caption and value labels in two frames, with a stretching spacer below that
 * keeps them at the top. No label is held in a member: the object name given at construction is
 * the key by which label(), clearValues() and the page's users find it. The layouts are reached
 * the same way in scaleMargins(), so a name changed in the constructor must change in those lists
 * too, or the lookup gives null and the step is silently skipped.
 */
#include "meetingui/settings/RPanelStatisticsSynopsisPage.h"

#include "qtcore/helpers/UiHelpers.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Zq::RDaveVOView {

namespace {

// The name becomes the object name that label() searches for. Plain text keeps a value with markup
// characters from being rendered as rich text.
QLabel *addLabel(QWidget *parent, QLayout *layout, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    layout->addWidget(l);
    return l;
}

// Adds one row, a caption and its value, with a stretch after them that holds both at the left.
// The labels get their parent widget directly, since the row's layout joins `into` only after they
// are in it.
QHBoxLayout *pair(QWidget *parent, QBoxLayout *into, const char *layoutName, const char *caption,
                  const char *value)
{
    auto *h = new QHBoxLayout;
    h->setObjectName(QLatin1String(layoutName));
    h->setSpacing(0);
    addLabel(parent, h, caption);
    addLabel(parent, h, value);
    h->addStretch();
    into->addLayout(h);
    return h;
}

// Cuts each product to a whole pixel: 34 at a ratio of 1.25 is 42.5 and becomes 42.
void scale(QLayout *layout, float r, int l, int t, int ri, int b)
{
    if (layout)
        layout->setContentsMargins(int(l * r), int(t * r), int(ri * r), int(b * r));
}

} // namespace

RPanelStatisticsSynopsisPage::RPanelStatisticsSynopsisPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RPanelStatisticsSynopsisPage"));
    resize(400, 383);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto *v5 = new QVBoxLayout(frame);
    v5->setObjectName(QStringLiteral("verticalLayout_5"));
    v5->setSpacing(0);
    auto *v2 = new QVBoxLayout;
    v2->setObjectName(QStringLiteral("verticalLayout_2"));
    v2->setSpacing(0);
    v5->addLayout(v2);
    addLabel(frame, v2, "label_videocollectionpara");
    // The picture size, frame rate and capture time one under the other,
    // as the rows below: side by side their texts do not fit the window.
    auto *h6 = new QVBoxLayout;
    // A vertical layout in spite of its name; scaleMargins() looks it up by that name.
    h6->setObjectName(QStringLiteral("horizontalLayout_6"));
    h6->setSpacing(0);
    v2->addLayout(h6);
    pair(frame, h6, "horizontalLayout", "label_resolutionratio", "label_resolutionratio_Num");
    // The picture size stands apart from its caption as the values of the
    // rows below do (theirs share one text with the caption).
    if (QLabel *value = label("label_resolutionratio_Num"))
        value->setIndent(value->fontMetrics().horizontalAdvance(QStringLiteral("   ")));
    pair(frame, h6, "horizontalLayout_2", "label_framerate", "label_framerate_Num");
    pair(frame, h6, "horizontalLayout_3", "label_acquisitiontime", "label_acquisitiontime_Num");
    pair(frame, v2, "horizontalLayout_4", "label_collectiontype", "label_collectiontype_display");
    pair(frame, v2, "horizontalLayout_5", "label_encodingtype", "label_encodingtype_display");
    outer->addWidget(frame);
    auto *frame2 = new QFrame(this);
    frame2->setObjectName(QStringLiteral("frame_2"));
    frame2->setFrameShape(QFrame::StyledPanel);
    frame2->setFrameShadow(QFrame::Raised);
    auto *v4 = new QVBoxLayout(frame2);
    v4->setObjectName(QStringLiteral("verticalLayout_4"));
    v4->setSpacing(0);
    auto *v3 = new QVBoxLayout;
    v3->setObjectName(QStringLiteral("verticalLayout_3"));
    v3->setSpacing(0);
    v4->addLayout(v3);
    addLabel(frame2, v3, "label_evalutionofbandwid");
    pair(frame2, v3, "horizontalLayout_7", "label_downlinkbandwidth",
         "label_downlinkbandwidth_Num");
    pair(frame2, v3, "horizontalLayout_8", "label_uplinkbandwidth", "label_uplinkbandwidth_Num");
    outer->addWidget(frame2);
    // Takes up the spare height, so the two frames are not pulled apart when the page grows.
    outer->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_ratio = Wendrill::displayRadio();
    // Has to follow the building of the layouts, since it finds them by name.
    scaleMargins(m_ratio);
}

RPanelStatisticsSynopsisPage::~RPanelStatisticsSynopsisPage() = default;

// Each figure is a base value times the ratio, so calling it again replaces the margins and does
// not add to them.
void RPanelStatisticsSynopsisPage::scaleMargins(float r)
{
    scale(layout(), r, 20, 12, 0, 0);
    scale(findChild<QLayout *>(QStringLiteral("verticalLayout_5")), r, 34, 10, 0, 0);
    if (QLayout *rows = findChild<QLayout *>(QStringLiteral("horizontalLayout_6"))) {
        scale(rows, r, 0, 10, 24, 0);
        // The three capture rows get their distance from this spacing, which replaces the 0 set at
        // construction; the four rows named below get theirs from a top margin of 10. At a ratio
        // of 1.5 both come to 15 pixels.
        rows->setSpacing(int(10 * r));
    }
    for (const char *name :
         {"horizontalLayout_4", "horizontalLayout_5", "horizontalLayout_7", "horizontalLayout_8"})
        scale(findChild<QLayout *>(QLatin1String(name)), r, 0, 10, 0, 0);
    scale(findChild<QLayout *>(QStringLiteral("verticalLayout_4")), r, 34, 28, 0, 0);
}

// Searches the whole tree under the page and gives null for a name that no label has, so callers
// test the result.
QLabel *RPanelStatisticsSynopsisPage::label(const char *name) const
{
    return findChild<QLabel *>(QLatin1String(name));
}

// Empties the seven value labels and leaves the text of the caption labels as it is. A value label
// added to the page must be listed here as well to be cleared.
void RPanelStatisticsSynopsisPage::clearValues()
{
    for (const char *name :
         {"label_resolutionratio_Num", "label_framerate_Num", "label_acquisitiontime_Num",
          "label_collectiontype_display", "label_encodingtype_display",
          "label_downlinkbandwidth_Num", "label_uplinkbandwidth_Num"})
        if (QLabel *l = label(name))
            l->clear();
}

} // namespace Zq::RDaveVOView
