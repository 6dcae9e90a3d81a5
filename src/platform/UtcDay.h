#pragma once
// The calendar day in UTC, which everyone on the services shares: the day's run and the
// boards of the day are named after it. A process may fix the day (tests, screenshots).
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class UtcDay {
public:
    static std::chrono::sys_days Today();
    // "2027-01-05".
    static std::string Text(std::chrono::sys_days day);
    // The game services' board of the day: "<board>@<YYYY-MM-DD>".
    static std::string BoardOf(std::string_view board, std::chrono::sys_days day);
    // Reads "YYYY-MM-DD" of a real calendar day.
    static std::optional<std::chrono::sys_days> Parse(std::string_view text);
    // Today() answers this day from now on; nullopt: the clock's day again.
    static void Fix(std::optional<std::chrono::sys_days> day) { fixed_ = day; }

private:
    static inline std::optional<std::chrono::sys_days> fixed_;
};

}  // namespace platform
