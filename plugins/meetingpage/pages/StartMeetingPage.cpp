#include "plugins/meetingpage/pages/StartMeetingPage.h"

#include "foundation/ui/UiHelpers.h"
#include "plugins/meetingpage/widgets/MeetingHeader.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace Pelmark {

QString groupMeetingNumber(const QString &number)
{
    if (number.size() <= 4)
        return number;
    // Groups of four from the right; the shortest group comes first.
    QString grouped;
    const int n = number.size();
    for (int i = 0; i < n; ++i) {
        if (i != 0 && (n - i) % 4 == 0)
            grouped.append(QLatin1Char('-'));
        grouped.append(number.at(i));
    }
    return grouped;
}

StartmeetingLabelClicked::StartmeetingLabelClicked(QWidget *parent)
    : QWidget(parent)
{
    m_ratio = Lomadex::displayRadio();
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label_sysclicked"));
    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(m_label);
    layout->addWidget(line);
    setCursor(Qt::PointingHandCursor);
}

void StartmeetingLabelClicked::setText(const QString &text)
{
    m_label->setText(text);
    m_label->adjustSize();
}

void StartmeetingLabelClicked::setLanguageWidth(bool isChinese)
{
    setFixedWidth(int((isChinese ? 56 : 180) * m_ratio));
}

void StartmeetingLabelClicked::mouseReleaseEvent(QMouseEvent *event)
{
    Q_EMIT signal_clicked(false);
    QWidget::mouseReleaseEvent(event);
}

namespace {

// The page's picture: a drawn badge (no picture resources exist yet).
QPixmap numberBadge(float ratio)
{
    const int w = int(124 * ratio);
    const int h = int(74 * ratio);
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE9, 0xF0, 0xFF));
    p.drawRoundedRect(QRectF(0, 0, w, h), 10 * ratio, 10 * ratio);
    p.setBrush(QColor(0x26, 0x68, 0xFD));
    p.drawRoundedRect(QRectF(w * 0.22, h * 0.28, w * 0.40, h * 0.44), 6 * ratio, 6 * ratio);
    QPolygonF lens;
    lens << QPointF(w * 0.64, h * 0.44) << QPointF(w * 0.80, h * 0.30)
         << QPointF(w * 0.80, h * 0.70) << QPointF(w * 0.64, h * 0.56);
    p.drawPolygon(lens);
    return pixmap;
}

// The no-number notice's sign: an orange disc with an exclamation mark.
QPixmap noticeIcon(float ratio)
{
    const int size = int(30 * ratio);
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFA, 0x8C, 0x16));
    p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    p.setBrush(Qt::white);
    const qreal w = size * 0.12;
    p.drawRoundedRect(QRectF((size - w) / 2, size * 0.22, w, size * 0.36), w / 2, w / 2);
    p.drawEllipse(QRectF((size - w) / 2, size * 0.66, w, w));
    return pixmap;
}

} // namespace

