// A soft blur: a square grid of samples, weighted less toward its rim.

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

// The texture's size, and how far the blur reaches, in pixels.
uniform vec2 resolution;
uniform float blurRadius;
// Samples from the middle to the rim of the grid.
uniform float sampleNum;

// A loop's bounds must be constant.
const int kMostSamples = 8;

void main() {
    float reach = clamp(floor(sampleNum), 1.0, float(kMostSamples));
    vec2 spacing = blurRadius / (reach * resolution);
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (int row = 0; row <= 2 * kMostSamples; ++row) {
        if (float(row) > 2.0 * reach)
            break;
        for (int column = 0; column <= 2 * kMostSamples; ++column) {
            if (float(column) > 2.0 * reach)
                break;
            vec2 offset = vec2(column, row) - reach;
            vec2 nearness = reach + 1.0 - abs(offset);
            float weight = nearness.x * nearness.y;
            sum += weight * texture2D(u_texture, v_texCoord + offset * spacing);
            weights += weight;
        }
    }
    gl_FragColor = v_fragmentColor * sum / weights;
}
