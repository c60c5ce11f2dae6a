// The emotes' timelines: each emote's pose at any drawing of its own, from a neutral face.
#include <algorithm>
#include <cmath>

#include "emotes/face.h"

namespace emote_frames {
namespace {

// Only the smile differs from the defaults of Pose. Several timelines below mix their curve from
// the same 0.5, so a change here needs the same change there, or those emotes would start with a
// jump.
Pose Neutral() {
    Pose p;
    p.curve = 0.5;
    return p;
}

// The lids are shut at drawing `at` and fully open two drawings to either side; one drawing away
// they stand at about 0.29. Taking the minimum keeps a lid that is already lower, so a timeline
// that assigns `open` after this call would wipe out the blink.
void Blink(Pose& p, double f, double at) {
    const double lid = 1 - Bump(f, at - 2, at + 2);
    p.left.open = std::min(p.left.open, lid);
    p.right.open = std::min(p.right.open, lid);
}

void Look(Pose& p, double x, double y) {
    p.left.lookX = p.right.lookX = x;
    p.left.lookY = p.right.lookY = y;
}

}  // namespace

// The pose depends on `emote` and `f` alone, with nothing carried over from the drawing before, so
// drawings may be asked for in any order and with gaps. A number outside 1..12 gives the neutral
// face. Ramps hold their end values, so a drawing past the end of a timeline is still a valid
// pose.
Pose PoseOf(int emote, double f) {
    Pose p = Neutral();
    switch (emote) {
        case 1: {  // naive happiness: a blink, then a beaming grin that bounces
            Blink(p, f, 6);
            const double grin = Ramp(f, 9, 15);
            p.open = 0.55 * grin;
            p.curve = Mix(0.5, 0.9, grin);
            p.width = Mix(1, 1.15, grin);
            p.blush = grin;
            // An eye style cannot be eased, so it switches at one drawing: after the blink has
            // ended at 8, and with the grin already at about 0.74.
            if (f >= 13) p.left.style = p.right.style = EyeStyle::Happy;
            // The absolute value keeps every bounce on the same side of the resting height,
            // touching it at drawings 10, 18 and 26. The factor `grin` holds the head still until
            // 9.
            p.dy = -7 * std::abs(std::sin((f - 10) * PI / 8)) * grin;
            p.sy = 1 + 0.04 * std::sin((f - 10) * PI / 4) * grin;
            p.turn = 6 * std::sin((f - 20) * PI / 10) * Ramp(f, 20, 24);
            break;
        }
        case 2: {  // turning green, cheeks puffing
            p.green = Ramp(f, 2, 10);
            p.curve = Mix(0.3, -0.2, Ramp(f, 2, 8));
            // The swap comes when the curve is nearly flat: at drawing 5 its ramp is half way,
            // giving 0.05.
            p.mouth = f >= 5 ? MouthStyle::Wavy : MouthStyle::Smile;
            p.left.open = p.right.open = Mix(1, 0.55, Ramp(f, 3, 9));
            Look(p, 0, 2);
            p.brows = true;
            p.browAngle = -12 * Ramp(f, 3, 9);
            p.sweat = Ramp(f, 6, 12);
            // Once the ramp is full at 12, the cheeks pulse between 0.4 and 1 about every five
            // drawings. The head widens as the mouth narrows, down to 0.6 of its width at full
            // puff.
            const double puff = Ramp(f, 10, 12) * (0.7 + 0.3 * std::sin(f * 1.3));
            p.sx = 1 + 0.1 * puff;
            p.sy = 1 - 0.04 * puff;
            p.width = 1 - 0.4 * puff;
            break;
        }
        case 3: {  // very surprised: the eyes pop, the mouth drops, the head jumps
            const double pop = Ramp(f, 1.5, 5);
            p.left.size = p.right.size = 1 + 0.45 * pop;
            p.brows = true;
            p.browRaise = 8 * pop;
            p.mouth = f >= 2 ? MouthStyle::Round : MouthStyle::Smile;
            p.open = pop;
            p.dy = -14 * Bump(f, 2, 10);
            // Stretch, then squash, with `sx` moving against `sy`: about 1.08 high and 0.95 wide
            // at 4.5, then 0.92 high and 1.08 wide at 10.5, just after the jump ends.
            p.sy = 1 + 0.08 * Bump(f, 2, 7) - 0.08 * Bump(f, 9, 12);
            p.sx = 1 - 0.05 * Bump(f, 2, 7) + 0.08 * Bump(f, 9, 12);
            p.shock = Ramp(f, 5, 8);
            break;
        }
        case 4: {  // laughing out loud, with tears of joy
            // One envelope scales the whole laugh, so mouth, bounce and turn are all back to
            // neutral at 40. The squeezed eyes need more than 0.3 of it, which holds from drawing
            // 3 to 38.
            const double laugh = Ramp(f, 1.5, 5) * (1 - Ramp(f, 36, 40));
            if (laugh > 0.3) p.left.style = p.right.style = EyeStyle::Squeeze;
            p.open = 0.9 * laugh;
            p.curve = Mix(0.5, 0.8, laugh);
            p.width = Mix(1, 1.25, laugh);
            p.dy = -5 * std::abs(std::sin(f * PI / 4)) * laugh;
            p.turn = 7 * std::sin(f * PI / 6) * laugh;
            p.sy = 1 + 0.05 * std::sin(f * PI / 2) * laugh;
            p.joyTears = Ramp(f, 7, 10) * (1 - Ramp(f, 33, 37));
            p.tearPhase = f / 8;
            p.blush = laugh;
            break;
        }
        case 5: {  // putting on sunglasses, then a glint
            const double drop = Ramp(f, 2, 13);
            // The glasses start at 0, not at -1, so they are already present high above the face
            // before they fall. The cap stops them from sliding past the eyes.
            p.shades = std::min(1.0, drop + 0.12 * Bump(f, 12, 17));
            p.curve = Mix(0.5, 0.35, drop);
            p.width = Mix(1, 0.75, drop);
            p.dx = 3 * drop;
            p.turn = -5 * Bump(f, 13, 20);
            p.dy = 3 * Bump(f, 13, 18);
            // Until 30 the glint keeps its -1, meaning none; an unconditional ramp would give 0, a
            // glint waiting at the edge of the lenses.
            if (f >= 30) p.glint = Ramp(f, 32, 36);
            Look(p, 0, -3 * Bump(f, 2, 12));
            break;
        }
        case 6: {  // the tongue out, wagging
            const double out = Ramp(f, 2, 9);
            p.tongue = out;
            p.open = 0.08;
            p.curve = 0.6;
            p.left.style = f >= 6 ? EyeStyle::Squeeze : EyeStyle::Open;
            p.right.style = f >= 6 ? EyeStyle::Squeeze : EyeStyle::Open;
            // Two bouts of wagging: the first fades out by 24, the second starts at 40 and goes
            // on. Both branches are 0 around the switch, so nothing jumps. The tongue swings twice
            // for each sway of the head.
            const double wag = f < 40 ? Ramp(f, 9, 12) * (1 - Ramp(f, 20, 24)) : Ramp(f, 40, 43);
            p.tongueSwing = 16 * std::sin(f * PI / 2.5) * wag;
            p.turn = 8 * std::sin(f * PI / 5) * wag;
            p.dx = 3 * std::sin(f * PI / 5) * wag;
            break;
        }
        case 7: {  // crying: streams of tears and a wobbling mouth
            p.brows = true;
            p.browAngle = -22;
            p.browRaise = 2;
            p.curve = -0.7;
            const double sob = Ramp(f, 2, 8);
            p.mouth = MouthStyle::Smile;
            // With `sob` full the mouth wavers between 0.18 and 0.42 and so never shuts. The
            // head's `dy` follows the same sine, which keeps the two in step.
            p.open = 0.3 * sob + 0.12 * std::sin(f * PI / 2) * sob;
            p.left.open = p.right.open = Mix(1, 0.35, sob);
            Look(p, 0, 3);
            p.tears = sob;
            p.tearPhase = f / 6;
            p.dy = 2 * std::sin(f * PI / 2) * sob;
            p.sy = 1 - 0.03 * std::abs(std::sin(f * PI / 2)) * sob;
            break;
        }
        case 8: {  // curious: a look round, a raised brow and a question
            p.brows = true;
            const double right = Ramp(f, 2, 4) * (1 - Ramp(f, 19, 24));
            const double left = Ramp(f, 19, 26);
            // The glance to one side fades while the other grows, so the pupils sweep across
            // instead of jumping: at drawing 21 `right` is about 0.65 and `left` 0.20, giving an x
            // of 1.8.
            Look(p, 4 * right - 4 * left, -2 * left);
            p.browRaise = 5 * left;
            p.browAngle = -10 * left;
            p.curve = Mix(0.5, 0.1, left);
            p.width = Mix(1, 0.6, left);
            p.turn = -9 * Ramp(f, 44, 50) + 5 * right;
            p.question = std::min(1.2, Ramp(f, 20, 28) * (1 + 0.2 * Bump(f, 44, 50)));
            p.questionTurn = 12 * std::sin(f * PI / 10);
            break;
        }
        case 9: {  // anger rising to a boil
            p.brows = true;
            const double rage = Ramp(f, 3, 45);
            p.browAngle = Mix(10, 28, rage);
            p.browRaise = -4 * rage;
            p.red = rage;
            // The teeth appear at the drawing where `open` starts to rise from 0, so the new mouth
            // begins closed.
            p.mouth = f >= 20 ? MouthStyle::Teeth : MouthStyle::Smile;
            p.curve = -0.5;
            p.open = Ramp(f, 20, 60);
            p.width = 0.9;
            Look(p, 0, 1);
            const double shake = Ramp(f, 30, 50);
            // The shake repeats every three drawings: at full strength whole-numbered drawings get
            // offsets of 0, about 3 and about -3.
            p.dx = 3.5 * std::sin(f * PI / 1.5) * shake;
            p.sx = 1 + 0.03 * rage;
            p.sy = 1 - 0.03 * rage;
            p.vein = Ramp(f, 38, 46) * (1 + 0.15 * std::sin(f * PI / 3));
            p.steam = Ramp(f, 50, 58);
            p.steamPhase = f / 14;
            break;
        }
        case 10: {  // grumpy: heavy lids, a frown, a cloud of its own
            const double sulk = Ramp(f, 2, 10);
            p.left.lid = p.right.lid = 0.5 * sulk;
            p.brows = true;
            p.browAngle = 14 * sulk;
            p.curve = Mix(0.5, -0.6, sulk);
            p.width = Mix(1, 0.8, sulk);
            Look(p, -3 * sulk, 2);
            p.cloud = Ramp(f, 8, 16);
            // The cloud drifts from -6 to 6 and passes the centre at 18.5; it starts to move
            // before it has fully appeared at 16.
            p.cloudX = -6 + 12 * Ramp(f, 14, 23);
            p.sx = 1 + 0.05 * Bump(f, 15, 23);
            p.turn = -4 * sulk;
            break;
        }
        case 11: {  // oops: the mouth zipped shut
            const double zip = Ramp(f, 24, 38);
            p.mouth = f < 24 ? MouthStyle::Round : MouthStyle::Zip;
            p.open = 0.25;
            p.zip = zip;
            p.brows = true;
            p.browAngle = -14;
            p.browRaise = 4;
            // The sine starts from 0 at 24, so the eyes leave the centre smoothly, reaching 4 at
            // drawing 28 and -4 at 36.
            Look(p, f < 24 ? 0 : 4 * std::sin((f - 24) * PI / 8), 0);
            p.sweat = Ramp(f, 26, 34);
            if (f >= 39) p.left.style = p.right.style = EyeStyle::Happy;
            p.dy = -3 * Bump(f, 37, 41);
            break;
        }
        case 12: {  // a wink and a sparkle
            const double wink = Ramp(f, 1.5, 6);
            // The lid closes by its opening first and by style after: at drawing 4 `wink` is 0.58
            // and the eye is 0.42 open, at 5 it is 0.87 and the closed style takes over.
            if (wink > 0.6)
                p.right.style = EyeStyle::Closed;
            else
                p.right.open = 1 - wink;
            p.brows = true;
            p.browAngle = 0;
            p.browRaise = 3 * wink;
            p.curve = Mix(0.5, 0.85, wink);
            p.open = 0.3 * wink;
            p.width = Mix(1, 1.1, wink);
            p.turn = 8 * wink;
            p.dy = -4 * Bump(f, 3, 9);
            // Three factors in turn: growth to 1.15 at drawing 10, settling to 1 at 14, then
            // fading to 0.65 at 30.
            p.sparkle = Ramp(f, 5, 10) * (1.15 - 0.15 * Ramp(f, 10, 14)) * (1 - 0.35 * Ramp(f, 22, 30));
            p.sparkleTurn = 90 * Ramp(f, 5, 30);
            p.blush = wink;
            break;
        }
        default:
            break;
    }
    return p;
}

}  // namespace emote_frames
