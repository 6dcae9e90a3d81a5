#pragma once
// The SDKs the managers talk to, built from the current online settings.
#include <memory>

#include "platform/ads/AdsSdk.h"
#include "platform/gameservices/GameServicesSdk.h"

std::unique_ptr<platform::AdsSdk> CreateAdsSdk();
std::unique_ptr<platform::GameServicesSdk> CreateGameServicesSdk();
