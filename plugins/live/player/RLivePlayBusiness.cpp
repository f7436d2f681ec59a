#include "plugins/live/player/RLivePlayBusiness.h"

#include "messages/RLiveOptionNew_t.h"
#include "platform/corelib/RLog.h"
#include "platform/mediaplayer/Delvoss.h"
#include "plugins/live/LiveMessages.h"
#include "plugins/live/player/RLiveWatchWindow.h"

#include <QUrl>

namespace Lives {

RLivePlayBusiness::RLivePlayBusiness(QObject *parent)
    : QObject(parent)
{}

RLivePlayBusiness::~RLivePlayBusiness()
{
    stopPlay(true);
}

bool RLivePlayBusiness::allowedStreamAddress(const std::string &address)
{
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") || scheme == QLatin1String("http") ||
           scheme == QLatin1String("rtmp") || scheme == QLatin1String("rtmps") ||
           scheme == QLatin1String("rtsp");
}

bool RLivePlayBusiness::startPlay(const std::string &liveText, const std::string &audioDevice)
{
    stopPlay(true);
    slothjson::RLiveOptionNew_t live;
    if (!Messages::decode(liveText, live))
        return false;
    if (!allowedStreamAddress(live.streamAddr)) {
        rtraceLog(2, "RLivePlayBusiness::startPlay refused:{0}",
                  delvoss::redactAddress(live.streamAddr));
        return false;
    }
    m_liveText = liveText;
    m_window = new RLiveWatchWindow(QString::fromStdString(live.subject));
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    connect(
        m_window.data(), &RLiveWatchWindow::signal_closeLive, this, [this] { stopPlay(true); },
        Qt::UniqueConnection);
    m_window->show();
    m_window->play(QString::fromStdString(live.streamAddr), QString::fromStdString(audioDevice));
    return true;
}

void RLivePlayBusiness::stopPlay(bool wait)
{
    if (!m_window) {
        m_liveText.clear();
        return;
    }
    RLiveWatchWindow *window = m_window.data();
    m_window = nullptr;
    m_liveText.clear();
    window->stop(wait);
    window->hide();
    window->deleteLater();
    Q_EMIT signal_playStopped();
}

} // namespace Lives
