#version 440
// Liquid glass: samples the backdrop through a lens that bends light inward along the edges
// of a rounded shape. Within `refractionHeight` of the edge the sample is pulled toward the
// inside by up to `refractionAmount` (both in pixels); the middle shows the backdrop as is.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 size;
    float cornerRadius;
    float refractionHeight;
    float refractionAmount;
};

layout(binding = 1) uniform sampler2D source;

float roundedBoxDistance(vec2 p, vec2 halfSize, float r)
{
    vec2 q = abs(p) - halfSize + vec2(r);
    return length(max(q, vec2(0.0))) + min(max(q.x, q.y), 0.0) - r;
}

void main()
{
    vec2 halfSize = size * 0.5;
    float r = min(cornerRadius, min(halfSize.x, halfSize.y));
    vec2 p = qt_TexCoord0 * size - halfSize;
    float d = roundedBoxDistance(p, halfSize, r);
    float inside = clamp(0.5 - d, 0.0, 1.0);

    vec2 e = vec2(0.5, 0.0);
    vec2 normal = vec2(roundedBoxDistance(p + e.xy, halfSize, r) - roundedBoxDistance(p - e.xy, halfSize, r),
        roundedBoxDistance(p + e.yx, halfSize, r) - roundedBoxDistance(p - e.yx, halfSize, r));
    float depth = clamp(-d / max(refractionHeight, 0.0001), 0.0, 1.0);
    float bend = 1.0 - sqrt(1.0 - (1.0 - depth) * (1.0 - depth));
    vec2 offset = length(normal) > 0.0 ? -normalize(normal) * refractionAmount * bend : vec2(0.0);

    vec2 uv = clamp((p + offset + halfSize) / size, vec2(0.0), vec2(1.0));
    fragColor = texture(source, uv) * inside * qt_Opacity;
}
