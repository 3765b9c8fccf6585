// A camera's picture, seen through a ring of ripples around its middle. Distances are in heights of the picture.
property _distanceFactor 60
property _timeFactor -30
property _totalFactor 1
// The ring's half width and its radius.
property _waveWidth 0.3
property _curWaveDis 0

[fragment]
const float FULL_SHIFT = 0.01;

void main() {
    vec2 aspect = vec2(uScreenSize.x / uScreenSize.y, 1.0);
    vec2 fromMiddle = (vUv - 0.5) * aspect;
    float radius = length(fromMiddle);
    // The ring's radius grows evenly, so it also serves as the clock.
    float crest = sin(radius * _distanceFactor + _curWaveDis * _timeFactor);
    float withinRing = max(1.0 - abs(radius - _curWaveDis) / max(_waveWidth, 1e-5), 0.0);
    vec2 outwards = fromMiddle / max(radius, 1e-5);
    oColor = texture(_MainTex, vUv + outwards / aspect * crest * withinRing * _totalFactor * FULL_SHIFT);
}
