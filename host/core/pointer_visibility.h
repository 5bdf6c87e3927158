#pragma once
// When a host shows the system's arrow pointer over the display: while the
// mouse is in use, hidden a few seconds after the keyboard takes over.

#include <cstdint>
#include <optional>

namespace host_core {

class PointerVisibility {
public:
    static constexpr std::uint64_t hideAfterMs = 3000;

    // The mouse moved, pressed or turned its wheel (a touch screen's finger does not count).
    void mouseUsed() {
        shown_ = true;
        hideAt_.reset();
    }
    void keyPressed(std::uint64_t nowMs) {
        if (shown_ && !hideAt_) hideAt_ = nowMs + hideAfterMs;
    }
    // Whether the arrow shows at nowMs.
    bool shown(std::uint64_t nowMs) {
        if (hideAt_ && nowMs >= *hideAt_) {
            shown_ = false;
            hideAt_.reset();
        }
        return shown_;
    }
    // When the arrow hides by itself; none while nothing is counting down.
    std::optional<std::uint64_t> nextChange() const { return hideAt_; }

private:
    bool shown_ = true;
    std::optional<std::uint64_t> hideAt_;
};

}  // namespace host_core
