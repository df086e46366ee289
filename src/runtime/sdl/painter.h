#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/display/drawing.h"
#include "runtime/sdl/handles.h"

namespace runtime::sdl {

/// Draws drawings with an SDL renderer, and keeps a texture for each raster that is still in use.
/// What a large opaque panel will hide is left unpainted, and such a panel is copied rather than blended. Where one
/// translucent shade lies under another of its colour with nothing between them, as the veils of stacked popups do,
/// the upper one is painted once with the opacity of both.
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

    /// Part of a shade that lets this share of the light through from shades folded into it.
    struct Tint {
        Rect area;
        double light;
    };

    /// What a shade leaves to the next one of its colour, and what it takes over from the one before.
    struct Fold {
        std::vector<Rect> passed_on;
        std::vector<Tint> taken_over;
    };

    void find_covers(const Drawing& drawing);
    void find_folds(const Drawing& drawing);
    void fold_into(const Stroke& lower, Fold& folded, Fold& upper, const std::vector<Rect>& overlap) const;
    void paint_upright(const Stroke& stroke, const Fold& fold);
    void paint_part(const Stroke& stroke, const Rect& part, SDL_BlendMode mode, int alpha);
    void paint_transformed(const Stroke& stroke);
    void fill_turned(const Stroke& stroke);
    SDL_Texture* prepared_texture(const Stroke& stroke, SDL_BlendMode mode, SDL_ScaleMode scaling, int alpha);
    void set_color(Color color, int alpha);
    const Kept& kept(const std::shared_ptr<const Raster>& raster);

    RendererHandle renderer_;
    std::unordered_map<const Raster*, Kept> textures_;
    /// Bottom to top.
    std::vector<Cover> covers_;
    /// One for each stroke of the drawing.
    std::vector<Fold> folds_;
    std::vector<Rect> region_;
};

}  // namespace runtime::sdl
