#!/usr/bin/env python3
# Writes FacadeTaps.h: for each of the RTC library's managers the meeting's
# presenters call, a tap that notes every request (its name and its plain
# arguments) and hands it on to the library's own manager unchanged; and
# ViewTaps.h, the same for the view interfaces. Run from the repository root
# after an interface changes, then clang-format the results.
import re

F = 'rtcbusiness/meeting/facade/'
specs = [('TapRoomControlMgr', F + 'RRoomControlMgr.h', 'RRoomControlMgr'),
         ('TapAudioDeviceMgr', F + 'RAudioDeviceMgr.h', 'RAudioDeviceMgr'),
         ('TapVideoDeviceMgr', F + 'RVideoDeviceMgr.h', 'RVideoDeviceMgr'),
         ('TapVideoStreamMgr', F + 'RVideoStreamMgr.h', 'RVideoStreamMgr'),
         ('TapScreenShareMgr', F + 'RRScreenShareMgr.h', 'RRScreenShareMgr'),
         ('TapLayoutMgr', F + 'LurmontMgr.h', 'LurmontMgr'),
         ('TapRazUvodaEngine', F + 'RRazUvodaEngine.h', 'RRazUvodaEngine')]


def split_args(args):
    out, depth, cur = [], 0, ''
    for ch in args:
        if ch in '<(':
            depth += 1
        elif ch in '>)':
            depth -= 1
        if ch == ',' and depth == 0:
            out.append(cur.strip())
            cur = ''
        else:
            cur += ch
    if cur.strip():
        out.append(cur.strip())
    return out


def methods(hdr, cls):
    src = open(hdr).read()
    m = re.search(r'class\s+(?:\w+_EXPORT\s+)?' + cls + r'\b[^;{]*\{(.*?)\n\};', src, re.S)
    body = re.sub(r'//[^\n]*', '', m.group(1))
    out = []
    for mm in re.finditer(r'virtual\s+([^;{}]*?)\s*=\s*0\s*;', body, re.S):
        decl = ' '.join(mm.group(1).split())
        m2 = re.match(r'(.*?)\b(\w+)\s*\((.*)\)\s*(const)?$', decl)
        ret, name, args, const = m2.group(1).strip(), m2.group(2), m2.group(3), m2.group(4)
        parts = split_args(args)
        names = []
        for i, a in enumerate(parts):
            m3 = re.match(r'(.*?[\s*&])(\w+)\s*$', a)
            # A parameter without a name (its type alone) gets one.
            if not m3 or m3.group(1).strip() in ('', 'const', 'unsigned'):
                names.append('a%d' % i)
                parts[i] = a + ' a%d' % i
            else:
                names.append(m3.group(2))
        args = ', '.join(parts)
        c = ' const' if const else ''
        # The layout manager's rectangle names the library's type, which the
        # views' geometry also names: qualified.
        if ret == 'RRenderRect':
            ret = 'rudvane::RRenderRect'
        said = ''.join(' << describe(%s)' % n for n in names)
        call = 'm_real->%s(%s)' % (name, ', '.join(names))
        ret_kw = '' if ret == 'void' else 'return '
        out.append('    %s %s(%s)%s override\n    {\n        note(std::ostringstream() << "%s"%s);\n'
                   '        %s%s;\n    }' % (ret, name, args, c, name, said, ret_kw, call))
    return out


o = ['#pragma once', '',
     '// Made from the managers\' interfaces by gentaps.py: every request is noted, with',
     '// its plain arguments, and handed on to the library\'s own manager.', '',
     '#include "rtcbusiness/meeting/facade/LurmontMgr.h"',
     '#include "rtcbusiness/meeting/facade/RAudioDeviceMgr.h"',
     '#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"',
     '#include "rtcbusiness/meeting/facade/RRScreenShareMgr.h"',
     '#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"',
     '#include "rtcbusiness/meeting/facade/RVideoDeviceMgr.h"',
     '#include "rtcbusiness/meeting/facade/RVideoStreamMgr.h"', '',
     '#include <QString>', '',
     '#include <mutex>', '#include <sstream>', '#include <string>', '#include <type_traits>',
     '#include <vector>', '', 'namespace meetingtest {', '',
     '// The requests the taps saw, oldest first; any thread.',
     'class TapLog', '{', 'public:',
     '    void add(const std::string &request)', '    {',
     '        std::lock_guard<std::mutex> hold(m_mutex);', '        m_requests.push_back(request);',
     '    }', '    std::vector<std::string> requests() const', '    {',
     '        std::lock_guard<std::mutex> hold(m_mutex);', '        return m_requests;', '    }',
     '    void clear()', '    {', '        std::lock_guard<std::mutex> hold(m_mutex);',
     '        m_requests.clear();', '    }', '', 'private:', '    mutable std::mutex m_mutex;',
     '    std::vector<std::string> m_requests;', '};', '',
     '// A plain argument as " value"; records and lists as " _".',
     'template <class T> std::string describe(const T &value)', '{',
     '    using V = std::decay_t<T>;',
     '    if constexpr (std::is_same_v<V, bool>)', '        return value ? " 1" : " 0";',
     '    else if constexpr (std::is_arithmetic_v<V>)',
     '        return " " + std::to_string(value);',
     '    else if constexpr (std::is_enum_v<V>)',
     '        return " " + std::to_string(static_cast<long long>(value));',
     '    else if constexpr (std::is_same_v<V, QString>)',
     '        return " " + value.toStdString();',
     '    else if constexpr (std::is_pointer_v<V> && std::is_convertible_v<V, std::string>)',
     '        return value ? " " + std::string(value) : " null";',
     '    else if constexpr (std::is_convertible_v<V, std::string>)',
     '        return " " + std::string(value);', '    else', '        return " _";', '}', '',
     'template <class Real> class Tap : public Real', '{', 'protected:',
     '    Tap(Real *real, TapLog &log)', '        : m_real(real)', '        , m_log(log)',
     '    {}', '    template <class Said> void note(Said &&said) const',
     '    {', '        m_log.add(static_cast<const std::ostringstream &>(said).str());', '    }',
     '    Real *const m_real;', '    TapLog &m_log;', '};', '',
     'using namespace rudvane;', '']
