/*
 * Paints a drawing's strokes from the bottom up and spares the renderer pixels that would be
 * hidden or blended twice. paint() first finds the covers, large opaque areas that hide what lies
 * below, and the folds, in which a shade leaves an overlap to a later shade of its colour. Upright
 * strokes are then painted in rectangles without those parts, turned or stretched ones whole.
 * Covers point to strokes and folds go by their index, so both hold only for the drawing being
 * painted. kept() makes the textures and caches them by raster.
 */
#include "runtime/sdl/painter.h"

#include <algorithm>
#include <array>

#include "runtime/graphics/occlusion.h"

namespace runtime::sdl {
namespace {

/// Under this many pixels, cutting round a cover costs more than it saves.
constexpr double kSmallestCover = 20'000;

SDL_Rect whole(const Rect& rect) {
    return {to_int(rect.x), to_int(rect.y), to_int(rect.width), to_int(rect.height)};
}

SDL_FRect exact(const Rect& rect) {
    return {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.width),
            static_cast<float>(rect.height)};
}

// The colour's channels lie at bits 16, 8 and 0, and each cast drops what is above them: 0xFF8000
// gives 255, 128 and 0.
SDL_Color channels(Color color, int alpha) {
    return {static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8), static_cast<Uint8>(color),
            static_cast<Uint8>(alpha)};
}

/// Neither turned nor stretched, so that any part of it can be painted by itself.
bool is_upright(const Stroke& stroke) {
    if (stroke.degrees != 0) return false;
    return !stroke.raster || stroke.raster->size() == Size{to_int(stroke.area.width), to_int(stroke.area.height)};
}

/// An upright translucent rectangle of one colour, such as a veil.
bool is_shade(const Stroke& stroke) {
    return !stroke.raster && stroke.degrees == 0 && stroke.alpha < 255;
}

double light_through(int alpha) {
    return 1 - alpha / 255.0;
}

// The inverse of light_through(), rounded to a whole alpha: a light of 0.36 gives 0.64 * 255 =
// 163.2, so 163.
int alpha_letting_through(double light) {
    return std::clamp(to_int(round_half_up((1 - light) * 255)), 1, 255);
}

std::vector<Rect> intersection(const std::vector<Rect>& region, const Rect& area) {
    std::vector<Rect> parts;
    for (const Rect& part : region) {
        if (const Rect both = part.intersection(area); !both.empty()) parts.push_back(both);
    }
    return parts;
}

double size_of(const std::vector<Rect>& region) {
    double pixels = 0;
    for (const Rect& part : region) pixels += part.width * part.height;
    return pixels;
}

}  // namespace

void Painter::paint(const Drawing& drawing, Color background) {
    // A raster that only this cache still holds is a text whose wording has changed.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.raster.use_count() == 1; });
    find_covers(drawing);
    find_folds(drawing);

    set_color(background, 255);
    SDL_RenderClear(renderer());
    const std::vector<Stroke>& strokes = drawing.strokes();
    for (std::size_t index = 0; index < strokes.size(); ++index) {
        if (is_upright(strokes[index])) {
            paint_upright(strokes[index], folds_[index]);
        } else {
            paint_transformed(strokes[index]);
        }
    }
}

void Painter::find_covers(const Drawing& drawing) {
    covers_.clear();
    for (const Stroke& stroke : drawing.strokes()) {
        // Only a stroke that is opaque and keeps its pixels upright can hide a rectangle
        // completely.
        if (stroke.alpha < 255 || !is_upright(stroke)) continue;
        // The opaque core of a raster is in the raster's own coordinates and is moved to where the
        // stroke lies. A plain rectangle is opaque all over.
        const Rect core =
            stroke.raster ? kept(stroke.raster).opaque_core.moved({stroke.area.x, stroke.area.y}) : stroke.area;
        const Rect area = core.intersection(stroke.reach);
        if (!area.empty() && area.width * area.height >= kSmallestCover) covers_.push_back({&stroke, area});
    }
}

