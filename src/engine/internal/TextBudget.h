#pragma once
// How long one frame may spend rendering texts. A label's first rendering (its glyphs
// rasterised and outlined, the picture uploaded) costs 0.3–7 ms, and a new scene or a panel
// brings ten of them at once: rendered together they would make one long frame. Under a
// limit, a frame renders texts while it has spent less than the limit on them (so at least
// one) and the rest follow in the next frames — under the scene's fade or the panel's slide,
// where a label a frame or two late is not seen. A text waiting its turn shows its previous
// picture, or nothing the first time. The frame a scene is entered in renders none: the
// scene's load has had that frame, and its first picture lies under the opaque cover.
#include <chrono>

namespace eng {

class TextBudget {
public:
    using Clock = std::chrono::steady_clock;

    // Zero, the default, is no limit: tests and pictures want every text at once.
    void SetLimit(Clock::duration limit) { limit_ = limit; }
    Clock::duration limit() const { return limit_; }

    void BeginFrame() {
        spent_ = Clock::duration::zero();
        holding_ = holdNext_;
        holdNext_ = false;
    }
    // The next frame renders no text (under a limit; without one every text is rendered).
    void HoldNextFrame() { holdNext_ = true; }
    bool Allows() const { return limit_ <= Clock::duration::zero() || (!holding_ && spent_ < limit_); }
    void Spend(Clock::duration d) { spent_ += d; }

private:
    Clock::duration limit_{};
    Clock::duration spent_{};
    bool holdNext_ = false;
    bool holding_ = false;
};

}  // namespace eng
