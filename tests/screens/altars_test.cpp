/*
 * Drives the altars page by pointer: choosing an altar, opening its price dialog, paying, and
 * reading the card, the thumbnails and the model afterwards. The fixture hands out runes and
 * essences before the page opens, so a test knows exactly what is left after a purchase. Bare
 * calls to label and picture serve as checks that the thing is on screen. Holdings written to the
 * model later need some frames before the card follows them.
 */
#include "model/altars/l_planet.h"
#include "model/runes/l_essenc.h"
#include "with_runes.h"

namespace {

using testing::ElementsAre;

class Altars : public WithRunes {
protected:
    /// The player holds runes of every kind.
    void visit(double runes, double essences, const std::function<void()>& prepare = {}) {
        // The extra preparation runs after the grants, so it can overwrite what they gave.
        play([&] {
            for (int kind = 1; kind <= kRuneKindCount; ++kind) L_essenc::gain(kind, runes);
            L_planet::meteor = essences;
            if (prepare) prepare();
        });
        open_page(kAltars);
    }

    void go_to(Altar altar) {
        // Thumbnails are indexed from 0 while altars are numbered from 1. The wait lets the chosen
        // card come into view before a test looks at it.
        tap(picture("amulet_bt1_60", L_planet::number(altar) - 1));
        wait(1.1);
    }

