attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;

uniform vec2 u_scale;

varying vec4 v_color;
varying vec2 v_texCoord;

void main()
{
    gl_Position = vec4(a_position * u_scale - 1.0, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
}
