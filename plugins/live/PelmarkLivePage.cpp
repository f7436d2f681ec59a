/*
 * Shows the live streams as a stack of four pages: list, details, empty and wait. PelmarkLivePage
 * owns the stack, switches it and passes the pages' signals on to its owner. Lives travel between
 * the pages as encoded text: the list sends a record, the stack decodes it, and the details page
 * shows it and keeps the encoded form. That kept text is the single memory of the current live;
 * the watch button sends it and onLiveStopped() compares against it. Filling the list does not
 * change the visible page, so the owner picks it through setCurrentIndex().
 */
#include "plugins/live/PelmarkLivePage.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/corelib/RApp.h"
#include "platform/plugincore/RAppCustomConfig.h"
#include "plugins/live/LiveMessages.h"
#include "plugins/live/LiveStyle.h"
#include "plugins/live/UlmavinWidget.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace Lives {

// ---- details ----

RLiveDetailsWidget::RLiveDetailsWidget(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RLiveDetailsWidget"));
    resize(693, 620);
    setWindowTitle(QStringLiteral("Form"));
    // Read once: the margins below and the text widths in setLiveInfo() keep this factor for the
    // life of the page.
    m_ratio = Lomadex::displayRadio();
    // Scales a design pixel and cuts the fraction: at 1.5, s(11) is 16, not 16.5.
    const auto s = [this](int v) { return int(v * m_ratio); };

    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_4"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("widget_bottom"));
    outer->addWidget(bottom);
    auto *column = new QVBoxLayout(bottom);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setContentsMargins(s(10), 0, 0, 0);
    column->setSpacing(s(10));

    auto *title = new QWidget(bottom);
    title->setObjectName(QStringLiteral("widget_title"));
    auto *titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(s(11), 0, 0, 0);
    titleRow->setSpacing(s(4));
    m_back = new QPushButton(title);
    m_back->setObjectName(QStringLiteral("btnBack"));
    m_title = new QPushButton(title);
    m_title->setObjectName(QStringLiteral("btnTitle"));
    titleRow->addWidget(m_back);
    titleRow->addWidget(m_title);
    titleRow->addStretch(1);
    column->addWidget(title);

    auto *summary = new QWidget(bottom);
    summary->setObjectName(QStringLiteral("widget_summary"));
    auto *summaryColumn = new QVBoxLayout(summary);
    summaryColumn->setObjectName(QStringLiteral("verticalLayout"));
    summaryColumn->setContentsMargins(s(20), s(20), s(20), s(10));
    summaryColumn->setSpacing(0);
    m_theme = new QLabel(summary);
    m_theme->setObjectName(QStringLiteral("labelTheme"));
    m_id = new QLabel(summary);
    m_id->setObjectName(QStringLiteral("labelID"));
    summaryColumn->addWidget(m_theme);
    summaryColumn->addWidget(m_id);
    // Takes the spare height, which keeps the theme and the id at the top and the chairman and
    // start time at the bottom.
    summaryColumn->addStretch(1);
    auto *people = new QHBoxLayout;
    people->setObjectName(QStringLiteral("horizontalLayout_6"));
    people->setContentsMargins(0, 0, 0, 0);
    auto *master = new QWidget(summary);
    master->setObjectName(QStringLiteral("wgt_master"));
    auto *masterRow = new QHBoxLayout(master);
    masterRow->setContentsMargins(0, 0, 0, 0);
    masterRow->setSpacing(s(18));
    auto *masterTitle = new QLabel(tr("chairman"), master);
    masterTitle->setObjectName(QStringLiteral("labelMasterTitle"));
    m_master = new QLabel(master);
    m_master->setObjectName(QStringLiteral("labelMasterValue"));
    masterRow->addWidget(masterTitle);
    masterRow->addWidget(m_master);
    masterRow->addStretch(1);
    auto *start = new QWidget(summary);
    start->setObjectName(QStringLiteral("wgt_startTime"));
    auto *startRow = new QHBoxLayout(start);
    startRow->setContentsMargins(0, 0, 0, 0);
    startRow->setSpacing(s(20));
    auto *startTitle = new QLabel(tr("startTime"), start);
    startTitle->setObjectName(QStringLiteral("labelStartTimeTitle"));
    m_start = new QLabel(start);
    m_start->setObjectName(QStringLiteral("labelStartTimeValue"));
    startRow->addWidget(startTitle);
    startRow->addWidget(m_start);
    startRow->addStretch(1);
    people->addWidget(master);
    people->addWidget(start);
    summaryColumn->addLayout(people);
    column->addWidget(summary);
    column->addSpacerItem(
        new QSpacerItem(20, s(10), QSizePolicy::Expanding, QSizePolicy::Expanding));

    auto *introduce = new QWidget(bottom);
    introduce->setObjectName(QStringLiteral("widget_introduce"));
    auto *introduceRow = new QHBoxLayout(introduce);
    introduceRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    introduceRow->setContentsMargins(s(16), s(20), 0, s(20));
    auto *introduceColumn = new QVBoxLayout;
    introduceColumn->setSpacing(6);
    auto *introduceTitle = new QLabel(tr("Live is introduced"), introduce);
    introduceTitle->setObjectName(QStringLiteral("labelIntroduceTitle"));
    m_introduce = new QTextEdit(introduce);
    m_introduce->setObjectName(QStringLiteral("textEditlIntroduceValue"));
    m_introduce->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_introduce->setReadOnly(true);
    m_introduce->setLineWrapMode(QTextEdit::WidgetWidth);
    // The introduction is the service's text: shown as it is, never as markup.
    m_introduce->setAcceptRichText(false);
    introduceColumn->addWidget(introduceTitle);
    introduceColumn->addWidget(m_introduce);
    introduceRow->addLayout(introduceColumn);
    introduceRow->addStretch(1);
    column->addWidget(introduce);

    auto *enter = new QWidget(bottom);
    enter->setObjectName(QStringLiteral("widget_enter"));
    auto *enterRow = new QHBoxLayout(enter);
    enterRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    enterRow->setContentsMargins(0, s(71), 0, s(34));
    m_enter = new QPushButton(tr("Watch the live"), enter);
    m_enter->setObjectName(QStringLiteral("btnEnterLive"));
    enterRow->addStretch(1);
    enterRow->addWidget(m_enter);
    enterRow->addStretch(1);
    column->addWidget(enter);
    m_title->setText(tr("live detail"));

    // These labels show text from the service. By default a QLabel guesses the format and would
    // render a subject that looks like markup; plain text shows it literally.
    for (QLabel *label : {m_theme, m_id, m_master, m_start})
        label->setTextFormat(Qt::PlainText);

    // Goes through a slot because the outgoing signal must carry the stored record, which the
    // click does not have. The arrow and the title beside it both simply mean back.
    connect(m_enter, &QPushButton::clicked, this, &RLiveDetailsWidget::slot_onWatchLive);
    connect(m_back, &QPushButton::clicked, this, &RLiveDetailsWidget::signal_back);
    connect(m_title, &QPushButton::clicked, this, &RLiveDetailsWidget::signal_back);
    m_back->setAccessibleName(QStringLiteral("btnLiveDetailsBackIcon"));
    m_title->setAccessibleName(QStringLiteral("btnLiveDetailsBack"));
    m_enter->setAccessibleName(QStringLiteral("btnEnterLive"));
}

