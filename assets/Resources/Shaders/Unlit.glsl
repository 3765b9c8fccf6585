// Solid things that the lights leave alone, fading into the backdrop.
depth write
cull back
property _Color 1 1 1 1

[fragment]
void main() {
    vec3 color = texture(_MainTex, vUv).rgb * vColor.rgb * _Color.rgb;
    oColor = vec4(mix(color, BackdropColor(), vFog), 1.0);
}
