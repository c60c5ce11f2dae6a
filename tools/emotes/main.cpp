// ludo-emote-frames: draws every drawing the emotes' key frames name, and the running figure's cycle, as SVG.
//
//   ludo-emote-frames --emotes DIR --running DIR
//
// Every emote is the same face, posed: one drawing whose eyes, brows, mouth, colour, squash and props take
// their values from the emote's own little timeline at the drawing's number. The running figure is the
// game's worker in profile, one drawing per twentieth of its stride.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "ui/emotes/emote_steps.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int SIZE = 128;  // drawing units
// The pixels of a drawing in the atlas: the cartoon shows at about 75 pixels on the default window, and the
// smaller frames keep the emote atlases at a third of the game's texture memory they took at one pixel a unit.
constexpr int PIXELS = 96;

// The look of the game.
constexpr const char* INK = "#1F2447";
constexpr const char* RIM = "#C7860A";

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
// 0 before `a`, 1 after `b`, eased between.
double Ramp(double f, double a, double b) {
    const double t = Clamp01((f - a) / (b - a));
    return t * t * (3 - 2 * t);
}
// 0 outside [a, b], 1 at the middle.
double Bump(double f, double a, double b) { return std::sin(PI * Clamp01((f - a) / (b - a))); }
double Mix(double a, double b, double t) { return a + (b - a) * t; }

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

class Svg {
public:
    std::ostringstream out;
    Svg() {
        out.setf(std::ios::fixed);
        out.precision(2);
    }
};

std::string Num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

void DrawEye(std::ostream& o, const Eye& eye, double x, double y, bool mirror, int id) {
    const double s = eye.size;
    const double side = mirror ? -1 : 1;
    switch (eye.style) {
        case EyeStyle::Happy:
            o << "<path d='M" << Num(x - 8 * s) << ' ' << Num(y + 3) << " Q" << Num(x) << ' ' << Num(y - 9 * s) << ' '
              << Num(x + 8 * s) << ' ' << Num(y + 3) << "' fill='none' stroke='" << INK
              << "' stroke-width='4.5' stroke-linecap='round'/>";
            return;
        case EyeStyle::Squeeze:
            o << "<path d='M" << Num(x - 7 * side) << ' ' << Num(y - 7) << " L" << Num(x + 6 * side) << ' ' << Num(y)
              << " L" << Num(x - 7 * side) << ' ' << Num(y + 7) << "' fill='none' stroke='" << INK
              << "' stroke-width='4.5' stroke-linecap='round' stroke-linejoin='round'/>";
            return;
        case EyeStyle::Closed:
            o << "<path d='M" << Num(x - 8) << ' ' << Num(y) << " Q" << Num(x) << ' ' << Num(y + 6) << ' ' << Num(x + 8)
              << ' ' << Num(y) << "' fill='none' stroke='" << INK << "' stroke-width='4.5' stroke-linecap='round'/>";
            return;
        case EyeStyle::Open:
            break;
    }
    const double rx = 8.5 * s, ry = 10.5 * s * std::max(eye.open, 0.0);
    if (eye.open < 0.18) {  // a blink: the lid's line
        o << "<path d='M" << Num(x - rx) << ' ' << Num(y + 1) << " Q" << Num(x) << ' ' << Num(y + 5) << ' '
          << Num(x + rx) << ' ' << Num(y + 1) << "' fill='none' stroke='" << INK
          << "' stroke-width='4' stroke-linecap='round'/>";
        return;
    }
    o << "<clipPath id='eye" << id << "'><ellipse cx='" << Num(x) << "' cy='" << Num(y) << "' rx='" << Num(rx)
      << "' ry='" << Num(ry) << "'/></clipPath>";
    o << "<ellipse cx='" << Num(x) << "' cy='" << Num(y) << "' rx='" << Num(rx) << "' ry='" << Num(ry)
      << "' fill='#FFFFFF'/>";
    o << "<g clip-path='url(#eye" << id << ")'>";
    const double pupil = 5.2 * std::min(1.0, s) + (s > 1 ? -1.2 * (s - 1) : 0);
    o << "<circle cx='" << Num(x + eye.lookX) << "' cy='" << Num(y + eye.lookY + 1) << "' r='" << Num(pupil)
      << "' fill='" << INK << "'/>";
    o << "<circle cx='" << Num(x + eye.lookX + 1.8) << "' cy='" << Num(y + eye.lookY - 1.2)
      << "' r='1.7' fill='#FFFFFF'/>";
    if (eye.lid > 0) {
        const double lidY = y - ry + 2 * ry * eye.lid;
        o << "<rect x='" << Num(x - rx - 2) << "' y='" << Num(y - ry - 2) << "' width='" << Num(2 * rx + 4)
          << "' height='" << Num(lidY - (y - ry) + 2) << "' fill='#F2B52A'/>";
        o << "<line x1='" << Num(x - rx) << "' y1='" << Num(lidY) << "' x2='" << Num(x + rx) << "' y2='" << Num(lidY)
          << "' stroke='" << INK << "' stroke-width='3'/>";
    }
    o << "</g><ellipse cx='" << Num(x) << "' cy='" << Num(y) << "' rx='" << Num(rx) << "' ry='" << Num(ry)
      << "' fill='none' stroke='" << INK << "' stroke-width='2.6'/>";
}

