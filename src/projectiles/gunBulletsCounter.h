#pragma once
// Marks the HUD object whose text shows the magazine of the gun in hand; the gun base finds it
// by this component and writes its counter there.
#include "platform/scene/component.h"

class gunBulletsCounter : public nf::Component {};
