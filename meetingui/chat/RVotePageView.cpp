/*
 * Keeps the one maker that setMaker installs and make() calls, returning null while none is
 * installed.
 */
#include "meetingui/chat/RVotePageView.h"

namespace {
RVotePageView::Maker &maker()
{
    static RVotePageView::Maker m;
    return m;
}
} // namespace

RVotePageView::~RVotePageView() = default;

void RVotePageView::setMaker(Maker m)
{
    maker() = std::move(m);
}

RVotePageView *RVotePageView::make(QWidget *parent)
{
    return maker() ? maker()(parent) : nullptr;
}
