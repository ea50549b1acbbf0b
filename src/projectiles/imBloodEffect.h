#pragma once
// Marks the blood-effect template of the game world: the guns find it by this component and copy
// its object onto every enemy hit.
#include "platform/scene/component.h"

class imBloodEffect : public nf::Component {};
