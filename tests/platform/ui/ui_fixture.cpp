/*
 * Registers the probe's methods by name, so that calls bound by name reach them.
 */
#include "platform/ui/ui_fixture.h"

#include "platform/reflect/registry.h"

namespace nf::testing {

NF_COMPONENT(UiProbe) {
    t.method("call", &UiProbe::call);
    t.method("takeFloat", &UiProbe::takeFloat);
    t.method("takeInt", &UiProbe::takeInt);
}

} // namespace nf::testing
