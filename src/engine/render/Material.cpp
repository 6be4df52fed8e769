/*
 * Stores named values of four kinds and answers typed reads, converting between related kinds and
 * otherwise giving the caller's fallback. Materials carry such a store and can be shared through a
 * process-wide list searched by name. A view reads through to two stores, asking the property
 * block first and the material second.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

const MaterialValue* PropertyStore::Find(std::string_view name) const {
    // A linear scan; the returned pointer aims into the vector, so a later Set that adds a name,
    // or a Clear, can leave it dangling.
    for (auto& [n, v] : _values)
        if (n == name)
            return &v;
    return nullptr;
}

void PropertyStore::Set(std::string_view name, MaterialValue v) {
    for (auto& [n, old] : _values)
        if (n == name) {
            // The whole variant is replaced, so the kind may change too, while the entry keeps its
            // place in the order.
            old = v;
            return;
        }
    _values.emplace_back(std::string(name), v);
}

float PropertyStore::GetFloat(std::string_view name, float fallback) const {
    const MaterialValue* v = Find(name);
    if (!v)
        return fallback;
    if (auto* f = std::get_if<float>(v))
        return *f;
    if (auto* i = std::get_if<int>(v))
        return static_cast<float>(*i);
    return fallback;
}

int PropertyStore::GetInt(std::string_view name, int fallback) const {
    const MaterialValue* v = Find(name);
    if (!v)
        return fallback;
    if (auto* i = std::get_if<int>(v))
        return *i;
    // The cast drops the fraction towards zero: 2.9 reads as 2 and -0.5 as 0.
    if (auto* f = std::get_if<float>(v))
        return static_cast<int>(*f);
    return fallback;
}

Vec4 PropertyStore::GetVector(std::string_view name, Vec4 fallback) const {
    const MaterialValue* v = Find(name);
    if (!v)
        return fallback;
    if (auto* x = std::get_if<Vec4>(v))
        return *x;
    if (auto* c = std::get_if<Color>(v))
        return {c->r, c->g, c->b, c->a};
    return fallback;
}

Color PropertyStore::GetColor(std::string_view name, Color fallback) const {
    const MaterialValue* v = Find(name);
    if (!v)
        return fallback;
    if (auto* c = std::get_if<Color>(v))
        return *c;
    if (auto* x = std::get_if<Vec4>(v))
        return {x->x, x->y, x->z, x->w};
    return fallback;
}

std::shared_ptr<Material> Material::CopyOf(const Material& other) {
    // The copy has its own values but shares the mainTexture pointer, and it is not registered.
    return std::make_shared<Material>(other);
}

namespace {
std::vector<std::shared_ptr<Material>>& Registry() {
    static std::vector<std::shared_ptr<Material>> r;
    return r;
}
}  // namespace

void Material::Register(std::shared_ptr<Material> material) {
    if (!material)
        return;
    auto& r = Registry();
    for (auto& m : r)
        if (m->name() == material->name()) {
            // Only the list's entry changes; whoever already holds the old material keeps it alive
            // and goes on using it.
            m = std::move(material);
            return;
        }
    r.push_back(std::move(material));
}

std::shared_ptr<Material> Material::Find(std::string_view name) {
    for (auto& m : Registry())
        if (m->name() == name)
            return m;
    return nullptr;
}

void Material::ClearRegistry() {
    Registry().clear();
}

std::shared_ptr<Material> Material::DefaultSprite() {
    // One instance serves every caller, so setting a property on it affects them all. It is not in
    // the registry, so ClearRegistry leaves it alone.
    static auto m = std::make_shared<Material>("Sprites-Default");
    return m;
}

std::shared_ptr<Material> Material::DefaultUI() {
    static auto m = [] {
        auto d = std::make_shared<Material>("UI-Default");
        // Stored as the int 8, Always being the ninth enumerator counted from 0.
        d->SetInt(MaterialProperty::StencilComp, static_cast<int>(CompareFunction::Always));
        return d;
    }();
    return m;
}

float MaterialView::GetFloat(std::string_view name, float fallback) const {
    // The block wins by name alone: if its value is of an unreadable kind, the result is the
    // fallback, not the material's value.
    if (block && block->HasProperty(name))
        return block->GetFloat(name, fallback);
    return material ? material->GetFloat(name, fallback) : fallback;
}

int MaterialView::GetInt(std::string_view name, int fallback) const {
    if (block && block->HasProperty(name))
        return block->GetInt(name, fallback);
    return material ? material->GetInt(name, fallback) : fallback;
}

Color MaterialView::GetColor(std::string_view name, Color fallback) const {
    if (block && block->HasProperty(name))
        return block->GetColor(name, fallback);
    return material ? material->GetColor(name, fallback) : fallback;
}

bool MaterialView::Has(std::string_view name) const {
    return (block && block->HasProperty(name)) || (material && material->HasProperty(name));
}

}  // namespace engine
