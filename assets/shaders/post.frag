// The post-processing pass. It is built with only the effects that are in use.
uniform sampler2D picture;
uniform float distortion;
uniform float aberration;
uniform vec4 gain;  // the colour filter, the exposure and the contrast together
uniform float lift;
uniform float saturation;
uniform float grain;
uniform float grainResponse;
uniform vec2 grainOffset;
in vec2 uv;
out vec4 result;

const vec3 kLuma = vec3(0.299, 0.587, 0.114);

void main() {
    vec2 place = uv;
#ifdef DISTORTION
    // The middle swells or shrinks. The edges stay where they are, so that nothing is fetched from beyond them.
    vec2 fromCentre = place - 0.5;
    vec2 inside = 1.0 - 4.0 * fromCentre * fromCentre;
    place -= fromCentre * (distortion * inside.x * inside.y);
#endif
    vec3 rgb = texture(picture, place).rgb;
#ifdef ABERRATION
    vec2 shift = (place - 0.5) * aberration;
    rgb.r = texture(picture, place - shift).r;
    rgb.b = texture(picture, place + shift).b;
#endif
#ifdef GRADING
    rgb = rgb * gain.rgb + lift;
    rgb = mix(vec3(dot(rgb, kLuma)), rgb, saturation);
#endif
#ifdef GRAIN
    vec3 hash = fract((gl_FragCoord.xyx + grainOffset.xyx) * 0.1137);
    hash += dot(hash, hash.yzx + 27.61);
    float noise = fract((hash.x + hash.y) * hash.z) - 0.5;
    rgb += noise * grain * (1.0 - grainResponse * sqrt(clamp(dot(rgb, kLuma), 0.0, 1.0)));
#endif
    result = vec4(rgb, 1.0);
}
