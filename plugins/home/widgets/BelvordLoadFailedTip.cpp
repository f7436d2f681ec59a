#include "plugins/home/widgets/BelvordLoadFailedTip.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/guikit/RWindow.h"
#include "plugins/home/HomeStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

BelvordLoadFailedTip::BelvordLoadFailedTip(QWidget *parent)
    : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BelvordLoadFailedTip"));
    resize(400, 300);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *background = new QWidget(this);
    background->setObjectName(QStringLiteral("backgroundwgt"));
    outer->addWidget(background);
    auto *column = new QVBoxLayout(background);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(18);
    column->setContentsMargins(20, 20, 20, 23);
    auto *row1 = new QHBoxLayout;
    m_title = new QLabel(background);
    m_title->setObjectName(QStringLiteral("title_label"));
    m_title->setTextFormat(Qt::PlainText);
    row1->addWidget(m_title);
    row1->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(row1);
    auto *row2 = new QHBoxLayout;
    row2->setSpacing(8);
    m_icon = new QLabel(background);
    m_icon->setObjectName(QStringLiteral("icon_label"));
    m_icon->setPixmap(HomeStyle::warningMark(16));
    row2->addWidget(m_icon);
    m_tip = new QLabel(background);
    m_tip->setObjectName(QStringLiteral("tip_label"));
    m_tip->setTextFormat(Qt::PlainText);
    m_tip->setWordWrap(true);
    row2->addWidget(m_tip, 1);
    row2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(row2);
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *row3 = new QHBoxLayout;
    row3->setSpacing(14);
    row3->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_next = new QPushButton(background);
    m_next->setObjectName(QStringLiteral("btn_next"));
    row3->addWidget(m_next);
    m_reload = new QPushButton(background);
    m_reload->setObjectName(QStringLiteral("btn_reload"));
    row3->addWidget(m_reload);
    column->addLayout(row3);
    setWindowTitle(tr("Form"));

    m_ratio = Lomadex::displayRadio();
    const QString file =
        HomeStyle::styleFileForRatio(QStringLiteral(":/belvordtips/qss/%1/BelvordLoadFailedTip")
                                         .arg(Lomadex::getAppUiStyleQss()),
                                     m_ratio);
    setStyleSheet(file.isEmpty() ? QString() : HomeStyle::readStyleSheet(file));
    RWindow::setFramelessWindowHint(this);
    RWindow::setWindowStaysOnTopHint(this);
    RWindow::setTranslucentWhenComposited(this);
    const QMargins m = outer->contentsMargins();
    outer->setContentsMargins(int(m.left() * m_ratio), int(m.top() * m_ratio),
                              int(m.right() * m_ratio), int(m.bottom() * m_ratio));
    column->setSpacing(int(column->spacing() * m_ratio));
    connect(m_next, &QPushButton::clicked, this, &QDialog::close);
    connect(m_reload, &QPushButton::clicked, this,
            &BelvordLoadFailedTip::signals_addressbook_reLoad);
}

BelvordLoadFailedTip::~BelvordLoadFailedTip() = default;

void BelvordLoadFailedTip::setTitle(QString text)
{
    m_title->setText(text);
}

void BelvordLoadFailedTip::setTip(QString text)
{
    m_tip->setText(text);
}

void BelvordLoadFailedTip::setNextText(QString text)
{
    m_next->setText(text);
}

void BelvordLoadFailedTip::setReloadText(QString text)
{
    m_reload->setText(text);
}

QLabel *BelvordLoadFailedTip::tipLabel() const
{
    return m_tip;
}

QPushButton *BelvordLoadFailedTip::nextButton() const
{
    return m_next;
}

QPushButton *BelvordLoadFailedTip::reloadButton() const
{
    return m_reload;
}
