#pragma once
// Materials: named property sets that say how something draws. The software renderer has no shaders,
// so a handful of properties carry meaning of their own (see MaterialProperty); any other property is
// stored and read back for the game's own use. Materials are shared by name; a renderer's property
// block overrides single values for that renderer only.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Vec4.h"

namespace engine {

class Texture;

// Properties the drawing code understands.
namespace MaterialProperty {
inline constexpr std::string_view Color = "_Color";            // tint, multiplied with the renderer's colour
inline constexpr std::string_view Alpha = "_Alpha";            // extra opacity factor
inline constexpr std::string_view BlurAmount = "_BlurAmount";  // 0 sharp .. 1 strongly smeared
inline constexpr std::string_view ScrollSpeed = "_ScrollSpeed";  // texture lengths per second along a line
inline constexpr std::string_view StencilComp = "_StencilComp";  // CompareFunction against the mask area
}  // namespace MaterialProperty

// Stencil comparisons, numbered as the game's data numbers them.
enum class CompareFunction {
    Disabled = 0,
    Never,
    Less,
    Equal,
    LessEqual,
    Greater,
    NotEqual,
    GreaterEqual,
    Always
};

using MaterialValue = std::variant<float, int, Vec4, Color>;

// Insertion-ordered name/value store shared by materials and property blocks.
class PropertyStore {
public:
    void SetFloat(std::string_view name, float v) { Set(name, v); }
    void SetInt(std::string_view name, int v) { Set(name, v); }
    void SetVector(std::string_view name, Vec4 v) { Set(name, v); }
    void SetColor(std::string_view name, Color v) { Set(name, v); }
    bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }
    // Numbers read as either kind (an int property read as float and the other way round); a
    // missing property or one of another kind gives the fallback.
    float GetFloat(std::string_view name, float fallback = 0) const;
    int GetInt(std::string_view name, int fallback = 0) const;
    Vec4 GetVector(std::string_view name, Vec4 fallback = {}) const;
    Color GetColor(std::string_view name, Color fallback = Color::White()) const;
    const MaterialValue* Find(std::string_view name) const;
    bool empty() const { return _values.empty(); }
    void Clear() { _values.clear(); }
    const std::vector<std::pair<std::string, MaterialValue>>& values() const { return _values; }

private:
    void Set(std::string_view name, MaterialValue v);
    std::vector<std::pair<std::string, MaterialValue>> _values;
};

class Material : public PropertyStore {
public:
    explicit Material(std::string name = "Material") : _name(std::move(name)) {}
    // A fresh material with the same name and values (what "a copy of the material" means).
    static std::shared_ptr<Material> CopyOf(const Material& other);

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The texture lines and trails repeat along their length (sprites bring their own).
    std::shared_ptr<Texture> mainTexture;

    // Shared materials by name (the asset loader registers them; views look them up).
    static void Register(std::shared_ptr<Material> material);
    static std::shared_ptr<Material> Find(std::string_view name);
    static void ClearRegistry();

    // What sprites and lines use when given no material, and what interface graphics use (its
    // stencil comparison is Always).
    static std::shared_ptr<Material> DefaultSprite();
    static std::shared_ptr<Material> DefaultUI();

private:
    std::string _name;
};

class MaterialPropertyBlock : public PropertyStore {};

// A material as one renderer sees it: its block first, then the material.
struct MaterialView {
    const Material* material = nullptr;
    const PropertyStore* block = nullptr;
    float GetFloat(std::string_view name, float fallback = 0) const;
    int GetInt(std::string_view name, int fallback = 0) const;
    Color GetColor(std::string_view name, Color fallback = Color::White()) const;
    bool Has(std::string_view name) const;
};

}  // namespace engine
