/*
 * Lays out an icon label above a text label and keeps the pair in the middle of the page at any
 * size.
 */
#include "plugins/meetingpage/meetlist/NoMeetListHistoyPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace Pelmark {

NoMeetListHistoyPage::NoMeetListHistoyPage(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Form"));
    resize(488, 430);
    auto *outer = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    // Equal expanding spacers left and right, and likewise above and below in the column, share
    // the free space evenly, which centres the labels.
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *column = new QVBoxLayout;
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    noMeetListIcon = new QLabel(this);
    // No picture is set in code; a style sheet finds the label by this name.
    noMeetListIcon->setObjectName(QStringLiteral("noMeetListIcon"));
    noMeetListLable = new QLabel(this);
    noMeetListLable->setObjectName(QStringLiteral("noMeetListLable"));
    column->addWidget(noMeetListIcon);
    column->addWidget(noMeetListLable);
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    row->addLayout(column);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    outer->addLayout(row);
    // Both labels get the width of the column, so the narrower content has to be centred inside
    // its label.
    noMeetListIcon->setAlignment(Qt::AlignCenter);
    noMeetListLable->setAlignment(Qt::AlignCenter);
    retranslate();
}

void NoMeetListHistoyPage::retranslate()
{
    noMeetListLable->setText(tr("Conference list is empty"));
}

} // namespace Pelmark
