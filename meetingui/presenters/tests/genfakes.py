#!/usr/bin/env python3
# Writes GeneratedFakes.h: for each listed view or manager interface, a fake
# whose every operation notes its name and answers a default. Run from the
# repository root after an interface changes, then clang-format the result.
import re,subprocess
V='qtcore/views/'; F='rtcbusiness/meeting/facade/'
specs=[('FakeMainWindow',[(V+'RIRenderView.h','RIRenderView'),(V+'RIMainWindowView.h','RIMainWindowView')],'RIMainWindowView'),
('FakeAudioView',[(V+'RIAudioView.h','RIAudioView')],'RIAudioView'),
('FakeVideoView',[(V+'RIVideoView.h','RIVideoView')],'RIVideoView'),
('FakeHandupView',[(V+'RIHnadupView.h','RIHnadupView')],'RIHnadupView'),
('FakeParticipantView',[(V+'RIParticipantView.h','RIParticipantView')],'RIParticipantView'),
('FakeShareControlView',[(V+'RIRenderView.h','RIRenderView'),(V+'RIMeetingShareControlView.h','RIMeetingShareControlView')],'RIMeetingShareControlView'),
('FakeAudioSwitchView',[(V+'RIAudioSwitchView.h','RIAudioSwitchView')],'RIAudioSwitchView'),
('FakeChatView',[(V+'RIChatView.h','RIChatView')],'RIChatView'),
('FakeAudientView',[(V+'RIAudientView.h','RIAudientView')],'RIAudientView'),
('FakeDeviceSettingView',[(V+'RIDeviceSettingView.h','RIDeviceSettingView')],'RIDeviceSettingView'),
('FakeSignView',[(V+'RISignView.h','RISignView')],'RISignView'),
('FakeVoteView',[(V+'RIVoteView.h','RIVoteView')],'RIVoteView'),
('FakeStaticsPageView',[(V+'RIStaticspageView.h','RIStaticspageView')],'RIStaticspageView'),
('FakeRecordView',[(V+'RIRecordView.h','RIRecordView')],'RIRecordView'),
('FakeSubtitleView',[(V+'RIRealtimesubtitleView.h','RIRealtimesubtitleView')],'RIRealtimesubtitleView'),
('NullRoomControlMgr',[(F+'RRoomControlMgr.h','RRoomControlMgr')],'rudvane::RRoomControlMgr'),
('NullScreenShareMgr',[(F+'RRScreenShareMgr.h','RRScreenShareMgr')],'rudvane::RRScreenShareMgr'),
('NullRtcRoot',[(F+'RRazUvodaEngine.h','RRazUvodaEngine')],'rudvane::RRazUvodaEngine'),
('NullAudioDeviceMgr',[(F+'RAudioDeviceMgr.h','RAudioDeviceMgr')],'rudvane::RAudioDeviceMgr'),
('NullVideoDeviceMgr',[(F+'RVideoDeviceMgr.h','RVideoDeviceMgr')],'rudvane::RVideoDeviceMgr'),
('NullVideoStreamMgr',[(F+'RVideoStreamMgr.h','RVideoStreamMgr')],'rudvane::RVideoStreamMgr'),
]
def methods(hdr,cls):
    src=open(hdr).read()
    m=re.search(r'class\s+(?:\w+_EXPORT\s+)?'+cls+r'\b[^;{]*\{(.*?)\n\};',src,re.S)
    body=re.sub(r'//[^\n]*','',m.group(1))
    out=[]
    for mm in re.finditer(r'virtual\s+([^;{}]*?)\s*=\s*0\s*;',body,re.S):
        decl=' '.join(mm.group(1).split())
        m2=re.match(r'(.*?)\b(\w+)\s*\((.*)\)\s*(const)?$',decl)
        ret,name,args,const=m2.group(1).strip(),m2.group(2),m2.group(3),m2.group(4)
        c=' const' if const else ''
        b='{ note("%s"); }'%name if ret=='void' else '{ note("%s"); return {}; }'%name
        out.append('    %s %s(%s)%s override %s'%(ret,name,args,c,b))
    return out
o=['#pragma once','','// Made from the interfaces by genfakes.py: every operation notes its name and answers','// a default; tests derive and answer what they need.','',
'#include "meetingui/presenters/tests/Recorder.h"','','#pragma GCC diagnostic ignored "-Wunused-parameter"',
'#include "qtcore/views/RIAudioSwitchView.h"','#include "qtcore/views/RIAudioView.h"','#include "qtcore/views/RIRecordView.h"','#include "qtcore/views/RIRealtimesubtitleView.h"','#include "qtcore/views/RIStaticspageView.h"','#include "qtcore/views/RISignView.h"','#include "qtcore/views/RIVoteView.h"','#include "qtcore/views/RIDeviceSettingView.h"','#include "qtcore/views/RIAudientView.h"','#include "qtcore/views/RIChatView.h"','#include "qtcore/views/RIHnadupView.h"',
'#include "qtcore/views/RIMainWindowView.h"','#include "qtcore/views/RIMeetingShareControlView.h"','#include "qtcore/views/RIParticipantView.h"',
'#include "qtcore/views/RIVideoView.h"','#include "rtcbusiness/meeting/facade/RRScreenShareMgr.h"','#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"',
'#include "rtcbusiness/meeting/facade/RVideoStreamMgr.h"','#include "rtcbusiness/meeting/facade/RAudioDeviceMgr.h"','#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"','#include "rtcbusiness/meeting/facade/RVideoDeviceMgr.h"','','namespace presenterfakes {','','using namespace rudvane;','']
for name,parts,base in specs:
    o.append('class %s : public %s, public Recorder'%(name,base)); o.append('{'); o.append('public:')
    for h,c in parts: o+=methods(h,c)
    o.append('};'); o.append('')
o.append('} // namespace presenterfakes')
open('meetingui/presenters/tests/GeneratedFakes.h','w').write('\n'.join(o)+'\n')
