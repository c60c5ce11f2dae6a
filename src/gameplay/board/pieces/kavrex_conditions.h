#pragma once
// The condition tasks of a piece's behaviour graph. Each finds its KavrexCharacter on the graph's agent (the
// piece's node) on first use and keeps it.

#include <cstdint>
#include <string>

#include "engine/graph/task.h"
#include "gameplay/board/pieces/kavrex_character.h"

namespace kavrex::Conditions {

using gameplay::KavrexCharacter;

// The board is idle: every piece stands where the last state puts it and none walks or celebrates.
class AllPositionsInSynch : public engine::ConditionTask {
public:
    bool Check(engine::Blackboard& blackboard) override;
    [[nodiscard]] std::string Description() const override { return "AllPositionsInSynch"; }
};

// "target_cell" differs from the step the piece shows.
class HasTargetChanged : public engine::ConditionTask {
public:
    KavrexCharacter* character = nullptr;
    std::uint8_t target = 0;
    std::uint8_t local = 0;

    bool Check(engine::Blackboard& blackboard) override;
    [[nodiscard]] std::string Description() const override;

protected:
    void OnInit(engine::Node& agent) override;
};

// The piece shows step `cell`.
class IsCurrentCell : public engine::ConditionTask {
public:
    explicit IsCurrentCell(int at = 0) : cell(at) {}
    int cell;
    KavrexCharacter* character = nullptr;
    int current = -1;

    bool Check(engine::Blackboard& blackboard) override;
    [[nodiscard]] std::string Description() const override;

protected:
    void OnInit(engine::Node& agent) override;
};

// "target_cell" is `cell`.
class IsTargetCell : public engine::ConditionTask {
public:
    explicit IsTargetCell(int at = 0) : cell(at) {}
    int cell;
    KavrexCharacter* character = nullptr;
    int target = -1;

    bool Check(engine::Blackboard& blackboard) override;
    [[nodiscard]] std::string Description() const override;

protected:
    void OnInit(engine::Node& agent) override;
};

}  // namespace kavrex::Conditions
