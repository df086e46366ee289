#pragma once

#include <array>
#include <optional>
#include <string>

#include "model/counts.h"
#include "screens/common/screen.h"

/// The run of metals that a pickaxe finds, each as a small picture with a figure beside it. A metal that the player
/// has yet to discover shows as a question mark.
class MetalBlock : public Screen {
public:
    struct Layout {
        /// The positions fill one column after another.
        int per_column = 3;
        /// From column to column, and from row to row.
        Point step;
        /// How each figure is written. Its box is counted from the corner of its picture.
        TextSettings figure;
        /// How much lower the figures of every other column stand.
        double stagger = 0;
    };

    explicit MetalBlock(Layout layout) : layout_(std::move(layout)) {}

protected:
    /// Positions count from 1. One without a figure stays blank.
    void show_position(int pickaxe, int position, const std::optional<std::string>& figure);

private:
    void InitScreen() override;

    Layout layout_;
    Numbered<Uni_image*, kPositionCount> res_img_array{};
    Numbered<runtime::TextField*, kPositionCount> res_text_array{};
};

/// How often a pickaxe finds each of its metals.
class OddsBlock final : public MetalBlock {
public:
    /// Each chance is followed by the language's percent sign.
    explicit OddsBlock(Layout layout) : MetalBlock(std::move(layout)) {}

    void show(int pickaxe);
};

/// What a rune multiplies each of a pickaxe's metals by. The metals that it does not raise are left out.
class MultiplierBlock final : public MetalBlock {
public:
    using MetalBlock::MetalBlock;

    /// The heading of such a block. Once the Fire altar counts in the figures, a remark follows `separator`.
    static std::string caption(const char* separator);

    /// Kind 0, no rune, leaves the block blank.
    void show(int pickaxe, int kind);
};
