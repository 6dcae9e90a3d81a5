#pragma once
// Why some of the player's progress is not on the disk, gathered from the three files the game
// keeps: the save, the records and the settings. Each file's owner sets its cause when a write
// fails or the file is held (never written over this session), and clears it when writing
// works again; the window's strip and the program's last line and exit status read the first
// cause. One per process, like the files themselves.
#include <array>
#include <string>

class UnsavedProgress {
public:
    enum class File { Save, Records, Settings };

    // True when this is news (the file was being saved until now): the owner says it then,
    // once, rather than at every write that fails after it.
    static bool Set(File file, std::string cause);
    static void Clear(File file);
    // The cause of the first file in the order above that is not saved; empty while all are.
    static const std::string& Cause();

private:
    static inline std::array<std::string, 3> causes_;
};
