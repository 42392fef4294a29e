// A picture frosted over: its shades run from the blue of ice to the white of snow.

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

const vec3 kIce = vec3(0.45, 0.66, 0.9);
const vec3 kSnow = vec3(1.0);
const vec3 kLuma = vec3(0.299, 0.587, 0.114);

void main() {
    vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord);
    // The brightness is premultiplied, like the colour that it comes from.
    float brightness = dot(color.rgb, kLuma);
    gl_FragColor = vec4(kIce * color.a + (kSnow - kIce) * brightness, color.a);
}