void DrawMouth(std::ostream& o, const Pose& p) {
    const double y = 17, w = 15 * p.width;
    const double bend = 9 * p.curve;
    switch (p.mouth) {
        case MouthStyle::Round: {
            const double r = 4 + 7 * p.open;
            o << "<ellipse cx='0' cy='" << Num(y + 2) << "' rx='" << Num(r * 0.8) << "' ry='" << Num(r)
              << "' fill='#7A1F35' stroke='" << INK << "' stroke-width='3'/>";
            return;
        }
        case MouthStyle::Wavy: {
            o << "<path d='M" << Num(-w) << ' ' << Num(y);
            for (int i = 1; i <= 4; ++i)
                o << " Q" << Num(-w + (i - 0.5) * w / 2) << ' ' << Num(y + ((i % 2) ? -4 : 4) - bend / 2) << ' '
                  << Num(-w + i * w / 2) << ' ' << Num(y - bend / 3 * (i == 2 ? 1 : 0));
            o << "' fill='none' stroke='" << INK << "' stroke-width='4' stroke-linecap='round'/>";
            return;
        }
        case MouthStyle::Teeth: {
            const double h = 6 + 6 * p.open;
            o << "<rect x='" << Num(-w) << "' y='" << Num(y - h / 2 + 2) << "' width='" << Num(2 * w) << "' height='"
              << Num(h) << "' rx='" << Num(h / 2) << "' fill='#FFFFFF' stroke='" << INK << "' stroke-width='3'/>";
            o << "<line x1='" << Num(-w + 2) << "' y1='" << Num(y + 2) << "' x2='" << Num(w - 2) << "' y2='"
              << Num(y + 2) << "' stroke='" << INK << "' stroke-width='2'/>";
            for (int i = -1; i <= 1; ++i)
                o << "<line x1='" << Num(i * w / 2) << "' y1='" << Num(y - h / 2 + 2) << "' x2='" << Num(i * w / 2)
                  << "' y2='" << Num(y + h / 2 + 2) << "' stroke='" << INK << "' stroke-width='2'/>";
            return;
        }
        case MouthStyle::Zip: {
            const double left = -w - 2, right = w + 2, at = Mix(left, right, p.zip);
            o << "<line x1='" << Num(left) << "' y1='" << Num(y) << "' x2='" << Num(right) << "' y2='" << Num(y)
              << "' stroke='" << INK << "' stroke-width='4' stroke-linecap='round'/>";
            for (double x = left + 3; x < at; x += 4.5)
                o << "<line x1='" << Num(x) << "' y1='" << Num(y - 4) << "' x2='" << Num(x) << "' y2='" << Num(y + 4)
                  << "' stroke='" << INK << "' stroke-width='2.2'/>";
            o << "<rect x='" << Num(at - 3) << "' y='" << Num(y - 5)
              << "' width='7' height='9' rx='2' fill='#B9C0D6' stroke='" << INK << "' stroke-width='2'/>";
            o << "<rect x='" << Num(at - 2) << "' y='" << Num(y + 3)
              << "' width='5' height='10' rx='2.5' fill='#B9C0D6' stroke='" << INK << "' stroke-width='2'/>";
            return;
        }
        case MouthStyle::Smile:
            break;
    }
    if (p.open < 0.05) {
        o << "<path d='M" << Num(-w) << ' ' << Num(y - bend / 2) << " Q0 " << Num(y + bend) << ' ' << Num(w) << ' '
          << Num(y - bend / 2) << "' fill='none' stroke='" << INK << "' stroke-width='4.2' stroke-linecap='round'/>";
    } else {
        const double depth = bend + 22 * p.open;
        o << "<clipPath id='mouth'><path d='M" << Num(-w) << ' ' << Num(y - bend / 2) << " Q0 " << Num(y + bend) << ' '
          << Num(w) << ' ' << Num(y - bend / 2) << " Q0 " << Num(y + depth) << ' ' << Num(-w) << ' '
          << Num(y - bend / 2) << "Z'/></clipPath>";
        o << "<path d='M" << Num(-w) << ' ' << Num(y - bend / 2) << " Q0 " << Num(y + bend) << ' ' << Num(w) << ' '
          << Num(y - bend / 2) << " Q0 " << Num(y + depth) << ' ' << Num(-w) << ' ' << Num(y - bend / 2)
          << "Z' fill='#7A1F35'/>";
        o << "<g clip-path='url(#mouth)'><ellipse cx='0' cy='" << Num(y + depth * 0.55 + 6) << "' rx='" << Num(w * 0.6)
          << "' ry='" << Num(6 + 4 * p.open) << "' fill='#F2748A'/>";
        o << "<rect x='" << Num(-w) << "' y='" << Num(y - bend / 2 - 4) << "' width='" << Num(2 * w) << "' height='"
          << Num(std::max(0.0, bend * 0.55 + 4)) << "' fill='#FFFFFF'/></g>";
        o << "<path d='M" << Num(-w) << ' ' << Num(y - bend / 2) << " Q0 " << Num(y + bend) << ' ' << Num(w) << ' '
          << Num(y - bend / 2) << " Q0 " << Num(y + depth) << ' ' << Num(-w) << ' ' << Num(y - bend / 2)
          << "Z' fill='none' stroke='" << INK << "' stroke-width='3.2' stroke-linejoin='round'/>";
    }
    if (p.tongue > 0) {
        const double len = 6 + 16 * p.tongue;
        o << "<g transform='translate(3 " << Num(y + bend * 0.4) << ") rotate(" << Num(p.tongueSwing) << ")'>";
        o << "<path d='M-8 0 L-8 " << Num(len - 7) << " A8 8 0 0 0 8 " << Num(len - 7)
          << " L8 0 Z' fill='#F2748A' stroke='" << INK << "' stroke-width='3' stroke-linejoin='round'/>";
        o << "<line x1='0' y1='2' x2='0' y2='" << Num(len - 6)
          << "' stroke='#C94763' stroke-width='2' stroke-linecap='round'/></g>";
    }
}

