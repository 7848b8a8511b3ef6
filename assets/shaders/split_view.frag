// Shows the left half of one texture beside the right half of another, with a line between them.
uniform sampler2D _TexA;
uniform sampler2D _TexB;
uniform float _Invert;
in vec2 uv;
in vec4 color;
out vec4 result;

void main() {
    bool showsA = (uv.x < 0.5) != (_Invert > 0.5);
    vec4 side = showsA ? texture(_TexA, uv) : texture(_TexB, uv);
    result = (abs(uv.x - 0.5) < 0.001 ? vec4(1.0) : side) * color;
}
