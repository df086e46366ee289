#pragma once

#include <memory>
#include <unordered_map>

#include "runtime/display/drawing.h"
#include "runtime/sdl/handles.h"

namespace runtime::sdl {

/// Draws drawings with an SDL renderer, and keeps a texture for each raster that is still in use.
class Painter {
public:
    explicit Painter(RendererHandle renderer) : renderer_(std::move(renderer)) {}

    SDL_Renderer* renderer() const { return renderer_.get(); }
    void paint(const Drawing& drawing, Color background);
    /// For when the renderer has lost them. They are made again as they are needed.
    void forget_textures() { textures_.clear(); }

private:
    struct Kept {
        std::shared_ptr<const Raster> raster;
        TextureHandle texture;
    };

    void paint(const Stroke& stroke);
    void fill(const Stroke& stroke);
    void set_color(Color color, int alpha);
    SDL_Texture* texture_of(const std::shared_ptr<const Raster>& raster);

    RendererHandle renderer_;
    std::unordered_map<const Raster*, Kept> textures_;
};

}  // namespace runtime::sdl
