/*
 * Turns a share of time into a share of the way along one of several curves. Only the ease-in
 * curve of each family is written out; the call operator mirrors it to get the other two forms. It
 * finds family and form by dividing the position in Ease, so Family and Form must keep the order
 * of that enum.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Zeb::Engine {
namespace {

using std::numbers::pi;

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum Form { IN, OUT, IN_OUT, FORM_COUNT };

double Exponential(double time) {
    constexpr double DOUBLINGS = 10;
    return std::exp2(DOUBLINGS * (time - 1));
}

double Elastic(double time, const Easing& easing) {
    // The arcsine below needs at least 1 here; its phase brings the curve to 1 at the end.
    const double amplitude = std::max(easing.amplitude, 1.0F);
    const double period = easing.period > 0 ? easing.period : Easing().period;
    return amplitude * Exponential(time) * std::sin((1 - time) * 2 * pi / period + std::asin(1 / amplitude));
}

/// A dropped ball, each hop half as long as the one before, played backwards.
double Bounce(double time) {
    constexpr double FALLS_IN_ALL = 2.75;
    double sinceApex = (1 - time) * FALLS_IN_ALL;
    // At time 0.5, 1.375 is past the first half hop of 1, so 1.5 comes off and 0.25 - 0.015625 is
    // returned.
    double halfHop = 1;
    while (sinceApex > halfHop) {
        sinceApex -= halfHop + halfHop / 2;
        halfHop /= 2;
    }
    return halfHop * halfHop - sinceApex * sinceApex;
}

double EaseIn(Family family, double time, const Easing& easing) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(time * pi / 2);
        case Family::Quad: return time * time;
        case Family::Cubic: return std::pow(time, 3);
        case Family::Quart: return std::pow(time, 4);
        case Family::Quint: return std::pow(time, 5);
        case Family::Expo: return Exponential(time);
        case Family::Circ: return 1 - std::sqrt(1 - time * time);
        case Family::Elastic: return Elastic(time, easing);
        case Family::Back: return time * time * ((easing.amplitude + 1) * time - easing.amplitude);
        case Family::Bounce: return Bounce(time);
    }
    return time;
}

}  // namespace

double Easing::operator()(double time) const {
    // The ends bypass the curves, as Exponential(0) is 2^-10 and not 0.
    if (ease == Ease::Linear || time <= 0 || time >= 1) {
        return std::clamp(time, 0.0, 1.0);
    }
    // OutCubic is 7 places after InSine: 7 / 3 picks Cubic and 7 % 3 picks OUT.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = [&](double share) { return EaseIn(static_cast<Family>(index / FORM_COUNT), share, *this); };
    switch (index % FORM_COUNT) {
        case IN: return in(time);
        case OUT: return 1 - in(1 - time);
        default: return time < 0.5 ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

}  // namespace Zeb::Engine
