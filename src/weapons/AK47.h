#pragma once
// The AK-74: a rifle with a curved magazine; its reload is the rifles' magazine drop and
// charging sound, and it has no per-shot movement.
#include "weapons/firearmModel.h"

class AK47 : public firearmModel {};
