/*
 * Renders a stage into an Image with SDL's software renderer. The canvas's surface lies over the
 * pixels of image_ itself, so that what the painter draws is at once what shoot() returns and
 * save_png() writes.
 */
#include "runtime/sdl/camera.h"

#include <SDL_image.h>

#include "runtime/sdl/painter.h"

namespace runtime::sdl {

struct Camera::Canvas {
    explicit Canvas(Image& image)
        : surface(made(SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.size.width, image.size.height, 32,
                                                          image.size.width * 4, SDL_PIXELFORMAT_RGB888),
                       "make a canvas")),
          painter(RendererHandle(made(SDL_CreateSoftwareRenderer(surface.get()), "make a renderer"))) {}

    SurfaceHandle surface;
    Painter painter;
};

Camera::Camera(Stage& stage) : stage_(stage), image_(stage.size()), canvas_(std::make_unique<Canvas>(image_)) {}

Camera::~Camera() = default;

const Image& Camera::shoot() {
    stage_.update_drawing();
    canvas_->painter.paint(stage_.drawing(), stage_.background);
    // SDL queues its drawing; until the flush the pixels may not be in the image.
    SDL_RenderFlush(canvas_->painter.renderer());
    // The surface's format has no alpha, so the top byte is filled in here.
    for (std::uint32_t& pixel : image_.pixels) pixel |= 0xFF000000;
    return image_;
}

void Camera::save_png(const std::filesystem::path& file) {
    shoot();
    if (IMG_SavePNG(canvas_->surface.get(), file.c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
    }
}

}  // namespace runtime::sdl
