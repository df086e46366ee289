/*
 * Resizes images and paints a colour through a mask, blending in premultiplied floats and turning
 * the results back into plain pixels. Resizing works on one axis at a time: weights are computed
 * once for the target's columns and rows, source rows are brought to the target width as they are
 * needed, and those rows are then summed by the row weights. Last of all, transparent pixels
 * borrow a colour from their neighbours.
 */
#include "runtime/graphics/image.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace runtime {
namespace {

/// Blue, green and red times alpha, then alpha, each from 0 to 255.
struct alignas(16) Premultiplied {
    std::array<float, 4> channel{};

    static Premultiplied of(std::uint32_t pixel) {
        const auto part = [pixel](int shift) { return static_cast<float>(static_cast<int>((pixel >> shift) & 0xFF)); };
        const float share = part(24) * (1.0F / 255);
        // Half-transparent red, 0x80FF0000, becomes blue 0, green 0, red 128 and alpha 128.
        return {{part(0) * share, part(8) * share, part(16) * share, part(24)}};
    }

    // The weight may be negative, as the outer parts of the curve are, so a sum can leave the
    // range 0 to 255 until pixel() clamps it.
    void add(const Premultiplied& other, float weight) {
        for (int i = 0; i < 4; ++i) channel[i] += other.channel[i] * weight;
    }

    std::uint32_t pixel() const {
        // Such an alpha would round to 0 anyway, and leaving here keeps the division below away
        // from zero and negative values.
        if (channel[3] < 0.5F) return 0;
        const auto byte = [](float value) {
            return static_cast<std::uint32_t>(static_cast<int>(std::clamp(value + 0.5F, 0.0F, 255.0F)));
        };
        // Undoes the multiplication by alpha, so red 128 at alpha 128 is 255 again.
        const float gain = 255 / channel[3];
        return byte(channel[3]) << 24 | byte(channel[2] * gain) << 16 | byte(channel[1] * gain) << 8 |
               byte(channel[0] * gain);
    }
};

/// The Catmull-Rom curve, which keeps outlines sharper than a straight ramp does.
double cubic(double distance) {
    // The curve is 1 at distance 0 and 0 at distances 1 and 2, so a sample exactly on a source
    // pixel takes that pixel alone. Between them it gives 0.5625 at 0.5 and dips to -0.0625 at
    // 1.5, which is what sharpens edges.
    const double d = std::abs(distance);
    if (d < 1) return (1.5 * d - 2.5) * d * d + 1;
    return d < 2 ? ((-0.5 * d + 2.5) * d - 4) * d + 2 : 0;
}

/// The run of source pixels that make one target pixel along an axis.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Taps> taps_for(int source_length, int target_length) {
    const double step = static_cast<double>(source_length) / target_length;
    // When shrinking, the curve is widened by the same factor so that no source pixel is skipped;
    // when enlarging it keeps its own width.
    const double spread = std::max(step, 1.0);
    std::vector<Taps> all(target_length);
    for (int i = 0; i < target_length; ++i) {
        // Pixel centres lie at halves. From 8 pixels to 4 the step is 2, so target pixel 0 is
        // centred at 0.5 * 2 - 0.5 = 0.5; with a reach of 4 either way it takes source pixels 0 to
        // 4.
        const double centre = (i + 0.5) * step - 0.5;
        const int last = std::min(source_length - 1, static_cast<int>(std::floor(centre + 2 * spread)));
        Taps& taps = all[i];
        taps.first = std::max(0, static_cast<int>(std::ceil(centre - 2 * spread)));
        float sum = 0;
        for (int at = taps.first; at <= last; ++at) {
            sum += taps.weights.emplace_back(static_cast<float>(cubic((at - centre) / spread)));
        }
        // Near the borders part of the curve is cut off, and the samples rarely add up to exactly
        // 1. Without this division, edges would change in opacity.
        for (float& weight : taps.weights) weight /= sum;
    }
    return all;
}

using Row = std::vector<Premultiplied>;

