#pragma once
// How the local ad network and game services behave, set once by the program from its
// command line (--ads-fill F, --ads-offline, --signin-fail, --services URL) before the
// services are created.
#include <string>

struct OnlineSettings {
    float adsFill = 1;        // share of ad loads that get an ad, 0..1
    bool adsOffline = false;  // every ad load fails with a network error
    bool signInFail = false;  // every sign-in attempt fails
};

// Takes effect for the SDKs created afterwards (a fill outside 0..1 is clamped).
void ConfigureOnline(const OnlineSettings& settings);
const OnlineSettings& CurrentOnlineSettings();

// The game-services server ("http://host:port") of the SDK created next; empty: the build's
// SERVICES_URL, and when that is empty too, the local stand-in.
void UseServicesServer(std::string url);
const std::string& ServicesServer();
