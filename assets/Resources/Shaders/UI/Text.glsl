// Letters from a distance field. aNormal.x is the value at which the ink ends, lower for an outline, and aNormal.y is
// how much the value changes along one unit of the texture coordinates.
blend alpha

[vertex]
out vec2 vUv;
flat out vec4 vColor;
flat out vec2 vEdge;

void main() {
    vUv = aUv;
    vColor = aColor;
    vEdge = aNormal.xy;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}

[fragment]
in vec2 vUv;
flat in vec4 vColor;
flat in vec2 vEdge;

void main() {
    // The edge is one pixel soft, however large the letter is on the screen.
    float perPixel = length(dFdx(vUv)) * vEdge.y;
    float ink = clamp((texture(_MainTex, vUv).a - vEdge.x) / perPixel + 0.5, 0.0, 1.0);
    oColor = vec4(vColor.rgb, vColor.a * ink);
}
