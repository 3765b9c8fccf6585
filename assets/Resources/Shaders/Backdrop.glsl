// The gradient behind the world, which is also the colour of the fog.

[fragment]
void main() {
    oColor = vec4(BackdropColor(), 1.0);
}
