#pragma once

#include <map>
#include <string>

namespace pipwall {

/// The sources of a shader program. The graphics device links it on first use, and again after a lost context.
/// It is given the attributes below, `u_scale` (2 / the drawn area's size) and the texture on unit 0.
struct Shader {
    enum Attribute { POSITION = 0, COLOR = 1, TEX_COORD = 2 };

    std::string key;
    std::string vertexSource;
    std::string fragmentSource;
};

/// Shaders by key. They stay for the life of the process.
class ShaderCache {
public:
    static constexpr const char* GRAY_SCALE_KEY = "kGrayScaleProgram";

    static ShaderCache& shared();
    ShaderCache();

    /// The texture times the vertex colour.
    const Shader& standard() const { return _standard; }
    /// The vertex colour alone.
    const Shader& solid() const { return _solid; }
    const Shader& grayScale();

    /// The shader of that key, read from the two files if it is new. The standard one stands in for a missing file.
    const Shader& load(const std::string& key, const std::string& vertexFile, const std::string& fragmentFile);
    const Shader* find(const std::string& key) const;

private:
    Shader _standard;
    Shader _solid;
    const Shader* _grayScale = nullptr;
    std::map<std::string, Shader> _loaded;
};

} // namespace pipwall
