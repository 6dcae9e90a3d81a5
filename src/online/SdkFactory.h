#pragma once
// The SDKs the managers talk to, built from the current online settings.
#include <memory>
#include <string>

#include "platform/ads/AdsSdk.h"
#include "platform/gameservices/GameServicesSdk.h"

std::unique_ptr<platform::AdsSdk> CreateAdsSdk();
std::unique_ptr<platform::GameServicesSdk> CreateGameServicesSdk();
// The game-services server chosen (--services, or the build's SERVICES_URL); empty: the
// local stand-in, which keeps only the all-time boards.
std::string ChosenServicesServer();
