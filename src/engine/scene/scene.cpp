/*
 * Creates parentless nodes that point back to their scene, and leaves order, search and teardown
 * to the root list.
 */
#include "engine/scene/scene.h"

namespace engine {

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() { _roots.Clear(); }

Node& Scene::CreateRoot(std::string name, std::optional<std::size_t> index) {
    return _roots.Insert(Node::Make(std::move(name), nullptr, this), index);
}

Node* Scene::Find(std::string_view name) const { return _roots.FindByName(name); }

}  // namespace engine
