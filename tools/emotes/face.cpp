// The face drawn in a pose: eyes, brows, mouth, colour and props, in the game's ink and rim colours.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "emotes/face.h"

namespace emote_frames {
namespace {

// Draws one eye centred on (x, y) in the head's coordinates, where y grows downwards. Happy,
// Squeeze and Closed are one stroke each and return at once; only Open goes on to the layered
// eyeball. `id` names the clip path, so two eyes in one drawing need different ids or they would
// share a clip.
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
            // The tip points towards the nose on both sides: the eye at x = -16 has it at -10, the
            // mirrored one at 16 has it at 10.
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
    // Openness changes the height only, so a blink keeps the eye's width. A negative value counts
    // as 0, since an SVG radius may not be negative.
    const double rx = 8.5 * s, ry = 10.5 * s * std::max(eye.open, 0.0);
    if (eye.open < 0.18) {  // a blink: the lid's line
        o << "<path d='M" << Num(x - rx) << ' ' << Num(y + 1) << " Q" << Num(x) << ' ' << Num(y + 5) << ' '
          << Num(x + rx) << ' ' << Num(y + 1) << "' fill='none' stroke='" << INK
          << "' stroke-width='4' stroke-linecap='round'/>";
        return;
    }
    // The clip has the eyeball's exact shape, so a pupil looking far aside and the oversized lid
    // are cut at its edge.
    o << "<clipPath id='eye" << id << "'><ellipse cx='" << Num(x) << "' cy='" << Num(y) << "' rx='" << Num(rx)
      << "' ry='" << Num(ry) << "'/></clipPath>";
    o << "<ellipse cx='" << Num(x) << "' cy='" << Num(y) << "' rx='" << Num(rx) << "' ry='" << Num(ry)
      << "' fill='#FFFFFF'/>";
    o << "<g clip-path='url(#eye" << id << ")'>";
    // The pupil grows with the eye up to size 1 and shrinks beyond it, so a widened eye shows more
    // white: 4.16 at size 0.8, 5.2 at 1, 4.6 at 1.5.
    const double pupil = 5.2 * std::min(1.0, s) + (s > 1 ? -1.2 * (s - 1) : 0);
    o << "<circle cx='" << Num(x + eye.lookX) << "' cy='" << Num(y + eye.lookY + 1) << "' r='" << Num(pupil)
      << "' fill='" << INK << "'/>";
    o << "<circle cx='" << Num(x + eye.lookX + 1.8) << "' cy='" << Num(y + eye.lookY - 1.2)
      << "' r='1.7' fill='#FFFFFF'/>";
    if (eye.lid > 0) {
        // The lid's edge runs from the top of the eyeball at 0, through its centre at 0.5, to the
        // bottom at 1. The rectangle starts 2 units outside the ellipse so that no white shows
        // along the rim.
        const double lidY = y - ry + 2 * ry * eye.lid;
        o << "<rect x='" << Num(x - rx - 2) << "' y='" << Num(y - ry - 2) << "' width='" << Num(2 * rx + 4)
          << "' height='" << Num(lidY - (y - ry) + 2) << "' fill='#F2B52A'/>";
        o << "<line x1='" << Num(x - rx) << "' y1='" << Num(lidY) << "' x2='" << Num(x + rx) << "' y2='" << Num(lidY)
          << "' stroke='" << INK << "' stroke-width='3'/>";
    }
    // The outline comes after the clip group closes; inside it the outer half of the stroke would
    // be cut off.
    o << "</g><ellipse cx='" << Num(x) << "' cy='" << Num(y) << "' rx='" << Num(rx) << "' ry='" << Num(ry)
      << "' fill='none' stroke='" << INK << "' stroke-width='2.6'/>";
}

// Draws the mouth centred on x = 0, 17 units below the head's centre. In a Smile, a positive curve
// lowers the middle and lifts the corners, and a negative one does the opposite. The other styles
// return from their own case, so the tongue at the end appears with Smile alone.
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
            // Four joined curves, each w / 2 wide, whose control points alternate 4 above and 4
            // below the line before the bend shifts them.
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
            // Stitches are laid only up to the slider, so the mouth closes from left to right as
            // zip grows.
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
        // A quadratic curve gets halfway to its control point, so the lips part by 11 * open in
        // the middle: 5.5 units at open 0.5.
        const double depth = bend + 22 * p.open;
        o << "<clipPath id='mouth'><path d='M" << Num(-w) << ' ' << Num(y - bend / 2) << " Q0 " << Num(y + bend) << ' '
          << Num(w) << ' ' << Num(y - bend / 2) << " Q0 " << Num(y + depth) << ' ' << Num(-w) << ' '
          << Num(y - bend / 2) << "Z'/></clipPath>";
        o << "<path d='M" << Num(-w) << ' ' << Num(y - bend / 2) << " Q0 " << Num(y + bend) << ' ' << Num(w) << ' '
          << Num(y - bend / 2) << " Q0 " << Num(y + depth) << ' ' << Num(-w) << ' ' << Num(y - bend / 2)
          << "Z' fill='#7A1F35'/>";
        o << "<g clip-path='url(#mouth)'><ellipse cx='0' cy='" << Num(y + depth * 0.55 + 6) << "' rx='" << Num(w * 0.6)
          << "' ry='" << Num(6 + 4 * p.open) << "' fill='#F2748A'/>";
        // A strong frown would make this height negative: at curve -1 the bend is -9 and the sum
        // -0.95, which becomes 0.
        o << "<rect x='" << Num(-w) << "' y='" << Num(y - bend / 2 - 4) << "' width='" << Num(2 * w) << "' height='"
          << Num(std::max(0.0, bend * 0.55 + 4)) << "' fill='#FFFFFF'/></g>";
        o << "<path d='M" << Num(-w) << ' ' << Num(y - bend / 2) << " Q0 " << Num(y + bend) << ' ' << Num(w) << ' '
          << Num(y - bend / 2) << " Q0 " << Num(y + depth) << ' ' << Num(-w) << ' ' << Num(y - bend / 2)
          << "Z' fill='none' stroke='" << INK << "' stroke-width='3.2' stroke-linejoin='round'/>";
    }
    if (p.tongue > 0) {
        const double len = 6 + 16 * p.tongue;
        // The origin moves to the tongue's root first, so the swing turns it about the lip and not
        // about the head's centre.
        o << "<g transform='translate(3 " << Num(y + bend * 0.4) << ") rotate(" << Num(p.tongueSwing) << ")'>";
        o << "<path d='M-8 0 L-8 " << Num(len - 7) << " A8 8 0 0 0 8 " << Num(len - 7)
          << " L8 0 Z' fill='#F2748A' stroke='" << INK << "' stroke-width='3' stroke-linejoin='round'/>";
        o << "<line x1='0' y1='2' x2='0' y2='" << Num(len - 6)
          << "' stroke='#C94763' stroke-width='2' stroke-linecap='round'/></g>";
    }
}

