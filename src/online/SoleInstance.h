#pragma once
// The one-per-process rule of the online managers: the first manager takes the slot and
// survives every scene load; a later one destroys its own object.
#include "engine/Engine.h"

template <typename T>
bool ClaimSoleInstance(eng::Ref<T>& slot, T& self) {
    if (slot && slot.get() != &self) {
        eng::Destroy(&self.sceneObject());
        return false;
    }
    slot = &self;
    eng::DontDestroyOnLoad(&self.sceneObject());
    return true;
}

// Empties the slot at once when its manager is being destroyed, so nothing reaches a manager
// whose SDK is already gone.
template <typename T>
void ReleaseSoleInstance(eng::Ref<T>& slot, T& self) {
    if (slot.get() == &self) slot = {};
}
