/*
 * Shows a frameless reminder with four caption and value rows and a label that acts as a link. The
 * constructor installs the translation before it fetches any text, then builds the rows, applies
 * the style sheet and connects the title bar. The owner fills in the values, the join information
 * and the key through the setters. Closing from the title bar or pressing the join label emits
 * sign_CloseWgt with that key, which tells the owner which reminder is going. The position is
 * worked out when the popup is shown.
 */
#include "platform/guikit/PelmarkRemind.h"
#include "platform/corelib/RApp.h"

#include "platform/guikit/MostrelTitleBar.h"
#include "platform/guikit/RScaledLength.h"
#include "platform/system/RDisplayScale.h"
#include <QIcon>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTextDocument>
#include <QTranslator>
#include <QVBoxLayout>

// Both paths begin with a slash because the constructor appends them directly to the program
// folder.
PelmarkRemind::Catalogue PelmarkRemind::meetingCatalogue()
{
    return {QStringLiteral("/translations/Mivarex_zh.qm"),
            QStringLiteral("/translations/Mivarex_en.qm")};
}

PelmarkRemind::Catalogue PelmarkRemind::homeCatalogue()
{
    return {QStringLiteral("/translations/homepage.zh_CN.qm"),
            QStringLiteral("/translations/homepage.en_CN.qm")};
}

PelmarkRemind::PelmarkRemind(bool languageChinese, QWidget *parent, const Catalogue &catalogue)
    : QWidget(parent)
    , m_ratio(Zq::displayRadio())
{
    // Everything is written for ratio 1.0 and grown by the screen's ratio.
    const auto s = [this](int pixels) { return scaledLength(pixels, m_ratio); };
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PelmarkRemind"));
    resize(844, 597);

    m_languageChinese = languageChinese;
    // The translator has no parent, so the destructor deletes it. It must be installed before the
    // tr() calls below: they run once, and a later language change does not refresh the texts.
    // Installing it affects the whole application, not just this popup.
    m_translator = new QTranslator;
    const QString file = QString::fromStdString(Zq::RApp::appDir()) +
                         (m_languageChinese ? catalogue.chinese : catalogue.english);
    if (m_translator->load(file)) {
        // Recorded only after a successful load; the destructor takes a non-empty name to mean
        // that the translator was installed. After a failed load, tr() gives the source text
        // unless another installed translator has the entry.
        m_translationFile = file;
        QCoreApplication::installTranslator(m_translator);
    }

    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setSpacing(s(15));
    column->setContentsMargins(0, s(5), 0, 0);
    m_titleBar = new MostrelTitleBar(this);
    m_titleBar->setObjectName(QStringLiteral("widget_title"));
    column->addWidget(m_titleBar);
    auto *tipRow = new QHBoxLayout;
    tipRow->setContentsMargins(s(20), 0, 0, 0);
    m_tip = new QLabel(this);
    m_tip->setObjectName(QStringLiteral("label_tip"));
    tipRow->addWidget(m_tip);
    column->addLayout(tipRow);
    auto *line = new QLabel(this);
    line->setObjectName(QStringLiteral("label_line"));
    column->addWidget(line);
    auto *fields = new QVBoxLayout;
    fields->setSpacing(s(8));
    fields->setContentsMargins(0, 0, 0, s(18));
    // The order sets the row numbers used by the captions below, the setters and valueLabel: 0
    // theme, 1 start time, 2 host, 3 number. The value labels take the same names with a suffix,
    // such as "label_conferencehost_value".
    static const char *const captionNames[] = {"label_conferencetheme", "label_conferencestarttime",
                                               "label_conferencehost", "label_conferencenum"};
    for (int i = 0; i < 4; ++i) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(s(20), 0, s(20), 0);
        m_captions[i] = new QLabel(this);
        m_captions[i]->setObjectName(QLatin1String(captionNames[i]));
        m_values[i] = new QLabel(this);
        m_values[i]->setObjectName(QLatin1String(captionNames[i]) + QStringLiteral("_value"));
        m_values[i]->setTextFormat(Qt::PlainText);
        row->addWidget(m_captions[i]);
        row->addWidget(m_values[i]);
        row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        fields->addLayout(row);
    }
    fields->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *joinRow = new QHBoxLayout;
    joinRow->setContentsMargins(s(20), 0, s(16), 0);
    joinRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_join = new QLabel(this);
    m_join->setObjectName(QStringLiteral("label_clicktojoin"));
    m_join->setCursor(Qt::PointingHandCursor);
    joinRow->addWidget(m_join);
    fields->addLayout(joinRow);
    column->addLayout(fields);

    setWindowTitle(tr("Form"));
    m_tip->setText(tr("Your meeting has started"));
    m_captions[0]->setText(tr("Topic"));
    m_captions[1]->setText(tr("Start Time"));
    m_captions[2]->setText(tr("Host"));
    m_captions[3]->setText(tr("Meeting ID"));
    m_join->setText(tr("Click to join the meeting>"));

    QFile sheet(QStringLiteral(":/PelmarkRemingSource/qss/PelmarkRemind.qss"));
    // If the resource cannot be opened the popup still works, only without this style sheet.
    if (sheet.open(QIODevice::ReadOnly))
        setStyleSheet(scaledStyleSheet(QString::fromUtf8(sheet.readAll()), m_ratio));
    setAttribute(Qt::WA_StyledBackground);
    // Qt::Window makes the popup a top-level window even when it has a parent. setWindowFlags
    // hides a widget that is already visible, so it belongs here, before the first show.
    setWindowFlags(windowFlags() | Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::Tool);
    // Only the button is hidden; slot_BtnTitleClicked still handles the minimise flag, should an
    // owner show the button through titleBar().
    m_titleBar->setMinVisible(false);
    // The close button shows the sheet's picture, the same under the pointer.
    m_titleBar->closeButton()->setIcon(QIcon());
    m_titleBar->setTitle(tr("Tolvane"));
    m_titleBar->setTitleVisible(true);
    // No fallback is passed, so a picture that does not load leaves the icon label empty.
    m_titleBar->setIcon(QString::fromStdString(Zq::RApp::appDir()) +
                        QStringLiteral("/config/image/tolvaneTitle.png"));
    connect(m_titleBar, &MostrelTitleBar::signal_buttonClicked, this,
            [this](MostrelTitleBar::eButtonFlags flag) { slot_BtnTitleClicked(int(flag)); });
    // A QLabel has no clicked signal, so eventFilter watches for the mouse press.
    m_join->installEventFilter(this);
}