void resample_row(const Image& source, int y, const std::vector<Taps>& columns, Row& scratch, Row& target) {
    for (int x = 0; x < source.size.width; ++x) scratch[x] = Premultiplied::of(source.at(x, y));
    for (std::size_t x = 0; x < columns.size(); ++x) {
        Premultiplied sum;
        const Premultiplied* from = &scratch[columns[x].first];
        for (const float weight : columns[x].weights) sum.add(*from++, weight);
        target[x] = sum;
    }
}

void lend_colour_to_transparent_neighbours(Image& image) {
    const auto [width, height] = image.size;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (image.at(x, y) >> 24 != 0) continue;
            std::uint32_t most_opaque = 0;
            for (int near_y = std::max(y - 1, 0); near_y <= std::min(y + 1, height - 1); ++near_y) {
                for (int near_x = std::max(x - 1, 0); near_x <= std::min(x + 1, width - 1); ++near_x) {
                    // Alpha is the top byte, so comparing whole pixels compares opacity first; the
                    // colour only decides ties.
                    most_opaque = std::max(most_opaque, image.at(near_x, near_y));
                }
            }
            // The alpha stays 0, so a pixel changed here never lends its borrowed colour on, and
            // working in place gives the same result in any order.
            if (most_opaque >> 24 != 0) image.at(x, y) = most_opaque & 0xFFFFFF;
        }
    }
}

Image stretched(const Image& source, Size size) {
    const std::vector<Taps> columns = taps_for(source.size.width, size.width);
    const std::vector<Taps> rows = taps_for(source.size.height, size.height);

    // Only the few source rows under the filter are held at a time, in a ring.
    std::size_t ring_size = 0;
    // The first and last source rows never move back from one target row to the next, so a ring as
    // long as the longest run holds what the current row needs.
    for (const Taps& taps : rows) ring_size = std::max(ring_size, taps.weights.size());
    std::vector<Row> ring(ring_size, Row(size.width));
    Row scratch(source.size.width);
    Row sum(size.width);
    int rows_read = 0;

    Image target(size);
    for (int y = 0; y < size.height; ++y) {
        std::fill(sum.begin(), sum.end(), Premultiplied{});
        int from = rows[y].first;
        for (const float weight : rows[y].weights) {
            // Each source row is resampled once, when first needed, and overwrites a row that no
            // later target row uses.
            for (; rows_read <= from; ++rows_read) {
                resample_row(source, rows_read, columns, scratch, ring[rows_read % ring_size]);
            }
            const Row& row = ring[from++ % ring_size];
            for (int x = 0; x < size.width; ++x) sum[x].add(row[x], weight);
        }
        for (int x = 0; x < size.width; ++x) target.at(x, y) = sum[x].pixel();
    }
    return target;
}

}  // namespace

Image resampled(const Image& source, Size size) {
    // Also keeps zero lengths away from the divisions in taps_for().
    if (source.size.empty() || size.empty()) return {};
    Image target = size == source.size ? source : stretched(source, size);
    // Has to come after the stretching, because pixel() turns transparent results into 0 and so
    // drops their colour.
    lend_colour_to_transparent_neighbours(target);
    return target;
}

void paint_through(Image& target, const Image& mask, int left, int top, Color color) {
    // The bounds are cut to the target, so the mask may stick out on any side.
    for (int y = std::max(0, top); y < std::min(target.size.height, top + mask.size.height); ++y) {
        for (int x = std::max(0, left); x < std::min(target.size.width, left + mask.size.width); ++x) {
            const std::uint32_t alpha = mask.at(x - left, y - top) & 0xFF000000;
            if (alpha == 0) continue;
            // The colour's top byte must be 0, as the mask's alpha is put there.
            Premultiplied blend = Premultiplied::of(alpha | color);
            // The old pixel keeps the share the new one leaves: none at a mask alpha of 255, about
            // half at 128.
            blend.add(Premultiplied::of(target.at(x, y)), 1 - blend.channel[3] / 255);
            target.at(x, y) = blend.pixel();
        }
    }
}

}  // namespace runtime
