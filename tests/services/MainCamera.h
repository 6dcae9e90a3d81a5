#pragma once
// A portrait 1080 x 1920 screen seen by a main camera of the given orthographic size.
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

inline eng::Camera* AddMainCamera(float size) {
    eng::Screen::SetSize(1080, 1920);
    eng::SceneObject* cam = eng::CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<eng::Camera>();
    camera->SetOrthographicSize(size);
    return camera;
}
