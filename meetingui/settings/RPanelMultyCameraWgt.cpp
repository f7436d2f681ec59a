/*
 * Builds a page with a return header and a row of camera columns, each a button above a wrapping
 * label. The constructor makes three columns and wires them; setCameraCount appends further ones
 * and later hides or shows them again. Every press, by slot or by direct connection, ends in
 * emitSelected, which sends the record stored last by setCameraData, so the data has to be set
 * before the user can press. Sizes come from one display ratio, kept so that columns added later
 * match the existing ones.
 */
#include "meetingui/settings/RPanelMultyCameraWgt.h"

#include "meetingui/settings/BackWgt.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Truncates towards zero: 11 at a ratio of 1.5 is 16.5 and gives 16.
int scaled(int value, float ratio)
{
    return int(value * ratio);
}
} // namespace

RPanelMultyCameraWgt::RPanelMultyCameraWgt(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RPanelMultyCameraWgt"));
    resize(480, 295);
    setWindowTitle(QStringLiteral("RPanelMultyCameraWgt"));

    m_outer = new QVBoxLayout(this);
    m_outer->setObjectName(QStringLiteral("verticalLayout_2"));
    m_headRow = new QHBoxLayout;
    m_headRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_back = new BackWgt(this);
    m_back->setObjectName(QStringLiteral("returnwgt"));
    m_headRow->addWidget(m_back);
    m_headRow->addStretch();
    m_outer->addLayout(m_headRow);

    // Read before the first column is made, because addCameraColumn sizes its button and icon with
    // it.
    m_ratio = Wendrill::displayRadio();
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("multicam_content"));
    auto *contentLayout = new QVBoxLayout(m_content);
    contentLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_columnsRow = new QHBoxLayout;
    m_columnsRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    const char *columns[] = {"verticalLayout_4", "verticalLayout_5", "verticalLayout_6"};
    const char *rows[] = {"horizontalLayout_6", "horizontalLayout_7", "horizontalLayout_5"};
    for (int i = 0; i < 3; ++i)
        addCameraColumn(columns[i], rows[i]);
    // The room above and below the cameras, in the form's proportions: as
    // stretches, so that a page lower than the form still shows the buttons
    // and both lines of every label.
    contentLayout->addStretch(102);
    contentLayout->addLayout(m_columnsRow);
    contentLayout->addStretch(134);
    m_outer->addWidget(m_content);

    // Comes last, as it indexes the first three buttons and labels and sets margins on the layouts
    // made above.
    initMultiCamera();
}

// Widgets and layouts belong to the page through Qt's parent tree; the vectors hold plain pointers
// and delete nothing.
RPanelMultyCameraWgt::~RPanelMultyCameraWgt() = default;

// Appends one column at the right. The index is the button count before the append, so the fourth
// camera has index 3 and the object name "Btn_Camera4". A null name makes the layout's name from
// that number as well.
void RPanelMultyCameraWgt::addCameraColumn(const char *columnName, const char *rowName)
{
    const int index = static_cast<int>(m_buttons.size());
    auto *column = new QVBoxLayout;
    const QString number = QString::number(index + 1);
    column->setObjectName(columnName ? QLatin1String(columnName)
                                     : QStringLiteral("verticalLayout_camera") + number);
    auto *row = new QHBoxLayout;
    row->setObjectName(rowName ? QLatin1String(rowName)
                               : QStringLiteral("horizontalLayout_camera") + number);
    auto *button = new QPushButton(m_content);
    button->setObjectName(QStringLiteral("Btn_Camera") + number);
    button->setAccessibleName(button->objectName());
    // Without the skin's picture the button still shows what it is and is
    // large enough to be found.
    button->setFixedSize(scaled(88, m_ratio), scaled(66, m_ratio));
    button->setIcon(
        cameraPictogram(QSize(scaled(40, m_ratio), scaled(28, m_ratio)), QColor(88, 88, 88)));
    button->setIconSize(QSize(scaled(40, m_ratio), scaled(28, m_ratio)));
    row->addStretch();
    row->addWidget(button);
    row->addStretch();
    column->addLayout(row);
    auto *label = new QLabel(m_content);
    label->setObjectName(QStringLiteral("label_Camera") + number);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    // Two lines of text, whatever the font, and as many as the text wraps
    // to at the width the label gets (the stacked pages above it give no
    // height for a width of their own).
    label->setMinimumHeight(label->fontMetrics().lineSpacing() * 2 + 4);
    // The height a wrapped text needs is known only once the layout has given the label its width,
    // so each resize leads back to fitLabel through eventFilter.
    label->installEventFilter(this);
    column->addWidget(label);
    m_columnsRow->addLayout(column);
    // The three vectors grow together: one index means the same camera in all of them. Buttons
    // from index 3 on are connected here, the first three in initMultiCamera, so no press is
    // reported twice.
    m_buttons.push_back(button);
    m_labels.push_back(label);
    m_buttonRows.push_back(row);
    if (index >= 3)
        connect(button, &QPushButton::clicked, this, &RPanelMultyCameraWgt::emitSelected);
}

