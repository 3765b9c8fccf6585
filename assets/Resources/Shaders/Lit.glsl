// Solid things: texture times vertex colour under a key and a fill light, with a highlight, fading into the backdrop.
// All that can be is worked out per vertex, since a software renderer pays dearly for every step of a pixel.
depth write
cull back
lit
property _Color 1 1 1 1
// How strong the highlight is, and how tight.
property _Gloss 0.3
property _Shininess 40
// How much the thing glows by itself, from 0 (not at all) to 1 (the lights make no difference).
property _Emission 0

[vertex]
out vec2 vUv;
out vec4 vLightAndFog;
out vec3 vOffHighlight;

void main() {
    vec3 normal = normalize(aNormal);
    vec3 toEye = normalize(uEye - aPosition);
    // The key light wraps a little past the edge, which keeps round things soft.
    float key = clamp(dot(normal, uKeyDirection) * 0.8 + 0.2, 0.0, 1.0);
    float fill = max(dot(normal, uFillDirection), 0.0);
    vec3 light = mix(uAmbient + uKeyColor * key + uFillColor * fill, vec3(1.0), _Emission);

    vUv = aUv;
    vLightAndFog = vec4(light * aColor.rgb * _Color.rgb, FogAt(aPosition));
    // The gap between the normal and the mirror direction runs evenly over a triangle, so the highlight stays round.
    vOffHighlight = (normal - normalize(uKeyDirection + toEye)) * sqrt(_Shininess * 0.2);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}

[fragment]
in vec2 vUv;
in vec4 vLightAndFog;
in vec3 vOffHighlight;

void main() {
    float highlight = max(1.0 - dot(vOffHighlight, vOffHighlight), 0.0);
    vec3 color = texture(_MainTex, vUv).rgb * vLightAndFog.rgb + highlight * highlight * _Gloss;
    oColor = vec4(mix(color, BackdropColor(), vLightAndFog.a), 1.0);
}
