#pragma once
// The long-lived services of the run core, created once per process in the first scene: the
// save manager first (it loads the save file as it wakes), then the run state and the
// rotation, the records and practice. Each sits on an object of its own name and survives
// every scene load.
namespace eng {
class SceneObject;
}

void CreateCoreServices();
