/*
 * Days are turned into fixed-form text and back, with today's taken from the system clock unless a
 * day has been fixed.
 */
#include "platform/UtcDay.h"

#include <cstdio>

namespace platform {

std::chrono::sys_days UtcDay::Today() {
    if (fixed_) return *fixed_;
    return std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
}

std::string UtcDay::Text(std::chrono::sys_days day) {
    const std::chrono::year_month_day date{day};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::string UtcDay::BoardOf(std::string_view board, std::chrono::sys_days day) {
    std::string id(board);
    id += '@';
    id += Text(day);
    return id;
}

std::optional<std::chrono::sys_days> UtcDay::Parse(std::string_view text) {
    int year = 0;
    unsigned month = 0, day = 0;
    char tail = 0;
    const std::string copy(text);
    // The extra %c must find nothing: "2027-01-5x" has ten characters but fills four fields, so it
    // is refused.
    if (copy.size() != 10 || std::sscanf(copy.c_str(), "%4d-%2u-%2u%c", &year, &month, &day, &tail) != 3) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    // Without this check 2027-02-30 would convert silently to 2 March.
    if (!date.ok()) return std::nullopt;
    return std::chrono::sys_days{date};
}

}  // namespace platform
