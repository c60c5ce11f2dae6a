// Every net test runs with protocol constants of its own and without log output on the terminal.

#include <gtest/gtest.h>

#include "core/settings.h"
#include "engine/core/log.h"
#include "net/support/net_settings.h"

namespace {

class NetEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        engine::Log::SilenceSink();
        test_support::UseNetTestSettings();
    }
};

[[maybe_unused]] const auto* const registered = ::testing::AddGlobalTestEnvironment(new NetEnvironment);

}  // namespace
