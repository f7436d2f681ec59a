/*
 * Adds a level bar to the shared audio page and scales microphone levels onto it.
 */
#include "programkit/devicetest/RMicDetection.h"

#include <QDebug>
#include <QProgressBar>
#include <QVBoxLayout>

RMicDetection::RMicDetection(QWidget *parent)
    : RAudioDetectionPage(QStringLiteral("RMicDetection"), parent)
{
    m_level = new QProgressBar(this);
    m_level->setObjectName(QStringLiteral("volumeBar"));
    m_level->setRange(0, 255);
    m_level->setValue(0);
    m_level->setTextVisible(false);
    setCaption(tr("Microphone"));
    setEmptyText(tr("No microphone was found"));
    pageLayout()->insertWidget(kLevelRow, m_level);
    pageLayout()->addStretch();
    // Labels the button; it stays disabled until a device is there, since the empty view is still
    // showing.
    setTestState(true, false);
}

RMicDetection::~RMicDetection() = default;

// A level of 9000 gives 9000 * 255 / 18000 = 127. The product is taken in 64 bits because a very
// large level would overflow an int.
void RMicDetection::onMicVolumeVoice(int level)
{
    // A level outside the capture range still lands on the bar.
    const int value = qBound(0, int(qint64(level) * 255 / 18000), 255);
    qDebug() << "RMicDetection::onMicVolumeVoice " << value;
    m_level->setValue(value);
}

int RMicDetection::levelShown() const
{
    return m_level->value();
}
