#include "plugins/home/widgets/BelvordUploadPercentTip.h"
#include "platform/corelib/RApp.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/guikit/RWindow.h"
#include "platform/plugincore/RAppCustomConfig.h"
#include "plugins/home/HomeStyle.h"

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

BelvordUploadPercentTip::BelvordUploadPercentTip(QWidget *parent)
    : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BelvordUploadPercentTip"));
    resize(400, 174);
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_5"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *background = new QWidget(this);
    background->setObjectName(QStringLiteral("backgroundwgt"));
    outer->addWidget(background);
    auto *column = new QVBoxLayout(background);
    column->setObjectName(QStringLiteral("verticalLayout"));
    // Tighter than the form's 15 and without its two spacers, so that the
    // English text, which wraps onto two lines, fits the fixed 174 pixels.
    column->setSpacing(12);
    column->setContentsMargins(20, 20, 20, 20);

    auto *row1 = new QHBoxLayout;
    row1->setSpacing(0);
    m_title = new QLabel(background);
    m_title->setObjectName(QStringLiteral("title_label"));
    m_title->setTextFormat(Qt::PlainText);
    row1->addWidget(m_title);
    row1->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(row1);
    auto *row2 = new QHBoxLayout;
    row2->setSpacing(0);
    m_tip = new QLabel(background);
    m_tip->setObjectName(QStringLiteral("tip_label"));
    m_tip->setTextFormat(Qt::PlainText);
    m_tip->setWordWrap(true);
    row2->addWidget(m_tip, 1);
    row2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(row2);
    auto *row3 = new QHBoxLayout;
    m_bar = new QProgressBar(background);
    m_bar->setObjectName(QStringLiteral("progressBar"));
    m_bar->setTextVisible(false);
    m_bar->setRange(0, 100);
    row3->addWidget(m_bar);
    m_percent = new QLabel(background);
    m_percent->setObjectName(QStringLiteral("percent_label"));
    row3->addWidget(m_percent);
    row3->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(row3);
    auto *row4 = new QHBoxLayout;
    row4->setSpacing(0);
    row4->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_hide = new QPushButton(background);
    m_hide->setObjectName(QStringLiteral("btn_Hide"));
    row4->addWidget(m_hide);
    column->addLayout(row4);
    setWindowTitle(tr("Form"));

    m_ratio = Lomadex::displayRadio();
    const QString file =
        HomeStyle::styleFileForRatio(QStringLiteral(":/belvordtips/qss/%1/belvorduploadpercenttip")
                                         .arg(Lomadex::getAppUiStyleQss()),
                                     m_ratio);
    setStyleSheet(file.isEmpty() ? QString() : HomeStyle::readStyleSheet(file));
    RWindow::setFramelessWindowHint(this);
    RWindow::setWindowStaysOnTopHint(this);
    RWindow::setTranslucentWhenComposited(this);
    const QMargins m = column->contentsMargins();
    column->setContentsMargins(int(m.left() * m_ratio), int(m.top() * m_ratio),
                               int(m.right() * m_ratio), int(m.bottom() * m_ratio));
    column->setSpacing(int(column->spacing() * m_ratio));

    if (RAppCustomConfig *custom = RAppCustomConfig::getInstance()) {
        const QString icon = QString::fromStdString(custom->getWindowIcon());
        if (!icon.isEmpty())
            setWindowIcon(
                QIcon(QString::fromStdString(Zq::RApp::appDir()) + QDir::separator() + icon));
    }
    setPercent(0);
    connect(m_hide, &QPushButton::clicked, this, &BelvordUploadPercentTip::slot_onClose);
}

BelvordUploadPercentTip::~BelvordUploadPercentTip() = default;

void BelvordUploadPercentTip::setTitle(QString text)
{
    m_title->setText(text);
}

void BelvordUploadPercentTip::setTip(QString text)
{
    m_tip->setText(text);
}

void BelvordUploadPercentTip::setHideText(QString text)
{
    m_hide->setText(text);
}

void BelvordUploadPercentTip::setPercent(const int &percent)
{
    m_bar->setValue(qBound(0, percent, 100));
    m_percent->setText(QString::number(percent) + QLatin1Char('%'));
}

QLabel *BelvordUploadPercentTip::titleLabel() const
{
    return m_title;
}

QLabel *BelvordUploadPercentTip::percentLabel() const
{
    return m_percent;
}

QProgressBar *BelvordUploadPercentTip::progressBar() const
{
    return m_bar;
}

QPushButton *BelvordUploadPercentTip::hideButton() const
{
    return m_hide;
}

void BelvordUploadPercentTip::slot_onClose()
{
    close();
}
