// Particles over the UI that show only within a rectangle of the world, which an EffectMask keeps up to date.
blend alpha
property _MinX -1000
property _MinY -1000
property _MaxX 1000
property _MaxY 1000

[fragment]
void main() {
    vec2 inside = step(vec2(_MinX, _MinY), vWorld.xy) * step(vWorld.xy, vec2(_MaxX, _MaxY));
    oColor = texture(_MainTex, vUv) * vColor;
    oColor.a *= inside.x * inside.y;
}
