/*
 * Exercises the base view on its own, through the reflection factory and through its signals.
 * PanelView counts calls to the raise operation, while Presenter records what the signal slots
 * deliver. Together the tests fix what derived views rely on: emitting without slots is harmless,
 * slots run in connection order before the emission returns, and connections end with the view.
 */
#include "qtcore/views/RIView.h"
#include "qtcore/reflect/RReflectFactory.h"
#include "qtcore/reflect/Reflector.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A view with a panel, as the meeting components implement the interface.
class PanelView : public RIView
{
public:
    void setDisplayedWidgetTop() override { ++raised; }
    int raised = 0;
};

RReflectBase *makePanelView()
{
    return new PanelView;
}

// Constructed during static initialisation, before the tests run; the name must match the string
// given to getObject below.
const Reflector registerPanelView("ViewsTestPanelView", &makePanelView);

// A presenter that answers through the view's signals, as presenters do.
struct Presenter
{
    int reconnects = 0;
    HWND lastWindow = nullptr;
    bool lastExcluded = false;
    void onReconnect() { ++reconnects; }
    void onExcluded(HWND w, bool excluded)
    {
        lastWindow = w;
        lastExcluded = excluded;
    }
};

TEST(RIViewTest, NewViewHasNoNameAndUnconnectedSignals)
{
    // RIView has no pure virtual operations of its own, so it can be built directly, without the
    // factory that supplies a class name.
    RIView view;
    EXPECT_TRUE(view.getClassName().empty());
    EXPECT_TRUE(view.signal_excludedWindowListChanged.empty());
    EXPECT_TRUE(view.signal_showReconnectWidget.empty());
    // A signal without slots simply returns, so a view may emit before a presenter is attached.
    view.signal_showReconnectWidget();
    view.signal_excludedWindowListChanged(nullptr, true);
    view.setDisplayedWidgetTop(); // the default does nothing
}

TEST(RIViewTest, CreatedByNameAndCastToTheViewInterface)
{
    std::unique_ptr<RReflectBase> object(
        RReflectFactory::getInstance().getObject("ViewsTestPanelView"));
    ASSERT_NE(object, nullptr);
    // The factory yields the reflection base, so the view interface has to be reached by a checked
    // downcast.
    RIView *view = dynamic_cast<RIView *>(object.get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getClassName(), "ViewsTestPanelView");
    view->setDisplayedWidgetTop();
    EXPECT_EQ(static_cast<PanelView *>(view)->raised, 1);
}

TEST(RIViewTest, SlotsRunInsideTheEmissionInConnectionOrder)
{
    RIView view;
    Presenter a, b;
    std::vector<char> order;
    // The slot captures locals by reference; they stay valid because the emissions happen inside
    // this test.
    view.signal_showReconnectWidget.connect([&] {
        order.push_back('a');
        a.onReconnect();
    });
    view.signal_showReconnectWidget.connect([&] {
        order.push_back('b');
        b.onReconnect();
    });
    int window = 0;
    view.signal_excludedWindowListChanged.connect([&](HWND w, bool e) { a.onExcluded(w, e); });

    view.signal_showReconnectWidget();
    view.signal_excludedWindowListChanged(&window, true);

    // Checked right after the emission without an event loop, which holds only because the slots
    // run synchronously.
    EXPECT_EQ(order, (std::vector<char>{'a', 'b'}));
    EXPECT_EQ(a.reconnects, 1);
    EXPECT_EQ(b.reconnects, 1);
    EXPECT_EQ(a.lastWindow, &window);
    EXPECT_TRUE(a.lastExcluded);
}

TEST(RIViewTest, DestroyingTheViewEndsItsConnections)
{
    Presenter presenter;
    // Declared outside the inner scope so that the handle outlives the view and can still be
    // queried; it does not keep the signal alive.
    boost::signals2::connection c;
    {
        RIView view;
        c = view.signal_showReconnectWidget.connect([&] { presenter.onReconnect(); });
        EXPECT_TRUE(c.connected());
    }
    EXPECT_FALSE(c.connected());
    EXPECT_EQ(presenter.reconnects, 0);
}

TEST(RIViewTest, UnconnectedBoolSignalYieldsNoResult)
{
    // The participant and moderator views carry question signals that return
    // bool; without a presenter the emission answers nothing.
    boost::signals2::signal<bool(const int &)> question;
    EXPECT_FALSE(question(1).has_value());
    question.connect([](const int &v) { return v > 0; });
    question.connect([](const int &) { return false; });
    // Slot one answers true for 1 and slot two answers false; the default combiner keeps the last
    // result, so the optional holds false.
    ASSERT_TRUE(question(1).has_value());
    EXPECT_FALSE(*question(1)); // the last slot decides
}

} // namespace
