#pragma once
// The game screen: its size in pixels (origin bottom-left, y up) and the display requests a
// game makes. On a desktop the game screen is the letterboxed area of the window, drawn at a
// fixed design size (1080 x 1920 unless the host is told otherwise), so the size only changes
// when the platform says so. Resolution, frame rate and sleep calls are requests: the window
// keeps the size the user gives it (a resolution request is recorded and logged once); the
// frame rate caps the window loop; "never sleep" holds off the screen saver.
namespace eng {

class Screen {
public:
    static int width();
    static int height();
    static float aspect() { return static_cast<float>(width()) / static_cast<float>(height()); }

    static void SetResolution(int width, int height, bool fullscreen);
    static int requestedWidth();
    static int requestedHeight();
    static bool requestedFullscreen();

    static void SetTargetFrameRate(int fps);  // 0 or less: as fast as the display allows
    static int targetFrameRate();
    static void SetNeverSleep(bool neverSleep);
    static bool neverSleep();

    // Platform side: the size of the game screen in pixels.
    static void SetSize(int width, int height);

    static constexpr int kDesignWidth = 1080;
    static constexpr int kDesignHeight = 1920;
};

}  // namespace eng