for name, hdr, cls in specs:
    # Final, so that deleting one through its own type needs no virtual
    # destructor; the engine's tap is the root tap's base.
    o.append('class %s%s : public Tap<%s>' % (name, '' if name == 'TapRazUvodaEngine' else ' final', cls))
    o.append('{')
    o.append('public:')
    o.append('    %s(%s *real, TapLog &log)' % (name, cls))
    o.append('        : Tap(real, log)')
    o.append('    {}')
    o += methods(hdr, cls)
    o.append('};')
    o.append('')
o.append('} // namespace meetingtest')
open('programs/meeting/tests/FacadeTaps.h', 'w').write('\n'.join(o) + '\n')

# ViewTaps.h: for each view interface the presenters reach through the
# shared record, a tap that notes every operation a presenter calls (with its
# plain arguments) and hands it on to the program's own view. The view's
# signals stay the program's view's: the tap only stands in the record.
V = 'qtcore/views/'
views = ['RIAudientView', 'RIAudioSwitchView', 'RIAudioView', 'RIChatView', 'RIDeviceSettingView',
         'RIInviteView',
         'RIHnadupView', 'RILayoutView', 'RIMainWindowView', 'RIMeetingShareControlView',
         'RIMeetingShareView', 'RIModeratorManageView', 'RIParticipantView',
         'RIRealtimesubtitleView', 'RIRecordView', 'RISignView', 'RISmallVideoView',
         'RIStaticspageView', 'RIVideoView', 'RIVoteView']
bases = {'RIMainWindowView': ['RIRenderView'], 'RIMeetingShareControlView': ['RIRenderView']}


def view_methods(cls, label):
    src = open(V + cls + '.h').read()
    m = re.search(r'class\s+WENDRILL_EXPORT\s+' + cls + r'\b[^;{]*\{(.*?)\n\};', src, re.S)
    body = re.sub(r'//[^\n]*', '', m.group(1))
    out = []
    for mm in re.finditer(r'virtual\s+([^;{}=~]*?\))\s*(const)?\s*(=\s*0\s*;|\{\s*\}|;)', body, re.S):
        decl = ' '.join(mm.group(1).split())
        m2 = re.match(r'(.*?)\b(\w+)\s*\((.*)\)$', decl)
        ret, name, args = m2.group(1).strip(), m2.group(2), m2.group(3)
        if not ret:
            continue
        parts = split_args(args)
        names = []
        for i, a in enumerate(parts):
            a = re.sub(r'\s*=\s*[^,]*$', '', a)
            m3 = re.match(r'(.*?[\s*&])(\w+)\s*$', a)
            if not m3 or m3.group(1).strip() in ('', 'const', 'unsigned'):
                names.append('a%d' % i)
                parts[i] = a + ' a%d' % i
            else:
                names.append(m3.group(2))
                parts[i] = a
        c = ' const' if mm.group(2) else ''
        said = ''.join(' << describe(%s)' % n for n in names)
        call = 'm_real->%s(%s)' % (name, ', '.join(names))
        ret_kw = '' if ret == 'void' else 'return '
        # Frames and the render's own parts come on other threads, many a
        # second: handed on, not noted.
        quiet = name in ('renderFrame', 'audienceRenderFrame', 'render', 'screenSignals',
                         'isExternalReleaseRender')
        noted = '' if quiet else '        note(std::ostringstream() << "%s::%s"%s);\n' % (label, name, said)
        out.append('    %s %s(%s)%s override\n    {\n%s'
                   '        %s%s;\n    }' % (ret, name, ', '.join(parts), c, noted, ret_kw, call))
    return out


o = ['#pragma once', '',
     '// Made from the view interfaces by gentaps.py: every operation a presenter calls',
     '// is noted, with its plain arguments, and handed on to the program\'s own view.', '',
     '#include "programs/meeting/tests/FacadeTaps.h"']
o += ['#include "qtcore/views/%s.h"' % v for v in views + ['RIRenderView']]
o += ['', 'namespace meetingtest {', '']
for v in views:
    o.append('class Tap%s final : public %s' % (v[2:], v))
    o.append('{')
    o.append('public:')
    o.append('    Tap%s(%s *real, TapLog &log)' % (v[2:], v))
    o.append('        : m_real(real)')
    o.append('        , m_log(log)')
    o.append('    {}')
    o.append('    %s *real() const { return m_real; }' % v)
    o.append('    void setDisplayedWidgetTop() override')
    o.append('    {')
    o.append('        note(std::ostringstream() << "%s::setDisplayedWidgetTop");' % v)
    o.append('        m_real->setDisplayedWidgetTop();')
    o.append('    }')
    for b in bases.get(v, []):
        o += view_methods(b, v)
    o += view_methods(v, v)
    o.append('')
    o.append('private:')
    o.append('    template <class Said> void note(Said &&said) const')
    o.append('    {')
    o.append('        m_log.add(static_cast<const std::ostringstream &>(said).str());')
    o.append('    }')
    o.append('    %s *const m_real;' % v)
    o.append('    TapLog &m_log;')
    o.append('};')
    o.append('')
o.append('} // namespace meetingtest')
open('programs/meeting/tests/ViewTaps.h', 'w').write('\n'.join(o) + '\n')
