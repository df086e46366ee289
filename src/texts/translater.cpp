#include "texts/translater.h"

#include "core/main_param.h"
#include "runtime/device.h"
#include "texts/phrase.h"

namespace Translater {
namespace {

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
}

}  // namespace Translater
