#pragma once
// Builds the board's bursts: the question mark taken (a pop of light and a shower of confetti), a die landing
// (a ring of dust and a few glints) and a six (a golden star burst), the puff of a piece vanishing, the
// sparkle of a safe cell and the kamikaze blast (flash, fire, smoke and debris). Each is one object, inactive
// until shown, placed where it goes off.

#include "engine/scene/node.h"
#include "gameplay/effects/pufff.h"
#include "gameplay/effects/question_mark_explosion.h"

namespace gameplay::layout {

enum class ExplosionLook { QuestionMark, DieLanding, DieSix };
enum class PuffLook { Puff, SafeCell, Kamikaze };

QuestionMarkExplosion& BuildQuestionMarkExplosion(engine::Node& parent, ExplosionLook look);
Pufff& BuildPufff(engine::Node& parent, PuffLook look);

// The emitters of a blast of flame, smoke and embers under `root`, `scale` times the kamikaze's size (the
// fireball's hit uses them too).
void AddBlast(engine::Node& root, float scale);

}  // namespace gameplay::layout
