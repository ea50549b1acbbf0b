#pragma once
// The lobby's free-coins store: opens and closes the free-coins panel. Like the main menu it puts
// the volume and the time scale back to 1 when it starts.
#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"

class CoinsStore : public nf::Component {
public:
    nf::Ref<nf::GameObject> coinsFreePanel;
    nf::Ref<nf::AudioSource> clickAudio;

    void enterFreeStoreButton();
    void exitFreeStoreButton();

    void start() override;
};
