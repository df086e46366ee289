/*
 * Fills a fixed grid of picture and figure pairs, built once by MetalBlock. The two subclasses
 * work out a figure, or none, for every position and hand it to show_position(), so nothing is
 * left over from the pickaxe shown before. The grid must be on the stage before show() is called,
 * since the arrays hold null until then.
 */
#include "screens/common/odds_block.h"

#include "core/q.h"
#include "model/altars/l_planet.h"
#include "model/metals/show_res.h"
#include "model/pickaxes/kirka.h"
#include "model/runes/l_essenc.h"
#include "screens/common/pictures.h"

namespace {

// Positions count from 1: if the first metal is 5, position 3 is metal 7.
int metal_at(int pickaxe, int position) {
    return Kirka::first_metal(pickaxe) + position - 1;
}

}  // namespace

void MetalBlock::InitScreen() {
    for (int position = 1; position <= kPositionCount; ++position) {
        // With 3 to a column, position 5 lands in column 1, row 1, both counted from 0.
        const int column = (position - 1) / layout_.per_column;
        const int row = (position - 1) % layout_.per_column;
        const Point corner{column * layout_.step.x, row * layout_.step.y};
        res_img_array[position] = &add_image({}, corner);

        TextSettings figure = layout_.figure;
        figure.box.x += corner.x;
        // The remainder is taken first, so columns 1, 3 and so on are lowered by the stagger and
        // the others by nothing.
        figure.box.y += corner.y + column % 2 * layout_.stagger;
        res_text_array[position] = &add_text(figure);
    }
}

void MetalBlock::show_position(int pickaxe, int position, const std::optional<std::string>& figure) {
    res_img_array[position]->set_visible(figure.has_value());
    res_text_array[position]->set_visible(figure.has_value());
    // Leaves before the metal is looked up, because a blank position may lie beyond the pickaxe's
    // last metal.
    if (!figure) return;

    const int metal = metal_at(pickaxe, position);
    res_img_array[position]->new_preload_texture(show_res::is_discovered(metal) ? pictures::small_metal(metal)
                                                                                : "vopros_30");
    res_text_array[position]->set_text(*figure);
}

void OddsBlock::show(int pickaxe) {
    for (int position = 1; position <= kPositionCount; ++position) {
        const int metal = metal_at(pickaxe, position);
        std::optional<std::string> figure;
        // Past the last metal the figure stays empty and the table is not read.
        if (metal <= Kirka::last_metal(pickaxe)) {
            figure = q::shortest(Kirka::kirka_array_veroyatnost_3[pickaxe][metal]) + text(Text::PercentSign);
        }
        show_position(pickaxe, position, figure);
    }
}

std::string MultiplierBlock::caption(const char* separator) {
    std::string words = text(Text::MiningMultiplier);
    // The remark depends on the altar's level at the time of the call, so a heading has to be
    // asked for again after that level changes.
    if (L_planet::level(Altar::Fire) > 0) words += separator + text(Text::IncludingBonuses);
    return words;
}

void MultiplierBlock::show(int pickaxe, int kind) {
    for (int position = 1; position <= kPositionCount; ++position) {
        const std::optional<double> multiplier = L_essenc::shown_multiplier(kind, pickaxe, position);
        // Written without decimals, so a multiplier of 3 reads "x3".
        show_position(pickaxe, position, multiplier ? std::optional("x" + q::fixed(*multiplier, 0)) : std::nullopt);
    }
}
