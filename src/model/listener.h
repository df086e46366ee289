#pragma once

namespace model {

/// How the model tells the screens what happened without their asking. The root scene implements it.
/// Each call comes after the model has made its change.
class Listener {
public:
    virtual ~Listener() = default;

    /// `worker` is the index of the record.
    virtual void worker_found(int /*worker*/, int /*metal*/, bool /*critical*/) {}
    /// Every hired worker's `percent_polz` is fresh. At most every 50 ms.
    virtual void worker_progress_changed() {}
    /// By a tap or by a worker.
    virtual void essences_found(double /*amount*/) {}

    /// Once for each sale, whether of one metal, of all, or of a market step: the workers' earnings may have grown.
    virtual void metals_sold() {}
    /// The metal's "auto-sell" label should light.
    virtual void metal_auto_sold(int /*metal*/) {}
    /// Once, a second after a step that sold something: every "auto-sell" label should go out.
    virtual void auto_sell_labels_expired() {}
    /// Every three seconds, after prices moved and auto-sell ran: time to refresh the upgrades and the pickaxe shop.
    virtual void market_stepped() {}

    /// The prestige reset is complete: every list should be refreshed and scrolled to its top.
    virtual void run_was_reset() {}
    /// A prize of crystals was granted: the upgrades tab, the prestige page and the sell tab should start over.
    virtual void crystals_gifted() {}
    /// Time away was credited and `L_new_gem_idle::visible_it` is 1: the report should lay out its tiles.
    virtual void offline_report_due() {}
};

/// With nullptr, as at start-up, the model runs alone.
void set_listener(Listener* listener);
Listener& listener();

}  // namespace model
