/*
 * Checks how long a subscription lasts and what a raise does when its handlers change the signal
 * under it. A raise works from the handlers present when it began, so one of them may connect,
 * disconnect or even destroy the signal. A subscription ends with its Connection unless that was
 * released, or with the owner passed to Connect.
 */
#include "engine/core/signal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::Connection;
using engine::Signal;
using ::testing::ElementsAre;

TEST(Signal, ARaiseCallsTheHandlersConnectedWhenItBegan) {
    Signal<int> signal;
    std::vector<std::string> calls;
    // Declared ahead of the handler that captures them by reference, since it assigns to both
    // while it runs.
    Connection second;
    Connection third;
    Connection first = signal.Connect([&](int value) {
        calls.push_back("first " + std::to_string(value));
        second.Reset();                                                  // still runs in this raise: it was snapshotted
        third = signal.Connect([&](int) { calls.push_back("third"); });  // joins from the next raise
    });
    second = signal.Connect([&](int value) { calls.push_back("second " + std::to_string(value)); });

    signal.Raise(1);
    EXPECT_THAT(calls, ElementsAre("first 1", "second 1"));

    calls.clear();
    // Ends the third before it has ever run. The next raise connects another, which again comes
    // too late to be called.
    third.Reset();
    signal.Raise(2);
    EXPECT_THAT(calls, ElementsAre("first 2"));
}

TEST(Signal, ASubscriptionEndsWithItsConnection) {
    Signal<> signal;
    int calls = 0;
    {
        Connection connection = signal.Connect([&] { ++calls; });
        signal.Raise();
        EXPECT_TRUE(connection.Connected());
        EXPECT_TRUE(signal.HasListeners());
    }
    signal.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(signal.HasListeners());

    Connection moved;
    {
        Connection original = signal.Connect([&] { ++calls; });
        moved = std::move(original);  // the moved-from one must not end it
    }
    signal.Raise();
    EXPECT_EQ(calls, 2);
    moved.Release();
    signal.Raise();
    EXPECT_EQ(calls, 3) << "a released subscription lasts as long as the signal";
}

TEST(Signal, AHandlerMayDestroyTheSignalItIsRaisedFrom) {
    auto signal = std::make_unique<Signal<>>();
    std::vector<std::string> calls;
    Connection first = signal->Connect([&] {
        calls.push_back("first");
        // Destroys the signal in the middle of its own Raise, which must therefore touch nothing
        // of the signal once the handlers have begun.
        signal.reset();
    });
    Connection second = signal->Connect([&] { calls.push_back("second"); });

    signal->Raise();

    EXPECT_THAT(calls, ElementsAre("first", "second"));
    EXPECT_FALSE(first.Connected());
    first.Reset();  // outliving the signal is harmless
}

TEST(Signal, AnOwnedSubscriptionEndsWithItsOwner) {
    Signal<int> signal;
    int sum = 0;
    auto owner = std::make_unique<engine::Tracked>();
    // The returned value is not kept, as the owner now decides the lifetime. The raise of 10 would
    // make the sum 11 if the handler survived.
    signal.Connect([&](int value) { sum += value; }, *owner);

    signal.Raise(1);
    owner.reset();
    signal.Raise(10);

    EXPECT_EQ(sum, 1);
    EXPECT_FALSE(signal.HasListeners()) << "the handler is dropped once its owner is gone";
}
