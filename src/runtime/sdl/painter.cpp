#include "runtime/sdl/painter.h"

#include <array>

namespace runtime::sdl {
namespace {

SDL_Rect whole(const Rect& rect) {
    return {to_int(rect.x), to_int(rect.y), to_int(rect.width), to_int(rect.height)};
}

SDL_FRect exact(const Rect& rect) {
    return {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.width),
            static_cast<float>(rect.height)};
}

SDL_Color channels(Color color, int alpha) {
    return {static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8), static_cast<Uint8>(color),
            static_cast<Uint8>(alpha)};
}

SDL_BlendMode blend_mode(const Stroke& stroke) {
    return stroke.opaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

}  // namespace

void Painter::paint(const Drawing& drawing, Color background) {
    // A raster that only this cache still holds is a text whose wording has changed.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.raster.use_count() == 1; });

    SDL_RenderSetClipRect(renderer(), nullptr);
    set_color(background, 255);
    SDL_RenderClear(renderer());
    for (const Stroke& stroke : drawing.strokes()) paint(stroke);
}

void Painter::paint(const Stroke& stroke) {
    const SDL_Rect reach = whole(stroke.reach);
    SDL_RenderSetClipRect(renderer(), stroke.reach == stroke.area ? nullptr : &reach);
    if (!stroke.raster) return fill(stroke);

    SDL_Texture* texture = texture_of(stroke.raster);
    if (texture == nullptr) return;
    const bool pixel_for_pixel =
        stroke.degrees == 0 && Size{whole(stroke.area).w, whole(stroke.area).h} == stroke.raster->size();
    SDL_SetTextureScaleMode(texture, pixel_for_pixel ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, blend_mode(stroke));
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(stroke.alpha));
    const SDL_FRect area = exact(stroke.area);
    const SDL_FPoint corner{0, 0};
    SDL_RenderCopyExF(renderer(), texture, nullptr, &area, stroke.degrees, &corner, SDL_FLIP_NONE);
}

void Painter::fill(const Stroke& stroke) {
    SDL_SetRenderDrawBlendMode(renderer(), blend_mode(stroke));
    if (stroke.degrees == 0) {
        const SDL_Rect area = whole(stroke.area);
        set_color(stroke.color, stroke.alpha);
        SDL_RenderFillRect(renderer(), &area);
        return;
    }

    const Rect& area = stroke.area;
    const Transform from_unit_square{{area.x, area.y}, {area.width, area.height}, stroke.degrees};
    const auto corner = [&](double across, double down) {
        const Point point = from_unit_square.apply(Point{across, down});
        return SDL_Vertex{{static_cast<float>(point.x), static_cast<float>(point.y)},
                          channels(stroke.color, stroke.alpha)};
    };
    const std::array triangles{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)};
    SDL_RenderGeometry(renderer(), nullptr, triangles.data(), triangles.size(), nullptr, 0);
}

void Painter::set_color(Color color, int alpha) {
    const SDL_Color parts = channels(color, alpha);
    SDL_SetRenderDrawColor(renderer(), parts.r, parts.g, parts.b, parts.a);
}

SDL_Texture* Painter::texture_of(const std::shared_ptr<const Raster>& raster) {
    const auto [entry, is_new] = textures_.try_emplace(raster.get());
    Kept& kept = entry->second;
    if (is_new) {
        const Image image = raster->pixels();
        kept.raster = raster;
        kept.texture.reset(SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             image.size.width, image.size.height));
        if (kept.texture) SDL_UpdateTexture(kept.texture.get(), nullptr, image.pixels.data(), image.size.width * 4);
    }
    return kept.texture.get();
}

}  // namespace runtime::sdl
