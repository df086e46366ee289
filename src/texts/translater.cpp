/*
 * Fills the shared text table in two layers: English over a cleared table, then the one overlay,
 * if any, whose code equals the device's language.
 */
#include "texts/translater.h"

#include "core/main_param.h"
#include "runtime/device.h"
#include "texts/phrase.h"

namespace Translater {
namespace {

struct Overlay {
    std::string_view code;
    void (*lay)();
};

constexpr Overlay kOverlays[] = {{"ru", to_rus}, {"es", to_es2}, {"fr", to_fr}, {"pt", to_pt}, {"de", to_de}};

// A preferred tag such as "es-MX" is cut to "es" to match the overlay codes; the device's own code
// serves only when the list is empty.
std::string device_language() {
    const auto preferred = runtime::device().preferred_languages();
    return preferred.empty() ? runtime::device().language_code() : preferred.front().substr(0, 2);
}

}  // namespace

void lay(std::span<const Phrase> phrases) {
    for (const Phrase& phrase : phrases) all_texts[static_cast<std::size_t>(phrase.text)] = phrase.wording;
}

void Initialization() {
    all_texts.fill({});
    to_us();
}

void choose_language() {
    Initialization();
    main_param::this_lang = device_language();
    for (const Overlay& overlay : kOverlays) {
        if (overlay.code == main_param::this_lang) overlay.lay();
    }
}

}  // namespace Translater
