/*
 * Builds the pages the address book shows when there is no contact to display: an empty
 * background, a download progress tip and an animated loading page. The background and loading
 * pages carry a title strip from makeBelvordTitleBar, while the progress tip has none. Each page
 * lays out its child widgets once in its constructor, and later calls only change texts and
 * visibility. The progress tip reports its reload button by a signal and leaves the restart to its
 * owner. The loading page picks its animation file at construction and ties playback to being
 * shown or hidden.
 */
#include "plugins/addressbook/BelvordPages.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/corelib/RApp.h"
#include "platform/guikit/RNomalTitleBar.h"
#include "platform/guikit/RTitleButtons.h"
#include "platform/plugincore/RAppCustomConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QVBoxLayout>

using Lomadex::displayRadio;
using Lomadex::getAppUiStyleQss;

RNomalTitleBar *makeBelvordTitleBar(QWidget *page)
{
    auto *bar = new RNomalTitleBar(page);
    bar->setObjectName(QStringLiteral("titlebar"));
    bar->setWindowIconVisible(false);
    bar->setBtnControlPowerIsByParent(true);
    // At the place every window of the program keeps its title buttons.
    placeTitleButtons(bar, {bar->minButton(), bar->closeButton()}, displayRadio());
    return bar;
}

BelvordBackGround::BelvordBackGround(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BelvordBackGround"));
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_title = new QWidget(this);
    m_title->setObjectName(QStringLiteral("wgtTitle"));
    auto *titleLayout = new QVBoxLayout(m_title);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    m_titleBar = makeBelvordTitleBar(m_title);
    titleLayout->addWidget(m_titleBar);
    m_titleLabel = new QLabel(m_title);
    m_titleLabel->setObjectName(QStringLiteral("titlelabel"));
    m_titleLabel->setContentsMargins(15, 0, 0, 3);
    titleLayout->addWidget(m_titleLabel);
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("lbbackground"));
    m_picture->setAlignment(Qt::AlignCenter);
    m_tips = new QLabel(this);
    m_tips->setObjectName(QStringLiteral("lbtips"));
    m_tips->setTextFormat(Qt::PlainText);
    m_tips->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_tips->hide();
    layout->addWidget(m_title);
    layout->addStretch(1);
    layout->addWidget(m_picture);
    layout->addWidget(m_tips);
    layout->addStretch(1);
    // Also gives the title label its text, which the constructor itself does not set.
    setTips(false, QString());
}

BelvordBackGround::~BelvordBackGround() = default;

// The title is translated on each call, so it follows the translator installed at that moment.
// With show false the tip text is emptied as well as hidden, so an old text cannot come back with
// a later show.
void BelvordBackGround::setTips(bool show, const QString &text)
{
    m_titleLabel->setText(tr("Address book"));
    m_tips->setText(show ? text : QString());
    m_tips->setVisible(show);
}

void BelvordBackGround::hideTitleWidget()
{
    m_title->hide();
}

// isVisibleTo asks whether the tip would show if this page did. Plain isVisible would be false
// whenever the page lies behind another one in a stack, even with a tip set.
QString BelvordBackGround::tipText() const
{
    return m_tips->isVisibleTo(const_cast<BelvordBackGround *>(this)) ? m_tips->text() : QString();
}

BelvordLoadPercentTip::BelvordLoadPercentTip(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BelvordLoadPercentTip"));
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(this);
    // The warning icon (from the style sheet) and the tip text side by side,
    // the percent under them, the reload button last.
    auto *tipRow = new QHBoxLayout;
    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("icon_label"));
    m_tip = new QLabel(this);
    m_tip->setObjectName(QStringLiteral("tip_label"));
    m_tip->setWordWrap(true);
    tipRow->addStretch(1);
    tipRow->addWidget(m_icon);
    tipRow->addWidget(m_tip);
    tipRow->addStretch(1);
    m_percentLabel = new QLabel(this);
    m_percentLabel->setObjectName(QStringLiteral("percent_label"));
    m_percentLabel->setAlignment(Qt::AlignCenter);
    m_reload = new QPushButton(this);
    m_reload->setObjectName(QStringLiteral("btn_reload"));
    m_reload->setAccessibleName(QStringLiteral("btn_reload"));
    layout->addStretch(1);
    layout->addLayout(tipRow);
    layout->addWidget(m_percentLabel);
    layout->addWidget(m_reload, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    m_icon->hide();
    // Starts as "(0%)" with the icon and the button hidden. The tip line and the button have no
    // text until the first setLoadFailed call, so an owner calls that when it brings the page up.
    showPercent(0);
    m_reload->hide();
    connect(m_reload, &QPushButton::clicked, this,
            &BelvordLoadPercentTip::signal_reloadButtonClicked);
}