StartMeetingPage::StartMeetingPage(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("StartMeetingPage"));
    resize(336, 617);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_9"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_header = new MeetingHeader(this);
    outer->addWidget(m_header);
    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("widget"));
    outer->addWidget(body, 1);
    auto *column = new QVBoxLayout(body);
    column->setObjectName(QStringLiteral("verticalLayout_7"));
    column->setSpacing(20);
    column->setContentsMargins(0, 90, 0, 0);

    m_icon = new QLabel(body);
    m_icon->setObjectName(QStringLiteral("iconLabel"));
    m_icon->setAlignment(Qt::AlignCenter);
    m_numberTitle = new QLabel(body);
    m_numberTitle->setObjectName(QStringLiteral("meetingNumberTitle"));
    m_numberTitle->setAlignment(Qt::AlignCenter);
    m_number = new QLabel(QStringLiteral("xxxx-xxxx-xxxx"), body);
    m_number->setObjectName(QStringLiteral("meetingNumber"));
    m_number->setAlignment(Qt::AlignCenter);
    m_number->setTextFormat(Qt::PlainText);
    m_failedText = new QLabel(body);
    m_failedText->setObjectName(QStringLiteral("failedText"));
    m_failedText->setAlignment(Qt::AlignCenter);
    m_failedText->setWordWrap(true);
    m_link = new StartmeetingLabelClicked(body);
    m_link->setObjectName(QStringLiteral("wgt_systemclicked"));
    m_link->hide();
    m_start = new QPushButton(body);
    m_start->setObjectName(QStringLiteral("startMeetingBtn"));
    m_start->setAccessibleName(QStringLiteral("startMeetingBtn"));
    m_start->setCursor(Qt::PointingHandCursor);
    m_mute = new QCheckBox(body);
    m_mute->setObjectName(QStringLiteral("muteCheckBox"));
    m_camera = new QCheckBox(body);
    m_camera->setObjectName(QStringLiteral("closeCameraCheckBox"));

    column->addWidget(m_icon, 0, Qt::AlignHCenter);
    column->addSpacing(1);
    column->addWidget(m_numberTitle, 0, Qt::AlignHCenter);
    column->addWidget(m_number, 0, Qt::AlignHCenter);
    // The no-number notice: its icon beside the text, and under the text the
    // hint row pointing to the settings (kept hidden in both number states).
    m_failedIcon = new QLabel(body);
    m_failedIcon->setObjectName(QStringLiteral("failedIcon"));
    m_failedIcon->setPixmap(noticeIcon(Lomadex::displayRadio()));
    m_failedIcon->hide();
    m_hintHead = new QLabel(body);
    m_hintHead->setObjectName(QStringLiteral("label_head"));
    m_hintTail = new QLabel(body);
    m_hintTail->setObjectName(QStringLiteral("label_tail"));
    auto *notice = new QHBoxLayout;
    notice->setObjectName(QStringLiteral("horizontalLayout_6"));
    notice->setSpacing(6);
    auto *iconColumn = new QVBoxLayout;
    iconColumn->setObjectName(QStringLiteral("verticalLayout_4"));
    iconColumn->setContentsMargins(-1, 6, -1, -1);
    iconColumn->addWidget(m_failedIcon);
    iconColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    notice->addLayout(iconColumn);
    m_noticeColumn = new QVBoxLayout;
    m_noticeColumn->setObjectName(QStringLiteral("verticalLayout_3"));
    m_noticeColumn->setSpacing(0);
    m_noticeColumn->addWidget(m_failedText);
    auto *hint = new QHBoxLayout;
    hint->setObjectName(QStringLiteral("horizontalLayout_5"));
    hint->setSpacing(0);
    hint->setContentsMargins(10, -1, -1, -1);
    hint->addWidget(m_hintHead);
    hint->addWidget(m_link);
    hint->addWidget(m_hintTail);
    m_noticeColumn->addLayout(hint);
    m_hintSpacer = new QSpacerItem(225, 13, QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_noticeColumn->addItem(m_hintSpacer);
    notice->addLayout(m_noticeColumn);
    auto *noticeRow = new QHBoxLayout;
    noticeRow->setObjectName(QStringLiteral("horizontalLayout_7"));
    noticeRow->addStretch(1);
    noticeRow->addLayout(notice);
    noticeRow->addStretch(1);
    column->addLayout(noticeRow);
    hideHintRow();
    column->addSpacing(28);
    column->addWidget(m_start, 0, Qt::AlignHCenter);
    auto *options = new QHBoxLayout;
    options->setObjectName(QStringLiteral("horizontalLayout_8"));
    options->setSpacing(46);
    options->addStretch(1);
    options->addWidget(m_mute);
    options->addWidget(m_camera);
    options->addStretch(1);
    column->addLayout(options);
    column->addStretch(1);

    m_icon->setPixmap(numberBadge(Lomadex::displayRadio()));
    m_header->setTitle(tr("start meeting"));
    m_numberTitle->setText(tr("My exclusive conference number"));
    m_failedText->setText(
        tr("No dedicated conference number is specified. The system will assign it to you "
           "randomly;"));
    m_failedText->setTextFormat(Qt::PlainText);
    // A wrapped label beside the sign would otherwise take the narrow width
    // its height-for-width guess gives, one word a line.
    m_failedText->setMinimumWidth(int(360 * Lomadex::displayRadio()));
    m_failedText->hide();
    m_link->setText(tr("Personal Information Settings"));
    m_hintHead->setText(tr("(If you need to specify, please switch to") + QLatin1Char('"'));
    m_hintTail->setText(QLatin1Char('"') + tr("Specify)"));
    translatorUI(Lomadex::getAppLanguageIsChinese(QStringLiteral("davevo.ini")));

    connect(m_start, SIGNAL(clicked(bool)), this, SIGNAL(signal_startMeetingBtn_clicked(bool)));
    connect(m_header, &MeetingHeader::signal_titleBarButtonClicked, this,
            &StartMeetingPage::signal_titleBarButtonClicked);
    connect(m_link, &StartmeetingLabelClicked::signal_clicked, this,
            &StartMeetingPage::signal_clicked);
}

