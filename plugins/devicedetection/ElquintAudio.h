#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <string>

class DeviceDetection;
class RQtProcess;

// The sound devices behind the home window's device-detection window: no
// meeting program runs there, so the window's speaker and microphone pages
// are served from the media SDK stand-in of this process: the machine's
// devices with the one in use, the speaker's volume, the speaker test (the
// shipped test sound) and the microphone test, each with its level polled
// every 500 ms as the meeting's device settings poll it, and the lists
// following devices that come and go. Both tests stop when the window
// closes, when a meeting starts and when this object goes.
//
// GUI thread; the device events come on the media SDK's sound thread
// and are handed over as queued calls.
class ElquintAudio : public QObject
{
    Q_OBJECT
public:
    ElquintAudio(DeviceDetection *wizard, RQtProcess *process);
    ~ElquintAudio() override;

    // The test sound the speaker test plays: the one shipped with the
    // wizard, written out beside the user's data on first use.
    static QString testSoundFile();
    bool speakerTesting() const { return m_speakerTest; }
    bool micTesting() const { return m_micTest; }

public Q_SLOTS:
    // Lists, current devices and the speaker's volume, as the media SDK has
    // them now.
    void refresh();
    void stopTests();

private:
    void testSpeaker(const QString &device, bool start);
    void testMicrophone(const QString &device, bool start);
    void chooseSpeaker(const QString &device);
    void chooseMicrophone(const QString &device);
    void pollLevels();
    void onBusMessage(const std::string &text);

    QPointer<DeviceDetection> m_wizard;
    QTimer m_levels;
    bool m_speakerTest = false;
    bool m_micTest = false;
    int m_watch = 0;
};
