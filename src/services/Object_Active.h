#pragma once
// Gives a pooled object back to its pool once it is a whole screen width or height away from
// the world origin, that is well after it has left the view.
#include <string>

#include "engine/Math.h"
#include "engine/scene/Component.h"

class Object_Active : public eng::Component {
public:
    std::string m_strObjectPoolName;
    eng::Vec3 m_vCenter;  // the return bounds: the full visible width and height

protected:
    void Start() override;
    void Update() override;
};
