/*
 * Checks the report of what the workers earned while the game was in the background or closed.
 * Absence is played out with go_away() or with separate runs that share one save, and the payment
 * is then compared with the worker's stock. Tests of layout, scrolling and the advert offer skip
 * the absence and fill the report by hand through report().
 */
#include "core/q.h"
#include "model/market/l_scr_4.h"
#include "model/workers/l_new_gem_idle.h"
#include "model/workers/l_scr_2.h"
#include "screens/common/pictures.h"
#include "screens/common/scene.h"
#include "screens/rewards/scr_new_gem_idle.h"
#include "support/playing.h"

namespace {

constexpr double kHour = 3600;
constexpr const char* kTile = "card_res_h40";

void one_worker_who_keeps_his_metal() {
    games::give_workers(1);
    L_scr_4::auto_sell_best_prise = 0;
}

class OfflineReport : public Playing {
protected:
    /// The first pickaxe finds nothing but the first metal.
    static double stock() { return L_scr_2::peoples_array[0].gem[1]; }

    // Clears the old amounts first, so that metals of an earlier report leave no tiles behind.
    // Metal n gets the amount n, and reinit() lays the tiles out from these values, so it has to
    // come after them.
    void report(int metals, double essences) {
        L_new_gem_idle::new_gem = {};
        for (int metal = 1; metal <= metals; ++metal) L_new_gem_idle::new_gem[metal] = metal;
        L_new_gem_idle::total_meteor = essences;
        L_new_gem_idle::visible_it = 1;
        scene::scr_gem_idle->reinit();
        frames(1);
    }

    /// Of the tile that holds this picture, from the report's origin.
    Point corner_of_tile(std::string_view name) {
        // Goes from the tile to the stage and back into the report, which keeps the result in
        // design units whatever the screen's scale.
        return scene::scr_gem_idle->to_local(picture(name).parent()->to_stage().apply(Point{}));
    }

    void expect_an_hour_paid_once() {
        const double credit = L_new_gem_idle::new_gem[1];
        EXPECT_GT(credit, 100);
        EXPECT_TRUE(sees(Text::OfflineReportTitle));
        EXPECT_TRUE(sees(q::get_string_many(credit)));
        EXPECT_FALSE(sees(Text::FreeBonusMetals));
        tap(label(kOk));
        wait(1);
        EXPECT_FALSE(sees(Text::OfflineReportTitle));
        // The credit is above 100, so a second payment would miss the tolerance of 10 by far.
        EXPECT_NEAR(stock(), credit, 10) << "give or take the digs of the seconds played";
    }
};

TEST_F(OfflineReport, TimeInTheBackgroundIsReportedAndPaidOnce) {
    play(one_worker_who_keeps_his_metal);
    wait(1.1);
    go_away(kHour);
    // This tap must not dismiss the report: the title is still expected right after it.
    tap(Point{320, 440});
    expect_an_hour_paid_once();
}

TEST_F(OfflineReport, TimeWhileClosedIsReportedAfterPlayAndNotAgainInTheNextRun) {
    one_run([&] {
        play(one_worker_who_keeps_his_metal);
        wait(3);
    });
    device.pass((kHour + 3) * 1000);
    one_run([&] {
        play();
        wait(0.4);
        EXPECT_FALSE(sees(kOk));
        wait(0.7);
        expect_an_hour_paid_once();
        wait(3);
    });
    // The hour was paid in the second run. After six more seconds the third must show no report,
    // yet still hold the metal.
    device.pass(6000);
    one_run([&] {
        play();
        EXPECT_FALSE(sees(Text::OfflineReportTitle));
        EXPECT_GT(stock(), 100);
    });
}

TEST_F(OfflineReport, TilesFillACentredBlockWithTheEssencesLast) {
    struct Case {
        int metals;
        Point first;
        Point essences;
    };
    play();
    // Tiles stand 122 units apart across and 45 down, in the fewest columns whose square holds
    // them. Four metals and the essences make 5 tiles in 3 columns from x = 93, so the fifth is
    // second in the second row: 93 + 122 = 215, 45 + 45 = 90.
    for (const Case& each : {Case{1, {154, 45}, {276, 45}}, Case{3, {154, 45}, {276, 90}}, Case{4, {93, 45}, {215, 90}},
                             Case{16, {-29, 45}, {93, 180}}, Case{24, {-29, 45}, {459, 225}}}) {
        SCOPED_TRACE(each.metals);
        report(each.metals, 5);
        EXPECT_EQ(count_pictures(kTile), each.metals + 1);
        EXPECT_EQ(corner_of_tile(pictures::small_metal(1)), each.first);
        EXPECT_EQ(corner_of_tile("piece_30"), each.essences);
    }
    report(2, 0);
    EXPECT_EQ(count_pictures(kTile), 2);
}

TEST_F(OfflineReport, ALongReportScrollsClearOfOkAndTheNextStartsAtTheTop) {
    play();
    wait(1.1);
    report(kMetalCount, 5);
    // Tiles scrolled out of the view are not counted, so the last tile is missing here and the
    // first one after the pulls.
    EXPECT_EQ(count_pictures("piece_30"), 0);
    for (int pull = 0; pull < 2; ++pull) drag(Point{320, 295}, {0, -195});
    EXPECT_EQ(count_pictures(pictures::small_metal(1)), 0);
    EXPECT_LT(picture("piece_30").stage_bounds().bottom(), label(kOk).stage_bounds().y);
    tap(label(kOk));

    report(1, 0);
    EXPECT_EQ(corner_of_tile(pictures::small_metal(1)), (Point{154, 45}));
}

TEST_F(OfflineReport, WithAdvertsTheOfferFadesInBeforeOk) {
    play(games::with_advert_service);
    report(1, 0);
    wait(0.4);
    EXPECT_FALSE(sees(Text::FreeBonusMetals));

    // Times add up from the opening: at 1.0 second the offer is still fading in, at 1.4 OK is not
    // there yet, at 2.0 the offer is full while OK fades in, and at 2.6 both are.
    wait(0.6);
    const runtime::DisplayObject& offer = *label(Text::FreeBonusMetals).parent();
    EXPECT_LT(offer.alpha(), 1);
    wait(0.4);
    EXPECT_FALSE(sees(kOk));

    wait(0.6);
    const runtime::DisplayObject& ok = *label(kOk).parent();
    EXPECT_EQ(offer.alpha(), 1);
    EXPECT_LT(ok.alpha(), 1);
    wait(0.6);
    EXPECT_LT(offer.stage_bounds().right(), ok.stage_bounds().x);

    EXPECT_EQ(ok.alpha(), 1);
}

TEST_F(OfflineReport, TheBonusOfferAsksForAnAdvertUnlessThePlayerIsFreeOfThem) {
    play(games::with_advert_service);
    // Spends the buttons' delay before the report opens, so that the offer can be tapped at once.
    wait(1.6);
    report(1, 0);

    tap(label(Text::FreeBonusMetals));
    EXPECT_EQ(Main::show_rekl, 1);
    EXPECT_EQ(device.count_events("video_need_more_gems"), 1);
    EXPECT_FALSE(sees(Text::YouHaveGot));

    Main::vip_ad_mode = 1;
    tap(label(Text::FreeBonusMetals));
    EXPECT_TRUE(sees(Text::YouHaveGot));
    EXPECT_FALSE(sees(Text::OfflineReportTitle));
}

}  // namespace
