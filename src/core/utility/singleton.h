// Bases that give a component class T a single instance.
#pragma once

#include "core/prelude.h"

namespace game::Telvo {

class GUB : public Component {};

/// The first copy is kept across scenes, and a later one destroys its object.
template <class T, class Base>
class KeptInstance : public Base {
public:
    /// Finds one in the scene, or makes one, when there is none.
    static Ref<T> Instance() {
        if (!instance) instance = FindComponent<T>();
        if (!instance) instance = NewObject(ClassName(typeid(T))).template Add<T>();
        return instance;
    }

protected:
    void OnCreate() override {
        // The accessor may have found this very copy before its creation.
        if (instance && instance.Get() != this) return this->Self().Destroy();
        instance = static_cast<T*>(this);
        this->Self().KeepAcrossScenes();
    }
    static inline Ref<T> instance;
};

/// The first copy is the instance until its scene ends; later ones are left alone.
template <class T, class Base>
class SceneInstance : public Base {
protected:
    void OnCreate() override {
        if (!this->instance) this->instance = static_cast<T*>(this);
    }
};

template <class T>
class Singleton : public KeptInstance<T, Component> {};
template <class T>
class SingletonPro : public KeptInstance<T, GUB> {};
template <class T>
class SingletonScene : public SceneInstance<T, Singleton<T>> {};
template <class T>
class SingletonScenePro : public SceneInstance<T, SingletonPro<T>> {};

/// Like SingletonScene, without an accessor.
template <class T>
class SingletonInternal : public Component {
protected:
    void OnCreate() override {
        if (!instance) instance = static_cast<T*>(this);
    }
    static inline Ref<T> instance;
};

}  // namespace game::Telvo
