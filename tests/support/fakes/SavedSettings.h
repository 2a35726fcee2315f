#pragma once

// A test that runs on an empty settings store and gives the program's store back afterwards.

#include "core/Settings.h"

#include <gtest/gtest.h>

namespace vt::test
{

class SavedSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved_ = Settings();
        Settings() = SettingsStore{};
    }
    void TearDown() override { Settings() = saved_; }

private:
    SettingsStore saved_;
};

} // namespace vt::test