// The width is in pixels as measured with the given font, so pass the font of the label that will
// show the text. A text exactly as wide as the limit also goes to elidedText(), which returns it
// whole since it fits.
QString RLiveDetailsWidget::getElidedText(const QFont &font, const QString &text, int width)
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) >= width)
        return metrics.elidedText(text, Qt::ElideRight, width);
    return text;
}

// Cuts from the last colon on, which drops the seconds: "10:30:00" becomes "10:30". The input is
// expected to have seconds, as "10:30" would become "10". Text without a colon, the empty one
// included, comes back as it is.
QString RLiveDetailsWidget::shortStartTime(const QString &startTime)
{
    const int colon = startTime.lastIndexOf(QLatin1Char(':'));
    return colon < 0 ? startTime : startTime.left(colon);
}

void RLiveDetailsWidget::setLiveInfo(const slothjson::RLiveOptionNew_t &live)
{
    // The whole record is kept, not the shortened texts below, because the watch signal and
    // onLiveStopped() need its full fields. If encoding fails this is empty, which reads as no
    // current live.
    m_liveData = Messages::encode(live);
    const QString subject = QString::fromStdString(live.subject);
    // The limit follows the display factor: 504 pixels at 1.0, 756 at 1.5.
    const QString shown = getElidedText(m_theme->font(), subject, int(504 * m_ratio));
    m_theme->setText(shown);
    // The full subject becomes the tooltip when the shown text is shorter. Otherwise the empty
    // string is set on purpose, to clear the tooltip of the live shown before.
    m_theme->setToolTip(shown.size() < subject.size() ? subject : QString());
    // The number shown is thirdConfId, while a stopped live is recognised by confId; do not take
    // one for the other.
    m_id->setText(tr("MeetingId: ") + QString::fromStdString(live.thirdConfId));
    m_master->setText(
        getElidedText(m_master->font(), QString::fromStdString(live.chairman), int(172 * m_ratio)));
    m_start->setText(shortStartTime(QString::fromStdString(live.startTime)));
    m_introduce->setPlainText(QString::fromStdString(live.synopsis));
}

