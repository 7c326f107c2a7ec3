// Making and finding objects, and changing scenes.
#pragma once

#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace engine {

/// A new object at the top of the scene. Outside a build it is live at once, and so is each component added to it.
Object& NewObject(std::string name, Vec3 position = {}, Quat rotation = {});

/// Runs `builder`, and only then wakes what it made, in tree order. Scenes and templates are built this way.
void Build(const std::function<void()>& builder);
/// Splits a long build. In a scene's build the step runs in a later frame, so that the scene before it goes on moving
/// while the next one is put together a slice a frame; in any other build it runs at that build's end; outside a build,
/// at once. Steps run in the order given, and the steps that one of them adds run before those given after it. A step
/// should add only to objects that exist already, so that the tree comes out as if it had been built in one go.
void BuildLater(std::function<void()> step);

/// Fills in a fresh object. It may leave the object switched off.
using Template = std::function<void(Object&)>;
Object& Instantiate(const Template& fill, Vec3 position = {}, Quat rotation = {}, Ref<Object> parent = {});

const std::vector<Object*>& RootObjects();
int LiveObjectCount();
/// These find active objects only, in tree order, and walk the whole scene to do it.
ObjectList FindObjects(const std::function<bool(const Object&)>& matches);
Ref<Object> FindObject(std::string_view name);
Ref<Object> FindTagged(std::string_view tag);
ObjectList FindAllTagged(std::string_view tag);
template <class T>
std::vector<Ref<T>> FindComponents() {
    std::vector<Ref<T>> found;
    for (Object* root : RootObjects()) {
        if (!root->IsActive()) continue;
        for (auto& component : root->GetAllInChildren<T>()) found.push_back(component);
    }
    return found;
}
template <class T>
Ref<T> FindComponent() {
    for (Object* root : RootObjects()) {
        if (Ref<T> found = root->IsActive() ? root->GetInChildren<T>() : nullptr) return found;
    }
    return {};
}

/// A load that takes a frame or more to get ready, and can be held there. The current scene runs on meanwhile.
struct SceneLoad {
    float progress = 0;  ///< grows while the scene is built; 0.9 when ready, 1 when the scene has changed
    bool allowActivation = true;
    bool IsDone() const { return progress >= 1; }
};

void RegisterScene(int index, std::string name, std::function<void()> builder);
/// The scene changes at the end of the frame, or once it is built when that takes several. An unknown scene throws.
void LoadScene(int index);
void LoadScene(std::string_view name);
std::shared_ptr<SceneLoad> LoadSceneAsync(int index);
/// Raised once a new scene has been created, before anything in it starts.
inline Event<> SceneLoaded;
/// -1 before the first scene.
int CurrentSceneIndex();
std::string CurrentSceneName();

}  // namespace engine
