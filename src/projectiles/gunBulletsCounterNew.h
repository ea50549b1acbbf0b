#pragma once
// An ammunition counter text that is handed its numbers: bullets left, " / ", magazine size.
#include "platform/scene/component.h"

namespace nf {
class Text;
}

class gunBulletsCounterNew : public nf::Component {
public:
    nf::Ref<nf::Text> counter; // (editor) the text shown

    // Shows e.g. "27 / 30".
    void setCounter(int bullets, int saveBullets);
};
