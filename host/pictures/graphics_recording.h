#pragma once
// The drawing operations of the graphics screen on show, as the graphics
// layer hands them over: each `init` starts a new screen; what a bar covers
// wholly, and an operation done again, are forgotten.

#include <vector>

#include "graphics/operation_sink.h"

namespace pictures {

class GraphicsRecording final : public graphics::OperationSink {
public:
    void take(const graphics::Operation& operation) override;
    const std::vector<graphics::Operation>& operations() const { return operations_; }

private:
    std::vector<graphics::Operation> operations_;
};

}  // namespace pictures