// Sends whatever record was stored last, by setLiveInfo() or by setLiveData(); after clearLives()
// that is an empty text.
void RLiveDetailsWidget::slot_onWatchLive()
{
    Q_EMIT signal_watchLiveClicked(m_liveData);
}

// ---- empty and wait pages ----

RLiveEmptyPage::RLiveEmptyPage(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RLiveEmptyPage"));
    resize(661, 437);
    setWindowTitle(tr("Form"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *imageArea = new QWidget(this);
    imageArea->setObjectName(QStringLiteral("imageWg"));
    outer->addWidget(imageArea);
    // The picture and its line stay in the middle, whatever the page's size.
    auto *column = new QVBoxLayout(imageArea);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setContentsMargins(0, 0, 0, 0);
    // This spacer and the one at the end both expand, so the spare height is split between them;
    // the pairs of side spacers do the same for the width.
    column->addItem(new QSpacerItem(20, 171, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *imageRow = new QHBoxLayout;
    imageRow->setObjectName(QStringLiteral("horizontalLayout"));
    imageRow->addItem(new QSpacerItem(317, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *image = new QLabel(imageArea);
    image->setObjectName(QStringLiteral("lbNoListImage"));
    imageRow->addWidget(image);
    imageRow->addItem(new QSpacerItem(316, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(imageRow);
    auto *tipRow = new QHBoxLayout;
    tipRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    tipRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The default line, shown until setTipText() replaces it.
    m_tips = new QLabel(tr("There's no live stream yet~"), imageArea);
    m_tips->setObjectName(QStringLiteral("lbTips"));
    m_tips->setAlignment(Qt::AlignCenter);
    tipRow->addWidget(m_tips);
    tipRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(tipRow);
    column->addItem(new QSpacerItem(20, 170, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void RLiveEmptyPage::setTipText(const QString &text)
{
    m_tips->setText(text);
}

RLiveWaitPagee::RLiveWaitPagee(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RLiveWaitPagee"));
    resize(400, 300);
    setWindowTitle(tr("Form"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("widget"));
    layout->addWidget(content);
    auto *outerRow = new QHBoxLayout(content);
    outerRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    outerRow->setSpacing(0);
    outerRow->setContentsMargins(0, 0, 0, 0);
    auto *column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setSpacing(0);
    // Expanding spacers on all four sides keep the animation and its line in the middle as the
    // page grows.
    column->addItem(new QSpacerItem(20, 242, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *middle = new QHBoxLayout;
    middle->setObjectName(QStringLiteral("horizontalLayout_4"));
    middle->setSpacing(0);
    middle->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *centre = new QVBoxLayout;
    centre->setObjectName(QStringLiteral("verticalLayout_3"));
    centre->setSpacing(0);
    auto *animationRow = new QHBoxLayout;
    animationRow->setObjectName(QStringLiteral("horizontalLayout"));
    animationRow->setSpacing(0);
    animationRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_loading = new QLabel(content);
    m_loading->setObjectName(QStringLiteral("lbLoading"));
    animationRow->addWidget(m_loading);
    animationRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    centre->addLayout(animationRow);
    m_loadingTips = new QLabel(content);
    m_loadingTips->setObjectName(QStringLiteral("lbLoadingTips"));
    centre->addWidget(m_loadingTips);
    middle->addLayout(centre);
    middle->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(middle);
    column->addItem(new QSpacerItem(20, 242, QSizePolicy::Minimum, QSizePolicy::Expanding));
    outerRow->addLayout(column);

    m_ratio = Lomadex::displayRadio();
    // Stays empty when there is no configuration object, which leads to the built-in animation
    // below.
    QString custom;
    if (RAppCustomConfig *config = RAppCustomConfig::getInstance())
        custom = QString::fromStdString(config->getLoadingAnimation());
    // The configured path is relative to the program folder and brings its
    // own leading "/"; a path that names no file gives the built-in one.
    const QString candidate = QString::fromStdString(Zq::RApp::appDir()) + custom;
    // The resources must be registered before the movie is created, otherwise the built-in path
    // would not be found.
    LiveStyle::registerResources();
    // An empty setting is ruled out first; the candidate would then be just the program folder.
    // The movie has no parent and the label does not take ownership of it, so the destructor has
    // to release it.
    m_movie = new QMovie(!custom.isEmpty() && QFileInfo(candidate).isFile()
                             ? candidate
                             : QStringLiteral(":/images/loading.gif"));
    m_loading->setMovie(m_movie);
    m_loadingTips->setAlignment(Qt::AlignHCenter);
    m_loadingTips->setText(tr("loading,Please later..."));
    m_loadingTips->show();
    // Replaces the zero margins set above: at 1.5 the top margin is int(31.5) = 31.
    layout->setContentsMargins(0, int(21 * m_ratio), 0, 0);
    // Index 1 is directly after the content widget, so this space of 20 pixels, 30 at 1.5, lies
    // below it.
    layout->insertSpacing(1, int(20 * m_ratio));
}

// Stops the movie before letting it go. deleteLater() leaves the deletion to the event loop, so
// the movie can outlive the page for a moment.
RLiveWaitPagee::~RLiveWaitPagee()
{
    if (m_movie) {
        if (m_movie->state() == QMovie::Running)
            m_movie->stop();
        m_movie->deleteLater();
        m_movie = nullptr;
    }
}

// The animation runs just while the page is visible. The stack hides a page when another becomes
// current, so switching pages is enough to start and stop it, and no caller has to.
void RLiveWaitPagee::showEvent(QShowEvent *event)
{
    if (m_movie)
        m_movie->start();
    QWidget::showEvent(event);
}

void RLiveWaitPagee::hideEvent(QHideEvent *event)
{
    if (m_movie)
        m_movie->stop();
    QWidget::hideEvent(event);
}

// ---- stack ----

PelmarkLivePage::PelmarkLivePage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PelmarkLivePage"));
    resize(400, 300);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    grid->addWidget(m_stack, 0, 0);
    // Created without a parent; addWidget() below hands each page to the stack, which then owns
    // and deletes it.
    m_list = new UlmavinWidget;
    m_details = new RLiveDetailsWidget;
    m_empty = new RLiveEmptyPage;
    m_wait = new RLiveWaitPagee;
    // Livelist, LiveDetails, LiveEmpty and LiveWait are used as stack indexes, so the order of
    // these four calls must agree with their values. A page inserted between them would shift the
    // ones after it.
    m_stack->addWidget(m_list);
    m_stack->addWidget(m_details);
    m_stack->addWidget(m_empty);
    m_stack->addWidget(m_wait);
    m_list->setObjectName(QStringLiteral("UlmavinWidget"));
    m_details->setObjectName(QStringLiteral("RLiveDetailsWidget"));
    m_empty->setObjectName(QStringLiteral("RLiveEmptyPage"));
    m_wait->setObjectName(QStringLiteral("RLiveWaitPagee"));

    connect(m_details, &RLiveDetailsWidget::signal_titleBarButtonClicked, this,
            &PelmarkLivePage::signal_titleBarButtonClicked);
    // The details page already holds the record it sends, so its signal is passed straight on. The
    // same request from the list goes through slot_watchLiveClicked(), which stores the record
    // first.
    connect(m_details, &RLiveDetailsWidget::signal_watchLiveClicked, this,
            &PelmarkLivePage::signal_watchLiveClicked);
    connect(m_details, &RLiveDetailsWidget::signal_back, this, &PelmarkLivePage::slot_goBack);
    connect(m_list, &UlmavinWidget::signal_WatchLive, this,
            &PelmarkLivePage::slot_watchLiveClicked);
    connect(m_list, &UlmavinWidget::signal_Detail, this, &PelmarkLivePage::slot_updateLiveInfo);
    // The wait page stays up until the owner has an answer and chooses another page.
    m_stack->setCurrentIndex(LiveWait);
}

// QStackedWidget ignores an index that has no page, so the current page then stays.
void PelmarkLivePage::setCurrentIndex(int index)
{
    m_stack->setCurrentIndex(index);
}

int PelmarkLivePage::currentIndex() const
{
    return m_stack->currentIndex();
}

void PelmarkLivePage::clearSelection()
{
    m_list->clearSelection();
}

// Fills the list and nothing else: an empty response does not bring up the empty page, and the
// record kept by the details page stays as it was.
void PelmarkLivePage::updateLiveList(const slothjson::RLives_Response_t &response)
{
    m_list->setLives(response);
}

void PelmarkLivePage::showLiveDetails(int row)
{
    // A row outside the list changes neither the page nor the details.
    if (!m_list->modelIndex(row).isValid())
        return;
    m_stack->setCurrentIndex(LiveDetails);
    if (const slothjson::RLiveOptionNew_t *live = m_list->liveAt(row))
        m_details->setLiveInfo(*live);
}

// confId is the decimal text of the number in the record: a live with confId 1024 matches "1024"
// but not "01024".
void PelmarkLivePage::onLiveStopped(const std::string &confId)
{
    // Removed first, so that liveCount() below no longer counts this live: when it was the last
    // one the empty page follows, otherwise the list.
    m_list->removeLive(confId);
    slothjson::RLiveOptionNew_t live;
    // The test is on the stored record, not on the page in view. decode() fails on an empty text,
    // so with no current live, or when another live stopped, the page stays where it is.
    if (Messages::decode(m_details->getLiveData(), live) && std::to_string(live.confId) == confId)
        m_stack->setCurrentIndex(m_list->liveCount() > 0 ? Livelist : LiveEmpty);
}

// The live last opened in the details or last chosen for watching, as encoded text; empty before
// the first one and after clearLives().
std::string PelmarkLivePage::currentLiveJson() const
{
    return m_details->getLiveData();
}

void PelmarkLivePage::clearLives()
{
    m_list->setLives(slothjson::RLives_Response_t());
    // Forgetting the record matters as much as emptying the list: with it left in place, a late
    // stop message for that live would match in onLiveStopped() and pull the stack off the wait
    // page.
    m_details->setLiveData(std::string());
    m_stack->setCurrentIndex(LiveWait);
}

void PelmarkLivePage::slot_updateLiveInfo(const std::string &data)
{
    slothjson::RLiveOptionNew_t live;
    // Decoded before the switch, so an unreadable record leaves the current page in view.
    if (!Messages::decode(data, live))
        return;
    m_stack->setCurrentIndex(LiveDetails);
    m_details->setLiveInfo(live);
}

// Shows the list as it stands at once and then asks the owner for a new one, so the user does not
// wait for the reply.
void PelmarkLivePage::slot_goBack()
{
    m_stack->setCurrentIndex(Livelist);
    Q_EMIT signal_getLiveList();
}

void PelmarkLivePage::slot_watchLiveClicked(const std::string &data)
{
    // Stored before the signal goes out, so that a receiver calling currentLiveJson() from its
    // slot already gets this live. The labels of the details page and the visible page do not
    // change.
    m_details->setLiveData(data);
    Q_EMIT signal_watchLiveClicked(data);
}

} // namespace Lives
