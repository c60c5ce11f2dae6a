// The running figure: the game's worker in profile, with its briefcase, one drawing per step of its stride.
#include <cmath>
#include <sstream>
#include <string>

#include "emotes/face.h"

namespace emote_frames {

// SVG paints later shapes over earlier ones, so the order of output is the depth: far leg,
// briefcase arm, body and head, near leg, near arm. Phases 0 and 1 give the same figure, so a
// cycle should stop one step short of 1.
std::string DrawRunner(double phase) {
    const double a = phase * 2 * PI;
    // The body rises twice a stride, by 4 units at phases 0.25 and 0.75, where the legs are spread
    // by 34 degrees each way; it is lowest as they pass each other.
    const double bob = -4 * std::abs(std::sin(a));
    const double legA = 34 * std::sin(a), legB = -legA;
    const double arm = -30 * std::sin(a);
    std::ostringstream o;
    o << "<svg xmlns='http://www.w3.org/2000/svg' width='" << PIXELS << "' height='" << PIXELS << "' viewBox='0 0 "
      << SIZE << ' ' << SIZE << "'><defs><linearGradient id='body' x1='0' y1='0' x2='1' y2='0'>"
      << "<stop offset='0' stop-color='#FFD65C'/><stop offset='1' stop-color='#F0B01E'/></linearGradient></defs>";
    // The shadow stays on the ground and shrinks as the body rises, from a radius of 26 to 22.
    o << "<ellipse cx='64' cy='118' rx='" << Num(26 + bob) << "' ry='5' fill='" << INK << "' fill-opacity='0.18'/>";
    // Moving before turning makes the leg swing about the hip, with the shoe following.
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
    // This group carries the bob for the torso and head, so their coordinates are those of the
    // resting figure. The limbs lie outside it and add `bob` themselves.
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

}  // namespace emote_frames
