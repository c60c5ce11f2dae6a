#pragma once
// Start-up tests run the application core on a temporary data folder with resources of their own, a fresh
// service registry and no log output; a recorder catches the lines the start-up writes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../core/core_test_support.h"
#include "core/localization/localization_manager.h"
#include "core/startup/app_systems.h"
#include "core/startup/loading.h"

class StartupTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        core::AppSystems::ResetForTests();
        core::LocalizationManager::Reset();
        core::Loading::loadSceneName.clear();
        core::Loading::game_started = false;
    }
    void TearDown() override {
        core::AppSystems::ResetForTests();
        core::LocalizationManager::Reset();
        CoreTest::TearDown();
    }

    [[nodiscard]] long Count(std::string_view text) const {
        return std::count(log.lines.begin(), log.lines.end(), text);
    }

    LogRecorder log;
};
