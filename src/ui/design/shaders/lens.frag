#version 440
// Liquid glass: samples the backdrop through a lens that bends light inward along the edges
// of a rounded shape. Within `refractionHeight` of the edge the sample is pulled toward the
// inside by up to `refractionAmount` (both in pixels); the middle shows the backdrop as is. What
// it shows is then kept between `luminanceFloor` and `luminanceCeiling` (relative luminance),
// lifted toward white or dimmed toward black in linear light, so text on the glass stays readable
// whatever lies behind it.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 size;
    float cornerRadius;
    float refractionHeight;
    float refractionAmount;
    float luminanceFloor;
    float luminanceCeiling;
};

layout(binding = 1) uniform sampler2D source;

float roundedBoxDistance(vec2 p, vec2 halfSize, float r)
{
    vec2 q = abs(p) - halfSize + vec2(r);
    return length(max(q, vec2(0.0))) + min(max(q.x, q.y), 0.0) - r;
}

vec3 toLinear(vec3 c)
{
    return mix(c / 12.92, pow((c + 0.055) / 1.055, vec3(2.4)), step(vec3(0.04045), c));
}

vec3 toSrgb(vec3 c)
{
    return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(vec3(0.0031308), c));
}

vec4 withinLuminance(vec4 premultiplied)
{
    float alpha = premultiplied.a;
    if (alpha <= 0.0) {
        return premultiplied;
    }
    vec3 linear = toLinear(clamp(premultiplied.rgb / alpha, 0.0, 1.0));
    float luminance = dot(linear, vec3(0.2126, 0.7152, 0.0722));
    if (luminance < luminanceFloor) {
        linear = mix(linear, vec3(1.0), (luminanceFloor - luminance) / max(1.0 - luminance, 0.0001));
    } else if (luminance > luminanceCeiling) {
        linear *= luminanceCeiling / luminance;
    }
    return vec4(toSrgb(clamp(linear, 0.0, 1.0)) * alpha, alpha);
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
    fragColor = withinLuminance(texture(source, uv)) * inside * qt_Opacity;
}
