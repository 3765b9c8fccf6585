// The gradient behind the world, which is also the colour of the fog.
depth write

[vertex]
void main() {
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
}

[fragment]
void main() {
    oColor = vec4(BackdropColor(), 1.0);
}
