#include "meetingui/invite/PelmarkInfoDisplay.h"

#include "qtcore/helpers/UiHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

namespace Zq::RDaveVOView {

namespace {

// Sizes at a display ratio of 1; the large screens' ratio scales them.
constexpr int kPanelWidth = 380;
constexpr int kFontPx = 12;

int scaled(int value, float ratio)
{
    return static_cast<int>(value * ratio);
}
constexpr QChar kBreakHere(0x200B);

// A join link has no blanks, so a label would never wrap it: a zero-width
// break after its separators lets it wrap to the panel's width. Only the
// shown text gets them; the row's value (what is copied) stays as given.
QString wrappable(const QString &value)
{
    QString shown;
    shown.reserve(value.size() * 2);
    for (const QChar c : value) {
        shown.append(c);
        if (c == QLatin1Char('/') || c == QLatin1Char('?') || c == QLatin1Char('&') ||
            c == QLatin1Char('=') || c == QLatin1Char('.') || c == QLatin1Char('#'))
            shown.append(kBreakHere);
    }
    return shown;
}

// The placeholder of the invitation template each row stands for; the join
// links have none of their own (they are cut from the template's text).
const char *placeholderOf(PelmarkInfoDisplay::Row row)
{
    switch (row) {
    case PelmarkInfoDisplay::MeetingNumber:
        return "{thirdConfId}";
    case PelmarkInfoDisplay::Subject:
        return "{subject}";
    case PelmarkInfoDisplay::StartTime:
        return "{startTime}";
    case PelmarkInfoDisplay::Password:
        return "{confPwd}";
    case PelmarkInfoDisplay::InviteCode:
        return "{inviteCode}";
    case PelmarkInfoDisplay::Host:
        return "{chairman}";
    default:
        return nullptr;
    }
}

} // namespace

PelmarkInfoDisplay::PelmarkInfoDisplay(QWidget *parent)
    : IMeetingInfoDisplay(parent)
{
    setObjectName(QStringLiteral("PelmarkInfoDisplay"));
    setAttribute(Qt::WA_StyledBackground);
    const float ratio = Wendrill::displayRadio();
    const QString font = QString::number(scaled(kFontPx, ratio));
    setStyleSheet(
        QStringLiteral(
            "#PelmarkInfoDisplay { background: #ffffff; border: 1px solid #d5d9e0; border-radius: "
            "4px; }"
            "QLabel { color: #333333; font-size: %1px; }"
            "QLabel[role=\"title\"] { color: #8a8f99; }"
            "QPushButton { color: #2f7bff; border: none; background: transparent; font-size: %1px; "
            "}"
            "QPushButton#btnCopyMeetInfo { color: #ffffff; background: #2f7bff; border-radius: 3px;"
            " padding: 4px 12px; }")
            .arg(font));
    setFixedWidth(scaled(kPanelWidth, ratio));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(scaled(16, ratio), scaled(12, ratio), scaled(16, ratio),
                               scaled(12, ratio));
    layout->setSpacing(scaled(6, ratio));

    const struct
    {
        Row row;
        const char *name;
        QString title;
    } rows[] = {
        {MeetingNumber, "rowMeetingNumber", tr("Meeting number:")},
        {Subject, "rowSubject", tr("Subject:")},
        {StartTime, "rowStartTime", tr("Start time:")},
        {Password, "rowPassword", tr("Password:")},
        {InviteCode, "rowInviteCode", tr("Invitation code:")},
        {Host, "rowHost", tr("Host:")},
        {ClientLink, "rowClientLink", tr("Client link:")},
        {WebLink, "rowWebLink", tr("Web link:")},
    };
    for (const auto &r : rows) {
        auto *rowWidget = new QWidget(this);
        rowWidget->setObjectName(QString::fromLatin1(r.name));
        auto *rowLayout = new QHBoxLayout(rowWidget);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(8);
        auto *title = new QLabel(r.title, rowWidget);
        title->setProperty("role", QStringLiteral("title"));
        title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto *value = new QLabel(rowWidget);
        value->setObjectName(QStringLiteral("value"));
        // Subject, host and the links come from the service: never markup.
        value->setTextFormat(Qt::PlainText);
        value->setWordWrap(true);
        value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        value->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        rowLayout->addWidget(title);
        rowLayout->addWidget(value, 1);
        layout->addWidget(rowWidget);
        m_rows[r.row] = rowWidget;
        m_valueLabels[r.row] = value;
    }

    // One title column, as wide as the widest title in the current font and
    // language, so that no title is cut.
    int titleWidth = 0;
    for (QWidget *rowWidget : m_rows) {
        QLabel *title = rowWidget->findChild<QLabel *>();
        title->ensurePolished(); // measured in the style sheet's font
        titleWidth = qMax(titleWidth, title->sizeHint().width());
    }
    for (QWidget *rowWidget : m_rows)
        rowWidget->findChild<QLabel *>()->setFixedWidth(titleWidth);

    const auto addRowButton = [](QWidget *rowWidget, const QString &text, const char *name) {
        auto *button = new QPushButton(text, rowWidget);
        button->setObjectName(QString::fromLatin1(name));
        button->setCursor(Qt::PointingHandCursor);
        static_cast<QHBoxLayout *>(rowWidget->layout())->addWidget(button, 0, Qt::AlignTop);
        return button;
    };
    m_copyNumber = addRowButton(m_rows[MeetingNumber], tr("Copy"), "btnCopyMeetCode");
    m_copyClient = addRowButton(m_rows[ClientLink], tr("Copy"), "btnClientLink");
    m_copyWeb = addRowButton(m_rows[WebLink], tr("Copy"), "btnWebLink");
    connect(m_copyNumber, &QPushButton::clicked, this, &IMeetingInfoDisplay::sig_CopyMeetCode);
    connect(m_copyClient, &QPushButton::clicked, this, &IMeetingInfoDisplay::sig_ctrlClientIn);
    connect(m_copyWeb, &QPushButton::clicked, this, &IMeetingInfoDisplay::sig_ctrlWebIn);

    m_copyInfo = new QPushButton(tr("Copy invitation"), this);
    m_copyInfo->setObjectName(QStringLiteral("btnCopyMeetInfo"));
    m_copyInfo->setCursor(Qt::PointingHandCursor);
    connect(m_copyInfo, &QPushButton::clicked, this, &IMeetingInfoDisplay::sig_CopyMeetInfo);
    layout->addSpacing(4);
    layout->addWidget(m_copyInfo, 0, Qt::AlignHCenter);

    clearInfo();
}

PelmarkInfoDisplay::~PelmarkInfoDisplay() = default;

void PelmarkInfoDisplay::clearInfo()
{
    m_values.clear();
    for (int i = 0; i < RowCount; ++i) {
        m_valueLabels[i]->clear();
        m_rows[i]->hide();
    }
}

void PelmarkInfoDisplay::setRow(Row which, const QString &value)
{
    m_values.insert(which, value);
    m_valueLabels[which]->setText(which == ClientLink || which == WebLink ? wrappable(value)
                                                                          : value);
    m_rows[which]->show();
}

void PelmarkInfoDisplay::setMeetingNumber(const QString &text)
{
    setRow(MeetingNumber, text);
}

void PelmarkInfoDisplay::setSubject(const QString &text)
{
    setRow(Subject, text);
}

void PelmarkInfoDisplay::setStartTime(const QString &text)
{
    setRow(StartTime, text);
}

void PelmarkInfoDisplay::setPassword(const QString &text)
{
    setRow(Password, text);
}

void PelmarkInfoDisplay::setInviteCode(const QString &text)
{
    setRow(InviteCode, text);
}

void PelmarkInfoDisplay::setHost(const QString &name)
{
    if (m_isAudience && m_isAudience()) {
        m_values.remove(Host);
        m_valueLabels[Host]->clear();
        m_rows[Host]->hide();
        return;
    }
    setRow(Host, name);
}

void PelmarkInfoDisplay::setClientLink(const QString &link)
{
    setRow(ClientLink, link);
}

void PelmarkInfoDisplay::setWebLink(const QString &link)
{
    setRow(WebLink, link);
}

void PelmarkInfoDisplay::applyTemplate(const QString &templateText)
{
    for (int i = 0; i < RowCount; ++i) {
        const char *placeholder = placeholderOf(Row(i));
        if (placeholder && !templateText.contains(QLatin1String(placeholder)))
            m_rows[i]->hide();
    }
    fitHeight();
}

void PelmarkInfoDisplay::fitHeight()
{
    // A row's height for the panel's width is cached by the panel's layout
    // until the row's geometry is declared changed (a new value may wrap to
    // more lines); without it the panel would keep its old height.
    for (QWidget *row : m_rows)
        row->updateGeometry();
    QLayout *rows = layout();
    rows->invalidate();
    rows->activate();
    const int height =
        rows->hasHeightForWidth() ? rows->totalHeightForWidth(width()) : sizeHint().height();
    resize(width(), height);
}

} // namespace Zq::RDaveVOView
