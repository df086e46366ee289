/*
 * Turns PNG and font bytes into images and typefaces. Decoded pictures and rendered lines both
 * pass through image_of(), which brings any surface to ARGB8888. A typeface opens its fonts on
 * demand, one for each pair of size and outline, and keeps them until it is destroyed.
 */
#include "runtime/sdl/decoders.h"

#include <map>
#include <utility>

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "runtime/sdl/handles.h"

namespace runtime::sdl {
namespace {

Image image_of(SurfaceHandle surface) {
    // A palette can be converted only from surface to surface.
    if (SDL_ISPIXELFORMAT_INDEXED(surface->format->format)) {
        surface.reset(made(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0), "convert a picture"));
    }
    Image image({surface->w, surface->h});
    // A surface's rows can be padded to its pitch, while the image's follow each other without a
    // gap.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), surface->w * 4);
    return image;
}

class FreeTypeface final : public Typeface {
public:
    explicit FreeTypeface(Bytes file) : file_(file) { TTF_Init(); }
    ~FreeTypeface() override {
        // The fonts have to be closed before TTF_Quit(), and as a member the map would outlive
        // this body.
        fonts_.clear();
        TTF_Quit();
    }

    bool has_glyph(char32_t character) override { return TTF_GlyphIsProvided32(font(kAnySize, 0), character) != 0; }

    int width_of(const std::string& line, int size) override {
        int width = 0;
        TTF_SizeUTF8(font(size, 0), line.c_str(), &width, nullptr);
        return width;
    }

    Stencil stencil(const std::string& line, int size, int outline) override {
        SurfaceHandle surface(TTF_RenderUTF8_Blended(font(size, outline), line.c_str(), {255, 255, 255, 255}));
        if (!surface) return {};
        // The outline widens the mask on each side: with an outline of 2 and an ascent of 15 the
        // baseline lies 17 below its top.
        return {image_of(std::move(surface)), outline, TTF_FontAscent(font(size, 0)) + outline};
    }

private:
    static constexpr int kAnySize = 16;

    TTF_Font* font(int size, int outline) {
        auto& font = fonts_[{size, outline}];
        if (!font) {
            // The font reads from the stream for as long as it is open, so the bytes behind file_
            // must outlive it.
            font.reset(made(TTF_OpenFontRW(stream_of(file_), 1, std::max(size, 1)), "open a font"));
            TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
            TTF_SetFontOutline(font.get(), outline);
        }
        return font.get();
    }

    Bytes file_;
    std::map<std::pair<int, int>, Handle<TTF_Font, TTF_CloseFont>> fonts_;
};

}  // namespace

Image Decoders::decode_png(Bytes png) {
    return image_of(SurfaceHandle(made(IMG_LoadTyped_RW(stream_of(png), 1, "PNG"), "decode a picture")));
}

std::shared_ptr<Typeface> Decoders::load_typeface(Bytes font) {
    return std::make_shared<FreeTypeface>(font);
}

}  // namespace runtime::sdl
