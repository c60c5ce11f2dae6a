#pragma once
// The emotes' face: the pose that an emote's timeline gives at one drawing, and the face drawn in that pose.

#include <algorithm>
#include <cmath>
#include <string>

namespace emote_frames {

inline constexpr double PI = 3.14159265358979323846;
inline constexpr int SIZE = 128;  // drawing units
// The pixels of a drawing in the atlas: the cartoon shows at about 75 pixels on the default window, and the
// smaller frames keep the emote atlases at a third of the game's texture memory they took at one pixel a unit.
inline constexpr int PIXELS = 96;

// The look of the game.
inline constexpr const char* INK = "#1F2447";
inline constexpr const char* RIM = "#C7860A";

inline double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
// 0 before `a`, 1 after `b`, eased between.
inline double Ramp(double f, double a, double b) {
    const double t = Clamp01((f - a) / (b - a));
    return t * t * (3 - 2 * t);
}
// 0 outside [a, b], 1 at the middle.
inline double Bump(double f, double a, double b) { return std::sin(PI * Clamp01((f - a) / (b - a))); }
inline double Mix(double a, double b, double t) { return a + (b - a) * t; }

enum class EyeStyle { Open, Happy, Squeeze, Closed };
enum class MouthStyle { Smile, Round, Wavy, Teeth, Zip };

struct Eye {
    EyeStyle style = EyeStyle::Open;
    double open = 1;              // lid: 1 wide open, 0 shut
    double size = 1;              // the eye's scale
    double lookX = 0, lookY = 0;  // pupil offset, units
    double lid = 0;               // a flat upper lid lowered this far (0..1), grumpy
};

struct Pose {
    double dx = 0, dy = 0, turn = 0, sx = 1, sy = 1;  // the head
    double green = 0, red = 0;                        // colour rising from the chin, 0..1
    Eye left, right;
    double browRaise = 0, browAngle = 0;  // angle > 0: inner ends down (cross)
    bool brows = false;
    MouthStyle mouth = MouthStyle::Smile;
    double curve = 0.6;  // smile's bend: + up, - frown
    double open = 0;     // 0 closed line, 1 wide open
    double width = 1;
    double tongue = 0, tongueSwing = 0;  // tongue length 0..1, swing degrees
    double zip = 0;                      // zipper drawn across this much
    double blush = 0;
    double tears = 0, tearPhase = 0;  // streams running down, and drops falling
    double joyTears = 0;              // drops flying from the eyes' outer corners
    double steam = 0, steamPhase = 0;
    double vein = 0;
    double shades = -1;  // sunglasses: -1 none, 0 high above ... 1 on the eyes
    double glint = -1;   // 0..1 across the lenses
    double question = 0, questionTurn = 0;
    double sparkle = 0, sparkleTurn = 0;
    double shock = 0;
    double sweat = 0;
    double cloud = 0, cloudX = 0;
};

// A number as the drawings write it, with two decimals.
std::string Num(double v);

// The face in `pose`, as one SVG drawing of PIXELS square.
std::string DrawFace(const Pose& pose);

// Emote `emote` at drawing `f` (1 is the pose it appears in).
Pose PoseOf(int emote, double f);

// The worker in profile, running right: `phase` 0..1 over one stride.
std::string DrawRunner(double phase);

}  // namespace emote_frames
