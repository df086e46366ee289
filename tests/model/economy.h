/*
 * Gives the model tests a game without a screen: a fixture that starts the model on a test device,
 * and a listener that records what the model reports. The model keeps its state in globals, so the
 * constructor sets the switches and runs the initialisation again for each test. The helpers write
 * to those globals directly, which skips prices, payments and notifications.
 */
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/adverts.h"
#include "core/main_param.h"
#include "model/altars/l_planet.h"
#include "model/listener.h"
#include "model/model.h"
#include "model/runes/l_essenc.h"
#include "model/special_shop/real_market_l.h"
#include "model/workers/l_scr_2.h"
#include "support/test_device.h"

/// Writes down what the model tells the screens.
class Heard final : public model::Listener {
public:
    // The defaulted comparison lets matchers such as ElementsAre compare whole finds.
    struct Find {
        int worker;
        int metal;
        bool critical;
        bool operator==(const Find&) const = default;
    };

    std::vector<Find> finds;
    std::vector<double> essences;
    std::vector<int> auto_sold;
    int progress_changes = 0;
    int sales = 0;
    int label_expiries = 0;
    int market_steps = 0;
    int resets = 0;
    int crystal_gifts = 0;
    int reports = 0;

    void worker_found(int worker, int metal, bool critical) override { finds.push_back({worker, metal, critical}); }
    void worker_progress_changed() override { ++progress_changes; }
    void essences_found(double amount) override { essences.push_back(amount); }
    void metals_sold() override { ++sales; }
    void metal_auto_sold(int metal) override { auto_sold.push_back(metal); }
    void auto_sell_labels_expired() override { ++label_expiries; }
    void market_stepped() override { ++market_steps; }
    void run_was_reset() override { ++resets; }
    void crystals_gifted() override { ++crystal_gifts; }
    void offline_report_due() override { ++reports; }
};

/// A new game with no screen, and the advert switches as start-up leaves them.
class Economy : public ::testing::Test {
protected:
    Economy() {
        // Set before model::init, so that the initialisation already runs with these switches.
        Main::show_ad_or_not = 0;
        Main::vip_ad_mode = 1;
        Main::only_interstitial = 1;
        model::init();
        // The model reads its own copy of the time, which has to match the device before
        // main_param::init runs.
        Main::now_date_time = device.clock;
        main_param::init();
        model::set_listener(&heard);
        // Comes last so that draws made during the initialisation do not count in a test.
        device.draws_made = 0;
    }
    // Members are destroyed after this body, so the model lets go of the listener while heard
    // still exists.
    ~Economy() override { model::set_listener(nullptr); }

    // Moves the device clock and the model's copy together; it runs no frame, so nothing reacts
    // until a test calls the model.
    void pass(double ms) {
        device.pass(ms);
        Main::now_date_time = device.clock;
    }

    /// A worker whose period starts now, at no cost.
    static people_array_item& add_worker(int pickaxe = 1) {
        // Takes the first slot past the hired workers and counts it as hired. The reference points
        // into the global array, so a test can watch the worker through it.
        people_array_item& worker = L_scr_2::peoples_array[L_scr_2::open_people++];
        worker.kirka_level = pickaxe;
        worker.last_timer = Main::now_date_time;
        return worker;
    }

    static void set_level(Altar altar, int level) { L_planet::open_planet[L_planet::number(altar)] = level; }
    static void own(Item item) { real_market_l::open_items_part_1[static_cast<int>(item)] = 1; }
    static double& runes(int kind) { return L_essenc::essenc_array[kind].count; }

    static void show_adverts() {
        Main::show_ad_or_not = 1;
        Main::vip_ad_mode = 0;
    }

    TestDevice device;
    Heard heard;
};
