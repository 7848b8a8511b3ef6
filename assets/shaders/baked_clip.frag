uniform sampler2D atlas;
uniform sampler2D alphaAtlas;  // its red channel is the opacity, while externalAlpha is 1
uniform float externalAlpha;
uniform vec4 tint;
in vec2 uv;
in vec4 color;
out vec4 result;

void main() {
    float opacity = mix(1.0, texture(alphaAtlas, uv).r, externalAlpha) * tint.a;
    result = texture(atlas, uv) * color * vec4(tint.rgb, 1.0) * opacity;
}
