#pragma once

#include "meetingui/meetingcore/RBusinessBase.h"
#include "meetingui/presenters/RMeetingLayoutSource.h"
#include "platform/corelib/RMutex.h"
#include "rtcrecords/RCallBackRecords.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "mivarex_export.h"

namespace Zq {
class RRazUvodaRender;
class RAbstractRenderCallback;
} // namespace Zq

namespace Zq::RDaveVOPresenter {

// The look of the overlays drawn over every video rectangle, kept in the
// "/render/" group of config/davevo.ini.
struct MIVAREX_EXPORT RRenderSettings
{
    bool nicknameVisible = true;
    QFont nicknameFont;
    QColor nicknameColor{165, 180, 199, 255};
    QColor backgroundColor{33, 37, 45, 204};
    int backgroundAlpha = 204;
    QColor outlineColor{255, 255, 255, 255};
    bool outlineVisible = true;
    int outlineWidth = 1;
    QColor speakerColor{0, 255, 0, 255};
    bool speakerLineVisible = true;
    int speakerLineWidth = 2;
    QColor focusColor{255, 255, 0, 255};
    bool focusLineVisible = true;
    int focusLineWidth = 3;
    QColor shareColor{0, 0, 255, 255};
    bool shareLineVisible = true;
    int shareLineWidth = 2;
    bool bindErrorLineVisible = false;

    // Every key that is missing keeps its default.
    static RRenderSettings load(const QString &iniPath);
    // Writes every key but "/render/bindErrorLineVisible", which is only read.
    void save(const QString &iniPath) const;
};

// Puts the participants' video into the layout rectangles of every screen:
// builds one render channel per rectangle with its overlays (name, mute
// mark, outline, terminal id), routes decoded frames to the channels that
// show their user and stream, shows the camera-off picture when a user's
// camera stops, and empties every channel when the meeting is left.
//
// Threads: everything runs on the GUI thread except onUserVideoStream, which
// runs on the threads that deliver frames. That path touches no widget and
// asks the facade nothing: it takes the routing table built on the GUI thread
// at each layout change (an immutable table, replaced whole under
// m_routeMutex) and delivers with no lock held, so one engine thread's copy
// into a render never waits for another's, nor for a layout change. The
// renders and preview sinks are not owned; detachRenders, setRender(null),
// removePreviewRender and the destructor replace the table and then wait
// until no delivery still uses the old one, so that their owner may destroy
// them afterwards.
class MIVAREX_EXPORT RRenderBusiness : public RBusinessBase
{
    Q_OBJECT
public:
    // Ids with a fixed meaning.
    static constexpr int kShareVideoId = 31;
    static constexpr int kSpeakerVideoId = 100;
    // A camera rectangle that names no source: any camera of its user.
    static constexpr int kAnyCameraVideoId = -1;
    static constexpr std::int64_t kMixedStreamUser = 10000;
    static constexpr int kMixedSkipStream = 5000;
    static constexpr std::int64_t kSharerUser = 5001;
    static constexpr int kFirstMode = 10001;

    // iniPath empty: config/davevo.ini in the application folder.
    explicit RRenderBusiness(const QString &iniPath = QString(), QObject *parent = nullptr);
    ~RRenderBusiness() override;

    void init(std::shared_ptr<Param> param) override;

    virtual void changeVideoFontSize(int size);
    virtual void changeVideoFontColor(const QColor &colour);
    virtual void changeVideoBackgroundColor(const QColor &colour);
    virtual void saveRenderConfig();

    // The render of a screen (mode id - 10001) and render view index; null
    // removes it. GUI thread.
    void setRender(int screenOrdinal, int renderIndex, Zq::RRazUvodaRender *render);
    // Stops every frame reaching any render and forgets them: run before the
    // renders' owner destroys them.
    void detachRenders();

    // Local camera preview sinks (not owned); the frame thread reads them.
    void addPreviewRender(Zq::RAbstractRenderCallback *sink);
    void removePreviewRender(Zq::RAbstractRenderCallback *sink);

    // One decoded frame; any thread. kind 2 is content, 3 the local preview.
    void onUserVideoStream(std::uint64_t userId, int streamId, int kind, const unsigned char *y,
                           const unsigned char *u, const unsigned char *v, int width, int height);

    const RRenderSettings &settings() const { return m_settings; }
    // (mode, rectangle id) -> render index, for the rectangles bound now.
    int boundIndex(int mode, int rectId) const;
    bool smallVideoWanted() const { return m_smallVideoWanted; }
    // How many of the primary screen's rectangles the small-video window
    // (render view 1) draws now.
    int stripRectangles() const { return m_stripRectangles; }

