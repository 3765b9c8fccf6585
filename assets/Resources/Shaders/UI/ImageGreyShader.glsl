// A widget's picture, in colour or in grey: the look of something that cannot be used just now.
blend alpha
// 0 for colour, 1 for grey.
property _Toggle 0

[fragment]
void main() {
    vec4 color = texture(_MainTex, vUv) * vColor;
    // Plain luminance turns reds nearly black; lifted towards a warm grey, the picture reads as switched off instead.
    vec3 grey = dot(color.rgb, vec3(0.299, 0.587, 0.114)) * vec3(0.8, 0.79, 0.77) + vec3(0.17, 0.16, 0.15);
    oColor = vec4(mix(color.rgb, grey, _Toggle), color.a);
}
