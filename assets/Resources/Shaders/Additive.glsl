// Light added to what is behind it: sparks and glows.
blend additive
depth test
property _Color 1 1 1 1

[fragment]
void main() {
    oColor = texture(_MainTex, vUv) * vColor * _Color;
    oColor.a *= 1.0 - vFog;
}
