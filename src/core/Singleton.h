#pragma once
// Find-or-report access to the one live instance of a service component. The cached instance
// is used while it lives; otherwise the loaded scenes are searched, and when none is found one
// error line names the type and nothing is returned (the caller then fails on its own).
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TypeName.h"

template <typename T>
class Singleton : public eng::Component {
public:
    static T* Instance() {
        T* found = TryInstance();
        if (found == nullptr) eng::Log::Error(MissingLine(eng::TypeName<T>()));
        return found;
    }
    // The same without the error line, for callers to whom a missing service is a normal case.
    static T* TryInstance() {
        if (T* cached = s_instance.get()) return cached;
        T* found = eng::Engine::Exists() ? eng::FindObjectOfType<T>() : nullptr;
        if (found != nullptr) s_instance = eng::Ref<T>(found);
        return found;
    }

    // The line is the words run together, exactly as the game has always written it.
    static std::string MissingLine(const std::string& typeName) {
        return "There s no active" + typeName + "in this scene";
    }

private:
    static inline eng::Ref<T> s_instance;
};