    // Whether the floating small-video window is wanted for these layouts.
    bool smallVideoWantedFor(const rudvane::LurmontOptionsList &layouts);

Q_SIGNALS:
    // After a layout, or the room's leave, when the small-video window draws
    // another number of rectangles than before.
    void stripRectanglesChanged(int count);
    // The layout engine's new layouts were laid out (the video-stream
    // adapter's layout change, once every rectangle is rebuilt).
    void layoutOptionsApplied();

public Q_SLOTS:
    // The layout engine's new layouts: the small-video window is decided
    // again and every rectangle rebuilt.
    void slot_LayoutOptionsChanged(rudvane::LurmontOptionsList layouts);
    void slot_LayoutChanged();
    void slot_RoomLeaveConfirm(Zq::RDaveVOPresenter::RFacadeResult result);
    void slot_RoomReConnectConfirm(int state);
    // A user's camera state (rudvane::eRDevSate: 1 on, else off or none):
    // his rectangles show his video or the camera-off picture.
    void slot_userVideoStateUpdate(qint64 userId, int videoState);
    void removeAllChannels();
    // The engine's report that a local camera failed (error 1: its capture
    // broke, 2: another program holds it, else it did not open): the user
    // is told, and after a broken capture the camera buttons show the
    // camera's state as the room now has it.
    void slot_VideoStreamErrorConfirm(rudvane::RVideoError error);

private:
    struct Target
    {
        Zq::RRazUvodaRender *render = nullptr;
        int rectId = -1;
    };
    struct Routes
    {
        // (user, stream) -> rectangles; stream 100 entries are kept apart,
        // under the speaker.
        std::map<std::pair<std::int64_t, int>, std::vector<Target>> byStream;
        std::vector<Target> speaker;
        std::int64_t speakerId = 0;
        std::int64_t sharerId = 0;
        int shareState = 0;
        RIMainWindowView *mainWindow = nullptr;
    };

    // What the frame path reads; never changed once published.
    struct Table
    {
        Routes routes;
        std::vector<Zq::RAbstractRenderCallback *> previews;
    };

    Zq::RRazUvodaRender *renderAt(int mode, int index) const;
    // Publishes a new table made from the current one by `change`; with
    // `drain`, returns only once no delivery uses the previous table.
    template <typename Change> void publish(Change change, bool drain) ZQ_EXCLUDES(m_routeMutex);
    // Lays one mode's rectangles out; those that now show another stream
    // than before are only bound, and added to `rebound` with the mode, for
    // the caller to build afresh.
    void updateLayout(int mode, std::vector<std::pair<int, RMeetingRect>> &rebound);
    void addModeChannel(Zq::RRazUvodaRender *render, int mode, const RMeetingRect &rect);
    // A rectangle shown before with another stream: its channel built
    // afresh (kept as it is without the room record).
    void rebuildChannel(Zq::RRazUvodaRender *render, int mode, const RMeetingRect &rect);
    // drain: wait until no delivery uses the routes replaced (see publish).
    // The rectangles in `unrouted` (mode, rectangle id) get no frame.
    void rebuildRoutes(bool drain = false, const std::set<std::pair<int, int>> &unrouted = {});
    // Reports the small video window's (render view 1 of the primary
    // screen) rectangles when their number changed. While the user shares,
    // the window is also told the number itself, so it is tall enough for
    // every one of them: the library does not report the count then.
    void tellSmallVideoItsCount();
    Q_INVOKABLE void contentSizeChanged(int width, int height);

    QString m_iniPath;
    RRenderSettings m_settings;
    bool m_smallVideoWanted = false;
    int m_stripRectangles = 0;
    rudvane::LurmontOptionsList m_lastLayouts;
    // GUI thread: renders by (screen ordinal, index); bound rectangles by
    // mode: rectangle id -> (render index, user, video id).
    std::map<std::pair<int, int>, Zq::RRazUvodaRender *> m_renders;
    struct Binding
    {
        int renderIndex = -1;
        std::int64_t userId = 0;
        int videoId = 0;
    };
    std::map<int, std::map<int, Binding>> m_bindings;

    mutable Zq::RMutex m_routeMutex;
    std::shared_ptr<const Table> m_table ZQ_GUARDED_BY(m_routeMutex);
    // Tables replaced while deliveries may still use them.
    std::vector<std::weak_ptr<const Table>> m_oldTables ZQ_GUARDED_BY(m_routeMutex);
    // Threads waiting in publish for the deliveries of an older table; a
    // delivery that ends wakes them through m_deliveryDone.
    int m_drainWaiters ZQ_GUARDED_BY(m_routeMutex) = 0;
    std::condition_variable m_deliveryDone;
    int m_contentWidth ZQ_GUARDED_BY(m_routeMutex) = 0;
    int m_contentHeight ZQ_GUARDED_BY(m_routeMutex) = 0;
};

} // namespace Zq::RDaveVOPresenter
