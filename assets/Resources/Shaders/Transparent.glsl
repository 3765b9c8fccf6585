// See-through things among the solid ones, such as blob shadows. They thin out into the fog.
blend alpha
depth test
property _Color 1 1 1 1

[fragment]
void main() {
    oColor = texture(_MainTex, vUv) * vColor * _Color;
    oColor.a *= 1.0 - vFog;
}