void Painter::find_folds(const Drawing& drawing) {
    const std::vector<Stroke>& strokes = drawing.strokes();
    folds_.assign(strokes.size(), {});
    // Going upwards, a shade has received all that lower ones pass to it before it is folded in
    // its turn, so that a whole stack can end up in its topmost shade.
    for (std::size_t lower = 0; lower < strokes.size(); ++lower) {
        if (!is_shade(strokes[lower])) continue;
        std::vector<Rect> overlap{strokes[lower].reach};
        std::size_t upper = lower + 1;
        for (; upper < strokes.size(); ++upper) {
            const Stroke& stroke = strokes[upper];
            if (is_shade(stroke) && stroke.color == strokes[lower].color) break;
            // What is painted between the two shades would wrongly be darkened if the lower one
            // were blended after it, so its reach is left out of the overlap.
            subtract(overlap, stroke.reach);
        }
        // No later shade has this colour, and the stroke is painted as it is.
        if (upper == strokes.size()) continue;
        overlap = intersection(overlap, strokes[upper].reach);
        if (size_of(overlap) >= kSmallestCover) fold_into(strokes[lower], folds_[lower], folds_[upper], overlap);
    }
}

/// Blending one shade over another of the same colour lets through the product of the light that each lets through.
void Painter::fold_into(const Stroke& lower, Fold& folded, Fold& upper, const std::vector<Rect>& overlap) const {
    std::vector<Rect> plain = overlap;
    for (const Tint& tint : folded.taken_over) {
        for (const Rect& part : intersection(overlap, tint.area)) {
            // With three shades of alpha 102, each letting through 0.6, the second takes over 0.6
            // from the first and passes 0.6 * 0.6 = 0.36 on to the third.
            upper.taken_over.push_back({part, tint.light * light_through(lower.alpha)});
        }
        // What is left in `plain` at the end had no tint yet and passes on only the lower shade's
        // own light.
        subtract(plain, tint.area);
    }
    for (const Rect& part : plain) upper.taken_over.push_back({part, light_through(lower.alpha)});
    // Tints of the lower shade outside the overlap stay in its taken_over, and it paints them
    // itself.
    folded.passed_on = overlap;
}

void Painter::paint_upright(const Stroke& stroke, const Fold& fold) {
    Rect own_core;
    region_.assign(1, stroke.reach);
    for (const Cover& cover : covers_) {
        if (cover.stroke == &stroke) own_core = cover.area;
        // The strokes lie in one vector, so a higher address means a stroke that is painted later,
        // over this one.
        if (cover.stroke > &stroke) subtract(region_, cover.area);
    }
    // Nothing shows through the opaque core, so it is copied without blending. A stroke that is no
    // cover has an empty own_core, and paint_part() skips empty parts.
    for (const Rect& part : region_) paint_part(stroke, part.intersection(own_core), SDL_BLENDMODE_NONE, stroke.alpha);
    subtract(region_, own_core);
    // This has to come before the tints, as the later shade accounts for these parts in full, with
    // the tints that lie in them.
    for (const Rect& part : fold.passed_on) subtract(region_, part);
    for (const Tint& tint : fold.taken_over) {
        // One blend stands for all the shades: 0.6 from below and 0.6 of its own let through 0.36,
        // which takes an alpha of 163.
        const int alpha = alpha_letting_through(tint.light * light_through(stroke.alpha));
        for (const Rect& part : region_) paint_part(stroke, part.intersection(tint.area), SDL_BLENDMODE_BLEND, alpha);
        // Each step takes what it painted out of the region, so that no pixel is blended twice and
        // the last loop finds only untinted parts.
        subtract(region_, tint.area);
    }
    for (const Rect& part : region_) paint_part(stroke, part, SDL_BLENDMODE_BLEND, stroke.alpha);
}

