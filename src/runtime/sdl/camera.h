#pragma once

#include <filesystem>
#include <memory>

#include "runtime/display/stage.h"

namespace runtime::sdl {

/// Draws a stage into memory, as a window would show it, with no display.
class Camera {
public:
    explicit Camera(Stage& stage);
    ~Camera();

    /// The stage as it is now.
    const Image& shoot();
    void save_png(const std::filesystem::path& file);

private:
    struct Canvas;

    Stage& stage_;
    Image image_;
    std::unique_ptr<Canvas> canvas_;
};

}  // namespace runtime::sdl
