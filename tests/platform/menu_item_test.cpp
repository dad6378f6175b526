/*
 * Checks that choosing a menu item, by its QAction or by Click(), runs the handler once and leaves
 * the check mark alone unless the handler sets it.
 */
#include "platform/menu_item.h"

#include <gtest/gtest.h>

#include <QAction>

namespace quorvel {
namespace {

TEST(MenuItem, ChoosingTheItemRunsTheHandlerAndLeavesTheMarkToCode) {
    for (bool marked : {false, true}) {
        QObject owner;
        TMenuItem item(QStringLiteral("&Grid"), &owner);
        item.SetChecked(marked);
        int clicks = 0;
        // Starts as the opposite of what is expected, so the check below fails if the handler
        // stores nothing.
        bool markSeenByHandler = !marked;
        item.SetOnClick([&] {
            ++clicks;
            markSeenByHandler = item.Action()->isChecked();
        });

        item.Action()->trigger(); // what a user's choice does
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(markSeenByHandler, marked) << "mark put back before the handler runs";
        EXPECT_EQ(item.Checked(), marked);
        EXPECT_EQ(item.Action()->isChecked(), marked);

        item.Click();
        EXPECT_EQ(clicks, 2);
        EXPECT_EQ(item.Checked(), marked);
    }
}

TEST(MenuItem, TheHandlerOwnsTheMark) {
    QObject owner;
    TMenuItem item(QStringLiteral("&Low"), &owner);
    // From unmarked, the two triggers give true, then false; a toggle left in by the action would
    // upset both.
    item.SetOnClick([&] { item.SetChecked(!item.Checked()); });

    item.Action()->trigger();
    EXPECT_TRUE(item.Checked());
    EXPECT_TRUE(item.Action()->isChecked());
    item.Action()->trigger();
    EXPECT_FALSE(item.Checked());
    EXPECT_FALSE(item.Action()->isChecked());
}

} // namespace
} // namespace quorvel
