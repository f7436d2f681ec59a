/*
 * Runs a binding diagnostic once, as the body of a thread that repeats until it returns false.
 * threadBody calls runPass, which swaps in test terminals with refreshTerms, picks sets of sources
 * with choose and hands each set to bindTerminalState; that recursion writes one role combination
 * at a time into the cache, logs what the cache then holds and clears the roles. m_termCount is
 * also the progress mark: 0 until the test has run, then 4, which makes the next pass end the
 * thread. The constructor only creates the thread, so nothing runs before start or a direct
 * runPass.
 */
#include "rtcbusiness/meeting/selection/RSelectVideoTestThread.h"

#include "platform/corelib/RApp.h"
#include "platform/corelib/RDir.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RThreadWrapper.h"
#include "rtcbusiness/meeting/selection/RBindBeanMatch.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <algorithm>
#include <filesystem>
#include <iconv.h>
#include <iostream>

namespace Zq::RRtc {

namespace {

constexpr int kNoRole = 10;
constexpr int kLockRole = 1;
constexpr int kSharerRole = 0;
// A file this long is moved aside before the next one is opened, so that
// repeated diagnostics do not fill the disk.
constexpr std::uintmax_t kRotateBytes = 4u * 1024u * 1024u;

std::string bindFilePath()
{
    const std::string sep = RDir::separator();
    return RApp::appDir() + sep + "logs" + sep + "app" + sep + "bind.txt";
}

// The file's texts are in the GBK code page; a text that does not convert
// is written as it is.
std::string toGbk(const std::string &utf8)
{
    iconv_t cd = iconv_open("GBK", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return utf8;
    // GBK needs at most two bytes for a character, so this room suffices. "终端" is 6 bytes in
    // UTF-8: the buffer gets 16, iconv writes 4 and leaves 12, and the resize below cuts it to 4.
    std::string out(utf8.size() * 2 + 4, '\0');
    char *in = const_cast<char *>(utf8.data());
    std::size_t inLeft = utf8.size();
    char *o = out.data();
    std::size_t outLeft = out.size();
    const std::size_t r = iconv(cd, &in, &inLeft, &o, &outLeft);
    iconv_close(cd);
    // iconv stops at the first character it cannot convert, with the part before it already in
    // out. That part is dropped, so a text is written wholly in one encoding.
    if (r == static_cast<std::size_t>(-1))
        return utf8;
    out.resize(out.size() - outLeft);
    return out;
}

// Terminal 0 is passed too: bindTerminalState uses it to take the lock away from the terminal of
// the last combination.
void lockTerminal(RRazUvodaCache &cache, std::uint32_t terId)
{
    slothjson::RLockVideoOptions_t lock;
    lock.termid = static_cast<int>(terId);
    lock.islock = true;
    cache.updateLockVideo(lock);
}

} // namespace

RSelectVideoTestThread::RSelectVideoTestThread(RRtcMasterControl *ctrl, RClock &clock)
    : RSelectVideoTestThread(ctrl, bindFilePath(), clock)
{}

RSelectVideoTestThread::RSelectVideoTestThread(RRtcMasterControl *ctrl, std::string filePath,
                                               RClock &clock)
    : m_clock(clock)
    , m_cache(ctrl ? ctrl->cache() : nullptr)
    , m_filePath(std::move(filePath))
{
    {
        RMutexLocker hold(m_threadLock);
        m_thread.reset(
            RThreadWrapper::CreateThread(&RSelectVideoTestThread::selectVideoTestThreadProc, this,
                                         kRealtimePriority, "RSelectVideoTestThread"));
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(m_filePath).parent_path(), ec);
    // The size is read before ec is tested, and the order matters: for a missing file file_size
    // returns the largest value, which passes the comparison, and only ec then prevents the
    // rename. An older ".1" file is replaced, so one earlier log is kept.
    if (std::filesystem::file_size(m_filePath, ec) >= kRotateBytes && !ec)
        std::filesystem::rename(m_filePath, m_filePath + ".1", ec);
    RMutexLocker hold(m_passLock);
    m_file = std::fopen(m_filePath.c_str(), "ab+");
    m_fileOpen.store(m_file != nullptr);
    if (!m_file)
        std::cout << "RSelectVideoTestThread::writeLogBeforeBind(): cannot open " << m_filePath
                  << " file!" << std::endl;
}

RSelectVideoTestThread::~RSelectVideoTestThread()
{
    // The pass ends, its pause is cut short, and the thread is joined with
    // no lock held, before the members it reads go.
    m_end.store(true);
    // Requested after m_end is set: a thread woken by it must already find the end flag, or it
    // would go on to another pass.
    m_wake.request();
    std::unique_ptr<RThreadWrapper> thread;
    {
        RMutexLocker hold(m_threadLock);
        thread = std::move(m_thread);
    }
    if (thread) {
        thread->SetNotAlive();
        thread->Stop();
        thread.reset();
    }
    RMutexLocker hold(m_passLock);
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
}

int RSelectVideoTestThread::start()
{
    RMutexLocker hold(m_threadLock);
    if (m_thread) {
        // Armed before the thread starts; otherwise the first pass could find the flag false, do
        // nothing and cost a whole interval.
        m_running.store(true);
        m_thread->Start();
    }
    return 0;
}

// runPass calls this while it holds m_passLock, so it must not take that lock. A pass already
// beyond its check of the flag runs to its end.
int RSelectVideoTestThread::stop()
{
    // No pause here: the pass reads the flag without waiting for anyone.
    rtraceLog(2, "RSelectVideoTestThread stop");
    m_running.store(false);
    return 0;
}

void RSelectVideoTestThread::setRunning()
{
    rtraceLog(1, "RSelectVideoTestThread setRunning");
    m_running.store(true);
}

// The thread wrapper takes a plain function and a pointer, so this hands the call back to the
// object. False ends the thread.
bool RSelectVideoTestThread::selectVideoTestThreadProc(void *obj)
{
    return static_cast<RSelectVideoTestThread *>(obj)->threadBody();
}

bool RSelectVideoTestThread::threadBody()
{
    if (m_end.load())
        return false;
    if (!runPass())
        return false;
    if (m_end.load())
        return false;
    // The interval is read anew each turn, so setInterval counts from the next pause on.
    m_clock.sleepMs(m_interval.load(), m_wake);
    if (!m_end.load())
        m_wake.reset();
    // Read once more, because the destructor may set the flag between the check above and the
    // reset, which would then wipe out its wake request.
    return !m_end.load();
}

// Without a cache, while disarmed or without shown rectangles the pass returns true and leaves
// m_termCount at 0, so a later pass tries again. The first pass that gets through those checks
// runs the whole test.
bool RSelectVideoTestThread::runPass()
{
    // Loaded once, so that a setCache during the pass cannot spread one test over two caches.
    RRazUvodaCache *cache = m_cache.load();
    if (!cache)
        return true;
    RMutexLocker hold(m_passLock);
    if (m_termCount == 4) {
        // The test ran once; it does not run again in this process.
        stop();
        return false;
    }
    // Reset only after the check above, so the pass that ends the thread leaves bindCount() at the
    // number the test reached.
    m_bindCount = 0;
    if (!m_running.load()) {
        rtraceLog(2, "RSelectVideoTestThread::selectVideoTestThreadProc _bRunning is false end");
        // A stop skips one pass only: the flag is raised again here for the next one.
        m_running.store(true);
        return true;
    }
    m_modeRects = cache->selectShowModeRectsOrdered();
    if (m_modeRects.empty())
        return true;
    m_rectCount = static_cast<int>(m_modeRects.size());
    // Must be known before refreshTerms, which spares this terminal and removes the other online
    // ones.
    m_localTermId = cache->selectConfTermIdByType(Zq::eTerminalType_Own);
    refreshTerms(*cache, 3);
    // The three test terminals and the own one. The number is set, not counted from the list, and
    // it is also what the log's headers print.
    m_termCount = 4;
    m_termList = cache->layoutOnlineTermSrcs_ordered();
    printTermList(m_termList, " after refreshTerms ");

    std::list<RTerminalInfo> infos;
    m_indexMap.clear();
    int index = 1;
    for (const RTermSrcId &source : m_termList) {
        // One entry for each source, chosen or not, so each logged combination shows the sources
        // left out as well, without a role.
        infos.push_back(RTerminalInfo{source, kNoRole});
        m_indexMap[index++] = source;
    }
    const std::list<int> types(m_termTypes.begin(), m_termTypes.end());
    // With more sources than rectangles, each set that fits is tested. Four sources of different
    // terminals and two rectangles give 6 sets; two sources can hold the roles in 13 ways (16
    // pairs less the 3 that repeat a single-holder role), so 78 combinations are logged.
    if (m_termList.size() > static_cast<std::size_t>(m_rectCount)) {
        const std::vector<RTermSrcId> all(m_termList.begin(), m_termList.end());
        for (const auto &set : choose(all.size(), static_cast<std::size_t>(m_rectCount))) {
            std::list<RTermSrcId> chosen;
            for (std::size_t pos : set)
                chosen.push_back(all[pos]);
            bindTerminalState(*cache, chosen, types, infos);
        }
    } else {
        bindTerminalState(*cache, m_termList, types, infos);
    }
    return true;
}

std::vector<std::vector<std::size_t>> RSelectVideoTestThread::choose(std::size_t n,
                                                                     std::size_t count)
{
    // Positions as a list, not a bit mask: no limit on the number of
    // sources.
    std::vector<std::vector<std::size_t>> out;
    std::vector<std::size_t> picked;
    const auto walk = [&](auto &&self, std::size_t pos) -> void {
        // Tested before the range check, since a set completed by the last position arrives here
        // with pos equal to n.
        if (picked.size() == count) {
            out.push_back(picked);
            return;
        }
        // Gives up where too few positions are left to fill the set. The first test keeps the
        // unsigned n - pos from wrapping. For choose(4, 2) with nothing picked at position 3, one
        // is left and two are needed.
        if (pos >= n || n - pos < count - picked.size())
            return;
        picked.push_back(pos);
        self(self, pos + 1);
        picked.pop_back();
        self(self, pos + 1);
    };
    // A count of 0 yields no set at all, not one empty set. choose(4, 2) yields 01, 02, 03, 12,
    // 13, 23.
    if (count > 0 && count <= n)
        walk(walk, 0);
    return out;
}

void RSelectVideoTestThread::refreshTerms(RRazUvodaCache &cache, int count)
{
    // A state names its terminal, not its item: the item is looked up by
    // the terminal. Not by suid: terminals may share one (none given yet),
    // and the first of them, perhaps the own terminal, would go instead.
    for (const Zq::RRazUvodaItemState &state : cache.selectOnlineTerms()) {
        if (state.terId() == m_localTermId)
            continue;
        const Zq::RRazUvodaItem item = cache.selectVideoItem(state.terId());
        if (item.isValid())
            cache.removeItem(item.id());
    }
    RRazUvodaCache::ItemList items;
    for (int i = 0; i < count; ++i) {
        std::uint32_t id = RRazUvodaCache::getNewItemId();
        // The rest of the test tells the own terminal apart by its id alone, so a new terminal
        // should not carry it.
        if (id == m_localTermId)
            id = RRazUvodaCache::getNewItemId();
        Zq::RRazUvodaItemState state;
        state.setTerId(id);
        state.setOnline(true);
        // With a count of 3 the terminals are "ceshi 0" to "ceshi 2", with suids 1 to 3.
        state.setNickName("ceshi " + std::to_string(i));
        state.setSuid(i + 1);
        items.emplace_back(id, state);
    }
    cache.updateItems(items);
}

// Gives the first source each role in turn and recurses with the remaining sources and roles; when
// no source remains, the combination is complete and is applied, logged and undone. infos is
// shared by all levels and holds the roles chosen so far.
void RSelectVideoTestThread::bindTerminalState(RRazUvodaCache &cache, std::list<RTermSrcId> sources,
                                               std::list<int> types,
                                               std::list<RTerminalInfo> &infos)
{
    if (sources.empty())
        return;
    const RTermSrcId first = sources.front();
    const auto info = std::find_if(infos.begin(), infos.end(), [&](const RTerminalInfo &i) {
        return i.termId.terId() == first.terId();
    });
    if (info == infos.end())
        return;
    for (int role : types) {
        std::list<RTermSrcId> rest(std::next(sources.begin()), sources.end());
        // The entry is not reset after the loop. It ends without a role because 10 stands last in
        // m_termTypes and is not removed below; with another order, roles of one set of sources
        // would leak into the next.
        info->type = role;
        std::list<int> free = types;
        // The sharer, lock and speaker roles have one holder each, so a role taken here is
        // withheld from the remaining sources. Any number of terminals may have none.
        if (role != kNoRole)
            free.remove(role);
        if (!rest.empty()) {
            bindTerminalState(cache, rest, free, infos);
            continue;
        }
        const int bound = ++m_bindCount;
        std::cout << "************** begin " << bound << " ***************" << std::endl;
        for (const RTerminalInfo &i : infos) {
            // The own terminal is written to the cache only when it holds a role.
            if (i.termId.terId() == m_localTermId && i.type == kNoRole)
                continue;
            if (i.type == kLockRole)
                lockTerminal(cache, i.termId.terId());
            cache.updateConfTermIdByType(static_cast<Zq::eTerminalType>(i.type), i.termId.terId());
        }
        std::cout << "************** end  " << bound << " *************** " << std::endl;
        // Collected between writing the roles and clearing them, so the log shows the cache as
        // this combination left it.
        RTestLogData data;
        data.terminals = infos;
        data.waitTerminals = cache.waitTerminals();
        data.oldSpeakers = cache.oldSpeakers();
        data.showRects = cache.selectShowModeRectsOrdered();
        data.bindResult = cache.modeRectSelectBean();
        writeBindLog(data);
        // The next combination writes only the roles it hands out. Without this clearing, one
        // without a speaker would still run with the speaker of the combination before it.
        for (int t : m_termTypes) {
            if (t == kNoRole)
                continue;
            if (t == kLockRole)
                lockTerminal(cache, 0);
            cache.updateConfTermIdByType(static_cast<Zq::eTerminalType>(t), 0);
        }
    }
}

std::string RSelectVideoTestThread::convertTypeToString(int type)
{
    switch (type) {
    case 0:
        return "共享";
    case 1:
        return "焦点";
    case 3:
        return "语音激励";
    case 4:
        return "本地";
    case 10:
        return "正常";
    // Other numbers get an empty name, which the log shows as a line without a role.
    default:
        return std::string();
    }
}

void RSelectVideoTestThread::writeText(const std::string &utf8)
{
    if (!m_file)
        return;
    // Each piece is converted by itself, so one that fails leaves the others in GBK.
    const std::string text = toGbk(utf8);
    std::fwrite(text.data(), 1, text.size(), m_file);
}

void RSelectVideoTestThread::writeBindLog(const RTestLogData &data)
{
    // Printed before the file is checked, so the rounds can be followed on the console even when
    // the log could not be opened.
    std::cout << "RSelectVideoTestThread::writeLogBeforeBind()_____________________"
              << m_bindCount.load() << std::endl;
    if (!m_file)
        return;
    const std::string counts = "终端数:" + std::to_string(m_termCount.load()) + ", 第 " +
                               std::to_string(m_bindCount.load()) + " 轮\u3000绑定";
    writeText("********************** " + counts + "开始 **********************\n");
    for (const RTerminalInfo &i : data.terminals) {
        const std::string t = std::to_string(i.termId.terId());
        const std::string s = std::to_string(i.termId.srcId());
        const std::string name = convertTypeToString(i.type);
        // Tested first, so the own terminal gets a single line even as the sharer. Another sharer
        // gets two: terminal 7 with source 0 is listed as sharing with source 31, then as normal
        // with source 0.
        if (i.termId.terId() == m_localTermId) {
            writeText("(" + name + "/本地\t" + t + ", " + s + ")\n");
        } else if (i.type == kSharerRole) {
            writeText("(共享\t" + t + ", 31)\n");
            writeText("(" + convertTypeToString(kNoRole) + "\t" + t + ", " + s + ")\n");
        } else {
            writeText("(" + name + "\t" + t + ", " + s + ")\n");
        }
    }
    // A titled line of sources; nothing for an empty list.
    const auto sources = [](const char *title, const std::list<RTermSrcId> &list) {
        if (list.empty())
            return std::string();
        std::string line = title;
        for (const RTermSrcId &id : list)
            line += "(" + std::to_string(id.terId()) + ", " + std::to_string(id.srcId()) + ")\t";
        return line + "\n";
    };
    writeText(sources("轮询列表: ", data.waitTerminals));
    writeText(sources("语音激励历史成员: ", data.oldSpeakers));
    printRModeRectSelectBeanToFile(data.showRects, "可用区域: ");
    printRModeRectSelectBeanToFile(data.bindResult, "本轮绑定结果: ");
    writeText("********************** " + counts + "结束 **********************\n\n");
    // Flushed once a round, so finished rounds reach the file while the test is still running.
    std::fflush(m_file);
}

void RSelectVideoTestThread::printRModeRectSelectBeanToFile(
    const std::vector<RRtcModeRectSelect> &beans, const std::string &title)
{
    if (!m_file || beans.empty())
        return;
    std::string text = title + " \n";
    // Sorted in a copy, as the caller's list is const; the fixed order lets the rectangles of two
    // rounds be compared line by line.
    std::vector<RRtcModeRectSelect> sorted = beans;
    BindBeans::sortByModeAndRect(sorted);
    for (const RRtcModeRectSelect &e : sorted) {
        const RRtcRectSelectBean b = e.rectSelectBean();
        text += "mode: " + std::to_string(e.mode()) + ", rectId: " + std::to_string(b.rectId()) +
                ", termId: " + std::to_string(b.termId().terId()) +
                ", videoId: " + std::to_string(b.termId().srcId()) +
                ", replaceId: " + std::to_string(e.replaceId().terId()) +
                ", selectmode: " + std::to_string(b.mode()) +
                ", rectmode: " + std::to_string(b.rectMode()) +
                ", isBig: " + std::to_string(b.isBigRect() ? 1 : 0) + "\n";
    }
    writeText(text + "\n");
}

void RSelectVideoTestThread::printTermList(const std::list<RTermSrcId> &list,
                                           const std::string &title)
{
    std::cout << "*********** printTermList " << title << " begin **************" << std::endl;
    for (const RTermSrcId &id : list)
        std::cout << "termId: " << id.terId() << ", videoId: " << id.srcId() << std::endl;
    std::cout << "*********** printTermList " << title << "end **************" << std::endl;
}

} // namespace Zq::RRtc
