#pragma once

#include "meetingui/meetingcore/RFacadeMetaTypes.h"
#include "rtcbusiness/meeting/facade/RVideoDevCallBack.h"

#include <QObject>

#include "mivarex_export.h"

namespace Zq::RDaveVOPresenter {

// The video-device manager's reports as Qt signals, emitted on the
// library's thread: receivers connect queued.
class MIVAREX_EXPORT RRazUvodaDevCallBack : public QObject, public rudvane::RVideoDevCallBack
{
    Q_OBJECT
public:
    RRazUvodaDevCallBack();
    ~RRazUvodaDevCallBack() override;

    void onVideoDevAddConfirm(const rudvane::RVideoInfo &info) override;
    void onVideoDevRemoveConfirm(const rudvane::RVideoInfo &info) override;

Q_SIGNALS:
    void sign_videoDevAddConfirm(rudvane::RVideoInfo audioInfo);
    void sign_videoDevRemoveConfirm(rudvane::RVideoInfo audioInfo);
};

} // namespace Zq::RDaveVOPresenter
