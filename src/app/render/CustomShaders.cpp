/*
 * Holds the fragment sources of three programs and registers them in the program cache by name.
 * One table pairs each name with its source, and both `load` and `reload` walk it, so an entry
 * added there is handled by both. `load` fills the cache at first; `reload` serves a new GL
 * context and rebuilds in place what the cache already holds. Both go on through the table after a
 * failure and answer false at the end.
 */
#include "app/render/CustomShaders.h"

#include "engine/render/ProgramCache.h"
#include "platform/Log.h"

#include <string>

namespace trove {

namespace {

// Alpha is left out of the factor, so brightening does not change how the sprite blends.
const std::string kBrightnessSource = R"(
precision mediump float;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform float f_bright;
void main() {
    vec4 color = v_color * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(color.rgb * f_bright, color.a);
}
)";

// The mask is the sprite's second texture, bound under its own sampler name.
const std::string kStatusMaskSource = R"(
precision mediump float;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform sampler2D u_maskTexture;
uniform float u_status;
void main() {
    vec4 mask = texture2D(u_maskTexture, v_texCoord);
    if (mask.a > 0.0 && u_status >= mask.r && u_status >= mask.g && u_status >= mask.b)
        gl_FragColor = texture2D(u_texture, v_texCoord);
    else
        discard;
}
)";

// `u_rect_origin` and `u_rect_size` turn sheet coordinates into 0 to 1 within the picture, and
// back for the final lookup. `u_radius_pow` is a squared radius and must not exceed 0.25, or
// `sqrt(0.25 - d2)` gets a negative number. `u_time` shifts the picture sideways with wrapping:
// 1.3 becomes 0.3, and -0.2 becomes 0.8.
const std::string kGlobeSource = R"(
precision mediump float;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform vec2 u_size;
uniform float u_time;
uniform float u_radius_pow;
uniform vec2 u_rect_origin;
uniform vec2 u_rect_size;
const float PI = 3.1415926535;
void main() {
    vec2 c = (v_texCoord * u_rect_size - u_rect_origin) / u_size;
    vec2 p = c - vec2(0.5, 0.5);
    float s = u_size.x / u_size.y;
    float d2 = (p.x * s) * (p.x * s) + p.y * p.y;
    if (d2 > u_radius_pow) {
        gl_FragColor = vec4(0.0);
        return;
    }
    float aperture = 0.5 * u_size.y;
    float half_aperture = 0.5 * aperture * (PI / 180.0);
    float m = sin(half_aperture);
    float d = length(p * m);
    float z = sqrt(0.25 - d2);
    float r = atan(d, z) / PI;
    float phi = atan(p.y, p.x);
    vec2 uv = vec2(r * cos(phi) + 0.5, r * sin(phi) + 0.5);
    uv.x += u_time;
    if (uv.x > 1.0)
        uv.x = fract(uv.x);
    else if (uv.x < 0.0)
        uv.x = 1.0 - abs(uv.x);
    vec3 normal = normalize(vec3(p.x * s, p.y, 2.0 * z));
    vec3 light = normalize(vec3(-0.5, -0.5, 1.0));
    float diffuse = max(0.0, dot(normal, light));
    vec4 shade = 0.5 * (vec4(diffuse, diffuse, diffuse, 1.0) + v_color);
    shade.a = 1.0;
    gl_FragColor = shade * v_color * texture2D(u_texture, (uv * u_size + u_rect_origin) / u_rect_size);
}
)";

struct Shader {
    const char* name;
    // A reference to one of the strings above, which live as long as the table.
    const std::string& source;
};

// In the order they are registered.
const Shader kShaders[] = {
    {CustomShaders::kBrightness, kBrightnessSource},
    {CustomShaders::kGlobe, kGlobeSource},
    {CustomShaders::kStatusMask, kStatusMaskSource},
};

} // namespace

bool CustomShaders::load(ProgramCache& programs) {
    bool built = true;
    // `add` stands before `&& built`, so a failed program does not keep the later ones from being
    // built.
    for (const Shader& shader : kShaders)
        built = programs.add(shader.name, shader.source) && built;
    return built;
}

bool CustomShaders::reload(ProgramCache& programs) {
    bool built = true;
    for (const Shader& shader : kShaders) {
        Program* program = programs.get(shader.name);
        if (!program) {
            // A name the cache does not hold has no object to keep, so it is added as in `load`.
            built = programs.add(shader.name, shader.source) && built;
        } else if (!program->rebuild()) {
            logError("the program ", shader.name, " does not build again");
            built = false;
        }
    }
    return built;
}

} // namespace trove
