#pragma once
// The rifles' reload (AK-74 and M4): the magazine drops 0.4 m and comes home, then the charging
// sound plays, and the reload ends on the first frame tick after it has finished.
#include "weapons/magazineLoader.h"

class AK74_M4_8loadBulls : public magazineLoader {
public:
    nf::Ref<nf::AudioSource> magLoad; // (editor) the charging sound after the magazine is home

    AK74_M4_8loadBulls();
    void start() override;
    void update() override;
    void load() override;

protected:
    void home() override;

private:
    nf::Ref<gunAbstruct> g;
    bool magLoadAudio = false; // the charging phase is running
};
