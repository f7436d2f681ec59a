/*
 * Merges the rectangles of a mode's calculators into one numbered list and pages the conference's
 * terminals through it. A setter changes one calculator, drops the kept list and then runs
 * updatePage(), which takes the page size from the number of rendered rectangles. renderRectList()
 * rebuilds the list on the next read and adds the windows that a lecture description names but no
 * calculator made. Page and first index changes are kept as flags until a caller takes them.
 * Nothing here locks, and even const readers write the caches.
 */
#include "rtcbusiness/shared/layout/RAbstractLayoutMode.h"

#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/layout/LayoutXmlStore.h"
#include "rtcbusiness/shared/layout/RRtcRectSelectBean.h"

#include <algorithm>
#include <limits>
#include <set>

namespace Zq::RRtc {

namespace {

// Both ends are excluded: 101 to 999 are lecture styles, while 100 and 1001 are not.
bool isLecture(Zq::eRtcLayoutStyle style)
{
    return style > 100 && style < 1000;
}

// a / b rounded up, for b > 0, in integers (the quotient is truncated
// toward zero, which rounds a negative one up already): what dividing the
// two as doubles and rounding up gives, without the conversions.
int ceilDiv(int a, int b)
{
    return a / b + (a % b > 0 ? 1 : 0);
}

} // namespace

RAbstractLayoutMode::~RAbstractLayoutMode() = default;

const LayoutDescription &RAbstractLayoutMode::description() const
{
    // Copied from the store on first use, so building a mode costs no lookup and the returned
    // reference stays good for the mode's life.
    if (!m_description)
        m_description =
            std::make_unique<LayoutDescription>(LayoutXmlStore::instance()->layout(m_style));
    return *m_description;
}

int RAbstractLayoutMode::setGeometry(const RRect &area, int key)
{
    if (RAbstractLayoutCalculate *c = calculate(key)) {
        c->setGeometry(area);
        // The kept list must be dropped before updatePage(): for a lecture style the page size is
        // the length of that list, and a stale one would give the old size.
        m_renderRectsValid = false;
        updatePage(key);
    }
    return 0;
}

int RAbstractLayoutMode::setItemCount(const int &count, int key)
{
    if (RAbstractLayoutCalculate *c = calculate(key)) {
        c->setItemCount(count);
        m_renderRectsValid = false;
        updatePage(key);
    }
    // The answer is 0 also when the key has no calculator, so it does not tell whether anything
    // was set.
    return 0;
}

int RAbstractLayoutMode::setItemAndGemotry(const int &count, RRect area, int key)
{
    if (RAbstractLayoutCalculate *c = calculate(key)) {
        c->setItemAndGemotry(count, area);
        m_renderRectsValid = false;
        updatePage(key);
    }
    return 0;
}

int RAbstractLayoutMode::rectCount(int key) const
{
    const RAbstractLayoutCalculate *c = calculate(key);
    return c ? static_cast<int>(c->itemRects().size()) : 0;
}

int RAbstractLayoutMode::maxItemCount(int key) const
{
    const RAbstractLayoutCalculate *c = calculate(key);
    return c ? c->maxItemCount() : 0;
}

int RAbstractLayoutMode::fixedCount(int key) const
{
    const RAbstractLayoutCalculate *c = calculate(key);
    return c ? c->fixedCount() : 0;
}

void RAbstractLayoutMode::setItemMinimumSize(int key, RSize size)
{
    if (RAbstractLayoutCalculate *c = calculate(key)) {
        c->setItemMinimumSize(size);
        m_renderRectsValid = false;
    }
}

RRect RAbstractLayoutMode::geometry(int key) const
{
    const RAbstractLayoutCalculate *c = calculate(key);
    return c ? c->geometry() : RRect();
}

bool RAbstractLayoutMode::isItemChanged(int key)
{
    RAbstractLayoutCalculate *c = calculate(key);
    return c ? c->isItemChanged() : false;
}

std::list<RRenderRect> RAbstractLayoutMode::itemRects(int key) const
{
    const RAbstractLayoutCalculate *c = calculate(key);
    std::list<RRenderRect> out = c ? c->itemRects() : std::list<RRenderRect>();
    // With lectureLast the description wants the other order, and the rectangles keep the ids
    // their calculator gave them.
    if (key != 1 || !isLecture(m_style) || description().lectureLast)
        return out;
    // The ids go on after the main calculator's: with one main rectangle, three listed ones become
    // 1, 2 and 3. They also get window index 1 and rect type 3.
    int id = rectCount(0);
    for (auto &r : out) {
        r = RRenderRect(id++, r.rectF(), r.rect(), 1, 3);
    }
    return out;
}

const std::list<RRenderRect> &RAbstractLayoutMode::renderRectList() const
{
    if (m_renderRectsValid)
        return m_renderRects;
    const LayoutDescription &layout = description();
    std::list<RRenderRect> &out = m_renderRects;
    // The kept list's nodes are written over in place, so that a layout of
    // about the same size allocates nothing.
    auto next = out.begin();
    // Counts rectangles across all calculators, so the ids run on from one calculator to the next.
    int counter = 0;
    // Gathers what the visitor needs, so that it captures a single pointer and one std::function
    // serves every calculator; append() only changes the key and the order flag in between.
    struct Fill
    {
        const RAbstractLayoutMode *mode;
        std::list<RRenderRect> *out;
        std::list<RRenderRect>::iterator *next;
        int *counter;
        int key;
        bool lectureLast;
    } fill{this, &out, &next, &counter, 0, false};
    const RAbstractLayoutCalculate::RectVisitor put = [f = &fill](const RRenderRect &r) {
        int id = *f->counter;
        // The main calculator comes last here and takes its id from the style: 105 gives id 5,
        // after 0 to 4 for five listed rectangles.
        if (f->lectureLast && f->key == 0 && isLecture(f->mode->m_style))
            id = f->mode->m_style - 100;
        const auto place = [f](const RRenderRect &value) {
            if (*f->next != f->out->end())
                *(*f->next)++ = value;
            else
                f->out->push_back(value);
        };
        // Most calculators number their rectangles as the list does: the
        // rectangle goes in as it is.
        if (id == r.rectId() && f->key == r.windowIndex()) {
            place(r);
        } else {
            // The constructor takes no default rectangle, so it has to be carried over separately.
            RRenderRect copy(id, r.rectF(), r.rect(), f->key, r.rectType());
            copy.setDefaultRectF(r.defaultRectF());
            place(copy);
        }
        ++*f->counter;
        if (f->lectureLast)
            rtraceLog(1,
                      "RAbstractLayoutMode::renderRectList: id:{0},,gemotry:[x:{1},y:{2},"
                      "w:{3},h:{4}]",
                      id, r.rect().x, r.rect().y, r.rect().width, r.rect().height);
    };
    auto append = [&](int key, const RAbstractLayoutCalculate &c, bool lectureLast) {
        fill.key = key;
        fill.lectureLast = lectureLast;
        c.visitRenderRects(put);
    };
    if (!layout.lectureLast) {
        for (const auto &[key, c] : m_calculates)
            if (c)
                append(key, *c, false);
    } else {
        // Keys are walked from the highest down, which puts the main calculator, key 0, at the end
        // of the list.
        for (auto it = m_calculates.rbegin(); it != m_calculates.rend(); ++it)
            if (it->second)
                append(it->first, *it->second, true);
    }
    // Cuts off nodes left from a longer earlier list. If the list grew instead, next already
    // equals end() and nothing is erased.
    out.erase(next, out.end());
    if (isLecture(m_style)) {
        std::set<int> ids;
        for (const auto &r : out)
            ids.insert(r.rectId());
        // A description item whose index is not yet among the ids gets a rectangle of its own, so
        // that each described window can be found in the list.
        for (const LayoutItem &item : layout.items) {
            const int index = static_cast<int>(item.index);
            if (ids.count(index))
                continue;
            RRenderRect extra;
            // With two or more rectangles the new one goes right below the last and copies its
            // size, window index and type. As it then becomes the last itself, further ones stack:
            // below y 100 and height 50 come y 150, then 200.
            if (out.size() > 1) {
                const RRenderRect last = out.back();
                const RRect l = last.rect();
                const RRectF lf = last.rectF();
                // The last rectangle may end at the bottom of the int range
                // (a layout file's windows are outside input): the one
                // below it stays there.
                const long long below = static_cast<long long>(l.y) + l.height;
                const int y = static_cast<int>(std::clamp<long long>(
                    below, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
                extra =
                    RRenderRect(index, {lf.x, lf.y + lf.h, lf.w, lf.h}, {l.x, y, l.width, l.height},
                                last.windowIndex(), last.rectType());
            } else {
                extra =
                    RRenderRect(index, item.rect,
                                {static_cast<int>(item.rect.x), static_cast<int>(item.rect.y),
                                 static_cast<int>(item.rect.w), static_cast<int>(item.rect.h)},
                                1, stateOfRectType(LayoutXmlStore::instance()->defaultRectState()));
            }
            rtraceLog(1,
                      "RAbstractLayoutMode::renderRectList_2: id:{0},,gemotry:[x:{1},y:{2},w:{3},"
                      "h:{4}]",
                      index, extra.rect().x, extra.rect().y, extra.rect().width,
                      extra.rect().height);
            // Recording the id keeps a second item with the same index from being added again.
            ids.insert(index);
            out.push_back(extra);
        }
    }
    // Set only at the end, so that an exception on the way leaves the list marked as not valid.
    m_renderRectsValid = true;
    return out;
}

int RAbstractLayoutMode::pagingTerminals() const
{
    // A count set from outside wins, 0 included; the cache is asked only when none is set.
    if (m_pagingTerminals)
        return *m_pagingTerminals;
    return m_cache ? m_cache->selectVideoTermCount() : 0;
}

int RAbstractLayoutMode::renderRectCount() const
{
    // Lecture layouts add the windows no calculator made: count those the
    // long way.
    if (isLecture(m_style))
        return static_cast<int>(renderRectList().size());
    int n = 0;
    for (const auto &[key, c] : m_calculates)
        if (c)
            n += c->renderRectCount();
    return n;
}

void RAbstractLayoutMode::updatePage(int)
{
    // Without rectangles there is no page size to divide by, so the page numbers and the first
    // index stay as they were.
    const int per = renderRectCount();
    if (per == 0)
        return;
    const int n = pagingTerminals();
    // The last page is kept full: a first index past n - per moves back.
    const int remaining = n - m_firstIndex - per;
    // Applies to a first index off the page grid with less than a page left after it. With 10
    // terminals, 4 per page and first index 3, 3 remain, so it moves to 6 and the last page shows
    // 6 to 9.
    if (m_firstIndex % per != 0 && remaining >= 0 && remaining < per)
        setFirstIndex(m_firstIndex + remaining, false);
    // With fewer terminals than rectangles n - per is negative, and the outer max brings the index
    // back to 0. The field is written directly here, not through the virtual setFirstIndex().
    m_firstIndex = std::max(0, std::min(m_firstIndex, n - per));
    const int pages = ceilDiv(n, per);
    // Rounded up because the full last page may start off the grid: with 10 terminals and 4 per
    // page, first index 6 is page 2 of 0 to 2, where rounding down would give 1 again.
    const int index = ceilDiv(m_firstIndex, per);
    if (pages != m_pageCount || index != m_pageIndex) {
        m_pageCount = pages;
        m_pageIndex = index;
        m_pageChanged = true;
    }
}

RRtcPageBean RAbstractLayoutMode::pageBean() const
{
    return RRtcPageBean(static_cast<uint32_t>(m_pageCount), static_cast<uint32_t>(m_pageIndex),
                        static_cast<uint32_t>(m_firstIndex));
}

int RAbstractLayoutMode::nextPage()
{
    const int n = pagingTerminals();
    const int per = renderRectCount();
    if (n == 0 || per == 0)
        return -1;
    const int remaining = n - m_firstIndex - per;
    // Signed arithmetic: a first index already on the last page must not
    // wrap into a huge unsigned remainder and jump past the end.
    if (remaining <= 0)
        return -1;
    const int old = m_firstIndex;
    // The last step is shortened to keep the page full: 10 terminals at 4 per page go 0, 4, 6, and
    // the next call answers -1.
    setFirstIndex(remaining < per ? m_firstIndex + remaining : m_firstIndex + per, false);
    // Compared after the call because setFirstIndex() is virtual and an override may keep the old
    // index.
    if (m_firstIndex != old)
        m_firstIndexChanged = true;
    updatePage(0);
    return 0;
}

int RAbstractLayoutMode::previousPage()
{
    const int n = pagingTerminals();
    const int per = renderRectCount();
    if (n == 0 || m_firstIndex == 0)
        return -1;
    const int old = m_firstIndex;
    // The test means that the first index is at least per. Going back from 6 by 4 gives 2, and
    // from 2 it gives 0, never a negative index.
    setFirstIndex(per - 1 < m_firstIndex ? m_firstIndex - per : 0, false);
    if (m_firstIndex != old)
        m_firstIndexChanged = true;
    updatePage(0);
    return 0;
}

bool RAbstractLayoutMode::takePageChanged()
{
    // Reading clears the flag, so one change is reported to one caller only.
    const bool changed = m_pageChanged;
    m_pageChanged = false;
    return changed;
}

bool RAbstractLayoutMode::takeFirstIndexChanged()
{
    const bool changed = m_firstIndexChanged;
    m_firstIndexChanged = false;
    return changed;
}

std::list<BigRectEntry> RAbstractLayoutMode::bigRects() const
{
    std::list<BigRectEntry> out;
    // Entries come in key order; splice moves the nodes out of each calculator's temporary list
    // instead of copying them.
    for (const auto &[key, c] : m_calculates)
        if (c)
            out.splice(out.end(), c->bigRects());
    return out;
}

int RAbstractLayoutMode::stateOfRect(int rectId) const
{
    for (const LayoutItem &item : description().items)
        if (static_cast<int>(item.index) == rectId)
            return item.state;
    return LayoutXmlStore::instance()->defaultRectState();
}

int RAbstractLayoutMode::stateOfRectType(int rectType) const
{
    // Goes back from rectTypeOfState() to one state per type, so a state sent through both may
    // come back as its partner: 0 gives type 1, which gives 4.
    switch (rectType) {
    case 1:
        return 4;
    case 2:
        return 10;
    case 3:
        return 8;
    case 5:
        return 6;
    case 6:
        return 5;
    default:
        return LayoutXmlStore::instance()->defaultRectState();
    }
}

std::list<RRtcRectSelectBean> RAbstractLayoutMode::defaultBeans() const
{
    const std::list<BigRectEntry> big = bigRects();
    std::list<RRtcRectSelectBean> beans;
    for (const RRenderRect &r : renderRectList()) {
        // Matched by the id in the merged list, so a calculator's big rectangle ids must follow
        // that numbering. If an id occurs twice, the first entry wins.
        const auto it = std::find_if(big.begin(), big.end(),
                                     [&](const BigRectEntry &e) { return e.rectId == r.rectId(); });
        if (it != big.end())
            beans.emplace_back(r.rectId(), it->rectState, RTermSrcId(), true, it->priority);
        else
            beans.emplace_back(r.rectId(), stateOfRectType(r.rectType()), RTermSrcId(), false, -1);
    }
    return beans;
}

} // namespace Zq::RRtc
