/*
 * Runs the tests under one QApplication, with the sandbox built before it and therefore destroyed
 * after it.
 */
#include "controls/Look.h"
#include "controls/Program.h"
#include "support/Sandbox.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const test::Sandbox sandbox;
    const QApplication application(argc, argv);
    ProgramStates states;
    controls::applyLook();
    return RUN_ALL_TESTS();
}
