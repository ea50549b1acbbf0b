#pragma once
// The M4: a rifle with a straight magazine; its reload is the rifles' magazine drop and
// charging sound, and it has no per-shot movement.
#include "weapons/firearmModel.h"

class M4 : public firearmModel {};
