/*
 * Builds a list row from three labels in nested layouts: name above number on the left, time on
 * the right. The labels are the row's only store, so setItemTexts writes to them and the getters
 * read the same text back; before the first setItemTexts the getters give empty strings.
 */
#include "plugins/screenshare/SharingItem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Kestiva {

SharingItem::SharingItem(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SharingItem"));
    resize(419, 36);
    auto *row = new QHBoxLayout(this);
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    // The style's side margins are kept and top and bottom become 0, which leaves the row's height
    // to the two stacked labels.
    const QMargins style = row->contentsMargins();
    row->setContentsMargins(style.left(), 0, style.right(), 0);
    auto *texts = new QVBoxLayout;
    texts->setObjectName(QStringLiteral("verticalLayout"));
    const QMargins inner = texts->contentsMargins();
    texts->setContentsMargins(21, inner.top(), inner.right(), inner.bottom());
    row->addLayout(texts);
    // The labels and layouts belong to this widget through Qt's parent tree, so the destructor has
    // nothing to delete.
    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("itemlabel1"));
    m_id = new QLabel(this);
    m_id->setObjectName(QStringLiteral("itemlabel2"));
    m_id->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    texts->addWidget(m_name);
    texts->addWidget(m_id);
    auto *timeRow = new QHBoxLayout;
    timeRow->setObjectName(QStringLiteral("horizontalLayout"));
    timeRow->setSpacing(7);
    const QMargins t = timeRow->contentsMargins();
    timeRow->setContentsMargins(t.left(), t.top(), 5, t.bottom());
    m_time = new QLabel(this);
    m_time->setObjectName(QStringLiteral("sharetimeitemlabel"));
    m_time->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    timeRow->addWidget(m_time);
    row->addLayout(timeRow);
    // Names come from the service: shown as they are, never as markup.
    for (QLabel *label : {m_name, m_id, m_time})
        label->setTextFormat(Qt::PlainText);
    // This overrides the width of 419 given to resize above; the height is not fixed.
    setFixedWidth(840);
    setAccessibleName(QStringLiteral("SharingItem"));
}

SharingItem::~SharingItem() = default;

void SharingItem::setItemTexts(const QString &name, const QString &sharingId, const QString &time)
{
    m_name->setText(name);
    m_id->setText(sharingId);
    m_time->setText(time);
}

QString SharingItem::sharingId() const
{
    return m_id->text();
}

QString SharingItem::name() const
{
    return m_name->text();
}

QString SharingItem::time() const
{
    return m_time->text();
}

} // namespace Kestiva
