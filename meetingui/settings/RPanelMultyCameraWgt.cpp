#include "meetingui/settings/RPanelMultyCameraWgt.h"

#include "meetingui/settings/BackWgt.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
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

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("multicam_content"));
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_columnsRow = new QHBoxLayout;
    m_columnsRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    const char *columns[] = {"verticalLayout_4", "verticalLayout_5", "verticalLayout_6"};
    const char *rows[] = {"horizontalLayout_6", "horizontalLayout_7", "horizontalLayout_5"};
    for (int i = 0; i < 3; ++i) {
        auto *column = new QVBoxLayout;
        column->setObjectName(QLatin1String(columns[i]));
        m_buttonRows[i] = new QHBoxLayout;
        m_buttonRows[i]->setObjectName(QLatin1String(rows[i]));
        m_buttons[i] = new QPushButton(content);
        m_buttons[i]->setObjectName(QStringLiteral("Btn_Camera%1").arg(i + 1));
        m_buttonRows[i]->addStretch();
        m_buttonRows[i]->addWidget(m_buttons[i]);
        m_buttonRows[i]->addStretch();
        column->addLayout(m_buttonRows[i]);
        m_labels[i] = new QLabel(content);
        m_labels[i]->setObjectName(QStringLiteral("label_Camera%1").arg(i + 1));
        m_labels[i]->setAlignment(Qt::AlignCenter);
        m_labels[i]->setWordWrap(true);
        column->addWidget(m_labels[i]);
        m_columnsRow->addLayout(column);
    }
    contentLayout->addLayout(m_columnsRow);
    m_outer->addWidget(content);

    m_ratio = Wendrill::displayRadio();
    initMultiCamera();
}

RPanelMultyCameraWgt::~RPanelMultyCameraWgt() = default;

void RPanelMultyCameraWgt::initMultiCamera()
{
    m_back->setFormLabelText(tr("Select camera"));
    m_labels[0]->setText(tr("Kelmora...Meeting room\n ncustom main camera"));
    m_labels[1]->setText(tr("Kelmora...Meeting room\n Custom auxiliary camera 1"));
    m_labels[2]->setText(tr("Kelmora...Meeting room\n Custom auxiliary camera 2"));
    setAttribute(Qt::WA_TranslucentBackground);
    applyDisplayRatio(m_ratio);
    connect(m_buttons[0], &QPushButton::clicked, this,
            &RPanelMultyCameraWgt::slot_BtnCamera1Clicked);
    connect(m_buttons[1], &QPushButton::clicked, this,
            &RPanelMultyCameraWgt::slot_BtnCamera2Clicked);
    connect(m_buttons[2], &QPushButton::clicked, this,
            &RPanelMultyCameraWgt::slot_BtnCamera3Clicked);
    connect(m_back, &BackWgt::signal_return, this, &RPanelMultyCameraWgt::signal_return);
    for (QPushButton *b : m_buttons)
        b->setAccessibleName(b->objectName());
}

QPushButton *RPanelMultyCameraWgt::cameraButton(int index) const
{
    return index >= 0 && index < 3 ? m_buttons[index] : nullptr;
}

QLabel *RPanelMultyCameraWgt::cameraLabel(int index) const
{
    return index >= 0 && index < 3 ? m_labels[index] : nullptr;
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
    button->setEnabled(value.toInt() != 2);
}

void RPanelMultyCameraWgt::applyDisplayRatio(float ratio)
{
    m_ratio = ratio;
    m_outer->setContentsMargins(scaled(44, ratio), 0, 0, scaled(30, ratio));
    m_headRow->setContentsMargins(0, 0, 0, scaled(8, ratio));
    m_columnsRow->setContentsMargins(scaled(30, ratio), scaled(102, ratio), scaled(29, ratio),
                                     scaled(134, ratio));
    for (QBoxLayout *row : m_buttonRows)
        row->setContentsMargins(0, 0, 0, scaled(11, ratio));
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
