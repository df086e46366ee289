#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/display/drawing.h"
#include "runtime/sdl/handles.h"

namespace runtime::sdl {

/// Draws drawings with an SDL renderer, and keeps a texture for each raster that is still in use.
/// What a large opaque panel will hide is left unpainted, and such a panel is copied rather than blended.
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
        Rect opaque_core;
    };

    /// A large part of the screen that one stroke paints opaque.
    struct Cover {
        const Stroke* stroke;
        Rect area;
    };

    void find_covers(const Drawing& drawing);
    void paint_upright(const Stroke& stroke);
    void paint_part(const Stroke& stroke, const Rect& part, SDL_BlendMode mode);
    void paint_transformed(const Stroke& stroke);
    void fill_turned(const Stroke& stroke);
    SDL_Texture* prepared_texture(const Stroke& stroke, SDL_BlendMode mode, SDL_ScaleMode scaling);
    void set_color(Color color, int alpha);
    const Kept& kept(const std::shared_ptr<const Raster>& raster);

    RendererHandle renderer_;
    std::unordered_map<const Raster*, Kept> textures_;
    /// Bottom to top.
    std::vector<Cover> covers_;
    std::vector<Rect> region_;
};

}  // namespace runtime::sdl
