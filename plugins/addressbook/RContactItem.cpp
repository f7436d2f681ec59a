/*
 * Builds one row of a contact list: a head picture made from the name's initial, the name, and
 * labels for account, phone and mail that are filled but kept hidden. The constructor lays
 * everything out once at a given display ratio; the setters afterwards only replace texts, cutting
 * long ones to a width limit. Looks come from the address book style sheet, which selects on the
 * "CurStyle" property, so code that changes this property must call restyle afterwards.
 */
#include "plugins/addressbook/RContactItem.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/guikit/RAvatar.h"
#include "plugins/addressbook/BelvordStyle.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>
#include <QVariant>

namespace {

// Makes a label owned by its parent. The object name lets the style sheet address it, and plain
// text format keeps markup in a contact's data from being rendered.
QLabel *label(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

RContactItem::RContactItem(QWidget *parent, float displayRatio)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Form"));
    resize(580, 57);
    setObjectName(QStringLiteral("RContactItem"));
    // A ratio of zero or less falls back to the display's own. This must be settled before the
    // style sheet and the scaled margins below, which depend on it.
    m_displayRatio = displayRatio > 0.0f ? displayRatio : Lomadex::displayRadio();
    // The highlighted and plain backgrounds come from the style sheet.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(addressBookStyleSheet(m_displayRatio));

    m_horizontalLayout4 = new QHBoxLayout(this);
    m_horizontalLayout4->setObjectName(QStringLiteral("horizontalLayout_4"));
    m_horizontalLayout4->setSpacing(0);
    m_horizontalLayout4->setContentsMargins(scaled(23), 0, 0, 0);

    auto *wgtname = new QWidget(this);
    wgtname->setObjectName(QStringLiteral("wgtname"));
    auto *nameRow = new QHBoxLayout(wgtname);
    nameRow->setObjectName(QStringLiteral("horizontalLayout"));
    nameRow->setSpacing(scaled(10));
    nameRow->setContentsMargins(0, 0, 0, 0);
    m_lbheadicon = label(wgtname, "lbheadicon");
    m_lbheadicon->setAlignment(Qt::AlignCenter);
    nameRow->addWidget(m_lbheadicon);
    m_verticalLayout = new QVBoxLayout();
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_verticalLayout->setSpacing(0);
    // At a ratio of exactly 1.5 the top margin is based on 12 instead of 10. The comparison is
    // reliable for that value, since 1.5 has an exact float representation.
    m_verticalLayout->setContentsMargins(0, m_displayRatio == 1.5f ? scaled(12) : scaled(10), 0,
                                         scaled(10));
    // This expanding spacer and its twin below the account label share the spare height, which
    // keeps the name vertically centred while the account is hidden.
    m_verticalLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_lbnickname = label(wgtname, "lbnickname");
    m_verticalLayout->addWidget(m_lbnickname);
    m_lbaccount = label(wgtname, "lbaccount");
    m_verticalLayout->addWidget(m_lbaccount);
    m_verticalLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    nameRow->addLayout(m_verticalLayout);
    nameRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto *wgtphone = new QWidget(this);
    wgtphone->setObjectName(QStringLiteral("wgtphone"));
    auto *phoneRow = new QHBoxLayout(wgtphone);
    phoneRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    phoneRow->setSpacing(scaled(8));
    phoneRow->setContentsMargins(0, 0, 0, 0);
    m_lbphonetitle = label(wgtphone, "lbphonetitle");
    m_lbphonetitle->setText(tr("phone"));
    m_lbphonevalue = label(wgtphone, "lbphonevalue");
    phoneRow->addWidget(m_lbphonetitle);
    phoneRow->addWidget(m_lbphonevalue);
    phoneRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto *wgtmail = new QWidget(this);
    wgtmail->setObjectName(QStringLiteral("wgtmail"));
    auto *mailRow = new QHBoxLayout(wgtmail);
    mailRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    mailRow->setSpacing(scaled(8));
    mailRow->setContentsMargins(0, 0, 0, 0);
    m_lbmailtitle = label(wgtmail, "lbmailtitle");
    m_lbmailtitle->setText(tr("email"));
    m_lbmailvalue = label(wgtmail, "lbmailvalue");
    mailRow->addWidget(m_lbmailtitle);
    mailRow->addWidget(m_lbmailvalue);
    mailRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

    // The three blocks are added without stretch factors. The phone and mail containers stay in
    // the row even though their labels are hidden at the end of the constructor.
    m_horizontalLayout4->addWidget(wgtname);
    m_horizontalLayout4->addWidget(wgtphone);
    m_horizontalLayout4->addWidget(wgtmail);

    // The labels get "CurStyle" 1 here and keep it; setItemStyle later changes the property on the
    // row itself, not on them.
    for (QLabel *l : {m_lbnickname, m_lbaccount, m_lbphonetitle, m_lbphonevalue, m_lbmailtitle,
                      m_lbmailvalue}) {
        l->setProperty("CurStyle", 1);
        restyle(l);
    }
    setAccessibleName(QStringLiteral("RContactItem"));
    // A row shows the head picture and the name only.
    for (QLabel *l : {m_lbaccount, m_lbphonetitle, m_lbphonevalue, m_lbmailtitle, m_lbmailvalue})
        l->hide();
}

RContactItem::~RContactItem() = default;

void RContactItem::restyle(QWidget *widget)
{
    // The style sheet's selectors on "CurStyle" are matched again.
    widget->style()->unpolish(widget);
    // Both calls are needed: setting the property alone leaves the widget with the look worked out
    // for its earlier value.
    widget->style()->polish(widget);
}

// Returns the text untouched when it is narrower than the limit in the label's current font;
// otherwise the end is replaced by an ellipsis as far as needed to fit.
QString RContactItem::elided(const QLabel *label, const QString &text, int limit) const
{
    const QFontMetrics metrics(label->font());
    if (metrics.horizontalAdvance(text) < limit)
        return text;
    return metrics.elidedText(text, Qt::ElideRight, limit);
}

void RContactItem::setNickName(const QString &name)
{
    m_lbnickname->setText(elided(m_lbnickname, name, scaled(120)));
    // Takes the initial from the full name, not from the cut text in the label.
    m_lbheadicon->setText(initial(name));
}

QString RContactItem::initial(const QString &name)
{
    // The head picture shows the name's first character, as the kit's.
    return avatarInitial(name);
}

// An empty account leaves the label's present text alone, whereas an empty phone or mail is
// replaced by "--".
void RContactItem::setAccount(const QString &account)
{
    if (!account.isEmpty())
        m_lbaccount->setText(elided(m_lbaccount, account, scaled(120)));
}

// The number is set at full length; unlike name, account and mail, it is not cut.
void RContactItem::setPhone(const QString &phone)
{
    m_lbphonevalue->setText(phone.isEmpty() ? QStringLiteral("--") : phone);
}

void RContactItem::setMail(const QString &mail)
{
    m_lbmailvalue->setText(mail.isEmpty() ? QStringLiteral("--")
                                          : elided(m_lbmailvalue, mail, scaled(170)));
}

void RContactItem::setItemStyle(int style)
{
    // Maps the caller's style to the style sheet's values: 1 becomes 0, and any other number
    // becomes 2. For example, setItemStyle(0) and setItemStyle(5) both give 2.
    setProperty("CurStyle", style == 1 ? 0 : 2);
    restyle(this);
}
