/*
 * Builds the row widget once and refills it for each poll the delegate paints or tests for a
 * press. setVoteInfo is the way in: it sets the name and the manage button, then passes the two
 * status numbers to their setters. As the same labels serve row after row, each setter must
 * overwrite everything the previous row left, also for numbers it does not know. The delegate
 * resizes the widget to the row before it grabs it or asks for a button's place, because both
 * follow the present size.
 */
#include "meetingui/chat/RVoteListItem.h"

#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>

namespace {

// The row's look at one display ratio; the state icons are drawn as
// coloured dots (grey not started, blue ongoing, green ended).
QString itemStyleSheet(double k)
{
    // Scales a length and cuts it to whole pixels: 14 at ratio 1.5 gives "21px".
    const auto px = [k](double v) { return QString::number(static_cast<int>(v * k)) + "px"; };
    // The first arg call fills %1 to %9 in one pass and leaves %10 for the second, so the two
    // calls must stay in this order. The fixed columns add up to 570 + 120 + 104 = 794 px at ratio
    // 1, and 1191 px at 1.5. The dot is round because its radius, 4, is half its side, 8.
    return QStringLiteral(
               "QWidget{font-family:\"Microsoft YaHei\";}"
               "QFrame#frame_name{min-width:%1;max-width:%1;border:none;"
               "border-bottom:1px solid #F0F0F2;}"
               "QFrame#frame_status{min-width:%2;max-width:%2;border:none;"
               "border-bottom:1px solid #F0F0F2;}"
               "QFrame#frame_operation{min-width:%3;max-width:%3;border:none;"
               "border-bottom:1px solid #F0F0F2;}"
               "QLabel#label_VoteName,QLabel#label_VoteStatusDescribe{font-size:%4;"
               "color:#262626;}"
               "QLabel#label_VoteParticipationStatus{min-height:%5;max-height:%5;color:white;"
               "font-size:%6;border-radius:2px;padding:0 %7;margin-left:%10;}"
               "QLabel#label_VoteParticipationStatus[ParticipateStatus=\"0\"]{background:#C0C0C0;}"
               "QLabel#label_VoteParticipationStatus[ParticipateStatus=\"1\"]{background:#86D067;}"
               "QLabel#label_VoteStatusIcon{min-width:%8;max-width:%8;min-height:%8;max-height:%8;"
               "border-radius:%9;margin-right:%10;}"
               "QLabel#label_VoteStatusIcon[VoteStatus=\"0\"]{background:#BFBFBF;}"
               "QLabel#label_VoteStatusIcon[VoteStatus=\"1\"]{background:#1790FF;}"
               "QLabel#label_VoteStatusIcon[VoteStatus=\"2\"]{background:#52C41A;}"
               "QPushButton{border:none;background:transparent;color:#1790FF;font-size:%4;}")
        .arg(px(570), px(120), px(104), px(14), px(16), px(10), px(4), px(8), px(4))
        .arg(px(8));
}

// The object name is what the style sheet selects on: a frame whose name changes here but not
// there loses its fixed width and bottom line.
QFrame *panel(const char *name, QWidget *parent)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    return f;
}

// Installs the layout on the widget, which can hold just one. Without spacing or margins the
// columns keep exactly the widths of the style sheet.
QHBoxLayout *rowLayout(const char *name, QWidget *on)
{
    auto *l = new QHBoxLayout(on);
    l->setObjectName(QLatin1String(name));
    l->setSpacing(0);
    l->setContentsMargins(0, 0, 0, 0);
    return l;
}

QLabel *label(const char *name, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    // The service's texts are never read as markup.
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Selectors such as [VoteStatus="1"] are matched when a widget is polished, not when its property
// changes. Setting the style polishes it again, so callers set the property first.
void restyle(QWidget *w)
{
    w->setStyle(QApplication::style());
}

} // namespace

