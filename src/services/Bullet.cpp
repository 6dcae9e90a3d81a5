/*
 * Caches the main camera's half extents once, so later zoom changes go unnoticed.
 */
#include "services/Bullet.h"

#include "services/CameraExtents.h"

void Bullet::Awake() { m_vParentCenter = MainCameraHalfExtents(); }
