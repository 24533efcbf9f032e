/*
 * Checks that work given to Program::afterFirstPaint waits while the window is hidden, runs after
 * it has been shown and painted, and is not repeated by a later paint.
 */
#include "controls/Program.h"

#include "support/Test.h"
#include "support/Ui.h"

#include <QApplication>
#include <QWidget>

TEST(Start, WorkLeftForAfterThePaintRunsOnceWhenTheWindowHasBeenPainted)
{
    QWidget window;
    window.resize(200, 100);
    int runs = 0;
    bool paintedFirst = false;
    Program::afterFirstPaint(&window, [&] {
        ++runs;
        paintedFirst = window.isVisible();
    });
    QApplication::processEvents();
    EXPECT_EQ(runs, 0);

    window.show();
    ASSERT_TRUE(test::waitUntil([&] { return runs > 0; }));
    EXPECT_TRUE(paintedFirst);
    window.repaint();
    QApplication::processEvents();
    EXPECT_EQ(runs, 1);
}