BelvordLoadPercentTip::~BelvordLoadPercentTip() = default;

// The number is kept beside the text so percent() can return it. In the pattern only "%1" is
// replaced and the last percent sign stays, so 57 gives "(57%)". The value is not clamped here.
void BelvordLoadPercentTip::showPercent(int percent)
{
    m_percent = percent;
    m_percentLabel->setText(QStringLiteral("(%1%)").arg(percent));
}

void BelvordLoadPercentTip::setPercent(int percent)
{
    showPercent(percent);
}

// Switches between two states: failed shows the icon and the button and hides the percent, loading
// does the reverse. Going back to loading leaves the number alone, so the caller sets it when a
// new download starts.
void BelvordLoadPercentTip::setLoadFailed(bool failed)
{
    m_failed = failed;
    m_icon->setVisible(failed);
    m_percentLabel->setVisible(!failed);
    m_reload->setVisible(failed);
    if (failed) {
        m_tip->setText(tr("Data download failed"));
        // A new download counts from nothing again.
        showPercent(0);
    } else {
        m_tip->setText(tr("Data download, please wait"));
    }
    m_reload->setText(tr("Reload"));
}

BelvordLoading::BelvordLoading(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BelvordLoading"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_titleBar = makeBelvordTitleBar(this);
    layout->addWidget(m_titleBar);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("lbloading"));
    m_label->setAlignment(Qt::AlignCenter);
    m_tips = new QLabel(this);
    m_tips->setObjectName(QStringLiteral("lbLoadingTips"));
    m_tips->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_tips->setText(tr("loading,Please later..."));
    layout->addStretch(1);
    layout->addWidget(m_label);
    // The gap follows the display ratio: 10 pixels at 1.0, 15 at 1.5.
    layout->addSpacing(int(10 * displayRadio()));
    layout->addWidget(m_tips);
    layout->addStretch(1);
    // The path is settled once, here. If neither candidate is a file it stays empty, no movie is
    // made, and the page shows its text alone; the other methods therefore test m_movie first.
    m_path = animationPath(
        QString::fromStdString(Zq::RApp::appDir()),
        QString::fromStdString(RAppCustomConfig::getInstance()->getLoadingAnimation()),
        getAppUiStyleQss());
    if (!m_path.isEmpty()) {
        m_movie = new QMovie(m_path, QByteArray(), this);
        // Runs only while the page is shown (showEvent, hideEvent).
        m_label->setMovie(m_movie);
    }
}

BelvordLoading::~BelvordLoading()
{
    if (m_movie)
        m_movie->stop();
}

bool BelvordLoading::animationRunning() const
{
    return m_movie && m_movie->state() == QMovie::Running;
}

void BelvordLoading::showEvent(QShowEvent *event)
{
    // A movie decodes frames on a timer for as long as it runs, so a hidden page would go on
    // costing work without the matching stop in hideEvent.
    if (m_movie)
        m_movie->start();
    QWidget::showEvent(event);
}

void BelvordLoading::hideEvent(QHideEvent *event)
{
    if (m_movie)
        m_movie->stop();
    QWidget::hideEvent(event);
}

QString BelvordLoading::animationPath(const QString &programDir, const QString &customPath,
                                      const QString &skin)
{
    if (!customPath.isEmpty() && !programDir.isEmpty()) {
        // Only a file inside the program folder: the configured text is not
        // allowed to reach elsewhere ("../", an absolute path, a folder).
        const QString root = QDir(programDir).canonicalPath();
        // filePath returns an absolute customPath unchanged and joins a relative one to the
        // folder, so both forms reach the check below. canonicalFilePath resolves links and "..",
        // and is empty for a file that does not exist.
        const QFileInfo info(QDir(programDir).filePath(customPath));
        const QString canonical = info.canonicalFilePath();
        // The added slash keeps a neighbour with the same beginning out: with root "/opt/app",
        // "/opt/app/a.gif" passes, "/opt/app2/a.gif" does not, and "../a.gif" resolves to
        // "/opt/a.gif" and fails too.
        if (info.isFile() && !root.isEmpty() && canonical.startsWith(root + QLatin1Char('/')))
            return canonical;
    }
    const QString skinGif = QStringLiteral(":/images/%1/loading.gif").arg(skin);
    if (QFileInfo(skinGif).isFile())
        return skinGif;
    return QString();
}
