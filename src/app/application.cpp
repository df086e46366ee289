/*
 * Builds the game on a stage and keeps it running. init() measures the screen, prepares the model,
 * loads the save and builds the root screen, then connects the stage's events to the handlers
 * here. A frame refreshes the shared clock and, unless `deact` is 1, moves the workers and the
 * market on and counts towards an autosave. Losing and regaining the foreground change `deact` and
 * the music's volume.
 */
#include "app/application.h"

#include "core/adverts.h"
#include "core/main_param.h"
#include "core/q.h"
#include "core/sound.h"
#include "model/market/l_scr_4.h"
#include "model/model.h"
#include "model/workers/l_new_gem_idle.h"
#include "model/workers/l_scr_2.h"
#include "save/save.h"
#include "screens/common/drag_list.h"
#include "screens/common/scene.h"
#include "screens/game_main.h"
#include "texts/translater.h"
#include "widgets/text_tooltip.h"

using main_param::Sibling;
using runtime::device;

namespace Main {
namespace {

constexpr int kLastTick = 1'000'000;
constexpr int kFramesBetweenSaves = 151;
constexpr double kFrameRateSpanMs = 500;
constexpr int kTooltipOffset = 15;

EveryNth timer_save{kFramesBetweenSaves};
/// When the frame rate was last worked out, and the active frames since.
double temp_time = 0;
int fps_tik = 0;

void fit_to_screen(runtime::Stage& stage) {
    // Order matters: Resize() works out the scale from `wid` and `hei`, and q::init() picks the
    // picture tier from that scale.
    stage.background = colors::kOutline;
    wid = stage.size().width;
    hei = stage.size().height;
    Resize();
    q::init();
}

void switch_adverts_off() {
    show_ad_or_not = 0;
    vip_ad_mode = 1;
    only_interstitial = 1;
}

void read_clock() {
    now_date_time = device().wall_clock_ms();
}

bool sibling_installed() {
    return device().services().app_installed(main_param::kSiblingPackage);
}

void measure_frame_rate() {
    ++fps_tik;
    const double span = now_date_time - temp_time;
    // A span below zero means that the clock was set back: counting starts afresh and the text
    // stays. Otherwise 31 frames in 510 ms give 1000 * 31 / 510, shown as 61.
    if (span >= 0 && span <= kFrameRateSpanMs) return;
    if (span > 0) fps_text->text.set_text(q::fixed(1000 * fps_tik / span, 0));
    fps_tik = 0;
    temp_time = now_date_time;
}

void factivate() {
    deact = 0;
    read_clock();
    L_new_gem_idle::check();
    if (sound::mus_on == 1) {
        trans_mus = sound::kReturningMusicVolume;
        set_music();
    }
    // The player may have installed it while away. A negative answer leaves the earlier state
    // alone.
    if (sibling_installed()) main_param::xorv_install = Sibling::Installed;
}

void fdeactivate() {
    if (analytics_on == 1) device().services().end_analytics_session();
    deact = 1;
    trans_mus = 0;
    set_music();
}

void up_mouse() {
    deact = 0;
    mouse_up = 1;
    DragList::release_all();
}

void listen_to(runtime::Stage& stage) {
    stage.on(runtime::Pointer::Up, up_mouse);
    stage.on_pointer_leave.add(up_mouse);
    stage.on_deactivate.add(fdeactivate);
    stage.on_activate.add(factivate);
    stage.on_frame.add(onEnterFrame);
    stage.on_resize.add(Resize);
}

void add_frame_rate_text(Screen& root) {
    // Made for the desktop layout too, where it joins no screen, since measure_frame_rate() writes
    // through `fps_text`.
    fps_text = &root.keep<Uni_core_text>(q::r(200), q::r(50), "инит", q::r(30));
    if (desk != 0) return;
    fps_text->text.set_visible(false);
    root.add_child(fps_text->text);
}

}  // namespace

std::unique_ptr<runtime::Container> init(runtime::Stage& stage, const std::function<void()>& before_scene) {
    auto root = std::make_unique<Screen>();
    stage.add_child(*root);

    fit_to_screen(stage);
    Translater::choose_language();
    switch_adverts_off();
    model::init();
    TextTooltip::Init(stage);
    myTextTooltip = &root->keep<TextTooltip>(kTooltipOffset, kTooltipOffset);
    // main_param::init() copies the clock into `now_time` and resets money and pickaxe, so the
    // clock is read before it and the save loaded after it.
    read_clock();
    main_param::init();
    save::start_up();
    if (before_scene) before_scene();

    game = &root->add<Game_main>({});
    if (analytics_on == 1) device().services().start_analytics_session(main_param::analytics_key);
    listen_to(stage);
    add_frame_rate_text(*root);
    main_param::xorv_install = Sibling::Asking;
    main_param::xorv_install = sibling_installed() ? Sibling::Installed : Sibling::NotInstalled;
    return root;
}

void onEnterFrame() {
    if (++tick_ef > kLastTick) tick_ef = 0;
    read_clock();
    L_new_gem_idle::check();
    // The clock and check() go on in the background. The autosave counter does not, so it counts
    // active frames only.
    if (deact == 1) return;

    measure_frame_rate();
    L_scr_2::enter_frame();
    L_scr_4::enterframe();
    if (timer_save.due()) save::autosave();
}

void onExit() {
    save::autosave();
}

bool onStageOrientationChange(runtime::Orientation orientation) {
    return orientation == runtime::Orientation::LandscapeLeft || orientation == runtime::Orientation::LandscapeRight;
}

}  // namespace Main
