#include "plugins/live/RRecordDetailsWidget.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/corelib/RApp.h"
#include "plugins/live/LiveMessages.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTranslator>
#include <QVBoxLayout>

namespace Lives {

namespace {

// A time written "yyyy-MM-dd hh:mm:ss" without its seconds; a text without
// ":" whole.
QString withoutSeconds(const std::string &time)
{
    const QString text = QString::fromStdString(time);
    const int colon = text.lastIndexOf(QLatin1Char(':'));
    return colon < 0 ? text : text.left(colon);
}

} // namespace

RRecordDetailsWidget::RRecordDetailsWidget(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RRecordDetailsWidget"));
    resize(828, 582);
    setWindowTitle(tr("Form"));
    m_ratio = Lomadex::displayRadio();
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
    titleRow->setObjectName(QStringLiteral("horizontalLayout_7"));
    titleRow->setSpacing(0);
    titleRow->setContentsMargins(0, 0, 0, 0);
    auto *titleColumn = new QVBoxLayout;
    titleColumn->setObjectName(QStringLiteral("verticalLayout_6"));
    titleColumn->setSpacing(0);
    titleColumn->setContentsMargins(s(11), 0, 0, 0);
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(s(4));
    m_back = new QPushButton(title);
    m_back->setObjectName(QStringLiteral("btnBack"));
    m_title = new QPushButton(title);
    m_title->setObjectName(QStringLiteral("btnTitle"));
    buttons->addWidget(m_back);
    buttons->addWidget(m_title);
    titleColumn->addLayout(buttons);
    titleColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    titleRow->addLayout(titleColumn);
    titleRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addWidget(title);

    auto *summary = new QWidget(bottom);
    summary->setObjectName(QStringLiteral("widget_summary"));
    auto *summaryColumn = new QVBoxLayout(summary);
    summaryColumn->setObjectName(QStringLiteral("verticalLayout"));
    summaryColumn->setSpacing(0);
    summaryColumn->setContentsMargins(s(20), s(20), s(20), s(10));
    m_theme = new QLabel(summary);
    m_theme->setObjectName(QStringLiteral("labelTheme"));
    m_id = new QLabel(summary);
    m_id->setObjectName(QStringLiteral("labelID"));
    summaryColumn->addWidget(m_theme);
    summaryColumn->addWidget(m_id);
    summaryColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *times = new QHBoxLayout;
    times->setObjectName(QStringLiteral("horizontalLayout_6"));
    times->setSpacing(0);
    times->setContentsMargins(0, 0, 0, 0);
    auto *start = new QWidget(summary);
    start->setObjectName(QStringLiteral("wgt_master"));
    auto *startRow = new QHBoxLayout(start);
    startRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    startRow->setContentsMargins(0, 0, 0, 0);
    startRow->setSpacing(s(18));
    m_startTitle = new QLabel(start);
    m_startTitle->setObjectName(QStringLiteral("labelStartTimeTitle"));
    m_startValue = new QLabel(start);
    m_startValue->setObjectName(QStringLiteral("labelStartTimeValue"));
    startRow->addWidget(m_startTitle);
    startRow->addWidget(m_startValue);
    startRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *end = new QWidget(summary);
    end->setObjectName(QStringLiteral("wgt_startTime"));
    auto *endRow = new QHBoxLayout(end);
    endRow->setObjectName(QStringLiteral("horizontalLayout_5"));
    endRow->setContentsMargins(0, 0, 0, 0);
    endRow->setSpacing(s(20));
    m_endTitle = new QLabel(end);
    m_endTitle->setObjectName(QStringLiteral("labelEndTimeTitle"));
    m_endValue = new QLabel(end);
    m_endValue->setObjectName(QStringLiteral("labelEndTimeValue"));
    endRow->addWidget(m_endTitle);
    endRow->addWidget(m_endValue);
    endRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    times->addWidget(start);
    times->addWidget(end);
    summaryColumn->addLayout(times);
    column->addWidget(summary);
    column->addItem(new QSpacerItem(20, s(80), QSizePolicy::Expanding, QSizePolicy::Fixed));

    auto *enter = new QWidget(bottom);
    enter->setObjectName(QStringLiteral("widget_enter"));
    auto *enterRow = new QHBoxLayout(enter);
    enterRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    enterRow->setSpacing(s(16));
    enterRow->setContentsMargins(0, s(71), 0, s(34));
    enterRow->addItem(new QSpacerItem(234, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_watch = new QPushButton(enter);
    m_watch->setObjectName(QStringLiteral("btnWatch"));
    m_create = new QPushButton(enter);
    m_create->setObjectName(QStringLiteral("btnCreate"));
    enterRow->addWidget(m_watch);
    enterRow->addWidget(m_create);
    enterRow->addItem(new QSpacerItem(234, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addWidget(enter);
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    column->setStretch(4, 1);

    loadTranslator();
    // Remote texts are shown as they are.
    for (QLabel *label : {m_theme, m_id, m_startValue, m_endValue})
        label->setTextFormat(Qt::PlainText);
    m_startTitle->setText(tr("startTime"));
    m_endTitle->setText(tr("endTime"));
    m_title->setText(tr("record detail"));
    m_watch->setText(tr("watch recored"));
    m_create->setText(tr("create word record"));
    connect(m_watch, &QPushButton::clicked, this, &RRecordDetailsWidget::slot_onWatchRecord);
    connect(m_create, &QPushButton::clicked, this, &RRecordDetailsWidget::slot_onCreateTextRecord);
    connect(m_back, &QPushButton::clicked, this, &RRecordDetailsWidget::signal_back);
    connect(m_title, &QPushButton::clicked, this, &RRecordDetailsWidget::signal_back);
    m_back->setAccessibleName(QStringLiteral("btnRecordDetailsBackIcon"));
    m_title->setAccessibleName(QStringLiteral("btnRecordDetailsBack"));
    m_watch->setAccessibleName(QStringLiteral("btnWatchRecord"));
    m_create->setAccessibleName(QStringLiteral("btnCreateRecord"));
}

RRecordDetailsWidget::~RRecordDetailsWidget()
{
    if (m_translator)
        m_translator->deleteLater();
}

bool RRecordDetailsWidget::loadTranslator()
{
    if (!m_translator)
        m_translator = new QTranslator;
    const QString file = QString::fromStdString(Zq::RApp::appDir()) +
                         (Lomadex::getAppLanguageIsChinese(QStringLiteral("davevo.ini"))
                              ? QStringLiteral("/translations/livelist.zh_CN.qm")
                              : QStringLiteral("/translations/livelist.en_CN.qm"));
    return m_translator->load(file) && QCoreApplication::installTranslator(m_translator);
}

void RRecordDetailsWidget::setRecord(const slothjson::RRecordItem_t &record)
{
    std::string text = Messages::encode(record);
    if (text == m_shown)
        return;
    m_shown = std::move(text);
    m_record = record;

    const int limit = int(504 * m_ratio);
    const QFontMetrics metrics(m_theme->font());
    const QString name = QString::fromStdString(record.confName);
    const QString shown = metrics.horizontalAdvance(name) >= limit
                              ? metrics.elidedText(name, Qt::ElideRight, limit)
                              : name;
    m_theme->setText(shown);
    m_theme->setToolTip(shown.size() < name.size() ? name : QString());
    m_id->setText(QStringLiteral("ID : %1").arg(QString::fromStdString(record.subject)));
    m_startValue->setText(withoutSeconds(record.startTime));
    m_endValue->setText(withoutSeconds(record.endTime));
    showConvertStatus(record.convertStatus);
}

void RRecordDetailsWidget::showConvertStatus(int convertStatus)
{
    if (convertStatus == 1) {
        m_convertState = Creating;
        m_create->setText(tr("is creating record"));
    } else if (convertStatus == 3) {
        m_convertState = Download;
        m_create->setText(tr("download record"));
    } else {
        m_convertState = Create;
        m_create->setText(tr("create word record"));
    }
}

void RRecordDetailsWidget::slot_onWatchRecord()
{
    Q_EMIT signal_watchRecordClicked(m_record.recordIdString);
}

void RRecordDetailsWidget::slot_onCreateTextRecord()
{
    if (m_convertState == Create)
        Q_EMIT signal_createRecordClicked(m_record.recordIdString);
    else if (m_convertState == Download)
        Q_EMIT signal_downloadRecordClicked(m_record.taskId, m_record.confName, m_record.startTime);
}

} // namespace Lives
