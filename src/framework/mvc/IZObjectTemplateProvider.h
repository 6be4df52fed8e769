#pragma once
// Where the screen factory gets its views from: named object templates, each of which builds a fresh
// object tree. The game's resource service answers it from the asset groups.
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace framework {

class IZObjectTemplateProvider {
public:
    virtual ~IZObjectTemplateProvider() = default;
    // A new copy of the template as a child of parent (at the top of the active scene when parent is
    // null), keeping the template's own local position, rotation and scale; its root. Null when there
    // is no template of that name, after the provider has logged why.
    virtual engine::GameObject* InstantiateTemplate(const std::string& templateName,
                                                    engine::Transform* parent) = 0;
};

}  // namespace framework
