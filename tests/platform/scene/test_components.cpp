/*
 * Registers the test components with the fields and methods reachable by name, and holds the
 * journal that Recorder writes to.
 */
#include "test_components.h"

namespace nf::testing {

// Made on first use and kept until the process ends.
std::vector<std::string>& Journal::lines() {
    static std::vector<std::string> journal;
    return journal;
}

NF_COMPONENT(Recorder) {
    t.field("label", &Recorder::label);
    t.field("partner", &Recorder::partner);
    t.field("partnerRecorder", &Recorder::partnerRecorder);
    t.field("others", &Recorder::others);
    t.field("speed", &Recorder::speed);
    t.method("call", &Recorder::call);
}

NF_COMPONENT(Survivor) {}

NF_COMPONENT(SelfCanceller) {
    t.method("tick", &SelfCanceller::tick);
}

} // namespace nf::testing
