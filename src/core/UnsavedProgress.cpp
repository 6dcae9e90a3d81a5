/*
 * Keeps one cause per file in a slot picked by the enum's value, where an empty slot means saved.
 */
#include "core/UnsavedProgress.h"

#include <utility>

bool UnsavedProgress::Set(File file, std::string cause) {
    std::string& slot = causes_[static_cast<std::size_t>(file)];
    // Tested before the slot is overwritten: a second cause replaces the text but is no longer
    // news.
    const bool news = slot.empty();
    slot = std::move(cause);
    return news;
}

void UnsavedProgress::Clear(File file) { causes_[static_cast<std::size_t>(file)].clear(); }

const std::string& UnsavedProgress::Cause() {
    for (const std::string& cause : causes_) {
        if (!cause.empty()) return cause;
    }
    static const std::string none;
    return none;
}
