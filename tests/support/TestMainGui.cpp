// Test main: makes the QGuiApplication the tests need, then runs every test.
#include <QGuiApplication>

#include <gtest/gtest.h>

#include "TestHome.h"

int main(int argc, char** argv)
{
    // No display is needed: tests draw on the offscreen platform unless told otherwise.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto home = PointHomeIntoTemporaryFolder();
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