void Drop(std::ostream& o, double x, double y, double size, double opacity) {
    o << "<path transform='translate(" << Num(x) << ' ' << Num(y) << ") scale(" << Num(size)
      << ")' d='M0 -7 C3 -2 5 1 5 3.5 A5 5 0 0 1 -5 3.5 C-5 1 -3 -2 0 -7Z' fill='#5BC2F5' fill-opacity='"
      << Num(opacity) << "' stroke='#2E86C9' stroke-width='1.2'/>";
}

std::string DrawFace(const Pose& p) {
    std::ostringstream o;
    o << "<svg xmlns='http://www.w3.org/2000/svg' width='" << PIXELS << "' height='" << PIXELS << "' viewBox='0 0 "
      << SIZE << ' ' << SIZE << "'>";
    o << "<defs><radialGradient id='skin' cx='0.38' cy='0.3' r='0.8'><stop offset='0' stop-color='#FFE89A'/>"
         "<stop offset='0.55' stop-color='#FFC531'/><stop offset='1' stop-color='#F09A1A'/></radialGradient>"
         "<linearGradient id='green' x1='0' y1='1' x2='0' y2='0'><stop offset='0' stop-color='#4FAE3A'/>"
         "<stop offset='1' stop-color='#9BD85A'/></linearGradient>"
         "<linearGradient id='red' x1='0' y1='1' x2='0' y2='0'><stop offset='0' stop-color='#D8322E'/>"
         "<stop offset='1' stop-color='#F46A4A'/></linearGradient>"
         "<clipPath id='head'><circle cx='0' cy='0' r='44'/></clipPath></defs>";
    // The shadow stays on the ground while the head jumps.
    o << "<ellipse cx='64' cy='119' rx='" << Num(30 - std::min(12.0, -p.dy * 0.8)) << "' ry='5' fill='" << INK
      << "' fill-opacity='0.18'/>";
    if (p.cloud > 0) {
        o << "<g transform='translate(" << Num(64 + p.cloudX) << " 22) scale(" << Num(0.85 * p.cloud) << ")' opacity='"
          << Num(Clamp01(p.cloud * 1.5)) << "'>";
        o << "<path d='M-20 6 A9 9 0 0 1 -12 -6 A12 12 0 0 1 10 -8 A9 9 0 0 1 21 6 Z' fill='#5A6180' stroke='" << INK
          << "' stroke-width='2.5'/>";
        for (int i = -1; i <= 1; ++i)
            o << "<line x1='" << i * 9 << "' y1='10' x2='" << i * 9 - 3
              << "' y2='17' stroke='#5BC2F5' stroke-width='3' stroke-linecap='round'/>";
        o << "</g>";
    }
    o << "<g transform='translate(" << Num(64 + p.dx) << ' ' << Num(68 + p.dy) << ") rotate(" << Num(p.turn)
      << ") scale(" << Num(p.sx) << ' ' << Num(p.sy) << ")'>";
    if (p.shock > 0)
        for (int i = 0; i < 6; ++i) {
            const double a = (-150 + i * 24 + (i >= 3 ? 48 : 0)) * PI / 180;
            const double r0 = 50, r1 = 50 + 12 * p.shock;
            o << "<line x1='" << Num(r0 * std::cos(a)) << "' y1='" << Num(r0 * std::sin(a)) << "' x2='"
              << Num(r1 * std::cos(a)) << "' y2='" << Num(r1 * std::sin(a)) << "' stroke='" << INK
              << "' stroke-width='3.5' stroke-linecap='round'/>";
        }
    // The head: a gloss on the upper left and a rim of the same hue, like the game's other toys.
    o << "<circle cx='0' cy='0' r='44' fill='url(#skin)'/>";
    o << "<g clip-path='url(#head)'>";
    if (p.green > 0)
        o << "<rect x='-46' y='" << Num(46 - 92 * p.green)
          << "' width='92' height='92' fill='url(#green)' opacity='0.92'/>";
    if (p.red > 0)
        o << "<rect x='-46' y='" << Num(46 - 92 * p.red)
          << "' width='92' height='92' fill='url(#red)' opacity='0.85'/>";
    o << "</g>";
    o << "<circle cx='0' cy='0' r='44' fill='none' stroke='" << RIM << "' stroke-width='3.5'/>";
    o << "<ellipse cx='-15' cy='-27' rx='14' ry='7' transform='rotate(-25 -15 -27)' fill='#FFFFFF' "
         "fill-opacity='0.55'/>";
    if (p.blush > 0)
        for (int s : {-1, 1})
            o << "<ellipse cx='" << s * 27 << "' cy='10' rx='8' ry='5' fill='#FF6F8E' fill-opacity='"
              << Num(0.55 * p.blush) << "'/>";
    if (p.vein > 0)
        o << "<g transform='translate(24 -26) scale(" << Num(p.vein)
          << ")' stroke='#C21F33' stroke-width='3.2' "
             "stroke-linecap='round' fill='none'><path d='M-7 -2 Q-2 -2 -2 -7 M2 -7 Q2 -2 7 -2 M7 2 Q2 2 2 7 M-2 7 Q-2 "
             "2 -7 2'/></g>";
    // Brows, eyes, mouth.
    if (p.brows)
        for (int s : {-1, 1}) {
            const double angle = s * p.browAngle;
            o << "<line x1='" << Num(s * 9) << "' y1='" << Num(-24 - p.browRaise) << "' x2='" << Num(s * 23) << "' y2='"
              << Num(-24 - p.browRaise) << "' transform='rotate(" << Num(-angle) << ' ' << s * 16 << ' '
              << Num(-24 - p.browRaise) << ")' stroke='" << INK << "' stroke-width='4.5' stroke-linecap='round'/>";
        }
    DrawEye(o, p.left, -16, -7, false, 0);
    DrawEye(o, p.right, 16, -7, true, 1);
    if (p.shades >= 0) {
        const double y = Mix(-80, -8, p.shades);
        o << "<g transform='translate(0 " << Num(y) << ")'>";
        o << "<path d='M-34 -7 L-3 -7 L-5 4 Q-7 11 -17 11 Q-29 11 -32 2 Z M34 -7 L3 -7 L5 4 Q7 11 17 11 Q29 11 32 2 Z' "
             "fill='#1F2447' stroke='#0E1130' stroke-width='2'/>";
        o << "<path d='M-38 -7 L38 -7' stroke='#0E1130' stroke-width='3.5' stroke-linecap='round'/>";
        if (p.glint >= 0) {
            const double gx = Mix(-36, 36, p.glint);
            o << "<clipPath id='lens'><path d='M-34 -7 L-3 -7 L-5 4 Q-7 11 -17 11 Q-29 11 -32 2 Z M34 -7 L3 -7 L5 4 Q7 "
                 "11 17 11 Q29 11 32 2 Z'/></clipPath>";
            o << "<g clip-path='url(#lens)'><path d='M" << Num(gx - 4) << " 14 L" << Num(gx + 6) << " -10 L"
              << Num(gx + 11) << " -10 L" << Num(gx + 1) << " 14 Z' fill='#FFFFFF' fill-opacity='0.8'/></g>";
        } else {
            o << "<path d='M-28 -4 L-22 -4 L-27 5 Z M8 -4 L14 -4 L9 5 Z' fill='#FFFFFF' fill-opacity='0.35'/>";
        }
        o << "</g>";
    }
    DrawMouth(o, p);
    if (p.tears > 0)
        for (int s : {-1, 1}) {
            const double len = 34 * p.tears;
            o << "<path d='M" << s * 16 - 4 << " 2 L" << s * 16 - 5 << ' ' << Num(2 + len) << " L" << s * 16 + 5 << ' '
              << Num(2 + len) << " L" << s * 16 + 4 << " 2 Z' fill='#5BC2F5' fill-opacity='0.85'/>";
            for (int k = 0; k < 2; ++k) {
                const double fall = std::fmod(p.tearPhase + k * 0.5, 1.0);
                Drop(o, s * (16 + 12 * fall), 8 + 34 * fall, 0.9, 1 - fall * 0.6);
            }
        }
    if (p.joyTears > 0)
        for (int s : {-1, 1}) {
            const double fly = std::fmod(p.tearPhase, 1.0);
            Drop(o, s * (28 + 18 * fly), -10 - 6 * std::sin(PI * fly) + 10 * fly, 0.9 * p.joyTears, 1 - 0.5 * fly);
        }
    if (p.sweat > 0) Drop(o, 34, -26 + 10 * p.sweat, 1.2 * std::min(1.0, p.sweat * 2), 0.95);
    o << "</g>";
    if (p.steam > 0)
        for (int s : {-1, 1})
            for (int k = 0; k < 2; ++k) {
                const double rise = std::fmod(p.steamPhase + k * 0.5, 1.0);
                const double r = (4 + 7 * rise) * p.steam;
                o << "<circle cx='" << Num(64 + s * (30 + 10 * rise)) << "' cy='" << Num(30 - 26 * rise) << "' r='"
                  << Num(r) << "' fill='#FFFFFF' fill-opacity='" << Num(0.9 * (1 - rise))
                  << "' stroke='#B9C0D6' stroke-width='1.5'/>";
            }
    if (p.question > 0)
        o << "<g transform='translate(108 26) rotate(" << Num(p.questionTurn) << ") scale(" << Num(p.question)
          << ")'><text x='0' y='12' text-anchor='middle' font-family='Quicksand, sans-serif' font-weight='bold' "
             "font-size='38' fill='#5B67D8' stroke='#FFFFFF' stroke-width='2.5' paint-order='stroke'>?</text></g>";
    if (p.sparkle > 0)
        o << "<g transform='translate(104 30) rotate(" << Num(p.sparkleTurn) << ") scale(" << Num(p.sparkle)
          << ")'><path d='M0 -14 Q2 -2 14 0 Q2 2 0 14 Q-2 2 -14 0 Q-2 -2 0 -14Z' fill='#FFFFFF' stroke='#FFC531' "
             "stroke-width='2.5' stroke-linejoin='round'/></g>";
    o << "</svg>\n";
    return o.str();
}

