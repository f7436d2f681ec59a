#pragma once

#include "programkit/devicetest/RAudioDetectionPage.h"

class QProgressBar;

// The wizard's microphone page: input device, the level bar and the
// recording test.
class RMicDetection : public RAudioDetectionPage
{
    Q_OBJECT
public:
    explicit RMicDetection(QWidget *parent = nullptr);
    ~RMicDetection() override;

    // Shows a capture level (0 … 18000) on the 0 … 255 bar.
    void onMicVolumeVoice(int level);
    int levelShown() const;

protected:
    QString startText() const override { return tr("start"); }
    QString stopText() const override { return tr("stop"); }

private:
    QProgressBar *m_level = nullptr;
};
