/*
 * Keeps the settings and the server address in two globals; only the ad fill is altered, so 1.5 is
 * stored as 1.
 */
#include "online/OnlineSettings.h"

#include <algorithm>

namespace {
OnlineSettings g_settings;
std::string g_server;
}  // namespace

void ConfigureOnline(const OnlineSettings& settings) {
    g_settings = settings;
    g_settings.adsFill = std::clamp(settings.adsFill, 0.0f, 1.0f);
}

const OnlineSettings& CurrentOnlineSettings() { return g_settings; }

void UseServicesServer(std::string url) { g_server = std::move(url); }

const std::string& ServicesServer() { return g_server; }