Pose Neutral() {
    Pose p;
    p.curve = 0.5;
    return p;
}

void Blink(Pose& p, double f, double at) {
    const double lid = 1 - Bump(f, at - 2, at + 2);
    p.left.open = std::min(p.left.open, lid);
    p.right.open = std::min(p.right.open, lid);
}

void Look(Pose& p, double x, double y) {
    p.left.lookX = p.right.lookX = x;
    p.left.lookY = p.right.lookY = y;
}

// Emote `emote` at drawing `f` (1 is the pose it appears in).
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
            if (f >= 13) p.left.style = p.right.style = EyeStyle::Happy;
            p.dy = -7 * std::abs(std::sin((f - 10) * PI / 8)) * grin;
            p.sy = 1 + 0.04 * std::sin((f - 10) * PI / 4) * grin;
            p.turn = 6 * std::sin((f - 20) * PI / 10) * Ramp(f, 20, 24);
            break;
        }
        case 2: {  // turning green, cheeks puffing
            p.green = Ramp(f, 2, 10);
            p.curve = Mix(0.3, -0.2, Ramp(f, 2, 8));
            p.mouth = f >= 5 ? MouthStyle::Wavy : MouthStyle::Smile;
            p.left.open = p.right.open = Mix(1, 0.55, Ramp(f, 3, 9));
            Look(p, 0, 2);
            p.brows = true;
            p.browAngle = -12 * Ramp(f, 3, 9);
            p.sweat = Ramp(f, 6, 12);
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
            p.sy = 1 + 0.08 * Bump(f, 2, 7) - 0.08 * Bump(f, 9, 12);
            p.sx = 1 - 0.05 * Bump(f, 2, 7) + 0.08 * Bump(f, 9, 12);
            p.shock = Ramp(f, 5, 8);
            break;
        }
        case 4: {  // laughing out loud, with tears of joy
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
            p.shades = std::min(1.0, drop + 0.12 * Bump(f, 12, 17));
            p.curve = Mix(0.5, 0.35, drop);
            p.width = Mix(1, 0.75, drop);
            p.dx = 3 * drop;
            p.turn = -5 * Bump(f, 13, 20);
            p.dy = 3 * Bump(f, 13, 18);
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
            p.mouth = f >= 20 ? MouthStyle::Teeth : MouthStyle::Smile;
            p.curve = -0.5;
            p.open = Ramp(f, 20, 60);
            p.width = 0.9;
            Look(p, 0, 1);
            const double shake = Ramp(f, 30, 50);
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
            Look(p, f < 24 ? 0 : 4 * std::sin((f - 24) * PI / 8), 0);
            p.sweat = Ramp(f, 26, 34);
            if (f >= 39) p.left.style = p.right.style = EyeStyle::Happy;
            p.dy = -3 * Bump(f, 37, 41);
            break;
        }
        case 12: {  // a wink and a sparkle
            const double wink = Ramp(f, 1.5, 6);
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

// The worker in profile, running right: `phase` 0..1 over one stride.
std::string DrawRunner(double phase) {
    const double a = phase * 2 * PI;
    const double bob = -4 * std::abs(std::sin(a));
    const double legA = 34 * std::sin(a), legB = -legA;
    const double arm = -30 * std::sin(a);
    std::ostringstream o;
    o << "<svg xmlns='http://www.w3.org/2000/svg' width='" << PIXELS << "' height='" << PIXELS << "' viewBox='0 0 "
      << SIZE << ' ' << SIZE << "'><defs><linearGradient id='body' x1='0' y1='0' x2='1' y2='0'>"
      << "<stop offset='0' stop-color='#FFD65C'/><stop offset='1' stop-color='#F0B01E'/></linearGradient></defs>";
    o << "<ellipse cx='64' cy='118' rx='" << Num(26 + bob) << "' ry='5' fill='" << INK << "' fill-opacity='0.18'/>";
    auto leg = [&](double angle, const char* shade) {
        o << "<g transform='translate(60 " << Num(90 + bob) << ") rotate(" << Num(angle) << ")'>"
          << "<rect x='-5' y='0' width='10' height='22' rx='5' fill='" << shade << "'/>"
          << "<ellipse cx='5' cy='23' rx='9' ry='5' fill='" << INK << "'/></g>";
    };
    leg(legB, "#2F3574");
    // The briefcase swings on the far arm, behind the body.
    o << "<g transform='translate(58 " << Num(70 + bob) << ") rotate(" << Num(arm) << ")'>"
      << "<line x1='0' y1='0' x2='0' y2='20' stroke='#D18F0C' stroke-width='7' stroke-linecap='round'/>"
      << "<rect x='-12' y='19' width='24' height='17' rx='3' fill='#8A5A2B' stroke='#5E3B1A' stroke-width='2'/>"
      << "<path d='M-5 19 L-5 15 L5 15 L5 19' fill='none' stroke='#5E3B1A' stroke-width='2.5'/></g>";
    o << "<g transform='translate(0 " << Num(bob) << ")'>";
    o << "<path d='M42 96 C42 74 50 62 62 62 C76 62 84 76 82 96 Z' fill='url(#body)' stroke='#D18F0C' "
         "stroke-width='3'/>";
    o << "<path d='M70 64 L79 72 L73 80 Z' fill='#FFFFFF' fill-opacity='0.9'/>";
    o << "<path d='M76 70 L80 82 L76 88 L73 80 Z' fill='" << INK << "'/>";
    o << "<circle cx='66' cy='46' r='17' fill='url(#body)' stroke='#D18F0C' stroke-width='3'/>";
    o << "<circle cx='75' cy='46' r='2.6' fill='" << INK << "'/>";
    o << "<path d='M72 54 Q77 56 81 52' fill='none' stroke='" << INK << "' stroke-width='2' stroke-linecap='round'/>";
    o << "<path d='M50 33 C50 12 80 12 80 33 Z' fill='" << INK << "'/>";
    o << "<rect x='50.5' y='26' width='29' height='5' fill='#2F3574'/>";
    o << "<rect x='44' y='31' width='42' height='6' rx='3' fill='" << INK << "'/></g>";
    leg(legA, INK);
    // The near arm swings opposite.
    o << "<g transform='translate(64 " << Num(70 + bob) << ") rotate(" << Num(-arm) << ")'>"
      << "<line x1='0' y1='0' x2='0' y2='18' stroke='#E5A516' stroke-width='8' stroke-linecap='round'/></g>";
    o << "</svg>\n";
    return o.str();
}

bool Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path emotesDir, runningDir;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--emotes")
            emotesDir = argv[i + 1];
        else if (arg == "--running")
            runningDir = argv[i + 1];
    }
    if (emotesDir.empty() || runningDir.empty()) {
        std::fputs("usage: ludo-emote-frames --emotes DIR --running DIR\n", stderr);
        return 2;
    }
    std::filesystem::create_directories(emotesDir);
    std::filesystem::create_directories(runningDir);
    int written = 0;
    for (int emote = 1; emote <= ui::emotes::EMOTE_COUNT; ++emote) {
        std::set<int> frames;
        for (const auto& key : ui::emotes::EMOTES[static_cast<std::size_t>(emote) - 1]) frames.insert(key.frame);
        for (int frame : frames) {
            char name[32];
            std::snprintf(name, sizeof name, "%02d_%04d.svg", emote, frame);
            if (!Write(emotesDir / name, DrawFace(PoseOf(emote, frame)))) {
                std::fprintf(stderr, "cannot write %s\n", (emotesDir / name).c_str());
                return 1;
            }
            ++written;
        }
    }
    for (int k = 0; k < ui::emotes::RUNNING_FRAMES; ++k) {
        char name[40];
        std::snprintf(name, sizeof name, "KavrexRunSIDE_%04d.svg", k + 1);
        if (!Write(runningDir / name, DrawRunner(static_cast<double>(k) / ui::emotes::RUNNING_FRAMES))) return 1;
        ++written;
    }
    std::printf("%d drawings\n", written);
    return 0;
}
