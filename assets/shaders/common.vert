// Draw lists hold their vertices in clip space, with premultiplied colours.
layout(location = 0) in vec4 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
out vec4 color;

void main() {
    gl_Position = vertexPosition;
    uv = vertexUv;
    color = vertexColor;
}
