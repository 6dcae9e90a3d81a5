#include "core/save/PlayerSettings.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/UnsavedProgress.h"
#include "core/text/Catalogue.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/JsonReader.h"
#include "platform/Storage.h"

namespace {
using nlohmann::json;
using platform::JsonReader;

bool IsAssistStep(int percent) {
    return std::find(std::begin(PlayerSettings::kAssistSteps), std::end(PlayerSettings::kAssistSteps), percent) !=
           std::end(PlayerSettings::kAssistSteps);
}

// A key that is absent keeps the default; one of the wrong kind refuses the whole file.
template <typename T>
bool ReadKey(const json& record, const char* key, T& out) {
    const auto found = record.find(key);
    return found == record.end() || JsonReader::Read(*found, out);
}

constexpr UnsavedProgress::File kFile = UnsavedProgress::File::Settings;

// False when no copy could be made: the file is then left as it is, never overwritten.
bool KeepUnreadable(const std::string& path, const std::string& why) {
    platform::StorageCopy copied = platform::Storage::CopyAside(path, path + PlayerSettings::kUnreadableSuffix);
    const std::string what = "Settings file " + path + " could not be read (" + why + "); ";
    if (!copied.status.ok()) {
        const std::string line = what + "could not keep a copy (" + copied.status.message +
                                 "); it is left as it is and settings are not written in this session";
        if (UnsavedProgress::Set(kFile, line)) eng::Log::Error(line);
        return false;
    }
    eng::Log::Warning(what + "kept as " + copied.copy.string());
    return true;
}

// The settings file and its copies aside (for the clean-up of interrupted writes).
bool IsSettingsFileName(std::string_view name) {
    const std::string settings = std::string(PlayerSettings::kFileName).substr(1);  // without the leading '/'
    return name == settings || name.starts_with(settings + PlayerSettings::kUnreadableSuffix);
}
}  // namespace

std::string PlayerSettings::Path() { return platform::Storage::DataFolder().folder.string() + kFileName; }

std::string PlayerSettings::Encode(const PlayerChoices& choices) {
    nlohmann::ordered_json record;
    record["version"] = kVersion;
    record["language"] = choices.language;
    record["reducedMotion"] = choices.reducedMotion;
    record["assistPercent"] = choices.assistPercent;
    record["largeText"] = choices.largeText;
    return record.dump(4) + "\n";
}

bool PlayerSettings::Decode(std::string_view text, PlayerChoices& out) {
    json record;
    int version = 0;
    if (!JsonReader::Parse(text, record) || !record.is_object() || !ReadKey(record, "version", version) ||
        version != kVersion) {
        return false;
    }
    PlayerChoices read;
    const bool whole =
        ReadKey(record, "language", read.language) && ReadKey(record, "reducedMotion", read.reducedMotion) &&
        ReadKey(record, "assistPercent", read.assistPercent) && ReadKey(record, "largeText", read.largeText);
    if (!whole || !IsAssistStep(read.assistPercent)) return false;
    if (!read.language.empty() && !Catalogue::Has(read.language)) read.language.clear();
    out = read;
    return true;
}

void PlayerSettings::Load(std::string_view systemLanguage) {
    current_ = PlayerChoices{};
    UnsavedProgress::Clear(kFile);
    const platform::StorageFolder folder = platform::Storage::DataFolder();
    // Without a folder at all the path would be a file at the root, never ours.
    const std::string path = folder.folder.empty() ? std::string() : Path();
    const platform::StorageRead read = path.empty() ? platform::StorageRead{{platform::StorageError::NotFound, {}}, {}}
                                                    : platform::Storage::ReadAll(path, kMaxFileBytes);
    const bool decoded = read.status.ok() && Decode(read.bytes, current_);
    if (!folder.status.ok()) {
        // A folder that cannot be written is the save's to report; a file in it that reads is used.
        holdWrites_ = true;
    } else {
        platform::Storage::RemoveStaleTemporaries(folder.folder, IsSettingsFileName);
        const std::string why = read.status.ok() ? "not a settings file of version 1" : read.status.message;
        holdWrites_ = !decoded && read.status.error != platform::StorageError::NotFound && !KeepUnreadable(path, why);
    }
    const bool firstStart = current_.language.empty();
    if (firstStart) current_.language = Catalogue::Has(systemLanguage) ? systemLanguage : Catalogue::kDefault;
    Apply();
    if (firstStart || !decoded) Save();
}

void PlayerSettings::Change(const PlayerChoices& choices) {
    if (choices.language != current_.language) sessionLanguage_.clear();
    current_ = choices;
    Apply();
    Save();
}

int PlayerSettings::NextAssistStep(int percent) {
    const auto* at = std::find(std::begin(kAssistSteps), std::end(kAssistSteps), percent);
    if (at == std::end(kAssistSteps) || ++at == std::end(kAssistSteps)) return kAssistSteps[0];
    return *at;
}

void PlayerSettings::Reset() {
    current_ = PlayerChoices{};
    sessionLanguage_.clear();
    Apply();
}

void PlayerSettings::Apply() {
    eng::Time::setBaseTimeScale(static_cast<float>(current_.assistPercent) / 100.0f);
    const std::string& language = sessionLanguage_.empty() ? current_.language : sessionLanguage_;
    Catalogue::Use(language.empty() ? std::string(Catalogue::kDefault) : language);
}

void PlayerSettings::Save() {
    if (holdWrites_) return;
    platform::StorageStatus status = platform::Storage::WriteAll(Path(), Encode(current_));
    // Said once while writes keep failing, as for the save.
    if (status.ok())
        UnsavedProgress::Clear(kFile);
    else if (UnsavedProgress::Set(kFile, status.message))
        eng::Log::Error("Settings save failed: " + status.message);
}