bool RPanelMultyCameraWgt::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        if (auto *label = qobject_cast<QLabel *>(watched))
            fitLabel(label);
    // The resize is only observed; it still has to reach the label itself.
    return QWidget::eventFilter(watched, event);
}

void RPanelMultyCameraWgt::fitLabel(QLabel *label)
{
    // No word of the text is cut: the label is at least as wide as its
    // longest one.
    int longest = 0;
    for (const QString &word :
         label->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        longest = std::max(longest, label->fontMetrics().horizontalAdvance(word));
    // Set only when different: a new minimum can resize the label, which calls this function
    // again, and the comparison lets that settle. A longest word of 120 pixels gives a minimum of
    // 122; an empty text gives 2.
    if (longest + 2 != label->minimumWidth())
        label->setMinimumWidth(longest + 2);
    // Two lines are the floor: with a line spacing of 15 that is 34, so a text needing 45 at the
    // present width gets 45 and a one-line text keeps 34.
    const int wanted =
        std::max(label->fontMetrics().lineSpacing() * 2 + 4, label->heightForWidth(label->width()));
    if (wanted != label->minimumHeight())
        label->setMinimumHeight(wanted);
}

// Columns are added but not removed. Going from 3 to 5 creates indexes 3 and 4; a later count of 4
// hides index 4, and a return to 5 shows it again with a fresh text. A count below 3 creates
// nothing and hides the further columns.
void RPanelMultyCameraWgt::setCameraCount(int count, const std::vector<QString> &names)
{
    for (int i = static_cast<int>(m_buttons.size()); i < count; ++i) {
        addCameraColumn(nullptr, nullptr);
        // applyDisplayRatio reaches only rows that exist when it runs, so a new row gets the same
        // bottom margin here.
        m_buttonRows.back()->setContentsMargins(0, 0, 0, scaled(11, m_ratio));
    }
    // Starts behind the three fixed cameras, whose texts stay as they are. names is indexed by
    // camera, so names[3] labels the fourth; a missing or empty entry there becomes "Camera 4".
    for (size_t i = 3; i < m_buttons.size(); ++i) {
        const bool shown = static_cast<int>(i) < count;
        m_buttons[i]->setVisible(shown);
        m_labels[i]->setVisible(shown);
        if (shown) {
            m_labels[i]->setText(i < names.size() && !names[i].isEmpty()
                                     ? names[i]
                                     : tr("Camera %1").arg(static_cast<int>(i) + 1));
            fitLabel(m_labels[i]);
        }
    }
}

QPixmap RPanelMultyCameraWgt::cameraPictogram(const QSize &size, const QColor &colour)
{
    // At least 4 by 4 pixels, so an empty size still gives a pixmap that can be painted on. Its
    // contents start undefined, hence the transparent fill.
    QPixmap picture(size.expandedTo(QSize(4, 4)));
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const qreal w = picture.width();
    const qreal h = picture.height();
    painter.drawRoundedRect(QRectF(0, h * 0.15, w * 0.68, h * 0.7), h * 0.12, h * 0.12);
    // The lens points at the body and widens to the right edge: at 40 by 28 the body ends at x
    // 27.2, the tip lies at (28.8, 14) and the far side is at x 40.
    const QPointF lens[] = {{w * 0.72, h * 0.5}, {w, h * 0.18}, {w, h * 0.82}};
    painter.drawPolygon(lens, 3);
    return picture;
}

// Run once, from the constructor: a second run would connect the buttons again and report each
// press twice.
void RPanelMultyCameraWgt::initMultiCamera()
{
    m_back->setFormLabelText(tr("Select camera"));
    m_labels[0]->setText(tr("Kelmora...Meeting room\n ncustom main camera"));
    m_labels[1]->setText(tr("Kelmora...Meeting room\n Custom auxiliary camera 1"));
    m_labels[2]->setText(tr("Kelmora...Meeting room\n Custom auxiliary camera 2"));
    for (QLabel *label : m_labels)
        fitLabel(label);
    setAttribute(Qt::WA_TranslucentBackground);
    applyDisplayRatio(m_ratio);
    connect(m_buttons[0], &QPushButton::clicked, this,
            &RPanelMultyCameraWgt::slot_BtnCamera1Clicked);
    connect(m_buttons[1], &QPushButton::clicked, this,
            &RPanelMultyCameraWgt::slot_BtnCamera2Clicked);
    connect(m_buttons[2], &QPushButton::clicked, this,
            &RPanelMultyCameraWgt::slot_BtnCamera3Clicked);
    connect(m_back, &BackWgt::signal_return, this, &RPanelMultyCameraWgt::signal_return);
}

// Null for an index outside the present buttons, hidden ones included in the range;
// setCameraButtonState relies on this to ignore a bad index.
QPushButton *RPanelMultyCameraWgt::cameraButton(int index) const
{
    return index >= 0 && index < cameraButtonCount() ? m_buttons[index] : nullptr;
}

QLabel *RPanelMultyCameraWgt::cameraLabel(int index) const
{
    return index >= 0 && index < cameraButtonCount() ? m_labels[index] : nullptr;
}

void RPanelMultyCameraWgt::setCameraData(const slothjson::RRazUvodaItemState_t &item,
                                         int videomodel, int id)
{
    m_item = item;
    m_videoModel = videomodel;
    m_id = id;
}

void RPanelMultyCameraWgt::setCameraButtonState(int index, const char *name, const QVariant &value)
{
    QPushButton *button = cameraButton(index);
    if (!button || !name)
        return;
    button->setProperty(name, value);
    // Property selectors of the sheet are matched when a widget is
    // polished: polished again, the button takes the look of its new state.
    button->style()->unpolish(button);
    button->style()->polish(button);
    button->update();
    // The value is compared as a number: 2 and the string "2" both disable the button, while text
    // that is no number converts to 0 and enables it.
    button->setEnabled(value.toInt() != 2);
}

// Covers hidden columns too, so they fit when shown again. At 1.5 a button becomes 132 by 99 and
// its icon area 60 by 42.
void RPanelMultyCameraWgt::applyDisplayRatio(float ratio)
{
    m_ratio = ratio;
    m_outer->setContentsMargins(scaled(44, ratio), 0, 0, scaled(30, ratio));
    m_headRow->setContentsMargins(0, 0, 0, scaled(8, ratio));
    m_columnsRow->setContentsMargins(scaled(30, ratio), 0, scaled(29, ratio), 0);
    for (QBoxLayout *row : m_buttonRows)
        row->setContentsMargins(0, 0, 0, scaled(11, ratio));
    for (QPushButton *button : m_buttons) {
        button->setFixedSize(scaled(88, ratio), scaled(66, ratio));
        button->setIconSize(QSize(scaled(40, ratio), scaled(28, ratio)));
    }
}

void RPanelMultyCameraWgt::emitSelected()
{
    Q_EMIT signal_selectCamera(m_item, m_videoModel, m_id);
}

void RPanelMultyCameraWgt::slot_BtnCamera1Clicked()
{
    emitSelected();
}

void RPanelMultyCameraWgt::slot_BtnCamera2Clicked()
{
    emitSelected();
}

void RPanelMultyCameraWgt::slot_BtnCamera3Clicked()
{
    emitSelected();
}
