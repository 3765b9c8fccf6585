// A picture with a round, soft-edged hole in the middle of the screen.
blend alpha
// The hole's size: at 0.45 it has passed the corners, and at -0.1 it is shut.
property _Radium 0.5

[fragment]
const float CORNER = 0.45;
const float SOFT_EDGE = 0.1;

void main() {
    float fromMiddle = length((ViewportPoint() - 0.5) * uScreenSize) / length(uScreenSize * 0.5) * CORNER;
    oColor = texture(_MainTex, vUv) * vColor;
    oColor.a *= smoothstep(_Radium, _Radium + SOFT_EDGE, fromMiddle);
}
