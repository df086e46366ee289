/*
 * Takes the gallery's pictures and looks for faults in what is on the stage. shoot() saves the
 * screen, then goes through the drawn objects and passes each fault to complain(), which prints it
 * and marks the visitor as not content.
 */
#include "gallery.h"

#include <algorithm>
#include <cstdio>

#include "core/main_param.h"
#include "support/seams.h"

namespace gallery {

std::vector<Tour>& Tours::all() {
    // Made at the first call, so it can be filled from constructors of global objects in other
    // files, whatever order those run in.
    static std::vector<Tour> tours;
    return tours;
}

void Visitor::shoot(const std::string& name) {
    // Keeps hover pictures and tooltips out of the shot.
    stage().pointer_leave();
    camera().save_png(folder_ / (name + ".png"));
    for (const runtime::DisplayObject* thing : drawn()) {
        if (const auto* field = dynamic_cast<const runtime::TextField*>(thing)) {
            if (!field->fits()) complain(name, "text does not fit", field->text());
            if (!field->has_all_glyphs()) complain(name, "text lacks a glyph", field->text());
            const std::string seam = seam_fault(field->text(), main_param::this_lang);
            if (!seam.empty()) complain(name, seam, field->text());
        } else if (!thing->name.empty() && thing->local_bounds().empty()) {
            complain(name, "unknown picture", thing->name);
        }
    }
}

void Visitor::complain(const std::string& screen, const std::string& fault, std::string subject) {
    // Line breaks in the game's texts are '\r'; as '/' they keep the message on one line.
    std::replace(subject.begin(), subject.end(), '\r', '/');
    std::fprintf(stderr, "%s: %s: \"%s\"\n", screen.c_str(), fault.c_str(), subject.c_str());
    content_ = false;
}

}  // namespace gallery
