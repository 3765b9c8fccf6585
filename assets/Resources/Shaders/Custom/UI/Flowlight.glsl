// A picture with a slanted streak of light running over it from left to right: a wide band, and a thin one behind it.
blend alpha
property _FlowlightColor 1 0.92 0.02 1
property _Power 0.55
// The streak moves a tenth of the picture's width for each unit of speed times time.
property _MoveSpeed 5
property _MoveTime 0
// The squares of the bands' half widths, and the gap between them, in widths of the picture.
property _LargeWidth 0.003
property _LittleWidth 0.0003
property _Lengthlitandlar 0.1
property _SkewRadio 0.2
// The sprite's place in its atlas.
property _WidthRate 1
property _HeightRate 1
property _XOffset 0
property _YOffset 0

[fragment]
// From well before the picture to well beyond it, however much the streak slants.
const float START = -0.75;
const float WAY = 3.0;

float Band(float offset, float widthSquared) {
    return max(1.0 - offset * offset / max(widthSquared, 1e-7), 0.0);
}

void main() {
    vec2 point = (vUv - vec2(_XOffset, _YOffset)) / vec2(_WidthRate, _HeightRate);
    float streak = START + mod(_MoveTime * _MoveSpeed * 0.1, WAY);
    float offset = point.x - (point.y - 0.5) * _SkewRadio - streak;
    float light = max(Band(offset, _LargeWidth), Band(offset + _Lengthlitandlar, _LittleWidth));
    oColor = texture(_MainTex, vUv) * vColor;
    oColor.rgb += _FlowlightColor.rgb * _FlowlightColor.a * _Power * light;
}
