/*
 * Reads, generates and reworks flat outlines, and fills them with triangles. Parsing yields points
 * in the order drawn. Inset and Triangulate both take the inside to be on the left of each edge
 * and expect no repeated last point, so a closed outline goes through Anticlockwise first. Faulty
 * paths and outlines that cannot be filled raise std::invalid_argument, which carries no file or
 * place.
 */
#include "packer/models/Outline.h"

#include <algorithm>
#include <numeric>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace Zeb::Packer {
namespace {

/// A sharp corner's inset point goes no further than this many times the inset distance.
constexpr float MITRE_LIMIT = 2.5f;
constexpr float TINY = 1e-7f;

// Positive when b points to the left of a, that is, for an anticlockwise turn.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Each pass blends neighbouring points and drops the last until one is left, so it serves three
// controls as well as four. (0,0), (1,2), (2,0) at 0.5 become (0.5,1), (1.5,1) and then (1,1).
Vec2 Bezier(Outline controls, float t) {
    for (; controls.size() > 1; controls.pop_back()) {
        for (size_t i = 0; i + 1 < controls.size(); ++i) {
            controls[i] = glm::mix(controls[i], controls[i + 1], t);
        }
    }
    return controls[0];
}

Vec2 ReadPoint(std::istream& input, char command) {
    Vec2 point;
    if (!(input >> point.x >> point.y)) {
        throw std::invalid_argument(fmt::format("path command '{}' lacks a coordinate", command));
    }
    return point;
}

// A corner can be cut off if it does not turn inwards and no other remaining point lies in its
// triangle or on its edge. Points at the same place as a corner are passed over, or the corner
// would block itself. Flat corners count, so points along a straight edge can go too.
bool IsEar(const Outline& outline, const std::vector<size_t>& remaining, const std::array<size_t, 3>& corner) {
    const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
    const auto isInside = [&](size_t index) {
        const Vec2 p = outline[index];
        return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
               Cross(a - c, p - c) >= 0;
    };
    return Cross(b - a, c - b) >= -TINY && std::ranges::none_of(remaining, isInside);
}

}  // namespace

Outline ParseOutline(std::string_view path, int steps) {
    std::string text(path);
    std::ranges::replace(text, ',', ' ');
    std::istringstream input(text);
    Outline outline;
    char command = 0;
    while (!(input >> std::ws).eof()) {
        // Without a new letter the last command goes on, so "L 1 1 2 2" adds two points.
        if (std::isalpha(input.peek())) {
            input >> command;
        }
        if (command == 'M' || command == 'L') {
            outline.push_back(ReadPoint(input, command));
        } else if (outline.empty()) {
            throw std::invalid_argument("a path starts with 'M'");
        } else if (command == 'Q' || command == 'C') {
            Outline controls{outline.back()};
            while (controls.size() < (command == 'Q' ? 3u : 4u)) {
                controls.push_back(ReadPoint(input, command));
            }
            // Starts at 1 because the curve's first point is already the outline's last.
            for (int step = 1; step <= steps; ++step) {
                outline.push_back(Bezier(controls, float(step) / float(steps)));
            }
        } else if (command == 'Z') {
            outline.push_back(outline.front());
            break;
        } else {
            throw std::invalid_argument(fmt::format("unknown path command '{}'", command));
        }
    }
    // Equal neighbours would make an edge of no length, which has no direction to normalize.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() < 2) {
        throw std::invalid_argument("a path needs at least two points");
    }
    return outline;
}

Outline Arc(float radius, float from, float to, int steps) {
    Outline arc;
    // Both ends count, so 4 steps give 5 points.
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::mix(from, to, float(step) / float(steps));
        arc.push_back(radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return arc;
}

Outline Anticlockwise(Outline outline) {
    if (glm::distance(outline.front(), outline.back()) < 1e-5f) {
        outline.pop_back();
    }
    // This sums to twice the signed area: 2 for an anticlockwise unit square, -2 for a clockwise
    // one.
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    }
    if (area < 0) {
        std::ranges::reverse(outline);
    }
    return outline;
}

Outline Inset(const Outline& outline, float distance) {
    const size_t count = outline.size();
    // The edge's direction turned a quarter to the left. The index wraps because the edge before
    // point 0 is the last one.
    const auto inward = [&](size_t edge) {
        const Vec2 along = glm::normalize(outline[(edge + 1) % count] - outline[edge % count]);
        return Vec2(-along.y, along.x);
    };
    Outline inset;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 bisector = glm::normalize(inward(i + count - 1) + inward(i));
        // Moving both edges by the distance takes the corner farther: at a right angle the dot
        // product is 0.707 and the factor 1.414. The sharper the corner, the greater the factor,
        // hence the limit.
        const float mitre = std::min(1 / glm::dot(bisector, inward(i)), MITRE_LIMIT);
        inset.push_back(outline[i] + bisector * mitre * distance);
    }
    return inset;
}

// Cuts off one corner at a time until two points remain, so n points give n - 2 triangles. The
// indices refer to the outline as given, since only the list of remaining ones shrinks.
std::vector<std::array<size_t, 3>> Triangulate(const Outline& outline) {
    std::vector<size_t> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), size_t{0});
    std::vector<std::array<size_t, 3>> triangles;
    size_t at = 0;
    for (size_t misses = 0; remaining.size() >= 3;) {
        const size_t count = remaining.size();
        at %= count;
        const std::array corner{remaining[(at + count - 1) % count], remaining[at], remaining[(at + 1) % count]};
        if (IsEar(outline, remaining, corner)) {
            triangles.push_back(corner);
            remaining.erase(remaining.begin() + std::ptrdiff_t(at));
            misses = 0;
        } else if (++misses > count) {
            throw std::invalid_argument("the outline crosses itself");
        }
        // After a cut this also skips the next point, which spreads the cuts around the outline
        // instead of fanning them from one place.
        ++at;
    }
    return triangles;
}

}  // namespace Zeb::Packer
