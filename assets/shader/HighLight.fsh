// A picture under a warm lamp: its colours move toward cream, and its outline stays.

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

const vec3 kLamp = vec3(1.0, 0.95, 0.8);
const float kStrength = 0.35;

void main() {
    vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(color.rgb + kStrength * kLamp * (color.a - color.rgb), color.a);
}
