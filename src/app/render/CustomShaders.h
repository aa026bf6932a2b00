#pragma once

namespace trove {

class ProgramCache;

/// The game's three shader programs, each the engine's standard vertex stage with a fragment stage of our own:
/// - "shaderBrightness": the sprite with its colour times "f_bright" (1 leaves it as it is, more brightens);
/// - "shaderStatusMask": the sprite only where its mask (the second texture, sampler "u_maskTexture") has alpha and a
///   grey level at most "u_status", so that raising the status from 0 to 1 reveals the picture along the mask's
///   gradient;
/// - "shaderGlobe": the texture wrapped around a lit, turning globe inside a circle ("u_size", "u_time",
///   "u_radius_pow", "u_rect_origin", "u_rect_size").
class CustomShaders {
public:
    CustomShaders() = delete;

    static constexpr const char* kBrightness = "shaderBrightness";
    static constexpr const char* kStatusMask = "shaderStatusMask";
    static constexpr const char* kGlobe = "shaderGlobe";
    static constexpr const char* kMaskSampler = "u_maskTexture";

    /// Builds the three and names them in the cache. False when one does not build (logged by the engine).
    [[nodiscard]] static bool load(ProgramCache& programs);
    /// Builds them anew in a new GL context: the program objects stay, so their users keep them.
    [[nodiscard]] static bool reload(ProgramCache& programs);
};

} // namespace trove