RVoteListItem::RVoteListItem(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RVoteListItem"));
    resize(700, 158);
    setWindowTitle(QStringLiteral("Form"));
    // Leaves the unpainted parts of the grabbed picture transparent, so what the view has drawn
    // beneath the row shows through.
    setAttribute(Qt::WA_TranslucentBackground);
    QHBoxLayout *top = rowLayout("horizontalLayout_4", this);
    QFrame *name = panel("frame_name", this);
    QFrame *status = panel("frame_status", this);
    QFrame *operation = panel("frame_operation", this);
    top->addWidget(name);
    top->addWidget(status);
    top->addWidget(operation);

    QHBoxLayout *nameRow = rowLayout("horizontalLayout_3", name);
    m_name = label("label_VoteName", name);
    m_badge = label("label_VoteParticipationStatus", name);
    nameRow->addWidget(m_name);
    nameRow->addWidget(m_badge);
    // Takes up the spare width, which keeps the badge right beside the name instead of at the
    // column's far edge.
    nameRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    QHBoxLayout *statusRow = rowLayout("horizontalLayout_2", status);
    m_stateIcon = label("label_VoteStatusIcon", status);
    m_state = label("label_VoteStatusDescribe", status);
    statusRow->addWidget(m_stateIcon);
    statusRow->addWidget(m_state);
    statusRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    QHBoxLayout *operationRow = rowLayout("horizontalLayout", operation);
    m_manage = new QPushButton(operation);
    m_manage->setObjectName(QStringLiteral("pushButton_Manage"));
    m_vote = new QPushButton(operation);
    m_vote->setObjectName(QStringLiteral("pushButton_Vote"));
    operationRow->addWidget(m_manage);
    // Stands between the buttons, so "manage" keeps to the left and "vote" to the right, even when
    // the other one is hidden.
    operationRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    operationRow->addWidget(m_vote);

    m_ratio = Wendrill::displayRadio();
    // Both ratios are exact in binary floating point, so comparing with == is enough.
    if (m_ratio == 1.0f || m_ratio == 1.5f)
        setStyleSheet(itemStyleSheet(static_cast<double>(m_ratio)));
    m_manage->setText(tr("manage"));
    m_vote->setText(tr("vote"));
    // Gives both properties a value and the labels a text before the first row is set.
    setParticipateStatus(0);
    setVoteStatus(0);
}

RVoteListItem::~RVoteListItem() = default;

void RVoteListItem::setVoteInfo(const RVoteListItemData &row)
{
    // Keeps part of the 570 px name column for the badge: 70 px at ratio 1, and 105 px at 1.5,
    // where the name may take 750 of 855. A longer name ends in an ellipsis.
    const int width = static_cast<int>(500 * m_ratio);
    m_name->setText(QFontMetrics(m_name->font()).elidedText(row.name, Qt::ElideRight, width));
    // Follows the row's address, not the user's role: a poll that came without one offers no
    // management.
    m_manage->setVisible(!row.manageUrl.isEmpty());
    setParticipateStatus(row.answerStatus);
    setVoteStatus(row.surveyState);
}

void RVoteListItem::setParticipateStatus(int value)
{
    // One widget paints every row: a status it does not know shows none,
    // never the badge of the row painted before.
    if (value == 0)
        m_badge->setText(tr("not involved"));
    else if (value == 1)
        m_badge->setText(tr("involved"));
    else
        m_badge->clear();
    // Set for unknown numbers as well: 5 matches neither selector, so the earlier row's background
    // colour goes along with its text.
    m_badge->setProperty("ParticipateStatus", value);
    restyle(m_badge);
}

void RVoteListItem::setVoteStatus(int value)
{
    switch (value) {
    case 0:
        m_state->setText(tr("not start"));
        m_vote->setVisible(false);
        break;
    case 1:
        m_state->setText(tr("ongoing"));
        m_vote->setVisible(true);
        break;
    case 2:
        m_state->setText(tr("end"));
        m_vote->setVisible(false);
        break;
    default:
        // Not the state and button of the row painted before: a poll in a
        // state the list does not know offers nothing.
        m_state->clear();
        m_vote->setVisible(false);
        break;
    }
    // As with the badge, a number outside 0 to 2 matches no rule and leaves the dot without a
    // colour.
    m_stateIcon->setProperty("VoteStatus", value);
    restyle(m_stateIcon);
}

int RVoteListItem::manageButtonWidth() const
{
    return m_manage->width();
}

QRect RVoteListItem::buttonPlace(QPushButton *button)
{
    // The row is never shown, so its frames lay out only when it is
    // grabbed: a grab of one pixel lays them out as the painting does.
    grab(QRect(0, 0, 1, 1));
    // isHidden() tells whether the button itself was hidden; isVisible() would be false for both
    // buttons, because the row around them is not on screen.
    if (button->isHidden())
        return QRect();
    // A button's own position is relative to its frame, so it is mapped to the row, the same
    // origin the delegate uses for the press.
    return QRect(button->mapTo(this, QPoint(0, 0)), button->size());
}

QRect RVoteListItem::manageButtonPlace()
{
    return buttonPlace(m_manage);
}

QRect RVoteListItem::voteButtonPlace()
{
    return buttonPlace(m_vote);
}
