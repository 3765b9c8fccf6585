// A picture times the vertex colour, over what is behind it. Widgets and sprites use it unless told otherwise.
blend alpha

[fragment]
void main() {
    oColor = texture(_MainTex, vUv) * vColor;
}
