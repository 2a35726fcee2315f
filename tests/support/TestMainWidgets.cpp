// Test main: makes the QApplication the tests need, then runs every test.
#include <QApplication>

#include <gtest/gtest.h>

#include "TestHome.h"

int main(int argc, char** argv)
{
    // No display is needed: tests draw on the offscreen platform unless told otherwise.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto home = PointHomeIntoTemporaryFolder();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