    void pay() { tap(picture("scr4_button_down")); }
    bool dialog_is_open() { return count_pictures("normal_price_bg") > 0; }
    // Taken relative to Main::x640, so the expected positions do not depend on its value.
    double left_of(const runtime::DisplayObject& thing) { return thing.stage_bounds().x - Main::x640; }
    // An altar is paid in the rune kind that shares its number. This overload hides the inherited
    // one, hence the qualified call.
    static double runes(Altar altar) { return WithRunes::runes(L_planet::number(altar)); }
};

TEST_F(Altars, BuildingOneChargesThePriceShownAndRedrawsCardAndThumbnail) {
    visit(3, 20);
    label("Effect: bonus per click.\rAfter creation: +25%");
    EXPECT_EQ(count_pictures("planet_quest_60"), 9);

    tap(label(Text::CreateAltar));
    label("Water altar. Level: 0");
    label("Effect: bonus per click.\rNow: +0% \rAfter creation: +25%");
    for (const char* words : {"1", "You have: 3", "8", "You have: 20"}) label(words);
    tap(label(Text::CreateAltar));

    EXPECT_FALSE(dialog_is_open());
    // The first level costs 1 rune and 8 essences, so 3 - 1 = 2 and 20 - 8 = 12 remain.
    EXPECT_EQ(runes(Altar::Water), 2);
    EXPECT_EQ(L_planet::meteor, 12);
    label("Level: 1/80");
    label("Effect: bonus per click.\rNow: +25%\rAfter upgrade: +50%");
    label(Text::UpgradeAltar);
    picture("planet_1_60");
    picture("planet_1_180");
}

TEST_F(Altars, OneCanBeRaisedToTheTopWhereItsButtonGoes) {
    // Holdings large enough that none of the 80 purchases falls short.
    visit(1e6, 1e30);
    for (int level = 0; level < 80; ++level) {
        tap(picture(kGreenButton.up));
        pay();
    }
    label("Level: 80/80");
    label(Text::EverythingUpgraded);
    EXPECT_FALSE(sees(Text::ValueAfterUpgrade));
    EXPECT_FALSE(sees(Text::UpgradeAltar));
    // Fewer events than the 80 levels bought, so a purchase does not necessarily log one.
    EXPECT_EQ(device.count_events("Ammulet1"), 45);
}

TEST_F(Altars, ADiscountReadsAsTimesCheaperAndIsPaidInItsOwnRunes) {
    // Each level shown here divides the price by a further 3: 9 at level 2 and 27 at level 3. The
    // upgrade costs 2 of the 5 runes, and the water runes must stay at 5.
    visit(5, 1e6, [] { L_planet::open_planet[L_planet::number(Altar::Lava)] = 2; });
    go_to(Altar::Lava);
    label("Effect: worker price reduction.\rNow: 9.0 times cheaper\rAfter upgrade: 27 times cheaper");
    tap(label(Text::UpgradeAltar));
    picture("ess5_50");
    pay();
    EXPECT_EQ(L_planet::level(Altar::Lava), 3);
    EXPECT_EQ(runes(Altar::Lava), 3);
    EXPECT_EQ(runes(Altar::Water), 5);
}

TEST_F(Altars, InRussianADiscountFollowsItsColonInLowerCase) {
    // Chosen before visit, because visit starts the game.
    device.languages = {"ru"};
    visit(5, 1e6, [] { L_planet::open_planet[L_planet::number(Altar::Lava)] = 2; });
    go_to(Altar::Lava);
    label("Эффект: скидка на\u00A0рабочих.\rСейчас: цену делят на\u00A09.0\rПосле улучшения: цену делят на\u00A027");
}

TEST_F(Altars, TheCardFollowsWhatIsLacking) {
    struct Case {
        double runes;
        double essences;
        Text complaint;
    };
    visit(1, 8);
    // The first level costs 1 rune and 8 essences, so each case misses the price by exactly one
    // unit of one or both.
    for (const Case& lack : {Case{0, 8, Text::NotEnoughRunes}, Case{1, 7, Text::NotEnoughEssences},
                             Case{0, 7, Text::NotEnoughRunesAndEssences}}) {
        L_essenc::essenc_array[1].count = lack.runes;
        L_planet::meteor = lack.essences;
        frames(31);
        label(lack.complaint);
        EXPECT_EQ(count_pictures(kGreenButton.up), 0);
    }
}

TEST_F(Altars, AShortLineShakesAndNothingIsChargedUntilItIsCovered) {
    // With 1 rune and 7 essences the rune line is covered and the essence line is one short. Both
    // lines rest at the same left edge, so the covered one supplies the home position.
    visit(1, 7);
    tap(picture("up_amul_red"));
    const double home = left_of(picture("enough_h60"));
    pay();
    wait(0.18);
    EXPECT_NEAR(left_of(picture("not_enough_h60")), home + 20, 1);
    EXPECT_EQ(left_of(picture("enough_h60")), home);

    // Paying again and waiting a full second shows that the line settles back to its place and
    // that neither attempt charged anything.
    pay();
    wait(1);
    EXPECT_EQ(left_of(picture("not_enough_h60")), home);
    EXPECT_EQ(L_planet::level(Altar::Water), 0);
    EXPECT_EQ(runes(Altar::Water), 1);
    EXPECT_EQ(L_planet::meteor, 7);

    L_planet::meteor = 8;
    frames(31);
    EXPECT_EQ(count_pictures("enough_h60"), 2);

    // No refresh is awaited before paying, so the payment has to look at the live count. Now the
    // rune line must shake and the essence line stay still.
    L_essenc::essenc_array[1].count = 0;
    pay();
    wait(0.18);
    EXPECT_NEAR(left_of(*picture("ess1_50").parent()), home + 20, 1);
    EXPECT_EQ(left_of(*picture("piece_50").parent()), home);
}

TEST_F(Altars, TheFrameStandsOnTheThumbnailOfTheCardInView) {
    visit(0, 5);
    std::vector<double> places;
    // Going from the last altar to the first leaves the first card in view, so the drag to the
    // left afterwards has a next card to reach. That is the second one, whose frame stands at 90.
    for (int altar = kAltarCount; altar >= 1; --altar) {
        go_to(static_cast<Altar>(altar));
        label(texts::altar_name(altar));
        places.push_back(left_of(picture("ramka_70")));
    }
    EXPECT_THAT(places, ElementsAre(547, 480, 415, 350, 285, 220, 155, 90, 25));

    drag({500, 190}, {-380, 0});
    EXPECT_EQ(left_of(picture("ramka_70")), 90);
}

TEST_F(Altars, TheVeilClosesTheDialogButItsPanelDoesNot) {
    visit(1, 8);
    tap(label(Text::CreateAltar));
    tap(picture("planet_1_180"));
    EXPECT_TRUE(dialog_is_open());
    EXPECT_EQ(Main::show_rekl, 0);

    tap({20, 300});
    EXPECT_FALSE(dialog_is_open());
    EXPECT_EQ(Main::show_rekl, 1);

    tap(picture(kCross.up));
    picture("icon3");
}

TEST_F(Altars, WithAdvertsTheFullPriceStandsBesideADiscountThatWaitsForOne) {
    // Nine essences do not buy the first level at the normal price, but the discount takes 7 of
    // them and leaves 2.
    visit(5, 9, games::with_adverts);
    tap(picture(kGreenButton.up));
    tap(label(Text::PayNormalPrice));
    EXPECT_EQ(L_planet::level(Altar::Water), 0);

    tap(picture(kLitWideButton.up));
    EXPECT_EQ(Main::show_rekl, 1);
    EXPECT_EQ(L_planet::level(Altar::Water), 0);
    watch_advert(Placement::AltarDiscount);
    EXPECT_FALSE(dialog_is_open());
    label("Level: 1/80");
    EXPECT_EQ(L_planet::meteor, 2);

    // The second level at the normal price costs all 25 essences. Together the two purchases take
    // 3 of the 5 runes.
    L_planet::meteor = 25;
    tap(label(Text::UpgradeAltar));
    tap(label(Text::PayNormalPrice));
    EXPECT_EQ(L_planet::meteor, 0);
    EXPECT_EQ(runes(Altar::Water), 2);
}

TEST_F(Altars, APlayerFreedOfAdvertsGetsTheDiscountAtOnce) {
    // Exactly the discounted price in essences, so paying the full 8 would be impossible.
    visit(1, 7, [] { Main::show_ad_or_not = 1; });
    tap(label(Text::CreateAltar));
    tap(picture(kLitWideButton.up));
    EXPECT_EQ(L_planet::level(Altar::Water), 1);
    EXPECT_EQ(L_planet::meteor, 0);
}

}  // namespace
