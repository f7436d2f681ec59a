// Which focus a search field that opens the search on focus takes as the
// user's: a click or Tab into it, not the focus Qt moves on by itself when
// the focused field's page is hidden (the user clicked another page).
#include "platform/guikit/RUserFocus.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class AskCounter : public QObject
{
public:
    explicit AskCounter(QLineEdit *field)
        : m_field(field)
    {
        field->installEventFilter(this);
    }
    int asked = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_field && isSearchAskedByTheUser(m_field, event))
            ++asked;
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit *m_field;
};

} // namespace

TEST(UserFocus, APageHiddenUnderTheFocusOpensNoSearchButATabAndAClickDo)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *left = new QWidget(&window);
    auto *number = new QLineEdit(left);
    (new QVBoxLayout(left))->addWidget(number);
    auto *right = new QWidget(&window);
    auto *search = new QLineEdit(right);
    (new QVBoxLayout(right))->addWidget(search);
    layout->addWidget(left);
    layout->addWidget(right);
    AskCounter counter(search);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // The user clicks into the first page's field, then another page: the
    // first page hides with the focus in it and Qt hands the focus on.
    QTest::mouseClick(number, Qt::LeftButton);
    ASSERT_TRUE(number->hasFocus());
    left->hide();
    ASSERT_TRUE(search->hasFocus()) << "Qt moves the focus on to the next field";
    EXPECT_EQ(counter.asked, 0) << "the focus a hidden page handed on opened the search";

    // Tab from the first field into the search field is the user's.
    left->show();
    number->setFocus();
    QTest::keyClick(number, Qt::Key_Tab);
    ASSERT_TRUE(search->hasFocus());
    EXPECT_EQ(counter.asked, 1);

    // So is a click into it.
    number->setFocus();
    QTest::mouseClick(search, Qt::LeftButton);
    EXPECT_EQ(counter.asked, 2);
}
