/*
 * Plays bot games when the space key is released, through a rules test object that each harness
 * owns. Reports reach the engine's log through a subscription made at start, and Play puts the
 * closing line on the status label.
 */
#include "gameplay/harness/bot_harnesses.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "gameplay/board/board.h"

namespace gameplay {

namespace {

constexpr const char* CHOOSER_TAG = "AITest";
constexpr const char* VERSUS_TAG = "AITest2";

// The last non-empty line of a report.
std::string_view LastLine(std::string_view text) {
    while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    // Trailing newlines are gone by now, so "a\nb\n\n" gives "b"; text without a newline is
    // returned whole.
    const auto cut = text.rfind('\n');
    return cut == std::string_view::npos ? text : text.substr(cut + 1);
}

}  // namespace

void SpaceKeyHarness::Update(float) {
    if (engine::Input::Current().GetKeyUp(engine::Key::Space)) Play();
}

AITest::AITest(int startingSeat) : test(startingSeat) {}

void AITest::Start() {
    test.LogEvent.Subscribe([](const std::string& report) { engine::Log::Info(CHOOSER_TAG, "{0}", report); });
    if (!test.TURBO)
        if (Board* shown = board.get()) shown->SetState(test.gameState);
}

void AITest::Play() {
    const int before = test.counter;
    const std::string report = test.Run();
    Board* shown = board.get();
    // In TURBO mode a changed counter is what tells that this run has a result to show.
    if (shown && (!test.TURBO || test.counter != before)) shown->SetState(test.gameState);
    if (status) status->SetText(std::string(LastLine(report)));
}

AITest2::AITest2(std::uint64_t seed) : test(seed) {}

void AITest2::Start() {
    // The subscription holds a handle, so a line that arrives without a live harness is logged but
    // not stored.
    engine::Handle<AITest2> self(*this);
    test.LogEvent.Subscribe([self](const std::string& line) {
        engine::Log::Info(VERSUS_TAG, "{0}", line);
        if (AITest2* harness = self.get(); harness && line.starts_with("Game: ")) harness->_lastGame = line;
    });
}

void AITest2::Play() {
    test.Run();
    if (status && !_lastGame.empty()) status->SetText(_lastGame);
}

}  // namespace gameplay
