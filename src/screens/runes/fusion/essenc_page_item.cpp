/*
 * Moves one rune card between two states: idle, with Fuse shown, and running, with the ratio
 * picture and the countdown. bt_merge_click starts a fusion in the model and redraw shows it; ef
 * asks the model whether it is due, and if so puts the card back to idle and calls on_fused_. The
 * card stores nothing about the fusion itself, so redraw also picks up one that was already
 * running. The layout is chosen once, in InitScreen.
 */
#include "screens/runes/fusion/essenc_page_item.h"

#include "core/adverts.h"
#include "core/q.h"
#include "model/runes/fusion.h"
#include "model/runes/l_essenc.h"
#include "runtime/display/tween.h"
#include "screens/common/pictures.h"
#include "screens/common/trim.h"
#include "screens/runes/wait_clock.h"

namespace tween = runtime::tween;

/// The advert layout moves everything up to make room for the Instantly button.
struct essenc_page_item::Layout {
    double disc_y;
    Rect count;
    Align count_align;
    double ratio_y;
    double fuse_y;
};

namespace {

constexpr Rect kCard{0, 0, 181, 240};
constexpr double kButtonX = 13;
constexpr double kFadedButtonX = 26;
constexpr double kBottomButtonY = 192;
constexpr double kClockSlidePixels = 155;
constexpr double kFadeSeconds = 0.5;

/// A button that is fading, in or out, takes no taps.
bool is_opaque(const LabelledButton& button) {
    return button.alpha() == 1;
}

// The tween is stopped first, or a fade still under way would go on changing the position and
// alpha set here.
void put_back(LabelledButton& button, bool shown) {
    tween::stop(button);
    button.set_x(q::r(kButtonX));
    button.set_alpha(shown ? 1 : 0);
    button.set_visible(shown);
}

}  // namespace

essenc_page_item::essenc_page_item(int kind, Action on_too_few, Action on_fused)
    : nomer(kind), on_too_few_(std::move(on_too_few)), on_fused_(std::move(on_fused)) {}

void essenc_page_item::InitScreen() {
    constexpr Layout kPlain{10, {10, 130, 161, 30}, Align::Centre, 154, kBottomButtonY};
    constexpr Layout kWithAdverts{5, {123, 102, 50, 24}, Align::Right, 118, 152};
    const Layout& layout = Main::advert_free() ? kPlain : kWithAdverts;

    set_clip(in_pixels(kCard));
    add_card(*this, kCard, 3);
    add_image("essence_bg", {30, layout.disc_y});
    add_image(pictures::rune(nomer), {40, layout.disc_y + 10});
    count_ = &add_text({.box = layout.count, .size = 24, .align = layout.count_align});
    // Without these controls fuse_, ratio_ and clock_ stay null. redraw and show_figures reach
    // them only while a fusion of this kind runs, and ef checks fuse_ itself.
    if (fusion::can_be_fused(nomer)) add_fusion_controls(layout);
}

void essenc_page_item::add_fusion_controls(const Layout& layout) {
    ratio_ = &add_image({}, {15, layout.ratio_y});

    clock_ = &add<WaitClock>({kButtonX, layout.fuse_y}, kClockSlidePixels);

    fuse_ =
        &add_button({.look = kGreenButton, .at = {kButtonX, layout.fuse_y}, .label = Text::Fuse, .on_click = [this] {
                         bt_merge_click();
                     }});
    if (!Main::advert_free()) {
        instantly_ = &add_button(
            {.look = kGreenButton, .at = {kButtonX, kBottomButtonY}, .label = Text::Instantly, .on_click = [this] {
                 bt_instant_click();
             }});
    }
    show_idle();
}

void essenc_page_item::bt_merge_click() {
    // A second tap during the fade must not start another fusion.
    if (!is_opaque(*fuse_)) return;
    const fusion::Start result = fusion::start(nomer);
    if (result == fusion::Start::NotEnoughRunes) {
        on_too_few_();
        return;
    }
    if (result == fusion::Start::Started) redraw();
    Main::ask_for_interstitial();
}

void essenc_page_item::bt_instant_click() {
    if (!Main::can_i_show_ads() || !is_opaque(*instantly_)) return;
    // Set before the advert is requested, because essenc_page_scr::get_reward_ess uses this number
    // to find the card to update.
    fusion::nomer_es_reward_ad = nomer;
    // With vip_ad_mode at 1 the fusion is finished without an advert. Otherwise it is finished
    // here only if show_rekl reads 1 after the request.
    if (Main::vip_ad_mode != 1) {
        Main::show_adver(AdvertType::Rewarded, Placement::InstantFusion);
        if (Main::show_rekl != 1) return;
    }
    if (fusion::finish_merge(nomer)) show_finished();
}

void essenc_page_item::redraw() {
    show_figures();
    if (fusion::is_running(nomer)) show_running();
}

void essenc_page_item::ef() {
    // Comes before the test of shown(), so that a fusion delivers its runes even while the card is
    // hidden.
    if (fusion::finish_if_due(nomer)) show_finished();
    if (!shown()) return;
    show_figures();
    // The tween changes only x and alpha, so the faded button has to be hidden separately.
    if (fuse_ != nullptr && fuse_->alpha() == 0) fuse_->set_visible(false);
}

void essenc_page_item::show_figures() {
    count_->set_text(q::get_kilo(L_essenc::essenc_array[nomer].count));
    if (!fusion::is_running(nomer)) return;
    ratio_->new_preload_texture(fusion::is_hundred(nomer) ? "img_ess_100_10" : "img_ess_10_1");
    clock_->show_time_left(fusion::time_left_ms(nomer));
}

// The card is idle again before on_fused_ runs, since that callback makes the zone refresh the
// cards and their places. It needs the fusion controls, so it is not for a kind that can't be
// fused.
void essenc_page_item::show_finished() {
    show_idle();
    on_fused_();
}

void essenc_page_item::show_idle() {
    ratio_->set_visible(false);
    clock_->set_visible(false);
    put_back(*fuse_, true);
    if (instantly_ != nullptr) put_back(*instantly_, false);
}

void essenc_page_item::show_running() {
    ratio_->set_visible(true);
    tween::to(*fuse_, kFadeSeconds, {.x = q::r(kFadedButtonX), .alpha = 0});
    clock_->slide_in();
    // Availability is tested when the running state is shown. If no advert can be shown then,
    // Instantly stays hidden until a later redraw.
    if (instantly_ == nullptr || !Main::can_i_show_ads()) return;
    instantly_->set_visible(true);
    tween::to(*instantly_, 1, {.alpha = 1});
}
