/*
 * Shows the cameras by name in a combo box and reports the chosen one by its unique name.
 * m_uniqueNames runs parallel to the rows of the combo box, so a row number leads to the id that
 * signal_selectCamera carries. Filling the list does not switch between the camera view and the
 * empty one; the owner calls showCameraView() for that.
 */
#include "programkit/devicetest/RCameraDetection.h"

#include "render/ROpenglRenderWidget.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

RCameraDetection::RCameraDetection(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RCameraDetection"));
    auto *layout = new QVBoxLayout(this);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("cameraStack"));
    auto *view = new QWidget(m_stack);
    view->setObjectName(QStringLiteral("cameraView"));
    auto *viewLayout = new QVBoxLayout(view);
    auto *title = new QLabel(tr("Camera"), view);
    title->setObjectName(QStringLiteral("cameraTitle"));
    viewLayout->addWidget(title);
    m_cameras = new QComboBox(view);
    m_cameras->setObjectName(QStringLiteral("cameraCombo"));
    viewLayout->addWidget(m_cameras);
    m_picture = new Zq::ROpenglRenderWidget(view);
    m_picture->setObjectName(QStringLiteral("cameraPicture"));
    m_picture->setMinimumSize(276, 166);
    viewLayout->addWidget(m_picture, 1);
    m_empty = new QLabel(tr("No camera was found"), m_stack);
    m_empty->setObjectName(QStringLiteral("cameraEmptyView"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_stack->addWidget(view);
    m_stack->addWidget(m_empty);
    m_stack->setCurrentWidget(m_empty);
    layout->addWidget(m_stack);
    // activated fires when the user picks an entry, not when code moves the index, so refilling or
    // setCurrentCameraDevice() does not come back through here.
    connect(m_cameras, QOverload<int>::of(&QComboBox::activated), this, [this](int row) {
        if (row >= 0 && row < m_uniqueNames.size())
            Q_EMIT signal_selectCamera(m_uniqueNames.at(row));
    });
}

RCameraDetection::~RCameraDetection() = default;

void RCameraDetection::showCameraView(bool cameras)
{
    m_stack->setCurrentIndex(cameras ? 0 : 1);
}

bool RCameraDetection::cameraViewShown() const
{
    return m_stack->currentIndex() == 0;
}

void RCameraDetection::updateCameraDevices(const QStringList &names, const QStringList &uniqueNames)
{
    {
        const QSignalBlocker block(m_cameras);
        m_cameras->clear();
        m_cameras->addItems(names);
    }
    m_uniqueNames = uniqueNames;
    // A short id list is padded with display names so that each row has an id: names A, B, C with
    // the one id x give x, B, C.
    while (m_uniqueNames.size() < names.size())
        m_uniqueNames << names.at(m_uniqueNames.size());
    // A refill leaves the first entry current, whatever was chosen before, and that is the one
    // reported. A hidden page reports nothing.
    if (!names.isEmpty() && isVisible())
        Q_EMIT signal_selectCamera(m_uniqueNames.value(qMax(0, m_cameras->currentIndex())));
}

void RCameraDetection::setCurrentCameraDevice(const QString &name, bool)
{
    // An unknown name leaves the choice as it is; of two cameras with the same name, the first is
    // taken.
    const int row = m_cameras->findText(name);
    if (row >= 0) {
        const QSignalBlocker block(m_cameras);
        m_cameras->setCurrentIndex(row);
    }
}

QString RCameraDetection::currentCameraDevice() const
{
    return m_cameras->currentText();
}

QStringList RCameraDetection::cameraDevices() const
{
    QStringList names;
    for (int i = 0; i < m_cameras->count(); ++i)
        names << m_cameras->itemText(i);
    return names;
}
