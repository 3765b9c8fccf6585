// The tutorial's dark layer. Given a target, it leaves a hole of the target's shape there: a rectangle, a circle or a
// rectangle with round corners, which a list's viewport can clip.
blend alpha
// Where the hole is, in viewport units, half its width and half its height.
property _CenterX 0.5
property _CenterY 0.5
property _Width 0
property _Height 0
// The screen's height over its width, which makes a circle round.
property _Radio 1
// 0 none, 1 rectangle, 2 circle, 3 rectangle with corners of radius _Radium.
property _Shape 0
property _Radium 0
// At 1 the hole stays within _Edge: min x, min y, max x, max y.
property _CheckEdge -1
property _Edge 0 0 1 1

[fragment]
const float SOFT_EDGE = 0.006;

// How far outside the hole a point lies, in viewport widths; negative inside.
float Outside(vec2 point) {
    vec2 offset = abs(point - vec2(_CenterX, _CenterY)) * vec2(1.0, _Radio);
    vec2 extent = vec2(_Width, _Height * _Radio);
    if (_Shape < 1.5) {
        vec2 beyond = offset - extent;
        return max(beyond.x, beyond.y);
    }
    if (_Shape < 2.5) return length(offset) - max(extent.x, extent.y);
    vec2 beyond = offset - extent + vec2(_Radium);
    return length(max(beyond, vec2(0.0))) + min(max(beyond.x, beyond.y), 0.0) - _Radium;
}

void main() {
    vec2 point = ViewportPoint();
    float hole = 0.0;
    if (_Shape > 0.5 && _Width > 0.0 && _Height > 0.0) {
        hole = 1.0 - smoothstep(-SOFT_EDGE, SOFT_EDGE, Outside(point));
        bool inView = point.x >= _Edge.x && point.y >= _Edge.y && point.x <= _Edge.z && point.y <= _Edge.w;
        if (_CheckEdge > 0.0 && !inView) hole = 0.0;
    }
    oColor = texture(_MainTex, vUv) * vColor;
    oColor.a *= 1.0 - hole;
}
