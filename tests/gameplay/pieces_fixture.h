#pragma once
// A board with its sixteen pieces, headless, on a manual clock: the scene registry, the board's cell markers
// where the board's geometry puts them (48 ring cells as the board's first children, the "heaven_s_j" and
// "jail_s_i" markers after them), the home counters, and the pieces made by the real figure builder. The first
// step starts the board, which builds its cells and seats every piece in jail.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/graph/graph_owner.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/loop.h"
#include "gameplay/board/board.h"
#include "gameplay/board/cell.h"
#include "gameplay/board/heaven_dots.h"
#include "gameplay/board/layout/board_geometry.h"
#include "gameplay/board/pieces/kavrex_character.h"
#include "gameplay/board/pieces/layout/piece_figure.h"
#include "gameplay/board/pieces/piece_graph.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "rules/actions.h"
#include "rules/game_state.h"

namespace pieces_test {

using gameplay::Board;
using gameplay::Cell;
using gameplay::KavrexCharacter;
using LudoBot::Ludo::GameState;
namespace geometry = gameplay::BoardGeometry;

inline constexpr std::uint8_t JAIL = KavrexCharacter::JAIL_STEP;
inline constexpr std::uint8_t HOME = KavrexCharacter::HEAVEN_STEP;
inline constexpr float TILE_TOP = 0.16f;

class PiecesOnBoard : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SilenceSink();
        engine::Random::SeedDefault(20240101);
        engine::Scene& scene = loop.scenes().ActiveScene();
        {
            engine::BuildScope building;
            engine::Node& registryNode = scene.CreateRoot("GamePlay");
            registry = &registryNode.AddComponent<gameplay::GamePlayAssetsManager>();
            engine::Node& boardNode = scene.CreateRoot("Board");
            for (int i = 0; i < geometry::RING_CELLS; ++i)
                Marker(boardNode, fmt::format("cell_{0}", i), geometry::RingPosition(i), geometry::RingFacing(i));
            for (int seat = 0; seat < 4; ++seat) {
                for (int j = 0; j < 4; ++j)
                    Marker(boardNode, fmt::format("heaven_{0}_{1}", seat, j), geometry::HomePosition(seat, j),
                           geometry::HomeFacing(seat));
                for (int i = 0; i < 4; ++i)
                    Marker(boardNode, fmt::format("jail_{0}_{1}", seat, i), geometry::JailPosition(seat, i),
                           geometry::JailFacing());
                engine::Node& counter = scene.CreateRoot(fmt::format("HeavenDots_{0}", seat));
                auto& dots = counter.AddComponent<gameplay::HeavenDots>();
                dots.litMaterial = engine::Material::Create(engine::BuiltinShader::Unlit, "lit");
                dots.unlitMaterial = engine::Material::Create(engine::BuiltinShader::Unlit, "unlit");
                for (int d = 0; d < 4; ++d)
                    dots.dots.push_back(&counter.AddChild("Dot").AddComponent<engine::MeshRenderer>());
                registry->heavenDots[static_cast<std::size_t>(seat)] = &dots;
            }
            board = &boardNode.AddComponent<Board>();
            registry->board = board;
            engine::Node& piecesNode = scene.CreateRoot("Pieces");
            for (int seat = 0; seat < 4; ++seat)
                for (int i = 0; i < 4; ++i) {
                    KavrexCharacter& piece = gameplay::layout::BuildPiece(piecesNode, seat, i);
                    pieces[static_cast<std::size_t>(seat * 4 + i)] = &piece;
                    board->ludos[static_cast<std::size_t>(seat * 4 + i)] = &piece;
                }
        }
        Step();
        state.Pieces.fill(JAIL);
        state.QuestionMarks.fill(KavrexCharacter::NOT_PLAYING_STEP);
        state.RoomStatus = GameState::RoomStatusCode::MOVE_PIECE;
    }

    void TearDown() override {
        loop.scenes().Clear();
        engine::Log::RestoreSink();
    }

    static void Marker(engine::Node& board, std::string name, glm::vec3 at, glm::quat turn) {
        engine::Node& marker = board.AddChild(std::move(name));
        marker.transform().SetLocalPosition(at + glm::vec3(0, TILE_TOP, 0));
        marker.transform().SetLocalRotation(turn);
    }

    KavrexCharacter& Piece(int seat, int index) { return *pieces[static_cast<std::size_t>(seat * 4 + index)]; }

    // One frame of the game, on the manual clock too.
    void Step() {
        clock.Advance(std::chrono::nanoseconds(16'666'667));
        loop.Step();
        if (onFrame) onFrame();
    }

    // Every piece stands where the last state puts it; none walks, flashes, celebrates or waits to go to
    // jail, and every graph idles.
    [[nodiscard]] bool AtRest() const {
        if (!board->AreAllPiecesPositionsInSynch() || board->HowManyLudoPiecesMoving() != 0) return false;
        for (const KavrexCharacter* piece : pieces) {
            if (piece->IsFlashing() || piece->IsTeleportingToJail()) return false;
            if (GraphState(*piece) != gameplay::PieceGraph::IDLE) return false;
        }
        return true;
    }

    [[nodiscard]] static std::string GraphState(const KavrexCharacter& piece) {
        const auto* owner = piece.node().GetComponent<engine::GraphOwner>();
        return owner ? owner->graph().CurrentStateName() : std::string();
    }

    // Steps until the board rests; the frames that took, or -1 past `limit`.
    int RunToRest(int limit = 1200) {
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (AtRest()) return frame;
        }
        return -1;
    }

    // Applies `state` with `seat`'s piece `index` at `step`.
    void Apply() { board->SetState(state); }
    void Set(int seat, int index, std::uint8_t step) { state.Position(seat, index) = step; }
    // Puts pieces in place and lets the board settle.
    void Settle() {
        Apply();
        ASSERT_GT(RunToRest(), 0) << "the board never came to rest";
    }

    // The piece's figure stands on the cell of its shown step.
    static void ExpectOnItsCell(const KavrexCharacter& piece) {
        const Cell* cell = piece.GetCurrentCell();
        ASSERT_NE(cell, nullptr);
        glm::vec3 at = cell->transform->transform().WorldPosition();
        if (piece.IsInJail()) at.y += KavrexCharacter::JAIL_LIFT;
        EXPECT_NEAR(glm::distance(piece.position(), at), 0.0f, 1e-3f) << piece.node().name();
    }

    engine::ManualClock clock;
    engine::ScopedClock useClock{clock};
    engine::Loop loop;
    gameplay::GamePlayAssetsManager* registry = nullptr;
    Board* board = nullptr;
    std::array<KavrexCharacter*, 16> pieces{};
    GameState state;
    std::function<void()> onFrame;
};

}  // namespace pieces_test