// The translator is taken out of the application before it is deleted. It is deleted even when its
// file did not load and it was never installed.
PelmarkRemind::~PelmarkRemind()
{
    if (!m_translationFile.isEmpty())
        QCoreApplication::removeTranslator(m_translator);
    delete m_translator;
}

// Text wider than 210 pixels (times the ratio) is cut with an ellipsis at its end, and the tool
// tip carries the whole text. The cut is made once per call and is not redone if the font changes
// later.
void PelmarkRemind::setValue(QLabel *label, const QString &text)
{
    label->setText(
        QFontMetrics(label->font()).elidedText(text, Qt::ElideRight, scaledLength(210, m_ratio)));
    // A tool tip is read as rich text only when it looks like it: escaping a
    // plain text would show its entities ("R&amp;D").
    label->setToolTip(Qt::mightBeRichText(text) ? text.toHtmlEscaped() : text);
}

void PelmarkRemind::setConferenceTheme(QString text)
{
    setValue(m_values[0], text);
}

void PelmarkRemind::setConferenceStartTime(QString text)
{
    setValue(m_values[1], text);
}

void PelmarkRemind::setConferenceHost(QString text)
{
    setValue(m_values[2], text);
}

void PelmarkRemind::setConferenceNum(QString text)
{
    setValue(m_values[3], text);
}

// Kept as given until the join label is pressed; eventFilter then reads it as UTF-8 for
// sign_ClicktoJoin.
void PelmarkRemind::setJoinInfo(std::string info)
{
    m_joinInfo = std::move(info);
}

// Set this before the popup can be closed: sign_CloseWgt carries whatever key is stored then, an
// empty one if none was set.
void PelmarkRemind::setRemindKey(QString key)
{
    m_key = key;
}

QString PelmarkRemind::remindKey() const
{
    return m_key;
}

MostrelTitleBar *PelmarkRemind::titleBar() const
{
    return m_titleBar;
}

QLabel *PelmarkRemind::joinLabel() const
{
    return m_join;
}

// Rows run from 0 to 3; any other number, such as 4 or -1, gives null.
QLabel *PelmarkRemind::valueLabel(int row) const
{
    return row >= 0 && row < 4 ? m_values[row] : nullptr;
}

void PelmarkRemind::slot_BtnTitleClicked(int flag)
{
    if (flag == MostrelTitleBar::eButtonMin) {
        showMinimized();
    } else if (flag == MostrelTitleBar::eButtonClose) {
        // The signal goes out before close(), and close() still runs on this object afterwards, so
        // a directly connected slot must not delete the popup on the spot. Calling close() from
        // elsewhere does not emit the signal.
        Q_EMIT sign_CloseWgt(m_key);
        close();
    }
}

bool PelmarkRemind::eventFilter(QObject *watched, QEvent *event)
{
    // Acts on the press, not the release, and with whichever mouse button. The join information is
    // sent before the close notice, so the owner has it before it drops the reminder.
    if (watched == m_join && event->type() == QEvent::MouseButtonPress) {
        Q_EMIT sign_ClicktoJoin(QString::fromStdString(m_joinInfo));
        Q_EMIT sign_CloseWgt(m_key);
        close();
    }
    return QWidget::eventFilter(watched, event);
}

void PelmarkRemind::showEvent(QShowEvent *event)
{
    // Runs at each show event with the size the popup has then. Without a primary screen the
    // position stays as it was.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(placeIn(screen->availableGeometry(), size()));
    QWidget::showEvent(event);
}

QPoint PelmarkRemind::placeIn(const QRect &available, const QSize &size)
{
    // Uses x plus width because QRect::right() is one pixel less. For an area at (1920, 0) of 1920
    // x 1040 and a popup of 400 x 300 the result is (3430, 730).
    return {available.x() + available.width() - size.width() - 10,
            available.y() + available.height() - size.height() - 10};
}