// Draws a drop with its point up; at size 1 it spans from 7 units above y to 8.5 below.
void Drop(std::ostream& o, double x, double y, double size, double opacity) {
    o << "<path transform='translate(" << Num(x) << ' ' << Num(y) << ") scale(" << Num(size)
      << ")' d='M0 -7 C3 -2 5 1 5 3.5 A5 5 0 0 1 -5 3.5 C-5 1 -3 -2 0 -7Z' fill='#5BC2F5' fill-opacity='"
      << Num(opacity) << "' stroke='#2E86C9' stroke-width='1.2'/>";
}

}  // namespace

// Two decimals and no exponent: 2.0 / 3 gives "0.67". The decimal point relies on the C locale's
// numeric setting staying at its default.
std::string Num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

// Builds the whole drawing as one SVG text. SVG paints in document order, so the order of the
// blocks is the layering. Everything between the head's group and its closing tag moves, turns and
// squashes with the head; shadow, cloud, steam, question mark and sparkle lie outside it, in the
// picture's coordinates. Amounts such as tears or steam draw nothing at 0, while shades and glint
// are left out only below 0.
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
    // SVG applies the rightmost transform first, so the head is squashed along its own axes, then
    // turned, then moved from its resting centre (64, 68).
    o << "<g transform='translate(" << Num(64 + p.dx) << ' ' << Num(68 + p.dy) << ") rotate(" << Num(p.turn)
      << ") scale(" << Num(p.sx) << ' ' << Num(p.sy) << ")'>";
    if (p.shock > 0)
        for (int i = 0; i < 6; ++i) {
            const double a = (-150 + i * 24 + (i >= 3 ? 48 : 0)) * PI / 180;
            // The rays start 6 units outside the head's edge and grow outwards, reaching a length
            // of 12 at shock 1.
            const double r0 = 50, r1 = 50 + 12 * p.shock;
            o << "<line x1='" << Num(r0 * std::cos(a)) << "' y1='" << Num(r0 * std::sin(a)) << "' x2='"
              << Num(r1 * std::cos(a)) << "' y2='" << Num(r1 * std::sin(a)) << "' stroke='" << INK
              << "' stroke-width='3.5' stroke-linecap='round'/>";
        }
    // The head: a gloss on the upper left and a rim of the same hue, like the game's other toys.
    o << "<circle cx='0' cy='0' r='44' fill='url(#skin)'/>";
    // Each tint is a square that rises from below the head and is cut to the circle by the clip:
    // at green 0.5 its top edge is at y = 0 and the lower half is covered. Red lies over green
    // where both are set.
    o << "<g clip-path='url(#head)'>";
    if (p.green > 0)
        o << "<rect x='-46' y='" << Num(46 - 92 * p.green)
          << "' width='92' height='92' fill='url(#green)' opacity='0.92'/>";
    if (p.red > 0)
        o << "<rect x='-46' y='" << Num(46 - 92 * p.red)
          << "' width='92' height='92' fill='url(#red)' opacity='0.85'/>";
    o << "</g>";
    // The rim and the gloss come after the tints, so a coloured head keeps both.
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
            // The sign mirrors the turn about each brow's own middle, 16 units out. At browAngle
            // 20 the left brow turns by 20 and the right by -20, which lowers both inner ends into
            // a frown.
            const double angle = s * p.browAngle;
            o << "<line x1='" << Num(s * 9) << "' y1='" << Num(-24 - p.browRaise) << "' x2='" << Num(s * 23) << "' y2='"
              << Num(-24 - p.browRaise) << "' transform='rotate(" << Num(-angle) << ' ' << s * 16 << ' '
              << Num(-24 - p.browRaise) << ")' stroke='" << INK << "' stroke-width='4.5' stroke-linecap='round'/>";
        }
    DrawEye(o, p.left, -16, -7, false, 0);
    DrawEye(o, p.right, 16, -7, true, 1);
    // 0 already draws the shades, at the top of their slide down to the eyes. They come after the
    // eyes in order to cover them.
    if (p.shades >= 0) {
        const double y = Mix(-80, -8, p.shades);
        o << "<g transform='translate(0 " << Num(y) << ")'>";
        o << "<path d='M-34 -7 L-3 -7 L-5 4 Q-7 11 -17 11 Q-29 11 -32 2 Z M34 -7 L3 -7 L5 4 Q7 11 17 11 Q29 11 32 2 Z' "
             "fill='#1F2447' stroke='#0E1130' stroke-width='2'/>";
        o << "<path d='M-38 -7 L38 -7' stroke='#0E1130' stroke-width='3.5' stroke-linecap='round'/>";
        if (p.glint >= 0) {
            const double gx = Mix(-36, 36, p.glint);
            // This outline repeats the lenses drawn above and has to change with them, or the
            // glint would no longer fit the glass.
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
            // The two drops are half a cycle apart: at tearPhase 0.7 they have fallen 0.7 and 0.2
            // of the way. Each drifts outwards and fades towards 0.4 as it falls.
            for (int k = 0; k < 2; ++k) {
                const double fall = std::fmod(p.tearPhase + k * 0.5, 1.0);
                Drop(o, s * (16 + 12 * fall), 8 + 34 * fall, 0.9, 1 - fall * 0.6);
            }
        }
    if (p.joyTears > 0)
        for (int s : {-1, 1}) {
            const double fly = std::fmod(p.tearPhase, 1.0);
            // The sine lifts the tear into an arc on its way out: y goes from -10 through -11
            // halfway to 0 at the end.
            Drop(o, s * (28 + 18 * fly), -10 - 6 * std::sin(PI * fly) + 10 * fly, 0.9 * p.joyTears, 1 - 0.5 * fly);
        }
    // The drop reaches full size at sweat 0.5 and keeps sliding down after that.
    if (p.sweat > 0) Drop(o, 34, -26 + 10 * p.sweat, 1.2 * std::min(1.0, p.sweat * 2), 0.95);
    o << "</g>";
    if (p.steam > 0)
        for (int s : {-1, 1})
            for (int k = 0; k < 2; ++k) {
                // Each puff swells from radius 4 to 11, at steam 1, and drifts outwards while
                // rising from y = 30 to 4; its fill fades to nothing but its outline does not.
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

}  // namespace emote_frames