void StartMeetingPage::setMarginByRatio(const float &ratio)
{
    auto *column = findChild<QVBoxLayout *>(QStringLiteral("verticalLayout_7"));
    if (column) {
        const QMargins m = column->contentsMargins();
        column->setContentsMargins(int(m.left() * ratio), int(m.top() * ratio),
                                   int(m.right() * ratio), int(m.bottom() * ratio));
        column->setSpacing(int(column->spacing() * ratio));
    }
    auto *options = findChild<QHBoxLayout *>(QStringLiteral("horizontalLayout_8"));
    if (options)
        options->setSpacing(int(46 * ratio));
    const auto scaleMargins = [ratio](QLayout *layout) {
        const QMargins m = layout->contentsMargins();
        layout->setContentsMargins(int(m.left() * ratio), int(m.top() * ratio),
                                   int(m.right() * ratio), int(m.bottom() * ratio));
    };
    if (auto *notice = findChild<QHBoxLayout *>(QStringLiteral("horizontalLayout_6")))
        notice->setSpacing(int(notice->spacing() * ratio));
    if (auto *iconColumn = findChild<QVBoxLayout *>(QStringLiteral("verticalLayout_4"))) {
        scaleMargins(iconColumn);
        iconColumn->setSpacing(int(iconColumn->spacing() * ratio));
    }
    if (auto *hint = findChild<QHBoxLayout *>(QStringLiteral("horizontalLayout_5")))
        scaleMargins(hint);
    m_header->setRatio(ratio);
}

void StartMeetingPage::translatorUI(bool isChinese)
{
    m_header->setTitle(tr("start meeting"));
    m_numberTitle->setText(tr("My exclusive conference number"));
    applyButtonText();
    m_mute->setText(tr("Mute on joining"));
    m_camera->setText(tr("Membership turns off the camera"));
    m_hintHead->setText(tr("(If you need to specify, please switch to") + QLatin1Char('"'));
    m_link->setLanguageWidth(isChinese);
    m_link->setText(tr("Personal Information Settings"));
    m_hintTail->setText(QLatin1Char('"') + tr("Specify)"));
}

void StartMeetingPage::hideHintRow()
{
    m_hintHead->hide();
    m_link->hide();
    m_hintTail->hide();
}

void StartMeetingPage::setMeetingNumber(const QString &number)
{
    if (number.isEmpty()) {
        m_number->setText(QStringLiteral("xxxx-xxxx-xxxx"));
        m_number->hide();
        m_failedIcon->show();
        m_failedText->show();
        // The hint row stays out, and so does the room it would take.
        hideHintRow();
        m_hintSpacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_noticeColumn->invalidate();
        return;
    }
    m_failedIcon->hide();
    m_failedText->hide();
    hideHintRow();
    m_number->show();
    m_number->setText(groupMeetingNumber(number));
}

void StartMeetingPage::setMeetingStatus(bool canStart)
{
    m_canStart = canStart;
    applyButtonText();
    m_start->setEnabled(true);
}

void StartMeetingPage::setStartBtnEnable(bool enable)
{
    m_canStart = true;
    applyButtonText();
    m_start->setEnabled(enable);
}

void StartMeetingPage::applyButtonText()
{
    // A language change during a meeting keeps "return meeting".
    m_start->setText(m_canStart ? tr("start meeting") : tr("return meeting"));
}

void StartMeetingPage::setMuteState(int visible, int checked)
{
    m_mute->setVisible(visible == 1);
    m_mute->setChecked(checked == 1);
}

void StartMeetingPage::setCloseCameraState(int visible, int checked)
{
    m_camera->setVisible(visible == 1);
    m_camera->setChecked(checked == 1);
}

bool StartMeetingPage::isMuteChecked() const
{
    return m_mute->checkState() == Qt::Checked;
}

bool StartMeetingPage::isCloseCameraChecked() const
{
    return m_camera->checkState() == Qt::Checked;
}

void StartMeetingPage::resetStartOptions()
{
    m_mute->setCheckState(Qt::Unchecked);
    m_camera->setCheckState(Qt::Unchecked);
}

} // namespace Pelmark