void Painter::paint_part(const Stroke& stroke, const Rect& part, SDL_BlendMode mode, int alpha) {
    if (part.empty()) return;
    const SDL_Rect on_screen = whole(part);
    if (stroke.raster) {
        // An upright raster is shown pixel for pixel, so a shift is enough: for a stroke at (100,
        // 50), the part at (120, 60) comes from (20, 10).
        const SDL_Rect in_raster = whole(part.moved({-stroke.area.x, -stroke.area.y}));
        SDL_RenderCopy(renderer(), prepared_texture(stroke, mode, SDL_ScaleModeNearest, alpha), &in_raster, &on_screen);
    } else {
        SDL_SetRenderDrawBlendMode(renderer(), mode);
        set_color(stroke.color, alpha);
        SDL_RenderFillRect(renderer(), &on_screen);
    }
}

void Painter::paint_transformed(const Stroke& stroke) {
    const SDL_Rect reach = whole(stroke.reach);
    SDL_RenderSetClipRect(renderer(), stroke.reach == stroke.area ? nullptr : &reach);
    if (stroke.raster) {
        const SDL_FRect area = exact(stroke.area);
        // SDL would turn the picture about its centre; a stroke turns about its top left corner.
        const SDL_FPoint corner{0, 0};
        SDL_RenderCopyExF(renderer(), prepared_texture(stroke, SDL_BLENDMODE_BLEND, SDL_ScaleModeLinear, stroke.alpha),
                          nullptr, &area, stroke.degrees, &corner, SDL_FLIP_NONE);
    } else {
        fill_turned(stroke);
    }
    // The clip belongs to the renderer and would otherwise cut the strokes that follow.
    SDL_RenderSetClipRect(renderer(), nullptr);
}

void Painter::fill_turned(const Stroke& stroke) {
    const Rect& area = stroke.area;
    // Takes the corners (0, 0) to (1, 1) to the turned rectangle's corners, from which two
    // triangles with a common diagonal are filled.
    const Transform from_unit_square{{area.x, area.y}, {area.width, area.height}, stroke.degrees};
    const auto corner = [&](double across, double down) {
        const Point point = from_unit_square.apply(Point{across, down});
        return SDL_Vertex{{static_cast<float>(point.x), static_cast<float>(point.y)},
                          channels(stroke.color, stroke.alpha)};
    };
    const std::array triangles{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)};
    SDL_SetRenderDrawBlendMode(renderer(), SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer(), nullptr, triangles.data(), triangles.size(), nullptr, 0);
}

SDL_Texture* Painter::prepared_texture(const Stroke& stroke, SDL_BlendMode mode, SDL_ScaleMode scaling, int alpha) {
    SDL_Texture* texture = kept(stroke.raster).texture.get();
    // Preset to the wanted mode, so that a failed query leads to no flush.
    SDL_ScaleMode present = scaling;
    SDL_GetTextureScaleMode(texture, &present);
    if (present != scaling) {
        // The scale mode is not queued with the drawing, as the other two are, but takes effect at once.
        SDL_RenderFlush(renderer());
        SDL_SetTextureScaleMode(texture, scaling);
    }
    SDL_SetTextureBlendMode(texture, mode);
    // Strokes with the same raster share one texture, so blend mode and alpha are set anew for
    // each use.
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(alpha));
    return texture;
}

void Painter::set_color(Color color, int alpha) {
    const SDL_Color parts = channels(color, alpha);
    SDL_SetRenderDrawColor(renderer(), parts.r, parts.g, parts.b, parts.a);
}

const Painter::Kept& Painter::kept(const std::shared_ptr<const Raster>& raster) {
    // The key is a bare address. The entry's own share in the raster keeps that address from being
    // used again for another one while the entry lives.
    const auto [entry, is_new] = textures_.try_emplace(raster.get());
    Kept& kept = entry->second;
    if (!is_new) return kept;

    const Image image = raster->pixels();
    kept.raster = raster;
    kept.texture.reset(SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                         image.size.width, image.size.height));
    // Without a texture nothing is painted, so opaque_core is left unset, or the stroke would
    // count as a cover and leave a hole. The entry stays, and the pixels are not made again for
    // each frame.
    if (kept.texture) {
        SDL_UpdateTexture(kept.texture.get(), nullptr, image.pixels.data(), image.size.width * 4);
        kept.opaque_core = opaque_core(image);
    }
    return kept;
}

}  // namespace runtime::sdl
